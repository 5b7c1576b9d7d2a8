#pragma once

#include <QSplitter>

class QFrame;
class QGroupBox;
class QLabel;
class QScrollBar;

namespace velmora {

class LogView;
class NeedsFixList;
class NeedsFixModel;

// The paned area: the needs-fix list above the rename log, each with its
// scroll bar, the divider between them draggable. The two panes have equal
// weight: height the window gains or loses is shared equally between them.
class PanedArea : public QSplitter {
    Q_OBJECT

public:
    PanedArea(NeedsFixModel* model, QWidget* parent = nullptr);

    QFrame* preview_frame() const { return preview_frame_; }
    NeedsFixList* file_list() const { return file_list_; }
    QGroupBox* log_frame() const { return log_frame_; }
    LogView* log_text() const { return log_text_; }
    // A line above the list about what it shows; an empty text hides it.
    void show_list_note(const QString& text);
    QLabel* list_note() const { return list_note_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void create_preview_pane(NeedsFixModel* model);
    void create_log_pane();

    QFrame* preview_frame_ = nullptr;
    QLabel* list_note_ = nullptr;
    NeedsFixList* file_list_ = nullptr;
    QScrollBar* scrollbar1_ = nullptr;
    QGroupBox* log_frame_ = nullptr;
    LogView* log_text_ = nullptr;
    QScrollBar* scrollbar2_ = nullptr;
};

}  // namespace velmora
