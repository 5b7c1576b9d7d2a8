#include "window/log_view.h"

#include "window/display_text.h"
#include "window/readable_colours.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace velmora {

namespace {

// Characters of log text gathered before they go into the document.
constexpr qsizetype pending_slice = 1 << 16;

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

LogView::LogView(QWidget* parent) : QPlainTextEdit(parent) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    // Read-only, yet selectable by mouse and keyboard: the arrow keys move the
    // cursor and nothing, not even a middle-button paste, edits the text.
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A line wider than the view can be scrolled to and read whole.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    end_ = QTextCursor(document());
    end_.movePosition(QTextCursor::End);

    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QPlainTextEdit::selectionChanged, this, &LogView::export_selection);
    connect(QGuiApplication::clipboard(), &QClipboard::selectionChanged, this,
            &LogView::drop_lost_selection);
    define_tags();
}

LogView::~LogView() {
    // The selection signal must not reach a half-destroyed view.
    disconnect(this, &QPlainTextEdit::selectionChanged, this, &LogView::export_selection);
}

void LogView::define_tags() {
    colours_ = window_colours(inherited_palette());
    QPalette shade = palette();
    shade.setColor(QPalette::Base, colours_.log_background);
    setPalette(shade);
    success_format_.setForeground(colours_.success);
    error_format_.setForeground(colours_.error);
    summary_format_.setForeground(colours_.summary);
    note_format_.setForeground(colours_.note);
    // The desktop's default proportional family, bold.
    QFont summary_font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    summary_font.setPointSize(10);
    summary_font.setBold(true);
    summary_format_.setFont(summary_font);
}

const QTextCharFormat& LogView::tag_format(LogTag tag) const {
    switch (tag) {
        case LogTag::success:
            return success_format_;
        case LogTag::error:
            return error_format_;
        case LogTag::summary:
            return summary_format_;
        case LogTag::note:
            return note_format_;
        case LogTag::none:
            break;
    }
    return plain_format_;
}

void LogView::log_message(std::u32string_view message, LogTag tag) noexcept {
    try {
        QString line = display_text(message);
        line += QLatin1Char('\n');
        append_text(line, tag_format(tag));
    } catch (...) {
        try {
            append_text(QStringLiteral("\uFFFD\n"), plain_format_);
        } catch (...) {
            // Writing to the log never fails towards the pass that writes.
        }
    }
}

void LogView::append_lines(const QString& lines, LogTag tag) {
    append_text(lines, tag_format(tag));
}

void LogView::append_text(const QString& text, const QTextCharFormat& format) {
    if (!batch_open_) {
        insert_at_end(text, format);
        scroll_to_end();
        return;
    }
    if (!pending_text_.isEmpty() && pending_format_ != &format) write_pending();
    pending_format_ = &format;
    pending_text_ += text;
    // Written in slices, so the waiting text never holds a whole pass.
    if (pending_text_.size() >= pending_slice) write_pending();
}

void LogView::write_pending() {
    if (pending_text_.isEmpty()) return;
    insert_at_end(pending_text_, *pending_format_);
    pending_text_.clear();
}

// Each block of a text document costs far more memory than its text, so
// the log keeps up to `lines_per_block` lines in one block, ended by line
// separators, which the view shows as line breaks. A million-line log then
// takes about a third of the memory.
void LogView::insert_at_end(const QString& text, const QTextCharFormat& format) {
    QString broken = text;
    for (QChar& c : broken) {
        if (c != QLatin1Char('\n')) continue;
        if (++lines_in_block_ < lines_per_block) {
            c = QChar::LineSeparator;
        } else {
            lines_in_block_ = 0;  // the line feed stays: a new block begins
        }
    }
    if (!end_.atEnd()) end_.movePosition(QTextCursor::End);
    const int first = end_.block().blockNumber();
    end_.insertText(broken, format);
    if (!batch_open_) count_lines_from(first);
}

// The view lays out blocks only when shown and counts one line for each until
// then, also after every change; give each block from `first` on its number of
// lines once the change is done, so the scroll bar spans the whole log and
// reaches its last line.
void LogView::count_lines_from(int first) {
    for (QTextBlock block = document()->findBlockByNumber(first); block.isValid();
         block = block.next()) {
        block.setLineCount(static_cast<int>(block.text().count(QChar::LineSeparator)) + 1);
    }
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    emit layout->documentSizeChanged(layout->documentSize());
}

void LogView::scroll_to_end() {
    QScrollBar* scrollbar = verticalScrollBar();
    scrollbar->setValue(scrollbar->maximum());
}

void LogView::clear_log() {
    const bool batch_was_open = batch_open_;
    if (batch_was_open) close_batch();
    pending_text_.clear();
    clear();
    lines_in_block_ = 0;
    end_ = QTextCursor(document());
    if (batch_was_open) open_batch();
}

QString LogView::all_text() const {
    // Raw text keeps no-break spaces; blocks are separated by U+2029 there.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// Nothing is drawn while a batch is open, so the user sees the same log as
// with one edit per line.
void LogView::open_batch() {
    end_.beginEditBlock();
    batch_open_ = true;
    batch_first_block_ = end_.block().blockNumber();
}

void LogView::close_batch() {
    try {
        write_pending();
    } catch (...) {
        pending_text_.clear();  // those lines are lost; the log itself goes on
    }
    batch_open_ = false;
    end_.endEditBlock();
    count_lines_from(batch_first_block_);
    scroll_to_end();
}

void LogView::flush_batch() {
    if (!batch_open_) return;
    close_batch();
    open_batch();
}

bool LogView::block_edit(const QKeyEvent& event) {
    if (is_arrow_or_shift(event)) {
        return false;
    }
    if ((event.modifiers() & Qt::ControlModifier) && event.key() == Qt::Key_C) {
        copy_primary_selection();
    }
    return true;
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
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        exported_selection_ = cursor.selectedText();
        exported_selection_.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        exported_selection_.replace(QChar::LineSeparator, QLatin1Char('\n'));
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
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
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
    define_tags();
    // Lines already written take the new shades of their colours.
    const QList<std::pair<QColor, const QTextCharFormat*>> shades{
        {before.success, &success_format_},
        {before.error, &error_format_},
        {before.summary, &summary_format_},
        {before.note, &note_format_}};
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const QColor colour = piece.charFormat().foreground().color();
            for (const auto& [old_colour, format] : shades) {
                if (!piece.charFormat().hasProperty(QTextFormat::ForegroundBrush) ||
                    colour != old_colour) {
                    continue;
                }
                QTextCursor cursor(document());
                cursor.setPosition(piece.position());
                cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(*format);
                break;
            }
        }
    }
}

void LogView::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) follow_palette();
}

bool LogView::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && block_edit(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (is_right_button_or_menu(*event)) {
        return true;
    }
    return QPlainTextEdit::event(event);
}

bool LogView::viewportEvent(QEvent* event) {
    // The right button neither selects nor opens a menu.
    if (is_right_button_or_menu(*event)) {
        return true;
    }
    return QPlainTextEdit::viewportEvent(event);
}

}  // namespace velmora
