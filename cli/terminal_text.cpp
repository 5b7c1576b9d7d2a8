#include "cli/terminal_text.h"

#include "names/display_filter.h"
#include "names/entry_name.h"

namespace velmora {

namespace {

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string terminal_text(std::u32string_view text) {
    static constexpr char hex_digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (is_escaped_byte(c)) {
            const auto byte = static_cast<unsigned>(c - 0xDC00);
            out += "\\x";
            out += hex_digits[byte >> 4];
            out += hex_digits[byte & 0xF];
        } else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            append_utf8(out, U'\uFFFD');
        } else {
            append_utf8(out, c);
        }
    }
    return out;
}

std::string terminal_line(std::u32string_view text) {
    return terminal_text(tk_safe(text));
}

}  // namespace velmora
