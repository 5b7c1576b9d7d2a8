#include "names/display_filter.h"

namespace velmora {

std::u32string tk_safe(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0xFFFF) c = U'\uFFFD';
        if (c <= 0x1F || c == 0x7F) continue;
        out += c;
    }
    return out;
}

}  // namespace velmora
