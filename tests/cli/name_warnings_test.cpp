#include "cli/name_warnings.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace velmora {
namespace {

std::vector<std::u32string> texts_for(const std::vector<std::u32string>& names) {
    std::vector<std::u32string> texts;
    for (const NameWarning& warning : name_warnings(names)) {
        texts.push_back(warning_text(warning, names, U"sub/"));
    }
    return texts;
}

struct WarningCase {
    std::u32string name;
    std::u32string text;  // empty: no warning
};

TEST(NameWarnings, NamesEveryRuleWindowsStillApplies) {
    const std::u32string long_name(256, U'x');
    const std::u32string astral_name(128, U'\U0001F600');  // 256 UTF-16 units
    const WarningCase cases[] = {
        {U"CON.txt", U"WARNING: sub/CON.txt: Windows refuses this name: reserved device name"},
        {U"COM\u00B9.txt",
         U"WARNING: sub/COM\u00B9.txt: Windows refuses this name: reserved device name"},
        {U"com1", U"WARNING: sub/com1: Windows refuses this name: reserved device name"},
        {U"NUL .tar.gz",
         U"WARNING: sub/NUL .tar.gz: Windows refuses this name: reserved device name"},
        {U".a:b", U"WARNING: sub/.a:b: Windows refuses this name: forbidden character"},
        {U"AUX .x:.",
         U"WARNING: sub/AUX .x:.: Windows refuses this name: reserved device name, "
         U"forbidden character, ends with a dot or space"},
        {U".hidden ",
         U"WARNING: sub/.hidden : Windows refuses this name: ends with a dot or space"},
        {long_name, U"WARNING: sub/" + long_name +
                        U": Windows refuses this name: longer than 255 UTF-16 units"},
        {astral_name, U"WARNING: sub/" + astral_name +
                          U": Windows refuses this name: longer than 255 UTF-16 units"},
        // The closest names that Windows takes.
        {U"CONSOLE", U""},
        {U"COM10", U""},
        {U"LPT", U""},
        {U"CON-.txt", U""},
        {std::u32string(255, U'x'), U""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const WarningCase& c = cases[i];
        SCOPED_TRACE(::testing::Message() << "case " << i);
        const std::vector<std::u32string> expected =
            c.text.empty() ? std::vector<std::u32string>{} : std::vector<std::u32string>{c.text};
        EXPECT_EQ(texts_for({c.name}), expected);
    }
}

TEST(NameWarnings, WarnsAboutEveryEntryOfANameThatDiffersOnlyInLetterCase) {
    EXPECT_EQ(texts_for({U"README", U"notes", U"Readme", U"readme"}),
              (std::vector<std::u32string>{
                  U"WARNING: sub/README: Windows takes it for sub/Readme (names differ only in "
                  U"letter case)",
                  U"WARNING: sub/Readme: Windows takes it for sub/README (names differ only in "
                  U"letter case)",
                  U"WARNING: sub/readme: Windows takes it for sub/README (names differ only in "
                  U"letter case)",
              }));
}

TEST(NameWarnings, FoldsCaseBeyondAscii) {
    EXPECT_EQ(name_warnings({U"\u00C9t\u00E9", U"\u00E9T\u00C9", U"ete"}).size(), 2u);
}

// Windows' NTFS and exFAT keep these apart: their up-case tables map none of
// them to the other, and nothing above U+FFFF at all.
TEST(NameWarnings, NoClashBetweenNamesTheDrivesKeepApart) {
    EXPECT_TRUE(name_warnings({U"STRA\u00DFE.txt", U"STRA\u1E9EE.txt", U"\u00B5", U"\u03BC",
                               U"\u017F", U"s", U"\u212A", U"k", U"\U00010400", U"\U00010428"})
                    .empty());
    // exFAT takes the final sigma for sigma.
    EXPECT_EQ(name_warnings({U"\u03C2", U"\u03C3"}).size(), 2u);
}

TEST(NameWarnings, PutsARefusalBeforeAClashOfTheSameEntry) {
    const std::vector<NameWarning> warnings = name_warnings({U"con", U"CON"});
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_EQ(warnings[0].kind, NameWarning::Kind::refused);
    EXPECT_EQ(warnings[0].index, 0u);
    EXPECT_EQ(warnings[1].kind, NameWarning::Kind::case_clash);
    EXPECT_EQ(warnings[1].index, 0u);
    EXPECT_EQ(warnings[1].other, 1u);
    EXPECT_EQ(warnings[3].other, 0u);
}

TEST(NameWarnings, NoneForCleanDistinctNames) {
    EXPECT_TRUE(name_warnings({U"a-b", U"Invoice 123- March-.pdf", U"\xDCFF-"}).empty());
    EXPECT_TRUE(name_warnings({}).empty());
}

}  // namespace
}  // namespace velmora
