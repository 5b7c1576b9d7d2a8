#include "names/sanitize.h"

#include "names/cleaning_reasons.h"
#include "names/name_parts.h"
#include "names/nfkc_form.h"

#include <algorithm>
#include <array>
#include <string>

namespace velmora {
namespace {

constexpr std::size_t length_cap = cleaning_length_cap;
constexpr std::u32string_view default_name = U"untitled";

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

// What the first cleaning pass does with one code point.
enum class Treatment : unsigned char {
    keep,
    keep_full_stop,
    keep_spacing_mark,
    keep_hyphen,
    drop,
    whitespace,
    hyphen,
    apostrophe
};

constexpr Treatment treatment_of_slow(char32_t c) {
    if (is_control(c)) return Treatment::drop;
    if (is_whitespace(c)) return Treatment::whitespace;
    if (is_colon(c) || is_slash(c) || is_reserved(c) || c == U'#') return Treatment::hyphen;
    if (is_typographic_quote(c)) return Treatment::apostrophe;
    if (c == U'.') return Treatment::keep_full_stop;
    if (is_spacing_punctuation(c)) return Treatment::keep_spacing_mark;
    if (c == U'-') return Treatment::keep_hyphen;
    return Treatment::keep;
}

constexpr auto ascii_treatments = [] {
    std::array<Treatment, 128> table{};
    for (char32_t c = 0; c < 128; ++c) table[c] = treatment_of_slow(c);
    return table;
}();

inline Treatment treatment_of(char32_t c) {
    return c < 128 ? ascii_treatments[c] : treatment_of_slow(c);
}

// What the later steps will find to do; set generously, never missed.
struct Marks {
    std::size_t hyphens = 0;   // a pair needs two
    bool punctuation = false;  // the punctuation rules may change something
};

// Deletes controls, replaces the unsafe characters and quotes, collapses
// whitespace and strips, all in one pass from `source` into `name`. The sets
// are disjoint and their replacements belong to none of them, so the order of
// these steps does not matter once controls go first. Notes into `reasons`
// what it changes when `noting`; without, the loop is the same as if it had
// nothing to note.
template <bool noting>
Marks replace_unsafe_and_collapse(std::u32string_view source, std::u32string& name,
                                  CleaningReasons* reasons) {
    const std::size_t size = source.size();
    name.resize(size);
    const char32_t* const read = source.data();
    char32_t* const data = name.data();
    Marks marks;
    std::size_t written = 0;
    // A run of whitespace that is more than one space after text, noted as
    // spacing tidied once text follows it; at the end it is trailing spaces.
    bool untidy_run = false;
    bool in_run = false;
    bool tidied = false;
    bool quotes = false;
    const auto note_once = [](std::u32string& seen, char32_t c) {
        if (seen.find(c) == std::u32string::npos) seen.push_back(c);
    };
    for (std::size_t i = 0; i < size; ++i) {
        const char32_t c = read[i];
        const Treatment treatment = treatment_of(c);
        if (noting && treatment != Treatment::drop) {
            if (treatment == Treatment::whitespace) {
                untidy_run |= in_run || written == 0 || c != U' ';
                in_run = true;
            } else {
                tidied |= untidy_run;
                untidy_run = in_run = false;
            }
        }
        switch (treatment) {
            case Treatment::keep:
                data[written++] = c;
                break;
            case Treatment::keep_full_stop:
                // Only a full stop after a space or another full stop matters.
                marks.punctuation |=
                    written > 0 && (data[written - 1] == U'.' || data[written - 1] == U' ');
                data[written++] = c;
                break;
            case Treatment::keep_spacing_mark:
                marks.punctuation = true;
                data[written++] = c;
                break;
            case Treatment::keep_hyphen:
                ++marks.hyphens;
                data[written++] = c;
                break;
            case Treatment::drop:
                if (noting) note_once(reasons->controls, c);
                break;
            case Treatment::whitespace:
                if (written > 0 && data[written - 1] != U' ') data[written++] = U' ';
                break;
            case Treatment::hyphen:
                if (noting) note_once(reasons->replaced, c);
                ++marks.hyphens;
                data[written++] = U'-';
                break;
            case Treatment::apostrophe:
                quotes = true;
                data[written++] = U'\'';
                break;
        }
    }
    if (written > 0 && data[written - 1] == U' ') --written;
    name.resize(written);
    if (noting) {
        if (!reasons->controls.empty()) reasons->add(CleaningRule::control_removed);
        if (!reasons->replaced.empty()) reasons->add(CleaningRule::replaced);
        if (quotes) reasons->add(CleaningRule::quotes_straightened);
        if (in_run) reasons->add(CleaningRule::trailing_spaces_removed);
        if (tidied) reasons->add(CleaningRule::spacing_tidied);
    }
    return marks;
}

// A leading run of hyphens goes once, with the spaces it uncovers.
void drop_leading_hyphens(std::u32string& name) {
    if (name.empty() || name.front() != U'-') return;
    const std::size_t hyphens_end = name.find_first_not_of(U'-');
    name.erase(0, hyphens_end == std::u32string::npos ? name.size()
                                                      : name.find_first_not_of(U' ', hyphens_end));
}

void remove_trailing_dots_and_spaces(std::u32string& name, CleaningReasons* reasons) {
    std::size_t end = name.size();
    while (end > 0 && (name[end - 1] == U'.' || name[end - 1] == U' ')) {
        if (reasons != nullptr) {
            reasons->add(name[end - 1] == U'.' ? CleaningRule::trailing_dots_removed
                                               : CleaningRule::trailing_spaces_removed);
        }
        --end;
    }
    name.resize(end);
}

// Caps the length at 240 code points, keeping the extension whole. When the
// extension alone is longer than the cap there is no room for the base; the
// name then keeps the first code point of its base and the whole extension, so
// that it keeps a stem and does not turn into a hidden name. Returns whether
// the name was cut.
bool cap_length(std::u32string& name) {
    if (name.size() <= length_cap) return false;
    const ExtensionSplit split = split_extension(name);
    const std::size_t base_kept =
        split.extension.size() <= length_cap ? length_cap - split.extension.size() : 1;
    name.erase(base_kept, split.base.size() - base_kept);
    remove_trailing_dots_and_spaces(name, nullptr);
    if (name.empty()) name = default_name;
    return true;
}

// Replaces each "spaces - spaces - spaces" stretch (every run optional and taken
// whole) with " - ". A failed match at a space run fails at every later
// position of that run as well, so the scan skips it: linear time.
void join_hyphen_pairs(std::u32string_view name, std::u32string& out) {
    out.clear();
    const std::size_t size = name.size();
    const auto skip_spaces = [&](std::size_t k) {
        while (k < size && name[k] == U' ') ++k;
        return k;
    };
    std::size_t i = 0;
    while (i < size) {
        std::size_t plain_end = i;
        while (plain_end < size && name[plain_end] != U' ' && name[plain_end] != U'-') ++plain_end;
        if (plain_end != i) {
            out.append(name.substr(i, plain_end - i));
            i = plain_end;
            continue;
        }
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
}

// The punctuation rules on the base, then the final collapse and strip, in one
// pass: spaces right before a closing mark go; a spacing mark followed by
// something other than whitespace gets one space after it; runs of full stops
// shrink to one. The extension is only collapsed.
// The code points that the punctuation rules look at.
constexpr auto ascii_tidy_marks = [] {
    std::array<bool, 128> table{};
    for (char32_t c = 0; c < 128; ++c) table[c] = c == U' ' || is_closing_punctuation(c);
    return table;
}();

inline bool is_tidy_mark(char32_t c) {
    return c < 128 && ascii_tidy_marks[c];
}

std::u32string tidy_punctuation_and_spaces(std::u32string_view name) {
    const ExtensionSplit split = split_extension(name);
    const std::u32string_view base = split.base;
    const std::size_t size = base.size();
    const auto skip_spaces = [&](std::size_t k) {
        while (k < size && base[k] == U' ') ++k;
        return k;
    };

    // A spacing mark adds at most one space, so twice the length always fits.
    thread_local std::u32string buffer;
    if (buffer.size() < 2 * name.size()) buffer.resize(2 * name.size());
    char32_t* const begin = buffer.data();
    char32_t* end = begin;
    const auto push_space = [&] {
        if (end != begin && end[-1] != U' ') *end++ = U' ';
    };

    for (std::size_t i = 0; i < size;) {
        const char32_t c = base[i];
        if (!is_tidy_mark(c)) {
            *end++ = c;
            ++i;
            continue;
        }
        if (c == U' ') {
            const std::size_t run_end = skip_spaces(i);
            if (run_end == size || !is_closing_punctuation(base[run_end])) push_space();
            i = run_end;
            continue;
        }
        ++i;
        if (c == U'.' && end != begin && end[-1] == U'.') continue;
        *end++ = c;
        if (is_spacing_punctuation(c) && i < size) {
            // The next code point once spaces before closing marks are gone.
            const std::size_t run_end = skip_spaces(i);
            const bool followed_by_text =
                run_end == i ? !is_whitespace(base[i])
                             : run_end < size && is_closing_punctuation(base[run_end]);
            if (followed_by_text) *end++ = U' ';
        }
    }
    for (const char32_t c : split.extension) {
        if (c == U' ') {
            push_space();
        } else {
            *end++ = c;
        }
    }
    while (end != begin && end[-1] == U' ') --end;
    return std::u32string(begin, end);
}

// Notes what compatibility normalization changed: the first character that
// folds on its own, or, when none does, that letters and accents were composed.
void note_normalization(std::u32string_view original, CleaningReasons& reasons) {
    std::u32string buffer;
    for (const char32_t c : original) {
        if (c < 0xA0) continue;
        const std::u32string_view form = nfkc_form(std::u32string_view(&c, 1), buffer);
        if (form.size() != 1 || form.front() != c) {
            reasons.folded_from.assign(1, c);
            reasons.folded_to = form;
            reasons.add(CleaningRule::compatibility_folded);
            return;
        }
    }
    reasons.add(CleaningRule::composed);
}

std::size_t count_full_stops(std::u32string_view name) {
    return static_cast<std::size_t>(std::count(name.begin(), name.end(), U'.'));
}

// Spaces and full stops apart, as the punctuation rules change them.
void note_tidied(std::u32string_view before, std::u32string_view after, CleaningReasons& reasons) {
    if (count_full_stops(after) != count_full_stops(before)) {
        reasons.add(CleaningRule::dots_joined);
    }
    std::u32string before_without_dots(before);
    std::u32string after_without_dots(after);
    std::erase(before_without_dots, U'.');
    std::erase(after_without_dots, U'.');
    if (before_without_dots != after_without_dots) reasons.add(CleaningRule::spacing_tidied);
}

// The cleaning rules, step by step. When `noting`, each step notes into
// `reasons` what it changes; without, nothing is noted and nothing compared.
template <bool noting>
std::u32string clean_name(std::u32string_view original, CleaningReasons* reasons) {
    // Working buffers are kept per thread: a call allocates only its result.
    thread_local std::u32string normalized;
    thread_local std::u32string name;
    thread_local std::u32string paired;
    const std::u32string_view form =
        is_own_nfkc_form(original) ? original : nfkc_form(original, normalized);
    if (noting && form != original) note_normalization(original, *reasons);
    if (!form.empty() && form.front() == U'.') return std::u32string(form);  // hidden

    Marks marks = replace_unsafe_and_collapse<noting>(form, name, reasons);
    const std::size_t before_hyphens = name.size();
    drop_leading_hyphens(name);
    if (noting && name.size() != before_hyphens) {
        reasons->add(CleaningRule::leading_hyphens_removed);
    }
    remove_trailing_dots_and_spaces(name, noting ? reasons : nullptr);
    if (name.empty()) {
        name = default_name;
        if (noting) reasons->add(CleaningRule::untitled);
    }
    if (cap_length(name)) {
        marks = {2, true};
        if (noting) reasons->add(CleaningRule::shortened);
    }

    if (marks.hyphens < 2) {
        // Nothing for the punctuation rules either: the name is clean as it is.
        if (!marks.punctuation) return name;
        std::u32string tidied = tidy_punctuation_and_spaces(name);
        if (noting) note_tidied(name, tidied, *reasons);
        return tidied;
    }
    join_hyphen_pairs(name, paired);
    if (noting && paired != name) reasons->add(CleaningRule::hyphens_joined);
    std::u32string tidied = tidy_punctuation_and_spaces(paired);
    if (noting) note_tidied(paired, tidied, *reasons);
    return tidied;
}

}  // namespace

std::u32string sanitize_filename(std::u32string_view original) {
    return clean_name<false>(original, nullptr);
}

ExplainedName explain_cleaning(std::u32string_view original) {
    ExplainedName explained;
    explained.clean = clean_name<true>(original, &explained.reasons);
    return explained;
}

}  // namespace velmora
