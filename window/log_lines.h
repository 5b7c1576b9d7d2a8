#pragma once

#include "passes/pass_sink.h"
#include "window/bidi_isolation.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace velmora {

// The rename log's lines, each with its tag. Text is kept in slices of fixed
// room that are filled and never moved, and the lines' records in small
// blocks, so that adding a line never copies what is already stored: a log
// of a million lines grows by its new lines only, however long it is. A line
// is kept as UTF-8, half the room of Qt's own form for the names and words
// most lines are made of, and turned back into a string when it is read:
// only the lines shown, copied or read out are. Text that is not valid
// UTF-16, which UTF-8 could not give back unchanged, is kept as it is.
//
// Positions count characters as in the log's text, each line followed by a
// line feed: line i begins at start(i), and end_position() lies after the
// last line feed, where an empty last line begins.
class LogLines {
public:
    void append(QStringView line, LogTag tag);
    // The same for a line whose names lie at `runs`, to be drawn isolated.
    void append(QStringView line, LogTag tag, NameRuns runs);
    void clear();
    // Where the line's names that need isolation lie; null for most lines.
    const NameRuns* name_runs(qsizetype line) const;

    qsizetype size() const { return static_cast<qsizetype>(lines_.size()); }
    bool empty() const { return lines_.empty(); }
    QString text(qsizetype line) const;
    // Characters on the line, without making its text.
    qsizetype length(qsizetype line) const { return start(line + 1) - start(line) - 1; }
    LogTag tag(qsizetype line) const { return lines_[static_cast<std::size_t>(line)].tag; }
    qsizetype start(qsizetype line) const;
    qsizetype end_position() const { return end_position_; }
    // The line a position lies on; size() for end_position().
    qsizetype line_at(qsizetype position) const;
    // The text from `from` to `to`, line feeds included.
    QString text_between(qsizetype from, qsizetype to) const;
    // The line with the most characters, or -1 when there is none.
    qsizetype longest() const { return longest_; }

private:
    // A line's length follows from where the next one starts.
    struct Line {
        qsizetype start;
        std::uint32_t slice;   // among the slices of its form
        std::uint32_t offset;  // within it, in bytes or in UTF-16 code units
        std::uint32_t stored;  // bytes or code units the line takes there
        LogTag tag;
        bool utf8;
    };
    void append_utf8(QStringView line, Line& record);
    void append_utf16(QStringView line, Line& record);

    std::vector<QByteArray> utf8_slices_;
    std::vector<QString> utf16_slices_;
    std::deque<Line> lines_;
    // By line, in order: only lines with such names have runs.
    std::vector<std::pair<qsizetype, NameRuns>> name_runs_;
    qsizetype end_position_ = 0;
    qsizetype longest_ = -1;
};

}  // namespace velmora
