#include "window/main_window.h"

#include "names/entry_name.h"
#include "window/bottom_bar.h"
#include "window/dialogs.h"
#include "window/display_text.h"
#include "window/error_jump.h"
#include "window/log_view.h"
#include "window/needs_fix_model.h"
#include "window/paned_area.h"
#include "window/shown_listing.h"
#include "window/status_line.h"
#include "window/top_bar.h"

#include <QClipboard>
#include <QGuiApplication>

#include <exception>

// The window's commands that touch neither the disk nor a pass.
namespace velmora {

namespace {

// Runs a command of the window so that no exception reaches Qt's event loop:
// the command stops, and a standard exception shows as one red log line.
template <typename Command>
void run_guarded(LogView& log, Command&& command) noexcept {
    try {
        command();
    } catch (const std::exception& failure) {
        try {
            //: A log line: a command of the window failed; %1 says why.
            const QString line =
                MainWindow::tr("ERROR: %1").arg(to_qstring(decode_entry_name(failure.what())));
            log.log_message(from_qstring(line), LogTag::error);
        } catch (...) {
            // Not even memory for the message: the command just ends.
        }
    } catch (...) {
        // Nothing that could be told; the command ends.
    }
}

}  // namespace

void MainWindow::clear_all() {
    run_guarded(*paned_->log_text(), [this] {
        top_bar_->set_folder_text(U"");
        needs_fix_model_->clear();
        paned_->log_text()->clear_log();
        error_jump_->follow_log();
        bottom_bar_->status_line()->set_status(tr("Idle"));
        needs_fix_model_->forget_left_out();
        shown_->forget();
        undoable_.forget();
        update_undo_button();
    });
}

void MainWindow::copy_all_log() {
    run_guarded(*paned_->log_text(), [this] {
        const QString text = paned_->log_text()->all_text();
        if (text.trimmed().isEmpty()) {
            dialogs_->show_box(Dialogs::Box::information, tr("Copied"), tr("Log is empty."));
            return;
        }
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear(QClipboard::Clipboard);
        clipboard->setText(text, QClipboard::Clipboard);
        dialogs_->show_box(Dialogs::Box::information, tr("Copied"),
                           tr("Entire log copied to clipboard."));
    });
}

}  // namespace velmora
