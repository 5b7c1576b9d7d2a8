#include "window/main_window.h"

#include "names/entry_name.h"
#include "window/bottom_bar.h"
#include "window/display_text.h"
#include "window/error_jump.h"
#include "window/folder_paths.h"
#include "window/input_guard.h"
#include "window/log_view.h"
#include "window/log_words.h"
#include "window/needs_fix_list.h"
#include "window/needs_fix_model.h"
#include "window/paned_area.h"
#include "window/pass_look.h"
#include "window/qt_dialogs.h"
#include "window/shown_listing.h"
#include "window/status_line.h"
#include "window/top_bar.h"
#include "window/window_accessibility.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>

#include <algorithm>
#include <variant>

namespace velmora {

namespace {

constexpr int paned_gap = 10;

// The window's size at start, and the smallest it can be made, where the
// screen has room for them.
constexpr QSize start_size{900, 700};

// What a preview that plans the rows again reports: not its log lines, which
// the preview before it wrote already.
class RowsOnly final : public PassSink {
public:
    explicit RowsOnly(PassSink& sink) : sink_(sink) {}
    void report(PassEvent event) override {
        if (!std::holds_alternative<LogLine>(event)) sink_.report(std::move(event));
    }

private:
    PassSink& sink_;
};

}  // namespace

MainWindow::MainWindow(std::unique_ptr<Dialogs> dialogs, FileSystem& file_system)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this)),
      file_system_(file_system) {
    install_window_accessibility();
    setObjectName(QStringLiteral("root"));
    setWindowTitle(QStringLiteral("Velmora"));
    resize(start_size);
    setMinimumSize(smallest_size);
    if (auto* qt_dialogs = dynamic_cast<QtDialogs*>(dialogs_.get())) {
        qt_dialogs->start_folder = [this] { return chooser_start_folder(); };
    }

    top_bar_ = new TopBar(this);
    bottom_bar_ = new BottomBar(this);
    needs_fix_model_ = new NeedsFixModel(this);
    paned_ = new PanedArea(needs_fix_model_, this);
    shown_ = new ShownListing(top_bar_, paned_, needs_fix_model_, this);
    error_jump_ = new ErrorJump(this, paned_);
    place_areas();
    set_tab_order();
    bottom_bar_->follow_palette(palette());
    remember_settings();

    controller_ = new PassController(this);
    input_guard_ = new InputGuard(
        this, [this](const QWidget* widget) { return readable_during_pass(widget); },
        [this] { controller_->request_stop(); });
    look_ =
        new PassLook(this, top_bar_, bottom_bar_, controller_, [this] { return undo_possible(); });
    connect_buttons();
    connect_pass_reports();
    setAcceptDrops(true);
}

// The controller goes first: it stops a running pass while the window still stands.
MainWindow::~MainWindow() {
    delete controller_;
}

void MainWindow::place_areas() {
    auto* paned_box = new QVBoxLayout;
    paned_box->setContentsMargins(paned_gap, paned_gap, paned_gap, paned_gap);
    paned_box->addWidget(paned_);

    auto* root_layout = new QVBoxLayout(this);
    root_layout->setContentsMargins(0, 0, 0, 0);
    root_layout->setSpacing(0);
    root_layout->addWidget(top_bar_);
    root_layout->addLayout(paned_box, 1);
    root_layout->addWidget(bottom_bar_);
    name_scroll_bar_boxes(this);
    // A taller bar needs a taller window, which the screen bounds as ever.
    const auto refit = [this] {
        if (isVisible()) fit_to_screen();
    };
    connect(bottom_bar_, &BottomBar::rearranged, this, refit);
    connect(top_bar_, &TopBar::rearranged, this, refit);
}

void MainWindow::set_tab_order() {
    // From the top of the window to its bottom, as the areas are laid out.
    const QWidget* const order[] = {top_bar_->folder_field(),
                                    top_bar_->browse_button(),
                                    top_bar_->subfolders_check(),
                                    top_bar_->destination_box(),
                                    top_bar_->destination_folder_field(),
                                    top_bar_->only_refused_check(),
                                    paned_->file_list(),
                                    paned_->log_text(),
                                    error_jump_->button(),
                                    bottom_bar_->preview_button(),
                                    bottom_bar_->apply_rename_button(),
                                    bottom_bar_->undo_button(),
                                    bottom_bar_->clear_button(),
                                    bottom_bar_->copy_all_log_button()};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget::setTabOrder(const_cast<QWidget*>(order[i]), const_cast<QWidget*>(order[i + 1]));
    }
}

