// The log's keys, mouse and selection: what can be selected and copied, and
// how every key that would edit is swallowed.
#include "window/log_view.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimerEvent>

#include <algorithm>

namespace velmora {

namespace {

// How often a drag held past the view's edge scrolls it by a line.
constexpr int drag_scroll_ms = 50;

bool is_arrow_or_shift(const QKeyEvent& event) {
    // Keypad arrows are other keys; like every other key they are swallowed.
    if (event.modifiers() & Qt::KeypadModifier) {
        return false;
    }
    switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Shift:
            return true;
        default:
            return false;
    }
}

}  // namespace

qsizetype LogView::next_position(qsizetype from, bool by_word) const {
    const qsizetype line = lines_.line_at(from);
    if (line >= lines_.size()) return from;
    const qsizetype begin = lines_.start(line);
    if (from - begin >= lines_.length(line)) return lines_.start(line + 1);
    QTextLayout layout;
    lay_out(layout, line);
    const auto mode = by_word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    // The marks of an isolated name are drawn but not held: stepped over.
    int drawn = static_cast<int>(drawn_on(line, from - begin));
    qsizetype next = from - begin;
    while (next == from - begin && drawn < layout.text().size()) {
        drawn = layout.nextCursorPosition(drawn, mode);
        next = on_line(line, drawn);
    }
    return begin + next;
}

qsizetype LogView::previous_position(qsizetype from, bool by_word) const {
    const qsizetype line = lines_.line_at(from);
    const qsizetype begin = lines_.start(line);
    if (from == begin) return line == 0 ? from : begin - 1;
    QTextLayout layout;
    lay_out(layout, line);
    const auto mode = by_word ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    int drawn = static_cast<int>(drawn_on(line, from - begin));
    qsizetype previous = from - begin;
    while (previous == from - begin && drawn > 0) {
        drawn = layout.previousCursorPosition(drawn, mode);
        previous = on_line(line, drawn);
    }
    return begin + previous;
}

void LogView::keyPressEvent(QKeyEvent* event) {
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool by_word = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Left:
            wanted_x_ = -1;
            move_caret(previous_position(position_, by_word), extend);
            return;
        case Qt::Key_Right:
            wanted_x_ = -1;
            move_caret(next_position(position_, by_word), extend);
            return;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const qsizetype line = lines_.line_at(position_);
            const qsizetype target = event->key() == Qt::Key_Up ? line - 1 : line + 1;
            if (target < 0 || target > lines_.size()) return;
            if (wanted_x_ < 0) wanted_x_ = x_of(position_);
            const qreal x = wanted_x_;
            move_caret(position_on_line(target, x), extend);
            wanted_x_ = x;
            return;
        }
        default:
            event->ignore();
    }
}

void LogView::move_caret(qsizetype position, bool extend) {
    set_cursor(extend ? anchor_ : position, position);
    scroll_to_position(clamped_int(position));
}

void LogView::set_selection(int anchor, int position) {
    const qsizetype end = lines_.end_position();
    wanted_x_ = -1;
    set_cursor(std::clamp<qsizetype>(anchor, 0, end), std::clamp<qsizetype>(position, 0, end));
    scroll_to_position(clamped_int(position_));
}

void LogView::set_cursor(qsizetype anchor, qsizetype position) {
    if (anchor == anchor_ && position == position_) return;
    const bool selection_changed = has_selection() || anchor != position;
    anchor_ = anchor;
    position_ = position;
    viewport()->update();
    if (QAccessible::isActive()) {
        if (selection_changed) {
            QAccessibleTextSelectionEvent changed(this, clamped_int(std::min(anchor_, position_)),
                                                  clamped_int(std::max(anchor_, position_)));
            changed.setCursorPosition(clamped_int(position_));
            QAccessible::updateAccessibility(&changed);
        } else {
            QAccessibleTextCursorEvent moved(this, clamped_int(position_));
            QAccessible::updateAccessibility(&moved);
        }
    }
    if (selection_changed) export_selection();
}

QString LogView::selected_text() const {
    return lines_.text_between(std::min(anchor_, position_), std::max(anchor_, position_));
}

