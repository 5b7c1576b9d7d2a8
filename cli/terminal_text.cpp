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

// The most bytes one code point shows as: "\xNN", or UTF-8 up to U+FFFF.
constexpr std::size_t most_bytes_shown = 4;

// One code point as terminal_text shows it, written at `out`; returns the end
// of what it wrote.
char* put_shown(char* out, char32_t c) {
    static constexpr char hex_digits[] = "0123456789ABCDEF";
    if (c < 0x80 && !is_terminal_control(c)) {
        *out++ = static_cast<char>(c);
        return out;
    }
    if (is_escaped_byte(c)) {
        const auto byte = static_cast<unsigned>(c - 0xDC00);
        *out++ = '\\';
        *out++ = 'x';
        *out++ = hex_digits[byte >> 4];
        *out++ = hex_digits[byte & 0xF];
        return out;
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || is_terminal_control(c)) c = U'\uFFFD';
    return put_utf8(out, c);
}

// Adds `text` to `out` as it shows, through the display filter first where
// `filtered`, written in place into room for the most it could take.
void append_shown(std::string& out, std::u32string_view text, bool filtered) {
    const std::size_t start = out.size();
    out.resize(start + most_bytes_shown * text.size());
    char* const first = out.data() + start;
    char* end = first;
    for (char32_t c : text) {
        // Printable ASCII, most of a name, passes the filter and shows as it is.
        if (c >= 0x20 && c < 0x7F) {
            *end++ = static_cast<char>(c);
            continue;
        }
        if (filtered && (c = display_filtered(c)) == 0) continue;
        end = put_shown(end, c);
    }
    out.resize(start + static_cast<std::size_t>(end - first));
}

}  // namespace

std::string terminal_text(std::u32string_view text) {
    std::string out;
    append_shown(out, text, false);
    return out;
}

std::string terminal_line(std::u32string_view text) {
    std::string out;
    append_terminal_line(out, text);
    return out;
}

void append_terminal_line(std::string& out, std::u32string_view text) {
    append_shown(out, text, true);
}

}  // namespace velmora
