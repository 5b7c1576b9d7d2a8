#include "passes/rename_plan.h"
#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/passes.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

using Kind = Entry::Kind;

// The plan of each entry as "old -> new", or "old: error".
std::map<std::string, std::string> planned(const std::vector<std::string>& listing,
                                           const CleanName& clean = sanitize_filename) {
    std::map<std::string, std::string> result;
    for (const PlannedRename& entry : plan_renames(listing, clean)) {
        const std::string& old_name = listing.at(entry.index);
        result[old_name] = entry.error.empty() ? encode_entry_name(entry.new_name)
                                               : "error: " + encode_entry_name(entry.error);
    }
    return result;
}

// What the pass did: each renamed entry with its new name, from the log.
std::map<std::string, std::string> done(const std::vector<LogLine>& log) {
    std::map<std::string, std::string> result;
    const std::string prefix = "Renamed: ";
    const std::string arrow = "  →  ";
    for (const LogLine& line : log) {
        if (line.text.rfind(prefix, 0) != 0) continue;
        const std::size_t at = line.text.find(arrow);
        result[line.text.substr(prefix.size(), at - prefix.size())] =
            line.text.substr(at + arrow.size());
    }
    return result;
}

class PlanAgreesWithThePass : public ::testing::TestWithParam<std::vector<Entry>> {};

TEST_P(PlanAgreesWithThePass, OnEveryEntry) {
    TempFolder folder;
    create_entries(folder.path(), GetParam());
    const std::vector<std::string> listing = listing_order(folder.path());
    const std::map<std::string, std::string> plan = planned(listing);
    PassRig rig;
    rig.view.directory = folder.path();

    apply_rename(rig.context);

    EXPECT_EQ(plan, done(rig.view.log));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PlanAgreesWithThePass,
    ::testing::Values(
        std::vector<Entry>{{"notes.txt"}, {"My:File?.txt"}},
        std::vector<Entry>{{"a:b"}, {"a-b"}, {"a?b"}, {"a-b (1)"}, {"a*b"}},
        std::vector<Entry>{{"x?"}, {"x*"}, {"x|"}, {"X:"}},
        std::vector<Entry>{{"Ａｕｘ："}, {"aux:"}, {"Été："}, {"été-"}},
        std::vector<Entry>{{"．"}, {"．．"}, {".ｃｏｎｆｉｇ"}, {".config"}},
        std::vector<Entry>{{"d:1", Kind::directory}, {"d-1"}, {"d?1", Kind::symlink, {}, "x"}},
        std::vector<Entry>{{"bad\xff:name"}, {"bad\xff-name"}, {"a---b"}, {"a - -b"}}));

TEST(Plan, NamesTheFailuresThePassWouldLog) {
    const std::vector<std::string> listing{"ok", ".a／b", "boom:", "a:b"};
    const CleanName failing = [](std::u32string_view name) {
        if (name == U"boom:") throw std::runtime_error("normalization failed");
        return sanitize_filename(name);
    };

    const std::vector<PlannedRename> plan = plan_renames(listing, failing);

    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].index, 1u);
    EXPECT_EQ(plan[0].error, U"clean name '.a/b' contains '/'");
    EXPECT_TRUE(plan[0].sanitize_error);
    EXPECT_EQ(plan[1].index, 2u);
    EXPECT_EQ(plan[1].error, U"normalization failed");
    EXPECT_TRUE(plan[1].sanitize_error);
    EXPECT_EQ(plan[2].index, 3u);
    EXPECT_EQ(plan[2].new_name, U"a-b");
    EXPECT_TRUE(plan[2].error.empty());
}

}  // namespace
}  // namespace velmora::testing
