#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

// Raised when the Unicode normalization library reports an error.
class NormalizationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Maps one entry name to its clean form. Pure: never touches the disk.
// Throws NormalizationError if normalization fails; never aborts.
std::u32string sanitize_filename(std::u32string_view name);

// Compatibility normalization (NFKC) alone, leaving U+DC80..U+DCFF untouched.
std::u32string normalize_nfkc(std::u32string_view name);

}  // namespace velmora