void MainWindow::connect_buttons() {
    // A chosen folder is previewed: the Preview button stops that pass.
    connect(top_bar_->browse_button(), &QPushButton::clicked, this, &MainWindow::browse_directory);
    connect(top_bar_, &TopBar::folder_entered, this,
            [this] { bottom_bar_->preview_button()->click(); });
    // The list follows «Include sub-folders», and its new names the boxes.
    connect(shown_, &ShownListing::preview_wanted, this, [this] {
        if (!pass_running()) run_preview();
    });
    connect(shown_, &ShownListing::changed, this, &MainWindow::update_undo_button);
    connect(needs_fix_model_, &NeedsFixModel::boxes_changed, this, &MainWindow::plan_again);
    // The list shows what the new destination makes of the folder it shows.
    connect(top_bar_, &TopBar::destination_changed, this, [this] {
        if (shown_->shows(top_bar_->folder_text()) && needs_fix_model_->rowCount() > 0 &&
            !pass_running()) {
            run_preview();
        }
    });
    connect(bottom_bar_->preview_button(), &QPushButton::clicked, this, &MainWindow::run_preview);
    connect(bottom_bar_->apply_rename_button(), &QPushButton::clicked, this, [this] {
        // Once it has ended, a pass that renamed something replaces what there
        // was to undo; one that renamed nothing leaves it.
        run_pass(
            [this](const PassRequest& request, PassSink& sink) {
                RenameOutcomes outcomes(sink);
                undoable_.rename(request, outcomes);
                failures_ = outcomes.take_failures();
            },
            bottom_bar_->apply_rename_button(),
            [this] {
                undoable_.renamed();
                needs_fix_model_->set_failures(std::exchange(failures_, {}));
            });
    });
    connect(bottom_bar_->undo_button(), &QPushButton::clicked, this,
            &MainWindow::undo_last_rename_pass);
    connect(bottom_bar_->clear_button(), &QPushButton::clicked, this, &MainWindow::clear_all);
    connect(bottom_bar_->copy_all_log_button(), &QPushButton::clicked, this,
            &MainWindow::copy_all_log);
    // Ctrl+Q and Ctrl+W close the window as its close button does.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    }
    auto* undo_shortcut = new QShortcut(QKeySequence::Undo, this);
    connect(undo_shortcut, &QShortcut::activated, this, [this] {
        if (bottom_bar_->undo_button()->isEnabled() && !pass_running()) undo_last_rename_pass();
    });
}

void MainWindow::connect_pass_reports() {
    StatusLine* status = bottom_bar_->status_line();
    LogView* log = paned_->log_text();
    connect(controller_, &PassController::list_cleared, needs_fix_model_, &NeedsFixModel::clear);
    connect(controller_, &PassController::list_cleared, shown_, &ShownListing::list_cleared);
    connect(controller_, &PassController::rows_found, needs_fix_model_,
            [this](NeedsFixRows& rows) { needs_fix_model_->append(std::move(rows)); });
    connect(controller_, &PassController::log_cleared, log, &LogView::clear_log);
    connect(controller_, &PassController::lines_reached, log, &LogView::show_lines);
    connect(controller_, &PassController::status_reached, status, &StatusLine::set_status);
    connect(controller_, &PassController::refused_status_reached, status,
            &StatusLine::set_refused_status);
    connect(controller_, &PassController::progress_reached, look_, &PassLook::show_progress);
    connect(controller_, &PassController::box_reached, this, &MainWindow::show_pass_box);
    connect(controller_, &PassController::finished, this, &MainWindow::end_pass);
}

PassRequest MainWindow::request() const {
    PassRequest request;
    request.folder = top_bar_->folder_text();
    request.subfolders = top_bar_->subfolders();
    request.destination = top_bar_->destination();
    request.destination_folder = top_bar_->destination_folder();
    request.left_out = shown_->left_out_for(request.folder);
    request.file_system = &file_system_;
    return request;
}

bool MainWindow::pass_running() const {
    return controller_->running();
}

void MainWindow::open_folder(std::u32string_view folder) {
    if (pass_running()) return;
    top_bar_->set_folder_text(folder);
    run_preview();
}

void MainWindow::browse_directory() {
    if (pass_running()) return;
    const std::u32string chosen = dialogs_->choose_directory();
    if (!chosen.empty()) open_folder(chosen);
}

void MainWindow::run_preview() {
    // Opening a folder offers the undo of the last pass in it, even from an
    // earlier run.
    run_pass(
        [this](const PassRequest& request, PassSink& sink) {
            preview(request, sink);
            undoable_.look_up(request, sink);
        },
        bottom_bar_->preview_button(), [this] { undoable_.looked_up(); });
}

