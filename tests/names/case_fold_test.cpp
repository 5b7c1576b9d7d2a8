#include "names/case_fold.h"

#include "names/entry_name.h"
#include "names/upcase_tables.h"
#include "tests/names/printable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace velmora {
namespace {

// Two names and whether NTFS or exFAT takes them for one.
struct Pair {
    const char* label;
    std::u32string first;
    std::u32string second;
    bool one_on_the_drive;
};

void PrintTo(const Pair& pair, std::ostream* os) {
    *os << pair.label;
}

class FoldCase : public testing::TestWithParam<Pair> {};

TEST_P(FoldCase, FoldsAlikeExactlyWhatTheDriveTakesForOne) {
    const Pair& pair = GetParam();
    // Either way round: each name against the other.
    EXPECT_EQ(fold_case(pair.first) == fold_case(pair.second), pair.one_on_the_drive)
        << printable(fold_case(pair.first)) << " vs " << printable(fold_case(pair.second));
    EXPECT_EQ(fold_case(pair.second) == fold_case(pair.first), pair.one_on_the_drive);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FoldCase,
    testing::Values(Pair{"ascii", U"Report 2024.TXT", U"report 2024.txt", true},
                    Pair{"ascii punctuation apart", U"@[`{~", U"@{`[~", false},
                    Pair{"latin 1", U"\u00C9t\u00E9", U"\u00E9T\u00C9", true},
                    Pair{"greek sigma", U"\u03A3", U"\u03C3", true},
                    // exFAT's table (Windows' recommended one) upcases the final sigma to
                    // capital sigma; NTFS's leaves it.
                    Pair{"final sigma on exfat", U"\u03C2", U"\u03C3", true},
                    Pair{"full width", U"\uFF21\uFF41", U"\uFF41\uFF21", true},
                    Pair{"cyrillic", U"\u0401\u0436", U"\u0451\u0416", true},
                    Pair{"sharp s and capital sharp s", U"STRA\u00DFE.txt", U"STRA\u1E9EE.txt",
                         false},
                    Pair{"micro sign and mu", U"\u00B5", U"\u03BC", false},
                    Pair{"long s and s", U"\u017F", U"s", false},
                    Pair{"kelvin sign and k", U"\u212A", U"k", false},
                    Pair{"kelvin sign and K", U"\u212A", U"K", false},
                    Pair{"deseret above U+FFFF", U"\U00010400", U"\U00010428", false},
                    Pair{"dotted capital I and i", U"\u0130", U"i", false},
                    Pair{"dotless i and I", U"\u0131", U"I", false},
                    Pair{"escaped byte and the letter of its value", U"\xDCC9", U"\u00C9", false},
                    Pair{"escaped bytes", U"A\xDC80\xDCC9", U"a\xDC80\xDCC9", true}),
    [](const testing::TestParamInfo<Pair>& param_info) {
        std::string label = param_info.param.label;
        for (char& ch : label) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return label;
    });

// The safe direction, for every unit: a unit folds like its upper case in
// both tables, so no two names that either drive merges fold apart.
TEST(FoldCaseTables, EveryUnitFoldsLikeItsUpperCaseOnBothDrives) {
    for (const auto table : {ntfs_upcase(), exfat_upcase()}) {
        ASSERT_GT(table.size(), 800u);
        for (const UpcasePair& pair : table) {
            if (is_escaped_byte(pair.unit) || is_escaped_byte(pair.upper)) continue;
            EXPECT_EQ(fold_case(char32_t{pair.unit}), fold_case(char32_t{pair.upper}))
                << std::hex << unsigned{pair.unit} << " -> " << unsigned{pair.upper};
        }
    }
}

TEST(FoldCaseEscapedBytes, EveryEscapedBytePassesUnchanged) {
    for (char32_t c = 0xDC80; c <= 0xDCFF; ++c) {
        EXPECT_EQ(fold_case(std::u32string(1, c)), std::u32string(1, c))
            << std::hex << static_cast<unsigned>(c);
    }
}

TEST(FoldCaseAboveBmp, NothingAboveUFFFFIsMapped) {
    for (char32_t c = 0x10000; c <= 0x10FFFF; c += 3) {
        ASSERT_EQ(fold_case(c), c) << std::hex << static_cast<unsigned>(c);
    }
}

TEST(FoldCaseLength, KeepsOneCodePointPerCodePoint) {
    for (char32_t c = 0; c <= 0x10FFFF; c += 7) {
        ASSERT_EQ(fold_case(std::u32string(1, c)).size(), 1u)
            << std::hex << static_cast<unsigned>(c);
    }
}

TEST(FoldCaseIdempotence, FoldingTwiceChangesNothing) {
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        ASSERT_EQ(fold_case(fold_case(c)), fold_case(c)) << std::hex << static_cast<unsigned>(c);
    }
}

}  // namespace
}  // namespace velmora
