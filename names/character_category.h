#pragma once

namespace velmora {

// Whether `c` belongs to a Unicode category that shows no mark of its own:
// Cc, Cf, Cs, Co, Cn, Zl, Zp or Zs (the space U+0020 among them). Pure.
bool shows_no_mark(char32_t c);

}  // namespace velmora
