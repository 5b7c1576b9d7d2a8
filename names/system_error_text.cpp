#include "names/system_error_text.h"

#include "names/character_category.h"

#include <cstring>
#include <string>

namespace velmora {
namespace {

std::u32string widen(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

bool is_printable(char32_t c) {
    return c == U' ' || !shows_no_mark(c);
}

void append_escape(std::u32string& out, char32_t c) {
    const auto [prefix, digits] = c <= 0xFF     ? std::pair{U"\\x", 2}
                                  : c <= 0xFFFF ? std::pair{U"\\u", 4}
                                                : std::pair{U"\\U", 8};
    out.append(prefix);
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
        out.push_back(U"0123456789abcdef"[(static_cast<std::uint32_t>(c) >> shift) & 0xF]);
    }
}

}  // namespace

std::u32string error_message(int error_number) {
    // strerrordesc_np gives the English text and ignores the locale.
    const char* description = ::strerrordesc_np(error_number);
    if (description == nullptr) return widen("Unknown error " + std::to_string(error_number));
    return widen(description);
}

std::u32string quote_path(std::u32string_view path) {
    const bool has_single = path.find(U'\'') != std::u32string_view::npos;
    const bool has_double = path.find(U'"') != std::u32string_view::npos;
    const char32_t quote = has_single && !has_double ? U'"' : U'\'';

    std::u32string out(1, quote);
    for (const char32_t c : path) {
        if (c == quote || c == U'\\') {
            out.push_back(U'\\');
            out.push_back(c);
        } else if (c == U'\t') {
            out.append(U"\\t");
        } else if (c == U'\n') {
            out.append(U"\\n");
        } else if (c == U'\r') {
            out.append(U"\\r");
        } else if (!is_printable(c)) {
            append_escape(out, c);
        } else {
            out.push_back(c);
        }
    }
    out.push_back(quote);
    return out;
}

std::u32string system_error_text(int error_number, std::u32string_view path) {
    std::u32string text = widen("[Errno " + std::to_string(error_number) + "] ");
    text.append(error_message(error_number));
    text.append(U": ");
    text.append(quote_path(path));
    return text;
}

std::u32string system_error_text(int error_number, std::u32string_view path,
                                 std::u32string_view second_path) {
    std::u32string text = system_error_text(error_number, path);
    text.append(U" -> ");
    text.append(quote_path(second_path));
    return text;
}

}  // namespace velmora
