#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Simple case folding of each code point (ICU's default folding, one code
// point in, one out), the way Windows compares names without regard to case.
// Escaped bytes U+DC80..U+DCFF and values above U+10FFFF pass unchanged.
// Pure: never touches the disk.
std::u32string fold_case(std::u32string_view name);

}  // namespace velmora
