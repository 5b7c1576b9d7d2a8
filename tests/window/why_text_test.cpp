#include "window/why_text.h"

#include "names/cleaning_reasons.h"
#include "names/entry_name.h"
#include "window/display_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// With no translation loaded, the window words each reason as the command
// line does.
TEST(WhyText, WordsTheReasonsAsTheCommandLineDoes) {
    const std::vector<std::u32string> names{U"a:b?c",
                                            U"a\tb",
                                            U"\uFB01le",
                                            U"a\u00A0b",
                                            U"\u201Cq\u201D",
                                            U"x  y",
                                            U"x ",
                                            U"x..",
                                            U"--x",
                                            U"a--b",
                                            U"a...b.txt",
                                            U"-",
                                            U"e\u0301",
                                            std::u32string(300, U'a'),
                                            U"\uFB01: \u201Cd\u201D .. "};
    for (const std::u32string& name : names) {
        NeedsFixRow row;
        row.name = encode_entry_name(name);
        std::u32string expected;
        for (const std::u32string& text : describe_reasons(explain_cleaning(name).reasons)) {
            if (!expected.empty()) expected += U"; ";
            expected += text;
        }
        EXPECT_EQ(why_text(row), display_text(expected));
    }
}

TEST(WhyText, SaysWhyANameIsNumberedOrNotRenamed) {
    NeedsFixRow row;
    row.name = "a:b";
    row.number = 2;
    EXPECT_EQ(why_text(row), QStringLiteral("‘:’ replaced; name taken: numbered (2)"));
    row.taken_by_case = true;
    EXPECT_EQ(why_text(row), QStringLiteral("‘:’ replaced; name taken by case: numbered (2)"));
    // In a tree, the rules are those of the entry's own name, not of its folders'.
    row.name = "sub:dir/x?y";
    EXPECT_EQ(why_text(row), QStringLiteral("‘?’ replaced; name taken by case: numbered (2)"));
    row.failure = U"clean name '.a/b' contains '/'";
    EXPECT_EQ(why_text(row), QStringLiteral("Not renamed: clean name '.a/b' contains '/'"));
    row.kind = NeedsFixRow::Kind::unreadable;
    EXPECT_EQ(why_text(row), QStringLiteral("clean name '.a/b' contains '/'"));
}

}  // namespace
}  // namespace velmora
