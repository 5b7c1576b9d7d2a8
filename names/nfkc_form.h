#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace velmora {

// Below U+00A0 every code point is its own NFKC form: most names are seen
// to be without a call into the normalization library.
inline bool is_own_nfkc_form(std::u32string_view name) {
    return std::all_of(name.begin(), name.end(), [](char32_t c) { return c < 0xA0; });
}

// The NFKC form of `name`, leaving U+DC80..U+DCFF untouched: `name` itself
// when nothing changes, else a view of `buffer`, which then holds the form.
// Pure. Throws NormalizationError if normalization fails.
std::u32string_view nfkc_form(std::u32string_view name, std::u32string& buffer);

}  // namespace velmora
