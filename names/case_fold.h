#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Each code point replaced by the one that stands for all the code points
// NTFS or exFAT take it for, one code point in, one out: equal folds mean
// that one of these file systems would take the names for one. Both compare
// names by the upper case of each UTF-16 unit through the volume's up-case
// table (see upcase_tables.h); a unit either table merges with another is
// merged here, so no two names that either drive merges ever differ. Code
// points above U+FFFF, escaped bytes U+DC80..U+DCFF and values above
// U+10FFFF pass unchanged. Pure: never touches the disk.
std::u32string fold_case(std::u32string_view name);
// The same, in place.
void fold_case_in_place(std::u32string& name);

// The same for one code point.
char32_t fold_case(char32_t c);

}  // namespace velmora