void MainWindow::plan_again() {
    if (pass_running()) {
        plan_again_after_ = replanning_;
        return;
    }
    needs_fix_model_->replace_rows_at_pass_end();
    run_pass(
        [](const PassRequest& request, PassSink& sink) {
            RowsOnly rows(sink);
            preview(request, rows);
        },
        bottom_bar_->preview_button());
    replanning_ = true;
}

void MainWindow::undo_last_rename_pass() {
    // While it runs, its button stops it; it undoes only in the folder shown.
    if (!pass_running() && !undo_possible()) return;
    // Once all of it is undone, the pass before it in the folder is offered.
    run_pass(
        [this](const PassRequest& request, PassSink& sink) {
            RenameOutcomes outcomes(sink);
            undoable_.undo(request, outcomes);
        },
        bottom_bar_->undo_button(),
        [this] {
            undoable_.looked_up();
            // The undo lists the folder alone: the tree is listed again.
            if (top_bar_->subfolders()) queued_ = [this] { run_preview(); };
        });
}

void MainWindow::run_pass(PassController::Pass pass, QPushButton* button,
                          std::function<void()> when_ended) {
    if (pass_running()) {
        if (button == look_->stop_button()) {
            controller_->request_stop();
        } else if (replanning_) {
            // Once the new names are planned, the pass does what they show.
            queued_ = [this, pass = std::move(pass), button, when_ended = std::move(when_ended)] {
                run_pass(pass, button, when_ended);
            };
        }
        return;
    }
    shown_->pass_starting(top_bar_->folder_text(),
                          top_bar_->subfolders() && button != bottom_bar_->undo_button());
    when_ended_ = std::move(when_ended);
    input_guard_->engage();
    needs_fix_model_->pass_started(top_bar_->destination());
    look_->pass_started(button);
    controller_->start(request(), std::move(pass));
}

bool MainWindow::readable_during_pass(const QWidget* widget) const {
    // Apply and Undo wait for the new names being planned.
    if (replanning_ &&
        (widget == bottom_bar_->apply_rename_button() || widget == bottom_bar_->undo_button())) {
        return true;
    }
    return widget == bottom_bar_->copy_all_log_button() || widget == look_->stop_button() ||
           paned_->log_frame()->isAncestorOf(widget) ||
           paned_->preview_frame()->isAncestorOf(widget);
}

void MainWindow::show_pass_box(const PassBox& box) {
    look_->box_opened();
    const Dialogs::Box kind =
        box.kind == PassBox::Kind::no_folder ? Dialogs::Box::warning : Dialogs::Box::error;
    dialogs_->show_box(kind, box_title_words(box), box_message_words(box));
    look_->box_closed();
}

void MainWindow::end_pass() {
    needs_fix_model_->pass_ended();
    input_guard_->release();
    look_->pass_ended();
    const std::string folder = encode_entry_name(top_bar_->folder_text());
    if (is_folder(folder)) settings_.last_folder = folder;
    if (when_ended_) std::exchange(when_ended_, nullptr)();
    update_undo_button();
    error_jump_->follow_log();
    replanning_ = false;
    if (!close_requested_ && std::exchange(plan_again_after_, false)) {
        plan_again();
        return;
    }
    if (!close_requested_ && queued_) {
        std::exchange(queued_, nullptr)();
        return;
    }
    queued_ = nullptr;
    emit pass_finished();
    if (close_requested_) close();
}

bool MainWindow::undo_possible() const {
    return !undoable_.empty() && shown_->shows(undoable_.folder_text());
}

void MainWindow::update_undo_button() {
    // The pass may be changing what there is to undo; its end updates the button.
    if (pass_running()) return;
    QPushButton* undo = bottom_bar_->undo_button();
    undo->setEnabled(undo_possible());
    const QString description = undo_possible()
                                    ? undo_description(undoable_.renames(), undoable_.folder_text())
                                    : QString();
    undo->setToolTip(description);
    undo->setAccessibleDescription(
        description.isEmpty()
            ? BottomBar::tr("Renames back what the last rename pass renamed, in its folder")
            : description);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    bottom_bar_->arrange(event->size().width());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (pass_running()) {
        // Closes once the pass has stopped after the entry in hand.
        close_requested_ = true;
        controller_->stop_for_good();
        event->ignore();
        return;
    }
    save_settings();
    QWidget::closeEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) bottom_bar_->follow_palette(palette());
}

}  // namespace velmora
