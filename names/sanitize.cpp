#include "names/sanitize.h"

#include "names/name_parts.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <string>

namespace velmora {
namespace {

constexpr std::size_t length_cap = 240;
constexpr std::u32string_view default_name = U"untitled";

const icu::Normalizer2& nfkc() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status) || normalizer == nullptr) {
        throw NormalizationError(std::string("cannot load NFKC data: ") + u_errorName(status));
    }
    return *normalizer;
}

// Surrogate code points (among them the escaped bytes U+DC80..U+DCFF) and
// values above U+10FFFF have no UTF-16 form. They are never composed with
// anything, so the text between them is normalized piece by piece.
constexpr bool passes_through(char32_t c) {
    return (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
}

void append_normalized(std::u32string& out, std::u32string_view piece) {
    icu::UnicodeString source(static_cast<int32_t>(piece.size() * 2), 0, 0);
    for (const char32_t c : piece) source.append(static_cast<UChar32>(c));

    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString normalized = nfkc().normalize(source, status);
    if (U_FAILURE(status)) {
        throw NormalizationError(std::string("Unicode normalization failed: ") +
                                 u_errorName(status));
    }
    const char16_t* units = normalized.getBuffer();
    const int32_t length = normalized.length();
    for (int32_t i = 0; i < length;) {
        const char32_t unit = units[i++];
        if (unit >= 0xD800 && unit <= 0xDBFF && i < length && units[i] >= 0xDC00 &&
            units[i] <= 0xDFFF) {
            out.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i++] - 0xDC00u));
        } else {
            out.push_back(unit);
        }
    }
}

constexpr bool is_control(char32_t c) {
    return c <= 0x1F || c == 0x7F;
}

constexpr bool is_colon(char32_t c) {
    return c == U':' || c == 0xFF1A;
}

constexpr bool is_slash(char32_t c) {
    return c == U'/' || c == U'\\' || c == 0x2215 || c == 0x2044 || c == 0x29F8 || c == 0x29F9 ||
           c == 0xFF0F || c == 0xFF3C;
}

constexpr bool is_reserved(char32_t c) {
    return c == U'<' || c == U'>' || c == U'"' || c == U'|' || c == U'?' || c == U'*';
}

constexpr bool is_typographic_quote(char32_t c) {
    return c == 0x201C || c == 0x201D || c == 0x2018 || c == 0x2019;
}

constexpr bool is_closing_punctuation(char32_t c) {
    return c == U',' || c == U'.' || c == U';' || c == U':' || c == U'!' || c == U'?';
}

constexpr bool is_spacing_punctuation(char32_t c) {
    return c != U'.' && is_closing_punctuation(c);
}

