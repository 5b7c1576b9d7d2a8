#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The display filter for everything shown of an entry name, in the window and
// in the terminal: code points above U+FFFF become U+FFFD, then U+0000..U+001F
// and U+007F are deleted, so that one name always shows as one line. Changes
// only what is shown; names for the file system never pass here. Pure.
std::u32string tk_safe(std::u32string_view text);

}  // namespace velmora
