#pragma once

#include <QFrame>
#include <QString>

#include <array>

class QPushButton;

namespace velmora {

class StatusLine;

// The bottom bar: Preview, Apply Rename, Undo Rename, Clear and Copy All Log,
// and the status line at its right end. It lays itself out in one row, or
// with the status line below the buttons, or the buttons in two rows too,
// whatever fits the window's width; nothing is cut, in any language.
class BottomBar : public QFrame {
    Q_OBJECT

public:
    explicit BottomBar(QWidget* parent = nullptr);

    QPushButton* preview_button() const { return buttons_[0]; }
    QPushButton* apply_rename_button() const { return buttons_[1]; }
    QPushButton* undo_button() const { return buttons_[2]; }
    QPushButton* clear_button() const { return buttons_[3]; }
    QPushButton* copy_all_log_button() const { return buttons_[4]; }
    StatusLine* status_line() const { return status_line_; }

    // Lays the bar out for a window `width` wide.
    void arrange(int width);

    // The button that started a pass reads Stop while it runs, keeping its
    // width so that the bar does not shift under the pointer; and back.
    void show_stop(QPushButton* button);
    void hide_stop();

    // The status line and the blue buttons readable on the window's palette.
    void follow_palette(const QPalette& window_palette);

signals:
    // A new layout changed the bar's height.
    void rearranged();

private:
    std::array<QPushButton*, 5> buttons_{};
    StatusLine* status_line_ = nullptr;
    int rows_ = 0;  // 1 to 3, as arrange last laid it out
    int width_ = 0;
    QPushButton* stop_button_ = nullptr;
    QString stop_button_text_;
    QString stop_button_name_;
};

// A push button of the window: `object_name` for tests and styles, and Enter
// presses it when it has the focus, as Space does.
QPushButton* make_button(const QString& text, const char* object_name, QWidget* parent);

}  // namespace velmora
