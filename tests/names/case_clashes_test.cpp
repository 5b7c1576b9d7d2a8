#include "names/case_clashes.h"

#include "names/destination_fixes.h"

#include "tests/names/printable.h"
#include "tests/names/reason_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

struct Case {
    const char* label;
    std::vector<PlannedName> names;
    std::string numbered;  // "index<-kept: name" for each clash, in order
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

std::string text(const std::vector<CaseClash>& clashes) {
    std::string out;
    for (const CaseClash& clash : clashes) {
        if (!out.empty()) out += ", ";
        out += std::to_string(clash.index) + "<-" + std::to_string(clash.kept) + ": " +
               printable(clash.name);
        if (clash.number != 0) out += " #" + std::to_string(clash.number);
    }
    return out.empty() ? "none" : out;
}

class NumberCaseClashes : public testing::TestWithParam<Case> {};

TEST_P(NumberCaseClashes, KeepsOneNameAndNumbersTheOthers) {
    const Case& c = GetParam();
    const std::vector<CaseClash> numbered = number_case_clashes(c.names, Destination::windows);
    EXPECT_EQ(text(numbered), c.numbered);
    // Finding them names the same entries, without new names.
    std::vector<CaseClash> found = find_case_clashes(c.names);
    ASSERT_EQ(found.size(), numbered.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].index, numbered[i].index);
        EXPECT_EQ(found[i].kept, numbered[i].kept);
        EXPECT_TRUE(found[i].name.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberCaseClashes,
    testing::Values(
        Case{"no clash", {{U"README", false}, {U"notes", false}}, "none"},
        Case{"both kept names: the first in code-point order stays",
             {{U"Readme", false}, {U"README", false}},
             "0<-1: Readme (1) #1"},
        Case{"the name that needs no other fix stays",
             {{U"README", true}, {U"readme", false}},
             "0<-1: README (1) #1"},
        Case{"both need a fix", {{U"Readme-", true}, {U"README-", true}}, "0<-1: Readme- (1) #1"},
        Case{"the extension stays last",
             {{U"a.txt", false}, {U"A.txt", false}},
             "0<-1: a (1).txt #1"},
        Case{"a number already taken",
             {{U"a.txt", false}, {U"A.TXT", false}, {U"A (1).txt", false}},
             "0<-1: a (2).txt #2"},
        Case{"three of one name",
             {{U"x", false}, {U"X", true}, {U"x", true}},
             "1<-0: X (1) #1, 2<-0: x (2) #2"},
        Case{"beyond ASCII",
             {{U"\u00E4rger", false}, {U"\u00C4rger", false}},
             "0<-1: <U+00E4>rger (1) #1"},
        Case{"the number fits the name's limit",
             {{std::u32string(253, U'a'), false}, {std::u32string(253, U'A'), false}},
             "0<-1: " + std::string(251, 'a') + " (1) #1"},
        Case{"two groups",
             {{U"b", false}, {U"a", false}, {U"B", false}, {U"A", false}},
             "1<-3: a (1) #1, 0<-2: b (1) #1"}));

TEST(CaseClashReason, NamesTheKeptNameAndTheNumber) {
    const std::vector<PlannedName> planned = {{U"README", false}, {U"Readme", true}};
    EXPECT_EQ(reason_text({case_clash_reason(
                  number_case_clashes(planned, Destination::windows).at(0), planned)}),
              "fixed case_clash README 1");
    EXPECT_EQ(
        reason_text({case_clash_reason(find_case_clashes({{U"a", false}, {U"A", false}}).at(0),
                                       {{U"a", false}, {U"A", false}})}),
        "shown case_clash A");
}

// A folder's names on their whole road: made ready for Windows one by one,
// then the clashes among what they became numbered.
TEST(NumberCaseClashes, NumbersWhatTheFixesMadeClash) {
    const std::vector<std::u32string> current = {U"Readme?", U"README:", U"notes", U"NUL.txt",
                                                 U"nul_.TXT"};
    std::vector<PlannedName> planned;
    for (const std::u32string& name : current) {
        std::u32string ready = name_for_destination(name, {Destination::windows, false}).name;
        const bool changed = ready != name;
        planned.push_back({std::move(ready), changed});
    }
    const std::vector<CaseClash> clashes = number_case_clashes(planned, Destination::windows);
    EXPECT_EQ(text(clashes), "3<-4: NUL_ (1).txt #1, 0<-1: Readme- (1) #1");
    ASSERT_EQ(clashes.size(), 2u);
    EXPECT_EQ(reason_text({case_clash_reason(clashes[0], planned)}), "fixed case_clash nul_.TXT 1");
    EXPECT_EQ(reason_text({case_clash_reason(clashes[1], planned)}), "fixed case_clash README- 1");
}

}  // namespace
}  // namespace velmora
