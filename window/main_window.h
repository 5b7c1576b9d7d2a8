#pragma once

#include "passes/file_system.h"
#include "passes/pass_view.h"
#include "passes/passes.h"
#include "passes/rename_journal.h"
#include "window/pass_runner.h"
#include "window/undoable_pass.h"
#include "window/window_settings.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class QScrollBar;
class QSplitter;
class QTimer;

namespace velmora {

class LogView;
class NeedsFixList;
class NeedsFixModel;

// The one window: folder field on top, needs-fix list above the rename log,
// action buttons and status line at the bottom. The passes reach it as a
// PassView; message boxes and the directory chooser go through `Dialogs`.
//
// A pass runs on a worker thread while the window keeps answering. Nothing
// else can start meanwhile; the button that started it stops it, as does
// Escape. A pass that runs for longer than a moment shows its progress in the
// status line and a busy pointer; a short one looks as if it ran in one go.
class MainWindow : public QWidget, public RelayTarget {
    Q_OBJECT

public:
    // Without `dialogs`, real modal message boxes and the directory chooser are used.
    explicit MainWindow(std::unique_ptr<Dialogs> dialogs = nullptr,
                        FileSystem& file_system = system_file_system());
    ~MainWindow() override;

    // PassView
    std::u32string directory_text() const override;
    void set_directory_text(std::u32string_view text) override;
    void clear_list() override;
    void append_rows(NeedsFixRows rows) override;
    void show_needing_fix(std::size_t count) override;
    void clear_log() override;
    void log_message(std::u32string_view message, LogTag tag = LogTag::none) override;
    void log_line(const LogLine& line) override;
    void set_status(std::u32string_view text) override;
    void set_status_line(const LogLine& line) override;

    // RelayTarget
    void append_shown_rows(NeedsFixRows&& rows) override;
    void append_shown_log_lines(const QString& lines, LogTag tag) override;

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void create_top_bar();
    void create_status_bar();
    // Lays the bottom bar out in one row, or with the status line below the
    // buttons, or the buttons in two rows too, whatever fits `width`.
    void arrange_bottom_bar(int width);
    void show_status_text(const QString& text);
    void create_paned_area();
    void create_preview_pane();
    void create_log_pane();
    void place_areas();
    void describe_for_accessibility();
    void set_tab_order();

    void share_height_change(const QResizeEvent& event);
    // Runs a pass from its button, which stops it while it runs; `when_ended`
    // runs on the event thread once it has ended.
    void run_pass(std::function<void(PassContext&)> pass, QPushButton* button,
                  std::function<void()> when_ended = nullptr);
    void show_progress();
    void show_busy(bool busy);
    void end_pass();
    bool blocks_input_during_pass(QObject* watched, QEvent* event);
    // The preview of the folder alone, or of the whole tree below it.
    std::function<void(PassContext&)> preview_pass() const;
    // Runs a preview from the Preview button, then offers the undo of the
    // last pass in the folder.
    void run_preview(std::function<void(PassContext&)> preview);
    void undo_last_rename_pass();
    void update_undo_button();
    // A box shown during a pass: the window looks idle behind it.
    void show_idle_behind_box();
    void box_closed();
    // Status and button colours readable on the palette, light or dark.
    void follow_palette();
    // The smallest size, and the size, within what the screen has room for.
    void fit_to_screen();
    void remember_settings();
    void remember_folder();
    void save_settings();

    class LogShowingDialogs;

    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<Dialogs> pass_dialogs_;
    FileSystem& file_system_;

    // The exact text behind the folder field, kept while the field shows it,
    // so a chosen path with undecodable bytes reaches the passes unchanged.
    std::u32string directory_var_;

    QFrame* top_frame_ = nullptr;
    QLabel* folder_label_ = nullptr;
    QLineEdit* directory_entry_ = nullptr;
    QPushButton* browse_button_ = nullptr;
    QCheckBox* subfolders_check_ = nullptr;

    QFrame* status_frame_ = nullptr;
    int bottom_bar_rows_ = 0;  // 1 to 3, as arrange_bottom_bar last laid it out
    QPushButton* preview_button_ = nullptr;
    QPushButton* apply_rename_button_ = nullptr;
    QPushButton* undo_button_ = nullptr;
    QPushButton* clear_button_ = nullptr;
    QPushButton* copy_all_log_button_ = nullptr;
    QLabel* status_label_ = nullptr;

    QSplitter* paned_ = nullptr;
    QFrame* preview_frame_ = nullptr;
    NeedsFixModel* needs_fix_model_ = nullptr;
    NeedsFixList* file_list_ = nullptr;
    QScrollBar* scrollbar1_ = nullptr;
    QGroupBox* log_frame_ = nullptr;
    LogView* log_text_ = nullptr;
    QScrollBar* scrollbar2_ = nullptr;

    // The folder the list last showed, whose left-out entries it keeps.
    std::u32string listed_folder_;

    // The text behind the status line; progress shows over it during a pass.
    QString status_var_;

    std::unique_ptr<PassRunner> runner_;
    QPushButton* stop_button_ = nullptr;  // the running pass's button
    QString stop_button_text_;
    QString stop_button_name_;
    bool box_open_ = false;
    bool screen_followed_ = false;
    WindowSettings settings_;
    std::function<void()> when_ended_;
    QTimer* progress_timer_ = nullptr;
    QElapsedTimer pass_clock_;
    QElapsedTimer log_shown_;  // since the log last showed a pass's lines
    bool busy_shown_ = false;
    bool close_requested_ = false;

    // What Undo Rename undoes.
    UndoablePass undoable_{journal_directory()};
};

}  // namespace velmora
