#include "window/main_window.h"

#include "names/entry_name.h"
#include "window/folder_paths.h"
#include "window/paned_area.h"
#include "window/top_bar.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLayout>
#include <QScreen>
#include <QWindow>

#include <optional>

// Where the window stands on the screen, what it remembers, and what it takes
// from a drag.
namespace velmora {

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (dropped_folder(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::optional<std::u32string> folder = dropped_folder(event->mimeData());
    if (!folder || pass_running()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    open_folder(*folder);
}

void MainWindow::fit_to_screen() {
    const QScreen* shown_on = screen();
    if (shown_on == nullptr) return;
    // Room for every button's whole text, in any language, but never more
    // than the screen has, at any scale.
    // The window manager's frame takes room too, once the window has one.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = shown_on->availableGeometry().size() - frame.expandedTo(QSize(0, 0));
    const QSize needed = layout() != nullptr ? layout()->minimumSize() : QSize();
    setMinimumSize(smallest_size.expandedTo(needed).boundedTo(room));
    if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
}

void MainWindow::remember_settings() {
    settings_.load();
    top_bar_->set_destination(settings_.destination, settings_.destination_folder);
    if (!settings_.geometry.isEmpty()) restoreGeometry(settings_.geometry);
    if (!settings_.divider.isEmpty()) paned_->restoreState(settings_.divider);
    fit_to_screen();
}

void MainWindow::save_settings() {
    settings_.destination = top_bar_->destination();
    settings_.destination_folder = top_bar_->destination_folder();
    settings_.geometry = saveGeometry();
    settings_.divider = paned_->saveState();
    settings_.save();
}

QString MainWindow::chooser_start_folder() const {
    const std::string typed = encode_entry_name(top_bar_->folder_text());
    if (is_folder(typed)) return QFile::decodeName(QByteArray::fromStdString(typed));
    if (is_folder(settings_.last_folder)) {
        return QFile::decodeName(QByteArray::fromStdString(settings_.last_folder));
    }
    return QDir::homePath();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fit_to_screen();
    if (windowHandle() != nullptr && !screen_followed_) {
        screen_followed_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::fit_to_screen);
    }
}

}  // namespace velmora
