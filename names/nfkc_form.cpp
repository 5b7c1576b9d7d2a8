#include "names/nfkc_form.h"

#include "names/sanitize.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <string>

namespace velmora {
namespace {

struct LoadedNormalizer {
    const icu::Normalizer2* normalizer = nullptr;
    UErrorCode status = U_ZERO_ERROR;
};

const icu::Normalizer2& nfkc() {
    static const LoadedNormalizer loaded = [] {
        LoadedNormalizer result;
        result.normalizer = icu::Normalizer2::getNFKCInstance(result.status);
        return result;
    }();
    if (U_FAILURE(loaded.status) || loaded.normalizer == nullptr) {
        throw NormalizationError(std::string("cannot load the NFKC data: ") +
                                 u_errorName(loaded.status));
    }
    return *loaded.normalizer;
}

void throw_if_failed(UErrorCode status) {
    if (U_FAILURE(status)) {
        throw NormalizationError(std::string("Unicode normalization failed: ") +
                                 u_errorName(status));
    }
}

// Surrogate code points (among them the escaped bytes U+DC80..U+DCFF) and
// values above U+10FFFF have no UTF-16 form. They are never composed with
// anything, so the text between them is normalized piece by piece.
constexpr bool passes_through(char32_t c) {
    return (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
}

// Appends the NFKC form of `piece` to `out` and returns true, or, when the
// piece is its own NFKC form and `append_unchanged` is false, returns false
// and leaves `out` alone.
bool append_normalized(std::u32string& out, std::u32string_view piece, bool append_unchanged) {
    // Buffers are kept per thread so that a call allocates nothing in the
    // common case.
    thread_local std::u16string units;
    if (units.size() < 2 * piece.size()) units.resize(2 * piece.size());
    char16_t* unit = units.data();
    for (const char32_t c : piece) {
        if (c < 0x10000) {
            *unit++ = static_cast<char16_t>(c);
        } else {
            *unit++ = static_cast<char16_t>(0xD7C0 + (c >> 10));
            *unit++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    const auto unit_count = static_cast<int32_t>(unit - units.data());
    const icu::UnicodeString source(false, units.data(), unit_count);
    const icu::Normalizer2& normalizer = nfkc();
    UErrorCode status = U_ZERO_ERROR;
    const int32_t already_normalized = normalizer.spanQuickCheckYes(source, status);
    throw_if_failed(status);
    if (already_normalized == source.length()) {
        if (!append_unchanged) return false;
        out.append(piece);
        return true;
    }

    thread_local icu::UnicodeString normalized;
    normalizer.normalize(source, normalized, status);
    throw_if_failed(status);
    const char16_t* result = normalized.getBuffer();
    const int32_t length = normalized.length();
    const std::size_t old_size = out.size();
    out.resize(old_size + static_cast<std::size_t>(length));  // at least one unit per code point
    char32_t* written = out.data() + old_size;
    for (int32_t i = 0; i < length;) {
        const char32_t first = result[i++];
        if (first >= 0xD800 && first <= 0xDBFF && i < length && result[i] >= 0xDC00 &&
            result[i] <= 0xDFFF) {
            *written++ = 0x10000 + ((first - 0xD800) << 10) + (result[i++] - 0xDC00u);
        } else {
            *written++ = first;
        }
    }
    out.resize(static_cast<std::size_t>(written - out.data()));
    return true;
}

}  // namespace

std::u32string_view nfkc_form(std::u32string_view name, std::u32string& buffer) {
    if (is_own_nfkc_form(name)) return name;
    buffer.clear();
    if (std::none_of(name.begin(), name.end(), passes_through)) {
        return append_normalized(buffer, name, false) ? std::u32string_view(buffer) : name;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !passes_through(name[i])) continue;
        if (i > start) append_normalized(buffer, name.substr(start, i - start), true);
        if (i < name.size()) buffer.push_back(name[i]);
        start = i + 1;
    }
    return buffer;
}

std::u32string normalize_nfkc(std::u32string_view name) {
    std::u32string buffer;
    return std::u32string(nfkc_form(name, buffer));
}

}  // namespace velmora
