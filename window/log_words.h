#pragma once

#include "passes/pass_events.h"

#include <QString>

#include <string_view>

namespace velmora {

// A log line in the user's language, as the log shows it (display filter
// included). System error texts stay as the system words them. Safe to call
// on any thread.
QString log_words(const LogLine& line);
// The same for the log, with each name that needs it marked to be drawn
// isolated (see bidi_isolation.h); the log takes the marks out.
QString log_line_words(const LogLine& line);

// The line of a renamed or a restored entry, worded as log_words words it,
// its template translated once: a pass of a million renames writes a million
// such lines, and each lookup of a translation takes a lock.
class NamePairWords {
public:
    // `kind`: LogLine::Kind::renamed or LogLine::Kind::restored.
    explicit NamePairWords(LogLine::Kind kind);
    // Adds the line of an entry named `name`, now `other`, to the end of
    // `out`, without its line break, for the log: as log_line_words words it.
    void append(QString& out, std::u32string_view name, std::u32string_view other) const;

private:
    // The translated line cut at its two names: texts_[0], the first name,
    // texts_[1], the second, texts_[2]. A translation may put them either way
    // round.
    QString texts_[3];
    bool other_first_ = false;
    bool cut_ = false;  // whether texts_ hold the line
    LogLine::Kind kind_;
};

// Why a pass could not do something, in the user's language; a system error
// text as the system words it. Unfiltered, as a message box shows it.
QString why_words(const Why& why);

// The same as the log and the list show it, through the display filter.
QString shown_why(const Why& why);

// A message box of a pass in the user's language: its title and its text.
QString box_title_words(const PassBox& box);
QString box_message_words(const PassBox& box);

}  // namespace velmora
