#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The rules that change a name, so that a user can see why an entry is listed.
enum class CleaningRule : std::uint8_t {
    compatibility_folded,     // NFKC folded a character: "ﬁ → fi"
    composed,                 // NFKC only composed letters and accents
    control_removed,          // control characters deleted
    replaced,                 // reserved punctuation or slashes became '-'
    quotes_straightened,      // typographic quotes became '\''
    spacing_tidied,           // runs of whitespace, spaces around punctuation
    leading_hyphens_removed,  // a leading run of '-'
    trailing_dots_removed,    // trailing '.'
    trailing_spaces_removed,  // trailing spaces
    hyphens_joined,           // "a--b" became "a - b"
    dots_joined,              // "a...b" became "a.b"
    untitled,                 // nothing was left of the name
    shortened,                // cut to the length cap
};

// Why a name's clean form differs from it, rule by rule, with what each rule
// touched. Worked out only for names that need a fix; see explain_cleaning.
struct CleaningReasons {
    std::vector<CleaningRule> rules;  // each once, in the order the rules run
    // The first character that compatibility folding changed, and its form.
    std::u32string folded_from;
    std::u32string folded_to;
    // Each control character removed, and each character replaced with '-',
    // once, in the order they first appear.
    std::u32string controls;
    std::u32string replaced;

    bool has(CleaningRule rule) const;
    void add(CleaningRule rule);
};

// A name's clean form together with the reasons it differs from the name.
struct ExplainedName {
    std::u32string clean;
    CleaningReasons reasons;
};

// Runs the cleaning rules on `name` as sanitize_filename does, each noting
// whether it changes the name. The clean form is sanitize_filename(name).
// Pure: never touches the disk. Throws NormalizationError as
// sanitize_filename does.
ExplainedName explain_cleaning(std::u32string_view name);

// The length cap of the cleaning rules, in code points.
constexpr std::size_t cleaning_length_cap = 240;

// A character as a reason shows it: itself when it can be seen, else its code
// point as "U+0009".
std::u32string shown_character(char32_t c);

// The reasons in plain English, one short text per rule, for the command line
// ("‘:’ replaced", "control character U+0009 removed",
// "compatibility form folded (ﬁ → fi)").
std::vector<std::u32string> describe_reasons(const CleaningReasons& reasons);

}  // namespace velmora
