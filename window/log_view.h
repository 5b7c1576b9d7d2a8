#pragma once

#include "passes/pass_sink.h"
#include "window/log_lines.h"
#include "window/readable_colours.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string_view>

class QEvent;
class QKeyEvent;
class QTextLayout;

namespace velmora {

// The rename log: coloured lines that can be selected and copied but never
// edited, with no context menu. It keeps its lines itself and draws only the
// ones in view, so adding lines copies nothing already written and costs the
// same at the millionth line as at the first. Lines appended together are
// scrolled to once.
//
// Positions count characters of the log's text, every line followed by a
// line feed, as a text document does; the selection runs from its anchor to
// the caret's position.
class LogView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit LogView(QWidget* parent = nullptr);

    // Appends one line through the display filter; never fails towards the caller.
    void log_message(std::u32string_view message, LogTag tag = LogTag::none) noexcept;
    // Appends whole lines, each ending in a line feed, all with one tag.
    // Throws only when memory runs out.
    void append_lines(const QString& lines, LogTag tag);
    // The same, never failing towards the caller: when memory runs out, the
    // lines are lost and one U+FFFD line stands for them.
    void show_lines(const QString& lines, LogTag tag) noexcept;
    // Empties the log.
    void clear_log();
    // Every line with its line feed: what Copy All Log puts on the clipboard.
    QString all_text() const;

    // Selects the next error line after the caret's line, or with `forward`
    // false the one before it, going round, and scrolls to it. False when the
    // log has none. F8 and Shift+F8 in the log do the same.
    bool select_error(bool forward);
    qsizetype error_lines() const { return error_lines_; }

    // Key handler. Returns true when the key's default handling is stopped.
    bool block_edit(const QKeyEvent& event);

    const LogLines& lines() const { return lines_; }
    // The colour and font a line is drawn in.
    QColor line_colour(qsizetype line) const;
    const QFont& line_font(qsizetype line) const;

    int anchor() const { return static_cast<int>(anchor_); }
    int position() const { return static_cast<int>(position_); }
    bool has_selection() const { return anchor_ != position_; }
    QString selected_text() const;
    // Selects from `anchor` to `position`, or puts the caret there when the
    // two are equal, and scrolls the caret into view.
    void set_selection(int anchor, int position);

    // Where a line and the caret before a character are drawn, in the viewport.
    QRect line_rect(qsizetype line) const;
    QRect position_rect(int position) const;
    // The position nearest to a point of the viewport.
    int position_at(QPoint point) const;
    // Scrolls just enough to show the caret at `position`.
    void scroll_to_position(int position);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // A position or a line number as Qt's int-based interfaces take it.
    static int clamped_int(qsizetype value);
    void define_tags();
    QPalette inherited_palette() const;
    // Takes the colours of a new palette, light or dark, also for lines written.
    void follow_palette();
    void measure_fonts();
    void append_line(QStringView line, LogTag tag);
    void update_scroll_range();
    void scroll_to_end();
    // Tells a screen reader of the lines added since it was last told.
    void announce_new_text();
    qsizetype first_line_shown() const;
    QPoint line_origin(qsizetype line) const;
    // One line laid out in its font; an empty layout past the last line.
    void lay_out(QTextLayout& layout, qsizetype line) const;
    // A position on the line as laid out, where an isolated name's marks are
    // drawn, and back.
    qsizetype drawn_on(qsizetype line, qsizetype position) const;
    qsizetype on_line(qsizetype line, qsizetype drawn) const;
    qsizetype next_position(qsizetype from, bool by_word) const;
    qsizetype previous_position(qsizetype from, bool by_word) const;
    qsizetype position_on_line(qsizetype line, qreal x) const;
    qreal x_of(qsizetype position) const;
    void move_caret(qsizetype position, bool extend);
    // Extends a drag's selection to a point, scrolling past the view's edge.
    void drag_to(QPoint point);
    void set_cursor(qsizetype anchor, qsizetype position);
    void copy_primary_selection();
    void export_selection();
    void drop_lost_selection();

    LogLines lines_;
    qsizetype error_lines_ = 0;
    WindowColours colours_;
    QFont summary_font_;
    int line_height_ = 1;
    qreal ascent_ = 0;
    // The widest line measured so far, in pixels, and the line it was.
    qreal widest_ = 0;
    qsizetype measured_longest_ = -1;
    // Where the text a screen reader has been told of ends.
    qsizetype announced_end_ = 0;
    qsizetype anchor_ = 0;
    qsizetype position_ = 0;
    // Where Up and Down aim, kept while they are pressed one after another.
    qreal wanted_x_ = -1;
    bool dragging_ = false;
    QPoint drag_point_;
    QBasicTimer drag_scroll_;
    // What the log last put on the primary selection.
    QString exported_selection_;
};

}  // namespace velmora
