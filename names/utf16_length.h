#pragma once

#include <cstddef>
#include <string_view>

namespace velmora {

// The length Windows measures names and paths in: two UTF-16 units for a code
// point above U+FFFF, one for any other, an escaped byte included. Pure.
constexpr std::size_t utf16_length(std::u32string_view text) {
    std::size_t length = text.size();
    for (const char32_t c : text) length += c > 0xFFFF ? 1 : 0;
    return length;
}

}  // namespace velmora
