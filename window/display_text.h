#pragma once

#include "names/display_filter.h"

#include <QString>

#include <string>
#include <string_view>

namespace velmora {

// Text as Qt shows it, otherwise unfiltered (folder field, status line, message
// boxes). An undecodable byte U+DC80..U+DCFF is shown as the four characters
// "\xNN", NN being the byte in upper-case hex, since a lone surrogate has no glyph.
QString to_qstring(std::u32string_view text);

// What a row of the list or a line of the log shows: tk_safe, then to_qstring,
// done in one conversion so that a row costs one allocation.
// The few characters that Qt's text views treat as line breaks or markup
// (U+2028, U+2029, U+FDD0, U+FDD1, U+FFFC) are shown as U+FFFD, so one log
// call still makes exactly one line.
QString display_text(std::u32string_view text);
// The same, added to the end of `out`: a list of a million rows is written
// into one buffer without a string per row.
void append_display_text(QString& out, std::u32string_view text);

// Text from a Qt widget as code points.
std::u32string from_qstring(const QString& text);

}  // namespace velmora
