#include "names/case_fold.h"

#include "names/entry_name.h"

#include <unicode/uchar.h>

namespace velmora {

std::u32string fold_case(std::u32string_view name) {
    // Simple folding maps one code point to one, so the copy is the only
    // allocation and each code point is replaced in place.
    std::u32string folded(name);
    for (char32_t& c : folded) {
        if (c < 0x80) {
            // Most names are mostly ASCII; spare them the call into ICU.
            if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
        } else if (c <= 0x10FFFF && !is_escaped_byte(c)) {
            // An escaped byte stands for a byte, not a letter, so it never folds.
            c = static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
        }
    }
    return folded;
}

}  // namespace velmora
