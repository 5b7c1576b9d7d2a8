#include "window/log_view.h"

#include "window/display_text.h"
#include "window/log_accessible.h"
#include "window/readable_colours.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

// Room between the view's edges and the text.
constexpr int margin = 4;

bool is_right_button_or_menu(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return static_cast<const QMouseEvent&>(event).button() == Qt::RightButton;
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

}  // namespace

int LogView::clamped_int(qsizetype value) {
    return static_cast<int>(std::min<qsizetype>(value, std::numeric_limits<int>::max()));
}

LogView::LogView(QWidget* parent) : QAbstractScrollArea(parent) {
    static const bool factory_installed = [] {
        QAccessible::installFactory(log_accessible);
        return true;
    }();
    (void)factory_installed;
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    // A line wider than the view can be scrolled to and read whole.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(QGuiApplication::clipboard(), &QClipboard::selectionChanged, this,
            &LogView::drop_lost_selection);
    define_tags();
    measure_fonts();
}

void LogView::define_tags() {
    colours_ = window_colours(inherited_palette());
    QPalette shade = palette();
    shade.setColor(QPalette::Base, colours_.log_background);
    setPalette(shade);
    // The desktop's default proportional family, bold.
    summary_font_ = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    summary_font_.setPointSize(10);
    summary_font_.setBold(true);
}

void LogView::measure_fonts() {
    // Every line gets one height, that of the taller font, with the baselines
    // of both fonts on one level.
    const QFontMetricsF plain(font(), viewport());
    const QFontMetricsF summary(summary_font_, viewport());
    ascent_ = std::max(plain.ascent(), summary.ascent());
    const qreal descent = std::max(plain.descent(), summary.descent());
    line_height_ = std::max(1, static_cast<int>(std::ceil(ascent_ + descent)));
    widest_ = 0;
    measured_longest_ = -1;
    update_scroll_range();
}

QColor LogView::line_colour(qsizetype line) const {
    switch (lines_.tag(line)) {
        case LogTag::success:
            return colours_.success;
        case LogTag::error:
            return colours_.error;
        case LogTag::summary:
            return colours_.summary;
        case LogTag::note:
            return colours_.note;
        case LogTag::none:
            break;
    }
    return palette().color(QPalette::Text);
}

const QFont& LogView::line_font(qsizetype line) const {
    return lines_.tag(line) == LogTag::summary ? summary_font_ : font();
}

void LogView::log_message(std::u32string_view message, LogTag tag) noexcept {
    try {
        append_line(display_text(message), tag);
    } catch (...) {
        try {
            append_line(u"\uFFFD", LogTag::none);
        } catch (...) {
            // Writing to the log never fails towards the pass that writes.
        }
    }
    try {
        scroll_to_end();
    } catch (...) {
        // Out of memory while measuring a line: the line is kept all the same.
    }
}

void LogView::append_lines(const QString& lines, LogTag tag) {
    QStringView rest(lines);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf(QLatin1Char('\n'));
        if (end < 0) {
            append_line(rest, tag);
            break;
        }
        append_line(rest.first(end), tag);
        rest = rest.sliced(end + 1);
    }
    scroll_to_end();
}

void LogView::show_lines(const QString& lines, LogTag tag) noexcept {
    try {
        append_lines(lines, tag);
    } catch (...) {
        log_message(U"\uFFFD");
    }
}

void LogView::append_line(QStringView line, LogTag tag) {
    // The caret at the very end stays there, before the empty last line.
    const bool caret_at_end = position_ == lines_.end_position();
    const bool anchor_at_end = anchor_ == lines_.end_position();
    if (tag == LogTag::error) ++error_lines_;
    if (line.contains(name_begins)) {
        // The log keeps the text without the marks, and where the names lie.
        NameRuns runs;
        const QString plain = without_marks(line, runs);
        lines_.append(plain, tag, std::move(runs));
    } else {
        lines_.append(line, tag);
    }
    if (caret_at_end && anchor_at_end) {
        anchor_ = position_ = lines_.end_position();
    }
}

void LogView::clear_log() {
    // A screen reader is told what it was told of and is now gone.
    const QString removed = QAccessible::isActive() && announced_end_ > 0
                                ? lines_.text_between(0, announced_end_)
                                : QString();
    lines_.clear();
    error_lines_ = 0;
    announced_end_ = 0;
    widest_ = 0;
    measured_longest_ = -1;
    horizontalScrollBar()->setValue(0);
    set_cursor(0, 0);
    update_scroll_range();
    viewport()->update();
    if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent gone(this, 0, removed);
        QAccessible::updateAccessibility(&gone);
    }
}