void LogView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    wanted_x_ = -1;
    dragging_ = true;
    const qsizetype at = position_at(event->position().toPoint());
    set_cursor(event->modifiers() & Qt::ShiftModifier ? anchor_ : at, at);
}

void LogView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    drag_point_ = event->position().toPoint();
    drag_to(drag_point_);
    // Held past the top or the bottom, the pointer goes on scrolling.
    const bool outside = drag_point_.y() < 0 || drag_point_.y() > viewport()->height();
    if (outside && !drag_scroll_.isActive()) drag_scroll_.start(drag_scroll_ms, this);
    if (!outside) drag_scroll_.stop();
}

void LogView::drag_to(QPoint point) {
    // Past the top or the bottom, a line at a time.
    QScrollBar* down = verticalScrollBar();
    if (point.y() < 0) down->setValue(down->value() - 1);
    if (point.y() > viewport()->height()) down->setValue(down->value() + 1);
    const qsizetype at = position_at(point);
    set_cursor(anchor_, at);
    scroll_to_position(clamped_int(at));
}

void LogView::timerEvent(QTimerEvent* event) {
    if (event->timerId() != drag_scroll_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    if (dragging_) {
        drag_to(drag_point_);
    } else {
        drag_scroll_.stop();
    }
}

void LogView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = false;
    drag_scroll_.stop();
}

void LogView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A double click selects the word under the pointer.
    const qsizetype at = position_at(event->position().toPoint());
    const qsizetype line = lines_.line_at(at);
    if (line >= lines_.size()) return;
    const QString text = lines_.text(line);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    const qsizetype begin = lines_.start(line);
    words.setPosition(at - begin);
    qsizetype first = at - begin;
    if (!words.isAtBoundary() || !(words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
        first = std::max<qsizetype>(0, words.toPreviousBoundary());
    }
    words.setPosition(first);
    qsizetype last = words.toNextBoundary();
    if (last < 0) last = text.size();
    dragging_ = false;
    set_cursor(begin + first, begin + last);
}

void LogView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void LogView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool LogView::block_edit(const QKeyEvent& event) {
    if (is_arrow_or_shift(event)) {
        return false;
    }
    if (event.key() == Qt::Key_F8) {
        select_error(!(event.modifiers() & Qt::ShiftModifier));
        return true;
    }
    if ((event.modifiers() & Qt::ControlModifier) && event.key() == Qt::Key_C) {
        copy_primary_selection();
    }
    return true;
}

bool LogView::select_error(bool forward) {
    const qsizetype count = lines_.size();
    if (error_lines_ == 0 || count == 0) return false;
    const qsizetype from = std::min(lines_.line_at(position_), count - 1);
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype line = ((forward ? from + step : from - step) % count + count) % count;
        if (lines_.tag(line) != LogTag::error) continue;
        // The whole line, its beginning in view.
        set_selection(static_cast<int>(lines_.start(line) + lines_.length(line)),
                      static_cast<int>(lines_.start(line)));
        return true;
    }
    return false;
}

void LogView::copy_primary_selection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    if (!clipboard->supportsSelection()) {
        return;
    }
    const QString selection = clipboard->text(QClipboard::Selection);
    if (!selection.isEmpty()) {
        clipboard->setText(selection, QClipboard::Clipboard);
    }
}

void LogView::export_selection() {
    // Like an X text widget, the log owns the primary selection while it has
    // one, whether made by mouse or keyboard, and gives it up when it ends.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        return;
    }
    if (has_selection()) {
        exported_selection_ = selected_text();
        clipboard->setText(exported_selection_, QClipboard::Selection);
    } else if (!exported_selection_.isEmpty()) {
        if (clipboard->ownsSelection() &&
            clipboard->text(QClipboard::Selection) == exported_selection_) {
            clipboard->clear(QClipboard::Selection);
        }
        exported_selection_.clear();
    }
}

void LogView::drop_lost_selection() {
    // When another widget or program takes the primary selection, the log's
    // selection ends, as in an X text widget: what the log shows selected is
    // then always what Ctrl+C copies.
    if (exported_selection_.isEmpty()) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsSelection() &&
        clipboard->text(QClipboard::Selection) == exported_selection_) {
        return;
    }
    exported_selection_.clear();
    set_cursor(position_, position_);
}

}  // namespace velmora
