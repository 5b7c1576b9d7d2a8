#include "names/display_filter.h"

namespace velmora {

std::u32string tk_safe(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (const char32_t shown = display_filtered(c)) out += shown;
    }
    return out;
}

}  // namespace velmora
