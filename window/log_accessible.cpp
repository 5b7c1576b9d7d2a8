#include "window/log_accessible.h"

#include "window/log_view.h"

#include <QAccessibleWidget>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// One line of the log, with its line feed, for Qt's own search of word,
// sentence and character boundaries, which reads the whole text it is given.
class OneLine : public QAccessibleTextInterface {
public:
    explicit OneLine(QString text) : text_(std::move(text)) {}

    QString text(int start, int end) const override { return text_.mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(text_.size()); }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QString text_;
};

class LogAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LogAccessible(LogView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        state.focusable = true;
        return state;
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !view()->has_selection()) return;
        *start = std::min(view()->anchor(), view()->position());
        *end = std::max(view()->anchor(), view()->position());
    }
    int selectionCount() const override { return view()->has_selection() ? 1 : 0; }
    void addSelection(int start, int end) override { view()->set_selection(start, end); }
    void removeSelection(int) override {
        view()->set_selection(view()->position(), view()->position());
    }
    void setSelection(int, int start, int end) override { view()->set_selection(start, end); }
    int cursorPosition() const override { return view()->position(); }
    void setCursorPosition(int position) override { view()->set_selection(position, position); }

    QString text(int start, int end) const override {
        return view()->lines().text_between(start, end);
    }
    int characterCount() const override {
        return static_cast<int>(
            std::min<qsizetype>(view()->lines().end_position(), std::numeric_limits<int>::max()));
    }
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) return {};
        // From the caret before the character to the caret after it.
        const QRect before = view()->position_rect(offset);
        const QRect after = view()->position_rect(offset + 1);
        const int right = after.top() == before.top() ? after.left() : before.left() + 1;
        const QRect shown(before.topLeft(),
                          QPoint(std::max(right, before.left() + 1) - 1, before.bottom()));
        return {view()->viewport()->mapToGlobal(shown.topLeft()), shown.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inside = view()->viewport()->mapFromGlobal(point);
        if (!view()->viewport()->rect().contains(inside)) return -1;
        return view()->position_at(inside);
    }
    void scrollToSubstring(int start, int end) override {
        view()->scroll_to_position(end);
        view()->scroll_to_position(start);
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return in_line(offset, boundary, start, end, Where::before);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return in_line(offset, boundary, start, end, Where::after);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return in_line(offset, boundary, start, end, Where::at);
    }

private:
    enum class Where { before, at, after };

    LogView* view() const { return static_cast<LogView*>(widget()); }

    // A line's text with its line feed, and where it begins; the empty line
    // after the last line feed is empty.
    QString whole_line(qsizetype line, int* start, int* end) const {
        const LogLines& lines = view()->lines();
        *start = static_cast<int>(lines.start(line));
        if (line >= lines.size()) {
            *end = *start;
            return {};
        }
        *end = *start + static_cast<int>(lines.length(line)) + 1;
        return lines.text(line) + QLatin1Char('\n');
    }

    // Lines and paragraphs are the log's lines; smaller pieces are found
    // within the line, so that a long log is never read whole to find them.
    QString in_line(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end,
                    Where where) const {
        const LogLines& lines = view()->lines();
        *start = *end = -1;
        if (offset == -1) offset = characterCount();  // the end of the text
        if (offset < 0 || offset > characterCount()) return {};
        if (boundary == QAccessible::NoBoundary) {
            *start = 0;
            *end = characterCount();
            return text(0, *end);
        }
        const qsizetype line = lines.line_at(offset);
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
            switch (where) {
                case Where::at:
                    return whole_line(line, start, end);
                case Where::before:
                    if (line == 0) return {};
                    return whole_line(line - 1, start, end);
                case Where::after:
                    if (line >= lines.size()) return {};
                    return whole_line(line + 1, start, end);
            }
        }
        if (line >= lines.size()) {
            // The end of the text: only what comes before it.
            if (where != Where::before || line == 0) return {};
            return in_one_line(line - 1, -1, boundary, start, end, Where::before);
        }
        QString found = in_one_line(line, offset, boundary, start, end, where);
        // Before a line's start or after its end lies the line next to it.
        if (found.isEmpty() && where == Where::before && line > 0) {
            found = in_one_line(line - 1, -1, boundary, start, end, Where::before);
        } else if (found.isEmpty() && where == Where::after && line + 1 < lines.size()) {
            found = in_one_line(line + 1, static_cast<int>(lines.start(line + 1)), boundary, start,
                                end, Where::at);
        }
        return found;
    }

    // The piece at, before or after `offset` within one line and its line
    // feed; -1 stands for the end of that line feed.
    QString in_one_line(qsizetype line, int offset, QAccessible::TextBoundaryType boundary,
                        int* start, int* end, Where where) const {
        int line_start = 0;
        int line_end = 0;
        OneLine one(whole_line(line, &line_start, &line_end));
        const int inside = offset < 0 ? line_end - line_start : offset - line_start;
        QString found;
        switch (where) {
            case Where::at:
                found = one.textAtOffset(inside, boundary, start, end);
                break;
            case Where::before:
                found = one.textBeforeOffset(inside, boundary, start, end);
                break;
            case Where::after:
                found = one.textAfterOffset(inside, boundary, start, end);
                break;
        }
        if (*start >= 0) *start += line_start;
        if (*end >= 0) *end += line_start;
        return found;
    }
};

}  // namespace

QAccessibleInterface* log_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("velmora::LogView") && object != nullptr &&
        object->isWidgetType()) {
        return new LogAccessible(static_cast<LogView*>(object));
    }
    return nullptr;
}

}  // namespace velmora
