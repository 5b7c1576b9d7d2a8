#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The display filter on one code point: above U+FFFF becomes U+FFFD, and
// U+0000..U+001F and U+007F are deleted, for which it returns U+0000 (itself
// deleted). For callers that filter while they convert, without a copy.
constexpr char32_t display_filtered(char32_t c) {
    if (c > 0xFFFF) return U'\uFFFD';
    if (c <= 0x1F || c == 0x7F) return 0;
    return c;
}

// The display filter for everything shown of an entry name, in the window and
// in the terminal: code points above U+FFFF become U+FFFD, then U+0000..U+001F
// and U+007F are deleted, so that one name always shows as one line. Changes
// only what is shown; names for the file system never pass here. Pure.
std::u32string tk_safe(std::u32string_view text);

}  // namespace velmora
