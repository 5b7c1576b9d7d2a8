#include "names/case_fold.h"

#include "tests/names/printable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

namespace velmora {
namespace {

struct Case {
    const char* label;
    std::u32string name;
    std::u32string folded;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

class FoldCase : public testing::TestWithParam<Case> {};

TEST_P(FoldCase, FoldsEachCodePointSimply) {
    const Case& c = GetParam();
    EXPECT_EQ(printable(fold_case(c.name)), printable(c.folded));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FoldCase,
    testing::Values(Case{"empty", U"", U""}, Case{"ascii", U"Report 2024.TXT", U"report 2024.txt"},
                    Case{"ascii punctuation unchanged", U"@[`{~", U"@[`{~"},
                    Case{"latin 1", U"\u00C9t\u00E9 \u00E9T\u00C9", U"\u00E9t\u00E9 \u00E9t\u00E9"},
                    Case{"greek sigmas", U"\u03A3\u03C3\u03C2", U"\u03C3\u03C3\u03C3"},
                    Case{"full width", U"\uFF21\uFF41\uFF3A", U"\uFF41\uFF41\uFF5A"},
                    Case{"sharp s stays one letter", U"Stra\u00DFe", U"stra\u00DFe"},
                    Case{"capital sharp s", U"\u1E9E", U"\u00DF"},
                    Case{"dotted capital I unchanged", U"\u0130stanbul", U"\u0130stanbul"},
                    Case{"capital I without Turkish rules", U"I\u0131", U"i\u0131"},
                    Case{"kelvin sign", U"\u212A", U"k"},
                    Case{"escaped bytes", U"A\xDC80\xDCC9\xDCFF", U"a\xDC80\xDCC9\xDCFF"},
                    Case{"deseret", U"\U00010400\U00010428", U"\U00010428\U00010428"},
                    Case{"no case", U"\u65E5\u672C \U0001F600", U"\u65E5\u672C \U0001F600"}),
    [](const testing::TestParamInfo<Case>& param_info) {
        std::string label = param_info.param.label;
        for (char& ch : label) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return label;
    });

TEST(FoldCaseEscapedBytes, EveryEscapedBytePassesUnchanged) {
    for (char32_t c = 0xDC80; c <= 0xDCFF; ++c) {
        EXPECT_EQ(fold_case(std::u32string(1, c)), std::u32string(1, c))
            << std::hex << static_cast<unsigned>(c);
    }
}

TEST(FoldCaseLength, KeepsOneCodePointPerCodePoint) {
    for (char32_t c = 0; c <= 0x10FFFF; c += 7) {
        ASSERT_EQ(fold_case(std::u32string(1, c)).size(), 1u)
            << std::hex << static_cast<unsigned>(c);
    }
}

TEST(FoldCaseIdempotence, FoldingTwiceChangesNothing) {
    const std::u32string name = U"\u00C9T\u00C9 \u03A3\u03C2 \uFF21 \u1E9E \U00010400 \u0130 I";
    const std::u32string once = fold_case(name);
    EXPECT_EQ(fold_case(once), once);
}

}  // namespace
}  // namespace velmora