QString LogView::all_text() const {
    return lines_.text_between(0, lines_.end_position());
}

void LogView::update_scroll_range() {
    if (measured_longest_ != lines_.longest() && lines_.longest() >= 0) {
        measured_longest_ = lines_.longest();
        QTextLayout layout;
        lay_out(layout, measured_longest_);
        widest_ = std::max(widest_, layout.lineAt(0).naturalTextWidth());
    }
    const int rows = std::max(1, (viewport()->height() - margin) / line_height_);
    QScrollBar* down = verticalScrollBar();
    // The empty line after the last line feed, where the caret may rest, can
    // be scrolled to as well.
    down->setRange(0, clamped_int(std::max<qsizetype>(0, lines_.size() + 1 - rows)));
    down->setPageStep(rows);
    down->setSingleStep(1);
    QScrollBar* sideways = horizontalScrollBar();
    const int width = static_cast<int>(std::ceil(widest_)) + 2 * margin + 1;
    sideways->setRange(0, std::max(0, width - viewport()->width()));
    sideways->setPageStep(viewport()->width());
    sideways->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

void LogView::scroll_to_end() {
    update_scroll_range();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
    announce_new_text();
}

void LogView::announce_new_text() {
    const qsizetype end = lines_.end_position();
    if (end > announced_end_ && QAccessible::isActive()) {
        QAccessibleTextInsertEvent inserted(this, clamped_int(announced_end_),
                                            lines_.text_between(announced_end_, end));
        QAccessible::updateAccessibility(&inserted);
    }
    announced_end_ = end;
}

qsizetype LogView::first_line_shown() const {
    return verticalScrollBar()->value();
}

QPoint LogView::line_origin(qsizetype line) const {
    const qsizetype row = line - first_line_shown();
    return {margin - horizontalScrollBar()->value(), margin + clamped_int(row * line_height_)};
}

void LogView::lay_out(QTextLayout& layout, qsizetype line) const {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    if (line < lines_.size()) {
        const NameRuns* runs = lines_.name_runs(line);
        layout.setText(runs ? drawn_line(lines_.text(line), *runs) : lines_.text(line));
        layout.setFont(line_font(line));
    } else {
        layout.setFont(font());
    }
    layout.beginLayout();
    QTextLine text_line = layout.createLine();
    // Wide enough for any line; a line never wraps.
    text_line.setLineWidth(qreal{1 << 22});
    const QFontMetricsF metrics(layout.font(), viewport());
    text_line.setPosition(QPointF(0, ascent_ - metrics.ascent()));
    layout.endLayout();
}

qsizetype LogView::drawn_on(qsizetype line, qsizetype position) const {
    const NameRuns* runs = line < lines_.size() ? lines_.name_runs(line) : nullptr;
    return runs ? drawn_position(*runs, position) : position;
}

qsizetype LogView::on_line(qsizetype line, qsizetype drawn) const {
    const NameRuns* runs = line < lines_.size() ? lines_.name_runs(line) : nullptr;
    return runs ? line_position(*runs, drawn) : drawn;
}

QRect LogView::line_rect(qsizetype line) const {
    return {0, line_origin(line).y(), viewport()->width(), line_height_};
}

QRect LogView::position_rect(int position) const {
    const qsizetype clamped = std::clamp<qsizetype>(position, 0, lines_.end_position());
    const qsizetype line = lines_.line_at(clamped);
    const QPoint origin = line_origin(line);
    return {origin.x() + static_cast<int>(x_of(clamped)), origin.y(), 1, line_height_};
}

qreal LogView::x_of(qsizetype position) const {
    const qsizetype line = lines_.line_at(position);
    QTextLayout layout;
    lay_out(layout, line);
    return layout.lineAt(0).cursorToX(
        static_cast<int>(drawn_on(line, position - lines_.start(line))));
}

qsizetype LogView::position_on_line(qsizetype line, qreal x) const {
    if (line >= lines_.size()) return lines_.end_position();
    QTextLayout layout;
    lay_out(layout, line);
    return lines_.start(line) + on_line(line, layout.lineAt(0).xToCursor(x));
}

int LogView::position_at(QPoint point) const {
    // The top margin belongs to the first line shown; above the view, as a
    // drag goes, lies the line before it.
    const qsizetype row = point.y() < 0 ? -1 : std::max(0, point.y() - margin) / line_height_;
    const qsizetype line = std::clamp<qsizetype>(first_line_shown() + row, 0, lines_.size());
    return clamped_int(position_on_line(line, point.x() - line_origin(line).x()));
}

void LogView::scroll_to_position(int position) {
    const qsizetype line =
        lines_.line_at(std::clamp<qsizetype>(position, 0, lines_.end_position()));
    // A line not yet drawn may be wider than any measured so far.
    if (line < lines_.size()) {
        QTextLayout layout;
        lay_out(layout, line);
        if (layout.lineAt(0).naturalTextWidth() > widest_) {
            widest_ = layout.lineAt(0).naturalTextWidth();
            update_scroll_range();
        }
    }
    const QRect caret = position_rect(position);
    QScrollBar* down = verticalScrollBar();
    if (line < first_line_shown()) {
        down->setValue(clamped_int(line));
    } else if (line >= first_line_shown() + down->pageStep()) {
        down->setValue(clamped_int(line - down->pageStep() + 1));
    }
    QScrollBar* sideways = horizontalScrollBar();
    const int x = caret.x() + sideways->value();
    if (x - margin < sideways->value()) {
        sideways->setValue(x - margin);
    } else if (x + margin > sideways->value() + viewport()->width()) {
        sideways->setValue(x + margin - viewport()->width());
    }
}

void LogView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const qsizetype first = first_line_shown();
    const qsizetype last =
        std::min<qsizetype>(lines_.size(), first + viewport()->height() / line_height_ + 1);
    const qsizetype from = std::min(anchor_, position_);
    const qsizetype to = std::max(anchor_, position_);
    const qsizetype caret_line = lines_.line_at(position_);
    const QPalette& colours = palette();
    bool widened = false;
    for (qsizetype line = first; line <= last; ++line) {
        QTextLayout layout;
        lay_out(layout, line);
        const QPointF origin = line_origin(line);
        const qsizetype begin = lines_.start(line);
        const qsizetype length = line < lines_.size() ? lines_.length(line) : 0;
        QList<QTextLayout::FormatRange> selected;
        if (from < begin + length && to > begin) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(drawn_on(line, std::max<qsizetype>(from - begin, 0)));
            range.length =
                static_cast<int>(drawn_on(line, std::min<qsizetype>(to - begin, length))) -
                range.start;
            range.format.setBackground(colours.brush(QPalette::Highlight));
            range.format.setForeground(colours.brush(QPalette::HighlightedText));
            selected.push_back(range);
        }
        if (line < lines_.size()) {
            painter.setPen(line_colour(line));
            layout.draw(&painter, origin, selected);
            const qreal width = layout.lineAt(0).naturalTextWidth();
            // A selected line feed shows as a space's width of highlight.
            if (from <= begin + length && to > begin + length) {
                const QFontMetricsF metrics(layout.font(), viewport());
                painter.fillRect(QRectF(origin.x() + width, origin.y(),
                                        metrics.horizontalAdvance(QLatin1Char(' ')), line_height_),
                                 colours.brush(QPalette::Highlight));
            }
            if (width > widest_) {
                widest_ = width;
                widened = true;
            }
        }
        if (line == caret_line && hasFocus()) {
            painter.setPen(colours.color(QPalette::Text));
            layout.drawCursor(&painter, origin,
                              static_cast<int>(drawn_on(line, position_ - begin)));
        }
    }
    // A line wider than any measured before widens the scrolling range.
    if (widened)
        QMetaObject::invokeMethod(this, &LogView::update_scroll_range, Qt::QueuedConnection);
}

void LogView::scrollContentsBy(int, int) {
    // The vertical scroll bar counts lines, not pixels: draw the view anew.
    viewport()->update();
}

void LogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const bool at_end = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    update_scroll_range();
    if (at_end) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QPalette LogView::inherited_palette() const {
    // The log sets its own background; light or dark is the window's.
    return parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette(this);
}

void LogView::follow_palette() {
    const WindowColours before = colours_;
    const WindowColours after = window_colours(inherited_palette());
    if (after.log_background == before.log_background && after.success == before.success &&
        after.error == before.error && after.summary == before.summary &&
        after.note == before.note) {
        return;
    }
    // Lines already written are drawn in the new shades at once.
    define_tags();
    viewport()->update();
}

void LogView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) follow_palette();
    if (event->type() == QEvent::FontChange) measure_fonts();
}

bool LogView::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && block_edit(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (is_right_button_or_menu(*event)) {
        return true;
    }
    return QAbstractScrollArea::event(event);
}

bool LogView::viewportEvent(QEvent* event) {
    // The right button neither selects nor opens a menu.
    if (is_right_button_or_menu(*event)) {
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace velmora
