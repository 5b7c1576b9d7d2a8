#pragma once

#include "passes/file_system.h"
#include "passes/pass_view.h"
#include "passes/passes.h"

#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QResizeEvent;
class QScrollBar;
class QSplitter;
class QTreeView;

namespace velmora {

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

    // Clear: empties the folder field, the list and the log; status back to "Idle".
    void clear_all();
    // Copy All Log: every log line with its line feed onto the clipboard.
    void copy_all_log();
    // Key handler of the log. Returns true when the key's default handling is stopped.
    bool block_edit(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void create_top_bar();
    void create_status_bar();
    void create_paned_area();
    void create_preview_pane();
    void create_log_pane();
    void bind_log_handlers();
    void define_log_tags();
    void place_areas();
    void describe_for_accessibility();
    void set_tab_order();

    void share_height_change(const QResizeEvent& event);
    void export_log_selection();
    void drop_lost_log_selection();
    void copy_primary_selection();
    void append_log_line(const QString& line, const QTextCharFormat& format);
    void scroll_log_to_end();
    void write_pending_log();
    void open_log_batch();
    void close_log_batch();
    // Runs a pass from its button; its log lines form one edit of the log.
    void run_pass(void (*pass)(PassContext&));
    const QTextCharFormat& tag_format(LogTag tag) const;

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
    QPlainTextEdit* log_text_ = nullptr;
    QScrollBar* scrollbar2_ = nullptr;

    QTextCharFormat plain_format_;
    QTextCharFormat success_format_;
    QTextCharFormat error_format_;
    QTextCharFormat summary_format_;
    // Kept at the end of the log so an append never searches the document.
    QTextCursor log_end_;
    bool log_batch_open_ = false;
    // Lines of the open batch not yet in the document, all with one format.
    QString pending_log_text_;
    const QTextCharFormat* pending_log_format_ = nullptr;
    // What the log last put on the primary selection.
    QString exported_selection_;
};

}  // namespace velmora
