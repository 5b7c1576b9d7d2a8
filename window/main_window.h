#pragma once

#include "passes/file_system.h"
#include "passes/passes.h"
#include "passes/rename_journal.h"
#include "window/dialogs.h"
#include "window/pass_controller.h"
#include "window/rename_outcomes.h"
#include "window/undoable_pass.h"
#include "window/window_settings.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QPushButton;
class QResizeEvent;
class QShowEvent;

namespace velmora {

class BottomBar;
class ErrorJump;
class InputGuard;
class NeedsFixModel;
class PanedArea;
class PassLook;
class ShownListing;
class TopBar;

// The one window: folder field on top, needs-fix list above the rename log,
// action buttons and status line at the bottom. It places and wires them; a
// pass runs through the PassController, whose reports it connects to the
// list, the log and the status line.
//
// While a pass runs nothing else can start; the button that started it stops
// it, as does Escape. A pass that runs for longer than a moment shows its
// progress in the status line and a busy pointer; a short one looks as if it
// ran in one go.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Without `dialogs`, real modal message boxes and the directory chooser are used.
    explicit MainWindow(std::unique_ptr<Dialogs> dialogs = nullptr,
                        FileSystem& file_system = system_file_system());
    ~MainWindow() override;

    // The button commands let no exception out, as Qt's event loop cannot carry
    // one; a failure shows as one red log line.
    // Clear: empties the folder field, the list and the log; status back to "Idle".
    void clear_all();
    // Copy All Log: every log line with its line feed onto the clipboard.
    void copy_all_log();

    // Puts `folder` into the folder field and previews it, as Browse does
    // with a chosen folder.
    void open_folder(std::u32string_view folder);

    // Whether a pass is running; it has ended once everything it wrote shows.
    bool pass_running() const;

    // Where Browse opens the chooser: the folder in the field, else the last
    // folder opened, else the home folder.
    QString chooser_start_folder() const;

signals:
    // A pass has ended and the window is ready for the next one.
    void pass_finished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void place_areas();
    void set_tab_order();
    void connect_buttons();
    void connect_pass_reports();

    // The request for a pass over the folder in the field.
    PassRequest request() const;
    // Runs a pass from its button, which stops it while it runs; `when_ended`
    // runs on the event thread once it has ended.
    void run_pass(PassController::Pass pass, QPushButton* button,
                  std::function<void()> when_ended = nullptr);
    void browse_directory();
    // Runs a preview, then offers the undo of the last pass in the folder.
    void run_preview();
    // Plans the list's entries again around those left out, keeping the rows.
    void plan_again();
    bool undo_possible() const;
    void undo_last_rename_pass();
    void update_undo_button();
    void show_pass_box(const PassBox& box);
    void end_pass();
    bool readable_during_pass(const QWidget* widget) const;

    // The smallest the window can be made, where the screen has room for it.
    static constexpr QSize smallest_size{900, 600};
    // The smallest size, and the size, within what the screen has room for.
    void fit_to_screen();
    void remember_settings();
    void save_settings();

    std::unique_ptr<Dialogs> dialogs_;
    FileSystem& file_system_;

    TopBar* top_bar_ = nullptr;
    BottomBar* bottom_bar_ = nullptr;
    NeedsFixModel* needs_fix_model_ = nullptr;
    PanedArea* paned_ = nullptr;

    ShownListing* shown_ = nullptr;
    ErrorJump* error_jump_ = nullptr;

    PassController* controller_ = nullptr;
    InputGuard* input_guard_ = nullptr;
    PassLook* look_ = nullptr;
    bool screen_followed_ = false;
    bool close_requested_ = false;
    std::function<void()> when_ended_;
    // While the rows are planned again: boxes changed meanwhile, and a pass
    // asked for meanwhile, which starts once the plan is up to date.
    bool replanning_ = false;
    bool plan_again_after_ = false;
    std::function<void()> queued_;
    // Why renames of the running pass failed, for the refreshed list.
    RenameFailures failures_;
    WindowSettings settings_;

    // What Undo Rename undoes.
    UndoablePass undoable_{journal_directory()};
};

}  // namespace velmora
