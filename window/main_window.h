#pragma once

#include "passes/file_system.h"
#include "passes/pass_view.h"
#include "passes/passes.h"

#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QResizeEvent;
class QScrollBar;
class QSplitter;
class QTreeView;

namespace velmora {

class LogView;
class NeedsFixModel;

// The one window: folder field on top, needs-fix list above the rename log,
// action buttons and status line at the bottom. The passes reach it as a
// PassView; message boxes and the directory chooser go through `Dialogs`.
class MainWindow : public QWidget, public PassView {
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
    void append_rows(std::vector<std::u32string> rows) override;
    void clear_log() override;
    void log_message(std::u32string_view message, LogTag tag = LogTag::none) override;
    void set_status(std::u32string_view text) override;

    // The button commands let no exception out, as Qt's event loop cannot carry
    // one; a failure shows as one red log line.
    // Clear: empties the folder field, the list and the log; status back to "Idle".
    void clear_all();
    // Copy All Log: every log line with its line feed onto the clipboard.
    void copy_all_log();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void create_top_bar();
    void create_status_bar();
    void create_paned_area();
    void create_preview_pane();
    void create_log_pane();
    void place_areas();
    void describe_for_accessibility();
    void set_tab_order();

    void share_height_change(const QResizeEvent& event);
    // Runs a pass from its button; its log lines form one edit of the log.
    void run_pass(void (*pass)(PassContext&));

    class LogShowingDialogs;

    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<Dialogs> pass_dialogs_;
    PassContext context_;

    // The exact text behind the folder field, kept while the field shows it,
    // so a chosen path with undecodable bytes reaches the passes unchanged.
    std::u32string directory_var_;

    QFrame* top_frame_ = nullptr;
    QLabel* folder_label_ = nullptr;
    QLineEdit* directory_entry_ = nullptr;
    QPushButton* browse_button_ = nullptr;

    QFrame* status_frame_ = nullptr;
    QPushButton* preview_button_ = nullptr;
    QPushButton* apply_rename_button_ = nullptr;
    QPushButton* clear_button_ = nullptr;
    QPushButton* copy_all_log_button_ = nullptr;
    QLabel* status_label_ = nullptr;

    QSplitter* paned_ = nullptr;
    QFrame* preview_frame_ = nullptr;
    NeedsFixModel* needs_fix_model_ = nullptr;
    QTreeView* file_list_ = nullptr;
    QScrollBar* scrollbar1_ = nullptr;
    QGroupBox* log_frame_ = nullptr;
    LogView* log_text_ = nullptr;
    QScrollBar* scrollbar2_ = nullptr;
};

}  // namespace velmora
