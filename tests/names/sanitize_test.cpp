#include "names/sanitize.h"

#include "names/cleaning_reasons.h"
#include "names/entry_name.h"

#include "tests/names/printable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace velmora {
namespace {

struct SanitizeCase {
    const char* label;
    std::u32string name;
    std::u32string clean;
};

void PrintTo(const SanitizeCase& c, std::ostream* os) {
    *os << c.label;
}

class SanitizeFilename : public testing::TestWithParam<SanitizeCase> {};

TEST_P(SanitizeFilename, GivesTheCleanName) {
    const SanitizeCase& c = GetParam();
    EXPECT_EQ(printable(sanitize_filename(c.name)), printable(c.clean));
}

// Noting the reasons changes nothing of the clean name, and a name is given
// reasons exactly when it changes.
TEST_P(SanitizeFilename, ExplainingGivesTheSameCleanName) {
    const SanitizeCase& c = GetParam();
    const ExplainedName explained = explain_cleaning(c.name);
    EXPECT_EQ(printable(explained.clean), printable(c.clean));
    EXPECT_EQ(explained.reasons.rules.empty(), c.clean == c.name);
}

std::u32string repeat(char32_t c, std::size_t count) {
    return std::u32string(count, c);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SanitizeFilename,
    testing::Values(
        SanitizeCase{"reserved", U"My:File?.txt", U"My-File-.txt"},
        SanitizeCase{"invoice", U"Invoice: March?.pdf", U"Invoice- March-.pdf"},
        SanitizeCase{"full width",
                     U"\uFF32\uFF45\uFF50\uFF4F\uFF52\uFF54\uFF1A\uFF12\uFF10\uFF12"
                     U"\uFF14.txt",
                     U"Report-2024.txt"},
        SanitizeCase{"reserved set", U"a|b<c>d*e", U"a-b-c-d-e"},
        SanitizeCase{"hash", U"a#b", U"a-b"},
        SanitizeCase{"vulgar fraction", U"\u00BD cup.txt", U"1-2 cup.txt"},
        SanitizeCase{"double typographic", U"\u201CQuoted\u201D title.txt", U"'Quoted' title.txt"},
        SanitizeCase{"single typographic", U"it\u2019s.txt", U"it's.txt"},
        SanitizeCase{"full width quotation mark", U"a \uFF02x\uFF02.txt", U"a -x-.txt"},
        SanitizeCase{"straight quotes", U"say \"hi\".txt", U"say -hi-.txt"},
        SanitizeCase{"tab", U"a\tb", U"ab"},
        SanitizeCase{"control blocks composition", U"e\u0001\u0301.txt", U"e\u0301.txt"},
        SanitizeCase{"decomposed becomes composed", U"e\u0301.txt", U"\u00E9.txt"},
        SanitizeCase{"leading and inner hyphens", U"--final--notes.txt", U"final - notes.txt"},
        SanitizeCase{"hyphens before extension", U"x--.txt", U"x - .txt"},
        SanitizeCase{"leading hyphen once", U"- - x", U"- x"},
        SanitizeCase{"hyphen then dot", U"-.profile", U".profile"},
        SanitizeCase{"trailing dot", U"name.", U"name"},
        SanitizeCase{"trailing dots and spaces", U"x. .", U"x"},
        SanitizeCase{"only hyphen", U"-", U"untitled"},
        SanitizeCase{"only dots and spaces", U"  ...  ", U"untitled"},
        SanitizeCase{"cap leaves nothing", U"-" + repeat(U'.', 239) + U" xy", U"untitled"},
        SanitizeCase{"space before extension", U"report  final .pdf", U"report final .pdf"},
        SanitizeCase{"space before comma", U"Hello ,world!.txt", U"Hello, world!.txt"},
        SanitizeCase{"space before full stop", U"Mr . Smith.txt", U"Mr. Smith.txt"},
        SanitizeCase{"extension with space", U"Mr . Smith", U"Mr . Smith"},
        SanitizeCase{"digits", U"1,000 items.txt", U"1, 000 items.txt"},
        SanitizeCase{"semicolons", U"a;b;c.txt", U"a; b; c.txt"},
        SanitizeCase{"marks in a row", U"Wow!!", U"Wow! !"},
        SanitizeCase{"bang and question", U"Hi!?.txt", U"Hi! -.txt"},
        SanitizeCase{"dot run", U"a...b.txt", U"a.b.txt"},
        SanitizeCase{"dot run into extension", U"a..txt", U"a..txt"},
        SanitizeCase{"ellipsis", U"Wait\u2026.txt", U"Wait..txt"},
        SanitizeCase{"astral compatibility", U"a\U0001D400b.txt", U"aAb.txt"},
        SanitizeCase{"astral without compatibility", U"smile\U0001F600.txt",
                     U"smile\U0001F600.txt"},
        SanitizeCase{"hidden", U".hidden:file", U".hidden:file"},
        SanitizeCase{"becomes hidden", U"\uFF0Econfig", U".config"},
        SanitizeCase{"hidden with full width solidus", U".a\uFF0Fb", U".a/b"},
        SanitizeCase{"hidden care of", U".\u2105", U".c/o"},
        SanitizeCase{"full width full stop alone", U"\uFF0E", U"."},
        SanitizeCase{"tar", U"file.tar.gz", U"file.tar.gz"},
        SanitizeCase{"device name", U"CON", U"CON"},
        SanitizeCase{"track", U"Track 01 - Intro.mp3", U"Track 01 - Intro.mp3"},
        SanitizeCase{"em dash", U"a\u2014b", U"a\u2014b"},
        SanitizeCase{"three hyphens", U"a---b", U"a - -b"},
        SanitizeCase{"four hyphens", U"a----b", U"a - - b"},
        SanitizeCase{"spaced hyphen pair", U"a - - b", U"a - b"},
        SanitizeCase{"slash look-alikes", U"a/b\\c\u2215d\u29F8e\u29F9f\uFF3Cg", U"a-b-c-d-e-f-g"},
        SanitizeCase{"whitespace kinds", U"a\u0085b\u2028c\u1680d\u3000e", U"a b c d e"},
        SanitizeCase{"delete is a control", U"a\u007Fb", U"ab"},
        SanitizeCase{"ligature", U"\uFB01le", U"file"}, SanitizeCase{"empty", U"", U"untitled"},
        SanitizeCase{"hyphen run after spaces", U"a - -- b", U"a - - b"}));

INSTANTIATE_TEST_SUITE_P(
    UndecodableBytes, SanitizeFilename,
    testing::Values(SanitizeCase{"escaped byte survives", U"caf\xDCE9:x", U"caf\xDCE9-x"},
                    SanitizeCase{"escaped bytes only", U"\xDCFF\xDC80", U"\xDCFF\xDC80"},
                    SanitizeCase{"escape between combining parts", U"\uFF21\xDCC3\u0301\uFF22",
                                 U"A\xDCC3\u0301B"},
                    SanitizeCase{"escaped byte in hidden name", U".\uFF41\xDC80", U".a\xDC80"}));

INSTANTIATE_TEST_SUITE_P(
    LengthCap, SanitizeFilename,
    testing::Values(SanitizeCase{"long base keeps extension", repeat(U'a', 300) + U".txt",
                                 repeat(U'a', 236) + U".txt"},
                    SanitizeCase{"long without extension", repeat(U'b', 300), repeat(U'b', 240)},
                    SanitizeCase{"exactly the cap", repeat(U'c', 240), repeat(U'c', 240)},
                    SanitizeCase{"cut ends in a space", repeat(U'd', 239) + U" " + repeat(U'e', 20),
                                 repeat(U'd', 239)},
                    SanitizeCase{"astral counts as one", repeat(U'\U0001F600', 250),
                                 repeat(U'\U0001F600', 240)},
                    // The cap is applied before the hyphen pairs and spacing, which may
                    // lengthen the name again.
                    SanitizeCase{"steps after the cap lengthen",
                                 repeat(U'x', 230) + U",,,,,,,,,,,,,,,,",
                                 repeat(U'x', 230) + U", , , , , , , , , ,"},
                    // An extension longer than the cap survives whole; one code point of
                    // the base is kept so that the name does not turn into a hidden one.
                    SanitizeCase{"extension longer than the cap", U"ab." + repeat(U'z', 250),
                                 U"a." + repeat(U'z', 250)},
                    SanitizeCase{"extension exactly the cap", U"ab." + repeat(U'z', 239),
                                 U"." + repeat(U'z', 239)}));

TEST(SanitizeFilename, IsNotIdempotentOnHyphenRuns) {
    EXPECT_EQ(sanitize_filename(sanitize_filename(U"a---b")), U"a - b");
    EXPECT_EQ(sanitize_filename(sanitize_filename(U"a----b")), U"a - b");
}

// Long runs of the characters that the spacing rules look at. The length cap
// cuts them early; the speed of the whole function is measured in bench/.
struct LongRunCase {
    const char* label;
    std::u32string name;
    std::u32string clean;
};

void PrintTo(const LongRunCase& c, std::ostream* os) {
    *os << c.label;
}

class SanitizeLongRuns : public testing::TestWithParam<LongRunCase> {};

TEST_P(SanitizeLongRuns, GivesTheCappedCleanName) {
    EXPECT_EQ(printable(sanitize_filename(GetParam().name)), printable(GetParam().clean));
}

std::u32string repeat_text(std::u32string_view text, std::size_t count) {
    std::u32string out;
    for (std::size_t i = 0; i < count; ++i) out += text;
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SanitizeLongRuns,
    testing::Values(LongRunCase{"hyphens", U"a" + repeat(U'-', 100000) + U"b.txt",
                                U"a" + repeat_text(U" -", 118) + U".txt"},
                    LongRunCase{"spaces", U"a" + repeat(U' ', 100000) + U"b.txt", U"a b.txt"},
                    LongRunCase{"dots", U"a" + repeat(U'.', 100000) + U"b.txt", U"a..txt"},
                    LongRunCase{"commas", U"a" + repeat(U',', 100000) + U"b.txt",
                                U"a" + repeat_text(U", ", 234) + U",.txt"},
                    LongRunCase{"only hyphens", repeat(U'-', 100000), U"untitled"},
                    LongRunCase{"spaced hyphens", U"a" + repeat_text(U" -", 50000) + U"b",
                                U"a" + repeat_text(U" -", 60)}));

}  // namespace
}  // namespace velmora
