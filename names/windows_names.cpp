#include "names/windows_names.h"

#include <cstddef>

namespace velmora {
namespace {

constexpr std::size_t max_utf16_length = 255;

constexpr char32_t ascii_upper(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
}

// Device names are ASCII letters, so ASCII case folding is all it takes.
bool equals_upper(std::u32string_view text, std::u32string_view upper) {
    if (text.size() != upper.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ascii_upper(text[i]) != upper[i]) return false;
    }
    return true;
}

// Ports are numbered from 1: COM0 and LPT0 are ordinary names.
constexpr bool is_port_digit(char32_t c) {
    return (c >= U'1' && c <= U'9') || c == U'\u00B9' || c == U'\u00B2' || c == U'\u00B3';
}

bool is_reserved_device_name(std::u32string_view name) {
    // Windows looks only at the part before the first dot, and ignores the
    // spaces that end it.
    std::u32string_view stem = name.substr(0, name.find(U'.'));
    while (!stem.empty() && stem.back() == U' ') stem.remove_suffix(1);
    if (stem.size() == 3) {
        return equals_upper(stem, U"CON") || equals_upper(stem, U"PRN") ||
               equals_upper(stem, U"AUX") || equals_upper(stem, U"NUL");
    }
    if (stem.size() == 4 && is_port_digit(stem[3])) {
        const std::u32string_view port = stem.substr(0, 3);
        return equals_upper(port, U"COM") || equals_upper(port, U"LPT");
    }
    return false;
}

constexpr bool is_forbidden_character(char32_t c) {
    return c < 0x20 || c == U'<' || c == U'>' || c == U':' || c == U'"' || c == U'/' ||
           c == U'\\' || c == U'|' || c == U'?' || c == U'*';
}

// Two units for a code point above U+FFFF, one for any other, an escaped
// byte included.
std::size_t utf16_length(std::u32string_view name) {
    std::size_t length = name.size();
    for (const char32_t c : name) length += c > 0xFFFF ? 1 : 0;
    return length;
}

}  // namespace

std::vector<WindowsRefusal> windows_refusals(std::u32string_view name) {
    std::vector<WindowsRefusal> refusals;
    if (is_reserved_device_name(name)) refusals.push_back(WindowsRefusal::reserved_device_name);
    for (const char32_t c : name) {
        if (is_forbidden_character(c)) {
            refusals.push_back(WindowsRefusal::forbidden_character);
            break;
        }
    }
    if (!name.empty() && (name.back() == U'.' || name.back() == U' ')) {
        refusals.push_back(WindowsRefusal::trailing_dot_or_space);
    }
    if (utf16_length(name) > max_utf16_length) refusals.push_back(WindowsRefusal::too_long);
    return refusals;
}

std::u32string_view describe(WindowsRefusal refusal) {
    switch (refusal) {
        case WindowsRefusal::reserved_device_name:
            return U"reserved device name";
        case WindowsRefusal::forbidden_character:
            return U"forbidden character";
        case WindowsRefusal::trailing_dot_or_space:
            return U"ends with a dot or space";
        case WindowsRefusal::too_long:
            return U"longer than 255 UTF-16 units";
    }
    return U"unknown refusal";
}

}  // namespace velmora
