#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <string_view>
#include <vector>

namespace velmora {

// Names drawn as isolated runs of bidirectional text, as between U+2068
// FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE, so that the words
// and arrow of a log line stay between the right names whatever their
// direction. Only what is drawn changes: the log holds, copies and reads out
// its text as it is. Names that need no isolation (no right-to-left letter,
// Arabic digit or direction control) are left as they are.

// Stand for the ends of a name in a log line on its way into the log, which
// takes them out and keeps where they were. The display filter shows both as
// U+FFFD, so no name holds them.
inline constexpr QChar name_begins{0xFDD0};
inline constexpr QChar name_ends{0xFDD1};

// Whether `text` holds a character that reorders the text around it.
bool needs_isolation(QStringView text);

// Adds the name as the log shows it (display_text) to `out`, between the two
// marks when it needs isolation.
void append_marked_name(QString& out, std::u32string_view name);
QString marked_name(std::u32string_view name);

// The text as drawn by itself, in a cell of the list or the status line:
// isolated when it needs it.
QString isolated(const QString& text);
// A text that may hold marked names, with each marked name isolated.
QString isolated_marked(QStringView text);

// Where a name lies on a log line: characters [from, to).
struct NameRun {
    qsizetype from = 0;
    qsizetype to = 0;
    bool operator==(const NameRun&) const = default;
};
using NameRuns = std::vector<NameRun>;

// The line without its marks, and the runs they stood around.
QString without_marks(QStringView line, NameRuns& runs);

// The line as drawn: each run between U+2068 and U+2069.
QString drawn_line(QStringView line, const NameRuns& runs);
// A position on the line as a position on the drawn line, and back.
qsizetype drawn_position(const NameRuns& runs, qsizetype position);
qsizetype line_position(const NameRuns& runs, qsizetype drawn);

}  // namespace velmora
