#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A name for a test's failure message: printable ASCII as it is, every other
// code point as <U+XXXX>, so that two names that look alike read apart.
std::string printable(std::u32string_view name);

}  // namespace velmora