// Deletes controls and replaces the unsafe characters. The sets are disjoint
// and their replacements belong to none of them, so one pass does it all.
std::u32string replace_unsafe(std::u32string_view name) {
    std::u32string out;
    out.reserve(name.size());
    for (const char32_t c : name) {
        if (is_control(c)) continue;
        if (is_colon(c) || is_slash(c) || is_reserved(c) || c == U'#') {
            out.push_back(U'-');
        } else if (is_typographic_quote(c)) {
            out.push_back(U'\'');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

void remove_trailing_dots_and_spaces(std::u32string& name) {
    const std::size_t end = name.find_last_not_of(U". ");
    name.erase(end == std::u32string::npos ? 0 : end + 1);
}

std::u32string strip_leading_hyphens(std::u32string_view name) {
    if (name.empty() || name.front() != U'-') return std::u32string(name);
    const std::size_t first = name.find_first_not_of(U'-');
    if (first == std::u32string_view::npos) return {};
    return std::u32string(strip(name.substr(first)));
}

// Caps the length at 240 code points, keeping the extension whole. When the
// extension alone is longer than the cap there is no room for the base; the
// name then keeps the first code point of its base and the whole extension, so
// that it keeps a stem and never turns into a hidden name.
std::u32string cap_length(std::u32string name) {
    if (name.size() <= length_cap) return name;
    const ExtensionSplit split = split_extension(name);
    const std::size_t base_kept =
        split.extension.size() <= length_cap ? length_cap - split.extension.size() : 1;
    std::u32string capped(split.base.substr(0, base_kept));
    capped.append(split.extension);
    remove_trailing_dots_and_spaces(capped);
    if (capped.empty()) capped = default_name;
    return capped;
}

// Replaces each "spaces - spaces - spaces" stretch (every run optional and taken
// whole) with " - ". A failed match at a space run fails at every later
// position of that run as well, so the scan skips it: linear time.
std::u32string join_hyphen_pairs(std::u32string_view name) {
    std::u32string out;
    out.reserve(name.size());
    const std::size_t size = name.size();
    const auto skip_spaces = [&](std::size_t k) {
        while (k < size && name[k] == U' ') ++k;
        return k;
    };
    std::size_t i = 0;
    while (i < size) {
        std::size_t k = skip_spaces(i);
        if (k < size && name[k] == U'-') {
            k = skip_spaces(k + 1);
            if (k < size && name[k] == U'-') {
                out.append(U" - ");
                i = skip_spaces(k + 1);
                continue;
            }
        }
        // No stretch starts anywhere before k: copy up to it, or one code point.
        const std::size_t next = std::max(k, i + 1);
        out.append(name.substr(i, next - i));
        i = next;
    }
    return out;
}

std::u32string tidy_punctuation(std::u32string_view base) {
    // Spaces right before a closing mark go.
    std::u32string no_space_before;
    no_space_before.reserve(base.size());
    for (std::size_t i = 0; i < base.size();) {
        if (base[i] == U' ') {
            std::size_t end = i;
            while (end < base.size() && base[end] == U' ') ++end;
            if (end == base.size() || !is_closing_punctuation(base[end])) {
                no_space_before.append(base.substr(i, end - i));
            }
            i = end;
        } else {
            no_space_before.push_back(base[i++]);
        }
    }

    // One space after a spacing mark that something other than whitespace follows.
    std::u32string spaced;
    spaced.reserve(no_space_before.size() + no_space_before.size() / 4);
    for (std::size_t i = 0; i < no_space_before.size(); ++i) {
        spaced.push_back(no_space_before[i]);
        if (is_spacing_punctuation(no_space_before[i]) && i + 1 < no_space_before.size() &&
            !is_whitespace(no_space_before[i + 1])) {
            spaced.push_back(U' ');
        }
    }

    // Runs of full stops shrink to one.
    std::u32string out;
    out.reserve(spaced.size());
    for (const char32_t c : spaced) {
        if (c == U'.' && !out.empty() && out.back() == U'.') continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace

std::u32string normalize_nfkc(std::u32string_view name) {
    // Below U+00A0 every code point is its own NFKC form.
    if (std::all_of(name.begin(), name.end(), [](char32_t c) { return c < 0xA0; })) {
        return std::u32string(name);
    }
    std::u32string out;
    out.reserve(name.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !passes_through(name[i])) continue;
        if (i > start) append_normalized(out, name.substr(start, i - start));
        if (i < name.size()) out.push_back(name[i]);
        start = i + 1;
    }
    return out;
}

std::u32string sanitize_filename(std::u32string_view original) {
    std::u32string name = normalize_nfkc(original);
    if (!name.empty() && name.front() == U'.') return name;  // hidden: only normalized

    name = collapse(replace_unsafe(name));
    name = strip_leading_hyphens(strip(name));
    remove_trailing_dots_and_spaces(name);
    if (name.empty()) name = default_name;
    name = cap_length(std::move(name));
    name = join_hyphen_pairs(name);

    const ExtensionSplit split = split_extension(name);
    std::u32string tidied = tidy_punctuation(split.base);
    tidied.append(split.extension);
    return std::u32string(strip(collapse(tidied)));
}

}  // namespace velmora
