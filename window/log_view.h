#pragma once

#include "passes/pass_view.h"
#include "window/readable_colours.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>

#include <string_view>

class QEvent;
class QKeyEvent;

namespace velmora {

// The rename log: coloured lines that can be selected and copied but never
// edited, with no context menu. Lines written between open_batch() and
// close_batch() go into the document as one edit, so a pass of 100,000 lines
// is laid out and scrolled once instead of once per line.
class LogView : public QPlainTextEdit {
    static constexpr int lines_per_block = 64;

    Q_OBJECT

public:
    explicit LogView(QWidget* parent = nullptr);
    ~LogView() override;

    // Appends one line through the display filter; never fails towards the caller.
    void log_message(std::u32string_view message, LogTag tag = LogTag::none) noexcept;
    // Appends whole lines, each ending in a line feed, all with one tag.
    // Throws only when memory runs out.
    void append_lines(const QString& lines, LogTag tag);
    // Empties the log; an open batch stays open.
    void clear_log();
    // Every line with its line feed: what Copy All Log puts on the clipboard.
    QString all_text() const;

    void open_batch();
    bool batch_open() const { return batch_open_; }
    // Writes the waiting lines and scrolls to the end; never throws.
    void close_batch();
    // Puts the open batch's lines so far on screen, as before a modal box; the
    // batch stays open.
    void flush_batch();

    // Key handler. Returns true when the key's default handling is stopped.
    bool block_edit(const QKeyEvent& event);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void define_tags();
    QPalette inherited_palette() const;
    // Takes the colours of a new palette, light or dark, also for lines written.
    void follow_palette();
    const QTextCharFormat& tag_format(LogTag tag) const;
    void append_text(const QString& text, const QTextCharFormat& format);
    void write_pending();
    void insert_at_end(const QString& text, const QTextCharFormat& format);
    void count_lines_from(int first);
    void scroll_to_end();
    void copy_primary_selection();
    void export_selection();
    void drop_lost_selection();

    WindowColours colours_;
    QTextCharFormat plain_format_;
    QTextCharFormat success_format_;
    QTextCharFormat error_format_;
    QTextCharFormat summary_format_;
    QTextCharFormat note_format_;
    // Kept at the end of the log so an append never searches the document.
    QTextCursor end_;
    bool batch_open_ = false;
    // Lines of the open batch not yet in the document, all with one format.
    QString pending_text_;
    const QTextCharFormat* pending_format_ = nullptr;
    // What the log last put on the primary selection.
    QString exported_selection_;
    // Lines ended so far in the log's last block.
    int lines_in_block_ = 0;
    // The block the open batch began to write into.
    int batch_first_block_ = 0;
};

}  // namespace velmora
