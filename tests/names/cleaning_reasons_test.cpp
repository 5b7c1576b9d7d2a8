#include "names/cleaning_reasons.h"

#include "names/entry_name.h"
#include "names/sanitize.h"

#include "tests/names/printable.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct ReasonCase {
    const char* label;
    std::u32string name;
    std::u32string why;  // every reason, joined by "; "
};

void PrintTo(const ReasonCase& c, std::ostream* os) {
    *os << c.label;
}

std::u32string joined(const std::vector<std::u32string>& texts) {
    std::u32string out;
    for (const std::u32string& text : texts) {
        if (!out.empty()) out += U"; ";
        out += text;
    }
    return out;
}

class Reasons : public testing::TestWithParam<ReasonCase> {};

TEST_P(Reasons, NameTheRulesThatChangeTheName) {
    const ReasonCase& c = GetParam();
    EXPECT_EQ(printable(joined(describe_reasons(explain_cleaning(c.name).reasons))),
              printable(c.why));
}

INSTANTIATE_TEST_SUITE_P(
    EachRule, Reasons,
    testing::Values(
        ReasonCase{"colon", U"a:b", U"\u2018:\u2019 replaced"},
        ReasonCase{"several replaced", U"a:b?c:d", U"\u2018:\u2019, \u2018?\u2019 replaced"},
        ReasonCase{"slash look-alike", U"1\u22152", U"\u2018\u2215\u2019 replaced"},
        ReasonCase{"hash", U"a#b", U"\u2018#\u2019 replaced"},
        ReasonCase{"tab, invisible once shown", U"a\tb", U"control character U+0009 removed"},
        ReasonCase{"line feed and escape", U"a\nb\x1B",
                   U"control characters U+000A, U+001B removed"},
        ReasonCase{"ligature", U"\uFB01nance \uFB01le.ods",
                   U"compatibility form folded (\uFB01 \u2192 fi)"},
        ReasonCase{"no-break space, invisible", U"a\u00A0b",
                   U"compatibility form folded (U+00A0 \u2192 U+0020)"},
        ReasonCase{"above U+FFFF", U"a\U0001D400b",
                   U"compatibility form folded (U+1D400 \u2192 A)"},
        ReasonCase{"decomposed accent", U"e\u0301.txt", U"letters and accents composed"},
        ReasonCase{"quotes", U"\u201CQuoted\u201D title", U"typographic quotes straightened"},
        ReasonCase{"trailing spaces", U"Report final .docx ", U"trailing spaces removed"},
        ReasonCase{"trailing dots", U"name..", U"trailing dots removed"},
        ReasonCase{"runs of spaces", U"report  final .pdf", U"spacing tidied"},
        ReasonCase{"leading spaces", U"  x", U"spacing tidied"},
        ReasonCase{"space before a comma", U"Hello ,world.txt", U"spacing tidied"},
        ReasonCase{"leading hyphens", U"--x", U"leading hyphens removed"},
        ReasonCase{"double hyphen", U"a--b", U"double hyphens joined"},
        ReasonCase{"dots", U"a...b.txt", U"repeated dots joined"},
        ReasonCase{"nothing left", U"-",
                   U"leading hyphens removed; nothing left: named \u2018untitled\u2019"},
        ReasonCase{"too long", std::u32string(300, U'a') + U".txt", U"shortened to 240 characters"},
        ReasonCase{"hidden name, normalized only", U".\uFF43onfig",
                   U"compatibility form folded (\uFF43 \u2192 c)"},
        ReasonCase{"several rules", U"\uFB01le: \u201Cdraft\u201D .. ",
                   U"compatibility form folded (\uFB01 \u2192 fi); \u2018:\u2019 replaced; "
                   U"typographic quotes straightened; trailing spaces removed; "
                   U"trailing dots removed"},
        ReasonCase{"clean name", U"notes.txt", U""}));

// Noting the reasons leaves the clean name as it is without, and some reason
// is noted exactly when the name changes, on names made of the characters
// the rules care about.
TEST(Reasons, AgreeWithTheCleaningRulesOnRandomNames) {
    const std::vector<std::u32string> pieces{
        U"a",      U"B",      U" ",      U"  ",         U"-",      U"--",     U".",
        U"..",     U",",      U";",      U"!",          U"?",      U":",      U"#",
        U"\t",     U"\u00A0", U"\u2028", U"\u201C",     U"\u2019", U"\uFB01", U"e\u0301",
        U"\u2026", U"\uFF0F", U"\xDCFF", U"\U0001F600", U"(1)",    U"x.txt",  U"\uFF0E"};
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 12);
    for (int round = 0; round < 20000; ++round) {
        std::u32string name;
        for (int i = length(random); i > 0; --i) name += pieces[piece(random)];
        const ExplainedName explained = explain_cleaning(name);
        const std::u32string clean = sanitize_filename(name);
        ASSERT_EQ(printable(explained.clean), printable(clean)) << printable(name);
        ASSERT_EQ(explained.reasons.rules.empty(), clean == name) << printable(name);
    }
}

TEST(Reasons, ShowInvisibleCharactersByTheirCodePoints) {
    EXPECT_EQ(shown_character(U':'), U":");
    EXPECT_EQ(shown_character(U'\t'), U"U+0009");
    EXPECT_EQ(shown_character(U' '), U"U+0020");
    EXPECT_EQ(shown_character(U'\u200B'), U"U+200B");
    EXPECT_EQ(shown_character(U'\U0001F600'), U"U+1F600");
}

}  // namespace
}  // namespace velmora
