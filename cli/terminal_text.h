#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Text as a UTF-8 terminal shows it, otherwise unfiltered. An undecodable byte
// U+DC80..U+DCFF becomes the four characters "\xNN", NN being the byte in
// upper-case hex, as in the window; any other surrogate, any value above
// U+10FFFF and every control character but the line feed (C0, DEL and C1,
// which a terminal could take for the start of an escape sequence) becomes
// U+FFFD. Pure.
std::string terminal_text(std::u32string_view text);

// One line of output as the terminal shows it: the display filter, then
// terminal_text, so that a name with a line feed or an escape sequence still
// shows as part of one line. Pure.
std::string terminal_line(std::u32string_view text);

// The same, added to the end of `out` without a copy in between: a large
// pass prints a line per entry.
void append_terminal_line(std::string& out, std::u32string_view text);

}  // namespace velmora
