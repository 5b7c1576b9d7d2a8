#include "cli/terminal_text.h"

#include "names/display_filter.h"
#include "names/entry_name.h"

namespace velmora {

namespace {

// Control characters that a terminal could act on, as escape sequences from a
// crafted name: all but the line feeds that messages are made of.
constexpr bool is_terminal_control(char32_t c) {
    return (c < 0x20 && c != U'\n') || (c >= 0x7F && c <= 0x9F);
}

// One code point as terminal_text shows it.
void append_shown(std::string& out, char32_t c) {
    static constexpr char hex_digits[] = "0123456789ABCDEF";
    if (c < 0x80 && !is_terminal_control(c)) {
        out.push_back(static_cast<char>(c));  // most of a name: one byte, as it is
    } else if (is_escaped_byte(c)) {
        const auto byte = static_cast<unsigned>(c - 0xDC00);
        out += "\\x";
        out += hex_digits[byte >> 4];
        out += hex_digits[byte & 0xF];
    } else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || is_terminal_control(c)) {
        append_utf8(out, U'\uFFFD');
    } else {
        append_utf8(out, c);
    }
}

}  // namespace

std::string terminal_text(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) append_shown(out, c);
    return out;
}

std::string terminal_line(std::u32string_view text) {
    std::string out;
    append_terminal_line(out, text);
    return out;
}

void append_terminal_line(std::string& out, std::u32string_view text) {
    for (const char32_t c : text) {
        if (const char32_t shown = display_filtered(c)) append_shown(out, shown);
    }
}

}  // namespace velmora
