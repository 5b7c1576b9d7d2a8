#include "passes/rename_plan.h"
#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/passes.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

using Kind = Entry::Kind;

// The plan of each entry as "old -> new", or "old: error". The new name's
// bytes, as the list shows them, are those of the new name.
std::map<std::string, std::string> planned(const std::vector<std::string>& listing,
                                           const CleanName& clean = sanitize_filename) {
    std::map<std::string, std::string> result;
    RenamePlanner planner(listing, clean, {});
    for (std::size_t index = 0; index < listing.size(); ++index) {
        const PlannedRename* entry = planner.plan(index);
        if (!entry) continue;
        EXPECT_EQ(planner.new_name_bytes(), encode_entry_name(entry->new_name)) << listing[index];
        result[listing[index]] = !entry->error
                                     ? encode_entry_name(entry->new_name)
                                     : "error: " + encode_entry_name(english_text(*entry->error));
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

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(plan, done(rig.view.log));
}

// More entries than the plan cleans at a time, so that taken names, names
// differing only in case and one clean name shared by many reach across the
// pieces it cleans one after the other.
std::vector<Entry> many_entries() {
    std::vector<Entry> entries;
    for (int i = 0; i < 400; ++i) {
        const std::string number = std::to_string(i);
        entries.emplace_back("f" + number + ":x");
        if (i % 3 == 0) entries.emplace_back("F" + number + "-X");
        if (i % 7 == 0) entries.emplace_back("f" + number + "-x");
        // "y" and two control characters, which the rules delete.
        if (i < 300) entries.emplace_back(std::string("y") + char(1 + i % 31) + char(1 + i / 31));
    }
    entries.emplace_back("y (17)");
    return entries;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PlanAgreesWithThePass,
    ::testing::Values(std::vector<Entry>{{"notes.txt"}, {"My:File?.txt"}},
                      std::vector<Entry>{{"a:b"}, {"a-b"}, {"a?b"}, {"a-b (1)"}, {"a*b"}},
                      std::vector<Entry>{{"x?"}, {"x*"}, {"x|"}, {"X:"}},
                      std::vector<Entry>{{"Ａｕｘ："}, {"aux:"}, {"Été："}, {"été-"}},
                      std::vector<Entry>{{"．"}, {"．．"}, {".ｃｏｎｆｉｇ"}, {".config"}},
                      std::vector<Entry>{
                          {"d:1", Kind::directory}, {"d-1"}, {"d?1", Kind::symlink, {}, "x"}},
                      std::vector<Entry>{{"bad\xff:name"}, {"bad\xff-name"}, {"a---b"}, {"a - -b"}},
                      // Many entries of one clean name, and names freed meanwhile.
                      std::vector<Entry>{{"x"},
                                         {"x."},
                                         {"x.."},
                                         {"x..."},
                                         {"x (1)."},
                                         {"x (2)"},
                                         {"x (3)?"},
                                         {"X (4)"},
                                         {"x...."}},
                      many_entries()));

TEST(Plan, NamesTheFailuresThePassWouldLog) {
    const std::vector<std::string> listing{"ok", ".a／b", "boom:", "a:b"};
    const CleanName failing = [](std::u32string_view name) {
        if (name == U"boom:") throw std::runtime_error("normalization failed");
        return sanitize_filename(name);
    };

    const std::vector<PlannedRename> plan = plan_renames(listing, failing);

    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].index, 1u);
    EXPECT_EQ(english_text(*plan[0].error), U"clean name '.a/b' contains '/'");
    EXPECT_TRUE(plan[0].sanitize_error);
    EXPECT_EQ(plan[1].index, 2u);
    EXPECT_EQ(english_text(*plan[1].error), U"normalization failed");
    EXPECT_TRUE(plan[1].sanitize_error);
    EXPECT_EQ(plan[2].index, 3u);
    EXPECT_EQ(plan[2].new_name, U"a-b");
    EXPECT_FALSE(plan[2].error);
}

