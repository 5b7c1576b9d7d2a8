#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Small helpers shared by the cleaning rules and the target choice. Pure.

// The 29 whitespace code points of the name rules.
constexpr bool is_whitespace(char32_t c) {
    if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x1F);
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Removes whitespace from both ends.
std::u32string_view strip(std::u32string_view text);

// Replaces each run of whitespace with one space U+0020.
std::u32string collapse(std::u32string_view text);

struct ExtensionSplit {
    std::u32string_view base;
    std::u32string_view extension;  // from the last '.', dot included; may be empty
};

// The extension starts at the last '.', provided some character before that dot
// is not a '.'; otherwise the whole name is the base.
ExtensionSplit split_extension(std::u32string_view name);

// Joins a folder path and a name with one '/', none added when the folder
// path already ends with '/'.
std::u32string join_path(std::u32string_view directory, std::u32string_view name);

}  // namespace velmora