// Each plan is the planner's own, made anew for every entry: nothing of the
// entry before shows in the next, its number, new name or reasons.
TEST(Plan, EachPlanTellsOfItsOwnEntryOnly) {
    const std::vector<std::string> listing{"c-d", "c:d", "a:b", "boom:"};
    const CleanName failing = [](std::u32string_view name) {
        if (name == U"boom:") throw std::runtime_error("normalization failed");
        return sanitize_filename(name);
    };
    RenamePlanner planner(listing, failing, {.explain = true});

    EXPECT_EQ(planner.plan(0), nullptr);
    const PlannedRename* numbered = planner.plan(1);
    ASSERT_NE(numbered, nullptr);
    EXPECT_EQ(numbered->new_name, U"c-d (1)");
    EXPECT_EQ(numbered->number, 1u);
    EXPECT_TRUE(numbered->reasons.has(CleaningRule::replaced));

    const PlannedRename* plain = planner.plan(2);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->new_name, U"a-b");
    EXPECT_EQ(plain->number, 0u);
    EXPECT_FALSE(plain->error);

    const PlannedRename* failed = planner.plan(3);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(english_text(*failed->error), U"normalization failed");
    EXPECT_TRUE(failed->cleaning_failed);
    EXPECT_TRUE(failed->new_name.empty());
    EXPECT_EQ(failed->number, 0u);
    EXPECT_TRUE(failed->reasons.rules.empty());
}

// The preview takes each planned entry's name as soon as its plan is out. Names
// listed before the first planned entry, and that entry's own, still take part.
TEST(Plan, KeepsTakenNamesAfterTheCallerTakesPlannedNames) {
    std::vector<std::string> listing{"XY", "Ab", "x-y", "xy.", "ab.", "a:b"};
    const CleanName failing = [](std::u32string_view name) {
        if (name == U"Ab") throw std::runtime_error("normalization failed");
        return sanitize_filename(name);
    };
    RenamePlanner planner(listing, failing, {});

    std::map<std::string, std::string> plan;
    for (std::size_t index = 0; index < listing.size(); ++index) {
        const PlannedRename* planned = planner.plan(index);
        if (!planned) continue;
        const std::string name = std::move(listing[index]);
        plan[name] = !planned->error ? encode_entry_name(planned->new_name)
                                     : "error: " + encode_entry_name(english_text(*planned->error));
    }

    EXPECT_EQ(plan, (std::map<std::string, std::string>{{"Ab", "error: normalization failed"},
                                                        {"xy.", "xy (1)"},
                                                        {"ab.", "ab (1)"},
                                                        {"a:b", "a-b"}}));
}

// Cleaning can make a name longer in bytes than the file system takes: the
// plan says so for exactly the entries whose rename then fails for that.
TEST(Plan, KnowsTheLongestNameTheFileSystemTakes) {
    std::string expanding;  // NFKC turns each U+FDFA into 18 code points
    for (int i = 0; i < 85; ++i) expanding += "\uFDFA";
    std::string commas;  // a space goes in after each comma
    for (int i = 0; i < 100; ++i) commas += "a,";
    std::string accents;  // 253 bytes once clean, and already taken
    for (int i = 0; i < 126; ++i) accents += "\u00E9";
    TempFolder folder;
    create_entries(folder.path(),
                   {{expanding}, {commas}, {accents + ":"}, {accents + "-"}, {"a:b"}});
    const std::vector<std::string> listing = listing_order(folder.path());
    OpenedFolder opened = system_file_system().open_folder(folder.path());
    ASSERT_NE(opened.folder, nullptr);
    const std::size_t name_max = opened.folder->name_max_bytes();
    ASSERT_EQ(name_max, 255u);

    std::map<std::string, std::string> plan;
    for (const PlannedRename& entry : plan_renames(listing, sanitize_filename, {name_max, false})) {
        plan[listing.at(entry.index)] =
            !entry.error ? encode_entry_name(entry.new_name)
                         : "error: " + encode_entry_name(english_text(*entry.error));
    }
    PassRig rig;
    rig.view.directory = folder.path();
    apply_rename(rig.request(), rig.view);

    std::set<std::string> failed;
    for (const LogLine& line : rig.view.log) {
        if (line.text.find("[Errno 36] File name too long") == std::string::npos) continue;
        failed.insert(line.text.substr(7, line.text.find(" ([Errno") - 7));
    }
    EXPECT_EQ(failed, (std::set<std::string>{expanding, commas, accents + ":"}));
    EXPECT_EQ(plan.at("a:b"), "a-b");
    for (const std::string& name : failed) {
        EXPECT_TRUE(plan.at(name).starts_with("error: new name '")) << plan.at(name);
        EXPECT_NE(plan.at(name).find("bytes long; this file system takes at most 255"),
                  std::string::npos);
    }
    EXPECT_EQ(plan.at(accents + ":"), "error: new name '" + accents +
                                          "- (1)' would be 257 bytes "
                                          "long; this file system takes at most 255");
}

}  // namespace
}  // namespace velmora::testing
