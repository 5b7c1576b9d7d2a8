#include "names/entry_name.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora::testing {
namespace {

using Kind = Entry::Kind;
using Snapshot = std::map<std::string, std::string>;

// Each entry's inode, by name: an undo must give back the same entries, not copies.
std::map<std::string, ino_t> inodes(const std::string& folder) {
    std::map<std::string, ino_t> result;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat status {};
        EXPECT_EQ(::lstat(entry.path().c_str(), &status), 0);
        result[entry.path().filename().string()] = status.st_ino;
    }
    return result;
}

LogLine restored(const std::string& from, const std::string& to) {
    return {"Restored: " + from + "  →  " + to, LogTag::success};
}

LogLine summary(int restored_count, int errors) {
    return {"--- " + std::to_string(restored_count) +
                " Files Restored. Errors: " + std::to_string(errors) + " ---",
            LogTag::summary};
}

// Runs a rename pass on the folder and keeps its record.
RenameRecord renamed_folder(PassRig& rig, const std::string& folder) {
    rig.view.directory = folder;
    RenameRecord record;
    apply_rename(rig.request(), rig.view, &record);
    rig.journal.clear();
    rig.file_system.rename_calls = 0;
    return record;
}

TEST(Undo, GivesTheFolderBackByteForByte) {
    for (const bool atomic : {true, false}) {
        SCOPED_TRACE(atomic ? "atomic no-replace rename" : "test, then rename");
        TempFolder folder;
        create_entries(folder.path(), {{"a:b"},
                                       {"a-b"},
                                       {"x?"},
                                       {"x*"},
                                       {".ｃｏｎｆｉｇ"},
                                       {"Sub:dir", Kind::directory, {"in:side"}},
                                       {"to:notes", Kind::symlink, {}, "notes"},
                                       {"bad\xff:name"},
                                       {"notes"}});
        const Snapshot before = snapshot(folder.path());
        const auto inodes_before = inodes(folder.path());
        PassRig rig;
        rig.file_system.refuse_atomic_rename = !atomic;
        RenameRecord record = renamed_folder(rig, folder.path());
        ASSERT_EQ(record.size(), 7u);
        ASSERT_NE(snapshot(folder.path()), before);
        rig.view.directory = "/elsewhere";

        undo_rename(rig.request(), rig.view, record);

        EXPECT_EQ(snapshot(folder.path()), before);
        EXPECT_EQ(inodes(folder.path()), inodes_before);
        EXPECT_TRUE(record.empty());
        EXPECT_EQ(rig.view.log.size(), 8u);
        EXPECT_EQ(rig.view.log.back(), summary(7, 0));
        EXPECT_EQ(rig.view.status, summary(7, 0).text);
        EXPECT_EQ(rig.view.rows.size(), 7u);  // every renamed entry needs a fix again
        EXPECT_TRUE(rig.view.boxes.empty());
    }
}

TEST(Undo, RestoresLastRenameFirst) {
    TempFolder folder;
    create_entries(folder.path(), {{"x?"}, {"x*"}});
    const std::vector<std::string> listing = listing_order(folder.path());
    PassRig rig;
    RenameRecord record = renamed_folder(rig, folder.path());

    undo_rename(rig.request(), rig.view, record);

    EXPECT_EQ(rig.view.log, (std::vector<LogLine>{restored("x- (1)", listing[1]),
                                                  restored("x-", listing[0]), summary(2, 0)}));
    EXPECT_EQ(rig.journal.front(), "clear_log");
}

// After the pass, someone changes the folder; the undo leaves those entries
// alone with a reason and restores the others.
struct ChangedMeanwhile {
    const char* label;
    std::function<void(const TempFolder&)> change;
    std::string error_line;  // with <folder> for the folder's path
    Snapshot after;
};

void PrintTo(const ChangedMeanwhile& c, std::ostream* out) {
    *out << c.label;
}

class UndoAfterChanges : public ::testing::TestWithParam<ChangedMeanwhile> {};

TEST_P(UndoAfterChanges, LeavesChangedEntriesAloneWithAReason) {
    const ChangedMeanwhile& c = GetParam();
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}, {"c:d"}});
    PassRig rig;
    RenameRecord record = renamed_folder(rig, folder.path());
    c.change(folder);

    undo_rename(rig.request(), rig.view, record);

    std::string error_line = c.error_line;
    if (const auto at = error_line.find("<folder>"); at != std::string::npos) {
        error_line.replace(at, 8, folder.path());
    }
    EXPECT_EQ(snapshot(folder.path()), c.after);
    EXPECT_EQ(
        rig.view.log,
        (std::vector<LogLine>{{error_line, LogTag::error}, restored("c-d", "c:d"), summary(1, 1)}));
    EXPECT_TRUE(record.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UndoAfterChanges,
    ::testing::Values(
        ChangedMeanwhile{
            "renamed_again_by_someone_else",
            [](const TempFolder& f) { std::filesystem::rename(f / "a-b", f / "a-b renamed"); },
            "ERROR: a-b ([Errno 2] No such file or directory: '<folder>/a-b')",
            {{"a-b renamed", "file holding a:b"}, {"c:d", "file holding c:d"}}},
        ChangedMeanwhile{"another_entry_under_the_new_name",
                         [](const TempFolder& f) {
                             std::filesystem::rename(f / "a-b", f / "kept");
                             write_file(f / "a-b", "new file");
                         },
                         "ERROR: a-b (another entry has this name now; 'a:b' is not restored)",
                         {{"a-b", "file holding new file"},
                          {"kept", "file holding a:b"},
                          {"c:d", "file holding c:d"}}},
        ChangedMeanwhile{"old_name_taken_meanwhile",
                         [](const TempFolder& f) { write_file(f / "a:b", "new file"); },
                         "ERROR: a-b (the old name 'a:b' is taken now)",
                         {{"a-b", "file holding a:b"},
                          {"a:b", "file holding new file"},
                          {"c:d", "file holding c:d"}}}),
    [](const ::testing::TestParamInfo<ChangedMeanwhile>& row) { return row.param.label; });

TEST(Undo, RenamesNothingInAFolderReplacedSinceThePass) {
    TempFolder root;
    create_entries(root.path(), {{"inbox", Kind::directory, {"a:b"}}});
    PassRig rig;
    RenameRecord record = renamed_folder(rig, root / "inbox");
    std::filesystem::rename(root / "inbox", root / "moved");
    create_entries(root.path(), {{"inbox", Kind::directory, {"a-b"}}});
    const Snapshot before = snapshot(root.path());

    undo_rename(rig.request(), rig.view, record);

    EXPECT_EQ(snapshot(root.path()), before);
    EXPECT_EQ(rig.view.boxes,
              (std::vector<MessageBox>{{"error", "Error",
                                        "Cannot undo the renames in:\n" + (root / "inbox") +
                                            "\n\nThe folder was moved or replaced since the "
                                            "renames; nothing was renamed back."}}));
    EXPECT_EQ(rig.file_system.rename_calls, 0);
    EXPECT_EQ(record.size(), 1u);  // can still be undone once the folder is back
    EXPECT_TRUE(rig.view.log.empty());
}

TEST(Undo, StoppedKeepsWhatIsLeftForAnotherUndo) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:1"}, {"a:2"}, {"a:3"}});
    const Snapshot before = snapshot(folder.path());
    PassRig rig;
    RenameRecord record = renamed_folder(rig, folder.path());
    rig.progress.stop_at_report = rig.progress.reports.size() + 1;

    undo_rename(rig.request(), rig.view, record);

    EXPECT_EQ(record.size(), 2u);
    EXPECT_EQ(rig.view.log.size(), 3u);
    EXPECT_EQ(rig.view.log.at(1), (LogLine{"Stopped after 1 of 3 entries.", LogTag::summary}));
    EXPECT_EQ(rig.view.log.back(), summary(1, 0));

    undo_rename(rig.request(), rig.view, record);

    EXPECT_TRUE(record.empty());
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST(RenameRecordOfAPass, KeepsFolderNamesAndEntriesInOrder) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}, {"clean"}, {"bad\xfe?"}});
    const std::vector<std::string> listing = listing_order(folder.path());
    PassRig rig;
    RenameRecord record = renamed_folder(rig, folder.path());

    struct stat folder_status {};
    ASSERT_EQ(::stat(folder.path().c_str(), &folder_status), 0);
    EXPECT_EQ(record.top_folder()->identity.inode, folder_status.st_ino);
    EXPECT_EQ(record.folder_text(), decode_entry_name(folder.path()));
    std::vector<std::string> old_names;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const RenameRecord::Rename rename = record.at(i);
        old_names.emplace_back(rename.old_name);
        struct stat status {};
        ASSERT_EQ(::lstat((folder / std::string(rename.new_name)).c_str(), &status), 0);
        EXPECT_EQ(rename.inode, status.st_ino);
    }
    EXPECT_EQ(old_names, in_listing_order(listing, {"a:b", "bad\xfe?"}));
}

// How the pass identifies renamed entries, played on the real file system of
// the temporary directory: by the listing's inode numbers where they are
// trusted or a test of the first entry agrees with them, else by a test
// before each rename; where there are no birth times, by a test (and the
// inode generation) after each rename as well.
struct IdentityMode {
    const char* label;
    bool distrust_listed_inodes;
    bool no_birth_times;
    bool no_generations;
    std::size_t true_listed_inodes;
    // Besides the rename itself: before the first renames, a test of the old
    // name, and after each, these calls on the new one.
    std::size_t renames_tested_before;
    std::vector<std::string> calls_per_rename;
    // The error of an undo whose entry was re-created, or changed, since.
    std::string reused_error;
    bool changed_entries_refused;  // renamed again and back, or its mode changed
};

void PrintTo(const IdentityMode& mode, std::ostream* out) {
    *out << mode.label;
}

// Where the temporary directory's listing is trusted and births are kept:
// what the pass needs for identities from the listing. Empty when so.
std::string why_listing_cannot_identify(const std::string& folder) {
    OpenedFolder opened = system_file_system().open_folder(folder);
    EntryStatus status;
    if (!opened.folder->list().inodes_trusted) {
        return "the temporary directory's file system is not known to list true inode numbers";
    }
    if (opened.folder->stat_entry(".", status) != 0 || !status.birth) {
        return "the temporary directory's file system keeps no birth times";
    }
    std::uint32_t generation = 0;
    if (opened.folder->generation(".", generation) != 0) {
        return "the temporary directory's file system keeps no inode generations";
    }
    return {};
}

class UndoIdentity : public ::testing::TestWithParam<IdentityMode> {
protected:
    void SetUp() override {
        if (const std::string why = why_listing_cannot_identify(folder.path()); !why.empty()) {
            GTEST_SKIP() << why;
        }
        rig.file_system.distrust_listed_inodes = GetParam().distrust_listed_inodes;
        rig.file_system.no_generations = GetParam().no_generations;
        rig.file_system.true_listed_inodes = GetParam().true_listed_inodes;
        rig.file_system.no_birth_times = GetParam().no_birth_times;
    }

    TempFolder folder;
    PassRig rig;
};

TEST_P(UndoIdentity, OneCallPerRenamedEntryWhereTheListingIdentifiesIt) {
    std::vector<Entry> entries{{"clean.txt"}};
    for (int i = 0; i < 20; ++i) entries.emplace_back("a:" + std::to_string(i));
    create_entries(folder.path(), entries);
    rig.view.directory = folder.path();
    RenameRecord record;

    apply_rename(rig.request(), rig.view, &record);

    ASSERT_EQ(record.size(), 20u);
    std::vector<std::string> expected{"list", "stat ."};
    if (GetParam().distrust_listed_inodes || GetParam().no_birth_times) {
        expected.push_back("generation .");
    }
    for (std::size_t i = 0; i < record.size(); ++i) {
        const RenameRecord::Rename rename = record.at(i);
        const std::string new_name(rename.new_name);
        if (i < GetParam().renames_tested_before) {
            expected.push_back("stat " + std::string(rename.old_name));
        }
        expected.push_back("rename_no_replace " + std::string(rename.old_name) + " -> " + new_name);
        for (const std::string& call : GetParam().calls_per_rename) {
            expected.push_back(call + " " + new_name);
        }
    }
    expected.push_back("list");  // the refreshed list
    EXPECT_EQ(rig.file_system.calls, expected);
}

TEST_P(UndoIdentity, NeverRenamesAFileThatGotTheInodeNumberBack) {
    create_entries(folder.path(), {{"report:v1.txt"}, {"keep:me"}});
    const std::vector<std::string> listing = listing_order(folder.path());
    RenameRecord record = renamed_folder(rig, folder.path());
    ASSERT_EQ(record.size(), 2u);
    // The user deletes the renamed file and writes a new one under its name,
    // which gets the same inode number.
    const bool reused = recreate_with_same_inode(folder.path(), "report-v1.txt", "NEW DATA");
    if (!reused) GTEST_SKIP() << "the file system gave no new file the inode number again";

    undo_rename(rig.request(), rig.view, record);

    EXPECT_EQ(snapshot(folder.path()), (Snapshot{{"report-v1.txt", "file holding NEW DATA"},
                                                 {"keep:me", "file holding keep:me"}}));
    // Last rename first.
    std::vector<LogLine> expected{{GetParam().reused_error, LogTag::error},
                                  restored("keep-me", "keep:me")};
    if (listing.front() == "report:v1.txt") std::swap(expected[0], expected[1]);
    expected.push_back(summary(1, 1));
    EXPECT_EQ(rig.view.log, expected);
}

// Another program may move the renamed entry away and put another under
// its new name before the pass reads it there.
TEST_P(UndoIdentity, NeverRenamesAnEntryPutUnderTheNewNameRightAfterTheRename) {
    create_entries(folder.path(), {{"a:b"}});
    rig.file_system.after_rename = [&](const std::string&, const std::string& to) {
        std::filesystem::rename(to, folder / "moved");
        write_file(to, "IMPOSTOR");
    };
    RenameRecord record = renamed_folder(rig, folder.path());
    rig.file_system.after_rename = nullptr;
    ASSERT_EQ(record.size(), 1u);

    undo_rename(rig.request(), rig.view, record);

    EXPECT_EQ(snapshot(folder.path()),
              (Snapshot{{"a-b", "file holding IMPOSTOR"}, {"moved", "file holding a:b"}}));
    // Identified by the listing and birth times, the renamed entry's number is
    // known; otherwise the pass found another entry after the rename.
    const bool by_birth = !GetParam().distrust_listed_inodes && !GetParam().no_birth_times;
    const std::string why = by_birth ? "another entry has this name now"
                                     : "it could not be confirmed as the entry renamed";
    EXPECT_EQ(rig.view.log, (std::vector<LogLine>{
                                {"ERROR: a-b (" + why + "; 'a:b' is not restored)", LogTag::error},
                                summary(0, 1)}));
}

// A listing that is not trusted may give a test's numbers for some entries
// only, as FAT's does for those the kernel holds: once one proves made up,
// the entries after it are tested before their renames. The entry it
// proved wrong for cannot be told from one put under its new name, and is
// left alone.
// A folder whose listing is not trusted, on a file system played without
// inode generations: the pass knows each renamed entry again by a test and
// its change time.
template <typename Base>
class KnownByChangeTime : public Base {
protected:
    KnownByChangeTime() {
        rig.file_system.distrust_listed_inodes = true;
        rig.file_system.no_generations = true;
    }

    TempFolder folder;
    PassRig rig;
};

// Three entries to rename there.
class UndoIdentityOfAListingTrueForSomeEntries : public KnownByChangeTime<::testing::Test> {
protected:
    void SetUp() override {
        create_entries(folder.path(), {{"a:b"}, {"c:d"}, {"e:f"}});
        listing = listing_order(folder.path());
    }

    std::vector<std::string> listing;
};

TEST_F(UndoIdentityOfAListingTrueForSomeEntries, LeavesAloneOnlyTheEntryItsNumberWasWrongFor) {
    rig.file_system.true_listed_inodes = 1;
    RenameRecord record = renamed_folder(rig, folder.path());
    ASSERT_EQ(record.size(), 3u);
    EXPECT_NE(record.at(0).inode, 0u);
    EXPECT_EQ(record.at(1).inode, 0u);
    EXPECT_NE(record.at(2).inode, 0u);

    undo_rename(rig.request(), rig.view, record);

    const auto clean = [](std::string name) {
        std::replace(name.begin(), name.end(), ':', '-');
        return name;
    };
    EXPECT_EQ(rig.view.log, (std::vector<LogLine>{restored(clean(listing[2]), listing[2]),
                                                  {"ERROR: " + clean(listing[1]) +
                                                       " (it could not be confirmed as the "
                                                       "entry renamed; '" +
                                                       listing[1] + "' is not restored)",
                                                   LogTag::error},
                                                  restored(clean(listing[0]), listing[0]),
                                                  summary(2, 1)}));
}

// An entry gone since the listing tells nothing of the listing's numbers:
// the next entry to rename is tested, and decides.
TEST_F(UndoIdentityOfAListingTrueForSomeEntries, AFirstEntryGoneLeavesTheNextOneToDecide) {
    for (const auto call : {FaultyFileSystem::Call::entry_exists, FaultyFileSystem::Call::rename}) {
        rig.file_system.faults.push_back({call, folder / listing[0], ENOENT});
    }
    RenameRecord record = renamed_folder(rig, folder.path());
    ASSERT_EQ(record.size(), 2u);
    EXPECT_NE(record.at(0).inode, 0u);
    EXPECT_NE(record.at(1).inode, 0u);
    const auto tested = [&](const std::string& name) {
        return std::count(rig.file_system.calls.begin(), rig.file_system.calls.end(),
                          "stat " + name);
    };
    EXPECT_EQ(tested(listing[0]), 1);
    EXPECT_EQ(tested(listing[1]), 1);
    EXPECT_EQ(tested(listing[2]), 0);
}

TEST_P(UndoIdentity, RestoresAnEntryRenamedAgainAndBackOrChangedWhereThatTellsNothing) {
    create_entries(folder.path(), {{"a:b"}, {"c:d"}});
    const std::vector<std::string> listing = listing_order(folder.path());
    RenameRecord record = renamed_folder(rig, folder.path());
    std::filesystem::rename(folder / "a-b", folder / "elsewhere");
    std::filesystem::rename(folder / "elsewhere", folder / "a-b");
    ASSERT_EQ(::chmod((folder / "c-d").c_str(), 0600), 0);

    undo_rename(rig.request(), rig.view, record);

    // Renaming an entry changes it too: where the change time is all there
    // is, neither entry can be told from a new one.
    const auto outcome = [&](const std::string& old_name, const std::string& new_name) {
        if (!GetParam().changed_entries_refused) return restored(new_name, old_name);
        return LogLine{"ERROR: " + new_name +
                           " (it changed since the renames and may be another entry; '" + old_name +
                           "' is not restored)",
                       LogTag::error};
    };
    // Last rename first.
    std::vector<LogLine> expected{outcome("a:b", "a-b"), outcome("c:d", "c-d")};
    if (listing.front() == "a:b") std::swap(expected[0], expected[1]);
    expected.push_back(GetParam().changed_entries_refused ? summary(0, 2) : summary(2, 0));
    EXPECT_EQ(rig.view.log, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, UndoIdentity,
    ::testing::Values(
        IdentityMode{"from_the_listing_and_birth_times",
                     false,
                     false,
                     false,
                     SIZE_MAX,
                     0,
                     {},
                     "ERROR: report-v1.txt (an entry created since the renames has this name now; "
                     "'report:v1.txt' is not restored)",
                     false},
        IdentityMode{"from_the_listing_and_the_inode_generation",
                     false,
                     true,
                     false,
                     SIZE_MAX,
                     0,
                     {"stat", "generation"},
                     "ERROR: report-v1.txt (another entry has this name now; 'report:v1.txt' is "
                     "not restored)",
                     false},
        IdentityMode{"by_tests_and_the_inode_generation",
                     true,
                     false,
                     false,
                     SIZE_MAX,
                     1,
                     {"stat", "generation"},
                     "ERROR: report-v1.txt (another entry has this name now; 'report:v1.txt' is "
                     "not restored)",
                     false},
        IdentityMode{"by_tests_and_the_change_time",
                     true,
                     false,
                     true,
                     SIZE_MAX,
                     1,
                     {"stat"},
                     "ERROR: report-v1.txt (it changed since the renames and may be another "
                     "entry; 'report:v1.txt' is not restored)",
                     true},
        IdentityMode{"by_tests_where_the_listing_gives_other_numbers",
                     true,
                     false,
                     true,
                     0,
                     SIZE_MAX,
                     {"stat"},
                     "ERROR: report-v1.txt (it changed since the renames and may be another "
                     "entry; 'report:v1.txt' is not restored)",
                     true}),
    [](const ::testing::TestParamInfo<IdentityMode>& mode) { return mode.param.label; });

// A rename pass over a tree: each sub-folder before the folder that holds
// it, each folder's renames under its path from the top as it is while they
// are made.
RenameRecord renamed_tree(PassRig& rig, const TempFolder& top) {
    rig.view.directory = top.path();
    RenameRecord record;
    apply_rename(rig.request(true), rig.view, &record);
    rig.journal.clear();
    rig.view.log.clear();
    return record;
}

TEST(UndoOfATree, RestoresEveryFolderLastRenameFirstThroughTheTopFolder) {
    TempFolder top;
    create_entries(top.path(), {{"a:b"}, {"Sub:1", Kind::directory, {"c:d"}}});
    create_entries(top / "Sub:1", {{"Deep:2", Kind::directory, {"e:f"}}});
    const Snapshot before = snapshot(top.path());
    PassRig rig;
    RenameRecord record = renamed_tree(rig, top);
    ASSERT_EQ(record.size(), 5u);
    EXPECT_EQ(record.at(0).folder->relative_path, "Sub:1/Deep:2");
    EXPECT_EQ(record.top_folder(), record.last().folder);

    undo_rename(rig.request(), rig.view, record);

    EXPECT_EQ(snapshot(top.path()), before);
    const std::vector<std::string> listing = listing_order(top.path());
    const std::vector<std::string> top_names = in_listing_order(listing, {"a:b", "Sub:1"});
    const std::vector<std::string> sub_names =
        in_listing_order(listing_order(top / "Sub:1"), {"c:d", "Deep:2"});
    std::vector<LogLine> expected;
    const auto clean = [](std::string name) {
        std::replace(name.begin(), name.end(), ':', '-');
        return name;
    };
    for (auto name = top_names.rbegin(); name != top_names.rend(); ++name) {
        expected.push_back(restored(clean(*name), *name));
    }
    for (auto name = sub_names.rbegin(); name != sub_names.rend(); ++name) {
        expected.push_back(restored("Sub:1/" + clean(*name), *name));
    }
    expected.push_back(restored("Sub:1/Deep:2/e-f", "e:f"));
    expected.push_back(summary(5, 0));
    EXPECT_EQ(rig.view.log, expected);
}

TEST(UndoOfATree, LeavesASubFolderReachedThroughALinkOrReplacedAlone) {
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "the sub-folder's path leads through a link" : "replaced");
        TempFolder top;
        create_entries(top.path(), {{"Sub:1", Kind::directory, {"c:d"}}});
        PassRig rig;
        RenameRecord record = renamed_tree(rig, top);
        ASSERT_EQ(record.size(), 2u);
        // The renamed folder moves away; in its old place, a link to it or a
        // new folder holding a file of the renamed file's name.
        std::filesystem::rename(top / "Sub-1", top / "moved");
        if (link) {
            std::filesystem::create_directory_symlink("moved", top / "Sub:1");
        } else {
            create_entries(top.path(), {{"Sub:1", Kind::directory, {"c-d"}}});
        }
        const Snapshot before = snapshot(top.path());

        undo_rename(rig.request(), rig.view, record);

        EXPECT_EQ(snapshot(top.path()), before);
        const std::string why =
            link ? "[Errno 20] Not a directory: '" + (top / "Sub:1") + "'"
                 : "the folder was moved or replaced since the renames; its renames are not "
                   "undone";
        EXPECT_EQ(rig.view.log,
                  (std::vector<LogLine>{{"ERROR: Sub-1 ([Errno 2] No such file or directory: '" +
                                             (top / "Sub-1") + "')",
                                         LogTag::error},
                                        {"ERROR: Sub:1 (" + why + ")", LogTag::error},
                                        summary(0, 2)}));
        EXPECT_TRUE(record.empty());
    }
}

// Where change times are all that tells entries apart, a pass ends once no
// entry made later can share a renamed entry's change time, and an undo of a
// pass that did not wait so long refuses where an entry made since could.
struct EndOfPass {
    const char* label;
    bool whole_second_times;
    // The pass's end, moved before the end of its renames' change time step.
    bool ended_within_the_step;
};

void PrintTo(const EndOfPass& row, std::ostream* out) {
    *out << row.label;
}

class ChangeTimeSteps : public KnownByChangeTime<::testing::TestWithParam<EndOfPass>> {};

TEST_P(ChangeTimeSteps, UndoRefusesWhereAnEntryMadeAfterThePassCouldShareAChangeTime) {
    create_entries(folder.path(), {{"a:b"}});
    rig.file_system.whole_second_times = GetParam().whole_second_times;
    RenameRecord record = renamed_folder(rig, folder.path());
    ASSERT_EQ(record.size(), 1u);
    ASSERT_EQ(record.at(0).stamp.kind, EntryStamp::Kind::change_time);
    ASSERT_GT(record.change_steps_end(), record.at(0).stamp.value);
    EXPECT_GE(record.ended(), record.change_steps_end());
    if (GetParam().ended_within_the_step) record.end(record.change_steps_end() - 1);

    undo_rename(rig.request(), rig.view, record);

    if (GetParam().ended_within_the_step) {
        EXPECT_EQ(snapshot(folder.path()), (Snapshot{{"a-b", "file holding a:b"}}));
        EXPECT_EQ(rig.view.log, (std::vector<LogLine>{
                                    {"ERROR: a-b (cannot tell it from an entry created since the "
                                     "renames; 'a:b' is not restored)",
                                     LogTag::error},
                                    summary(0, 1)}));
    } else {
        EXPECT_EQ(snapshot(folder.path()), (Snapshot{{"a:b", "file holding a:b"}}));
        EXPECT_EQ(rig.view.log, (std::vector<LogLine>{restored("a-b", "a:b"), summary(1, 0)}));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ChangeTimeSteps,
                         ::testing::Values(EndOfPass{"fine_times", false, false},
                                           EndOfPass{"fine_times_ended_too_soon", false, true},
                                           EndOfPass{"whole_seconds_waited_for", true, false},
                                           EndOfPass{"whole_seconds_ended_too_soon", true, true}),
                         [](const ::testing::TestParamInfo<EndOfPass>& row) {
                             return std::string(row.param.label);
                         });

// The change times of a network share come from the server's clock, which
// may be ahead of this computer's or behind it: a pass measures the steps of
// its renames' change times on that clock, and an undo restores them.
struct ServerClock {
    const char* label;
    FileTime offset;
    bool whole_second_times;
};

void PrintTo(const ServerClock& row, std::ostream* out) {
    *out << row.label;
}

class ServerChangeTimes : public KnownByChangeTime<::testing::TestWithParam<ServerClock>> {};

TEST_P(ServerChangeTimes, APassEndsOnTheServersClockAndUndoRestores) {
    create_entries(folder.path(), {{"a:b"}, {"c:d"}});
    rig.file_system.whole_second_times = GetParam().whole_second_times;
    rig.file_system.after_stat = [](const std::string&, EntryStatus& status) {
        status.change += GetParam().offset;
    };
    RenameRecord record = renamed_folder(rig, folder.path());
    ASSERT_EQ(record.size(), 2u);
    EXPECT_GE(record.ended(), record.change_steps_end());
    // The server's clock itself is past the step of the last rename.
    EXPECT_GE(file_system_now() + GetParam().offset, record.change_steps_end());

    undo_rename(rig.request(), rig.view, record);

    EXPECT_EQ(snapshot(folder.path()),
              (Snapshot{{"a:b", "file holding a:b"}, {"c:d", "file holding c:d"}}));
    EXPECT_EQ(rig.view.log.back(), summary(2, 0));
}

constexpr FileTime hour = 3600LL * 1'000'000'000;

INSTANTIATE_TEST_SUITE_P(
    Rows, ServerChangeTimes,
    ::testing::Values(ServerClock{"an_hour_ahead", hour, false},
                      ServerClock{"an_hour_behind", -hour, false},
                      ServerClock{"an_hour_ahead_in_whole_seconds", hour, true},
                      ServerClock{"an_hour_behind_in_whole_seconds", -hour, true}),
    [](const ::testing::TestParamInfo<ServerClock>& row) { return std::string(row.param.label); });

// Where a pass ended before the step of one entry's change time had passed,
// as told by its journal, that entry alone is refused.
class ChangeTimeOfEachEntry : public KnownByChangeTime<::testing::Test> {};

TEST_F(ChangeTimeOfEachEntry, UndoChecksEachEntryAgainstTheStepOfItsOwnChangeTime) {
    create_entries(folder.path(), {{"a:b"}, {"c:d"}});
    rig.file_system.after_stat = [&](const std::string& path, EntryStatus& status) {
        if (path == folder / "c-d") status.change += hour;
    };
    RenameRecord record = renamed_folder(rig, folder.path());
    ASSERT_EQ(record.size(), 2u);
    const bool c_renamed_first = record.at(0).old_name == "c:d";
    const RenameRecord::Rename a = record.at(c_renamed_first ? 1 : 0);
    record.end(a.stamp.value + record.change_step());

    undo_rename(rig.request(), rig.view, record);

    EXPECT_EQ(snapshot(folder.path()),
              (Snapshot{{"a:b", "file holding a:b"}, {"c-d", "file holding c:d"}}));
    const LogLine refused{
        "ERROR: c-d (cannot tell it from an entry created since the renames; 'c:d' is not "
        "restored)",
        LogTag::error};
    std::vector<LogLine> expected{refused, restored("a-b", "a:b")};
    // Last rename first.
    if (c_renamed_first) std::swap(expected[0], expected[1]);
    expected.push_back(summary(1, 1));
    EXPECT_EQ(rig.view.log, expected);
}

struct StampedTimes {
    const char* label;
    std::vector<FileTime> change_times;
    FileTime steps_end;
};

void PrintTo(const StampedTimes& row, std::ostream* out) {
    *out << row.label;
}

class ChangeStepsEnd : public ::testing::TestWithParam<StampedTimes> {};

TEST_P(ChangeStepsEnd, IsTheLatestChangeTimePlusTheStepTheyAllShow) {
    RenameRecord record;
    record.start(U"/top", {1, 1}, 5);
    record.keep_nothing();  // as on the command line: the times count all the same
    record.add("g:h", "g-h", 9, {EntryStamp::Kind::generation, 1'000'000'000});
    for (const FileTime change : GetParam().change_times) {
        record.add("a:b", "a-b", 7, {EntryStamp::Kind::change_time, change});
    }
    EXPECT_EQ(record.change_steps_end(), GetParam().steps_end);
}

constexpr FileTime second = 1'000'000'000;
constexpr FileTime base = 1'700'000'000 * second;

INSTANTIATE_TEST_SUITE_P(
    Rows, ChangeStepsEnd,
    ::testing::Values(
        StampedTimes{"none", {}, 0},
        StampedTimes{
            "nanoseconds_a_clock_tick", {base + 123'456'789, base + 5}, base + 143'456'789},
        StampedTimes{"hundreds_of_nanoseconds_one_on_a_whole_second",
                     {base + 3 * second, base + 700},
                     base + 3 * second + 20'000'000},
        StampedTimes{
            "tenths_of_a_second", {base + 300'000'000, base + 100'000'000}, base + 400'000'000},
        StampedTimes{"whole_seconds_maybe_two", {base + second, base}, base + 3 * second},
        StampedTimes{"the_largest_time_there_is",
                     {std::numeric_limits<FileTime>::max()},
                     std::numeric_limits<FileTime>::max()}),
    [](const ::testing::TestParamInfo<StampedTimes>& row) { return std::string(row.param.label); });

TEST(RenameRecordGroups, KeepEachRenameWithItsFolderAndStamp) {
    RenameRecord record;
    record.start(U"/top", {1, 1}, 5);
    record.enter_folder({"empty", {1, 2}, std::nullopt, EntryCheck::stamped});
    record.enter_folder({"sub", {1, 3}, 7, EntryCheck::born_before_pass});
    record.add("a:b", "a-b", 11);
    record.add("c:d", "c-d", 12);
    record.enter_folder({"", {1, 4}, std::nullopt, EntryCheck::stamped});
    record.add("e:f", "e-f", 13, {EntryStamp::Kind::generation, 99});
    record.add("g:h", "g-h", 0);
    record.shrink_to_fit();

    ASSERT_EQ(record.size(), 4u);
    EXPECT_EQ(record.at(1).old_name, "c:d");
    EXPECT_EQ(record.at(1).new_name, "c-d");
    EXPECT_EQ(record.at(1).inode, 12u);
    EXPECT_EQ(record.at(1).folder->relative_path, "sub");  // the empty folder took no place
    EXPECT_EQ(record.at(1).stamp, EntryStamp{});
    EXPECT_EQ(record.at(2).stamp, (EntryStamp{EntryStamp::Kind::generation, 99}));
    EXPECT_EQ(record.at(3).folder, record.top_folder());
    EXPECT_EQ(record.top_folder()->identity, (EntryIdentity{1, 4}));

    record.remove_last();
    record.remove_last();
    EXPECT_EQ(record.top_folder(), nullptr);
    EXPECT_EQ(record.last().new_name, "c-d");
    EXPECT_EQ(record.last().folder->birth, 7);
    record.add("i:j", "i-j", 14);  // still the folder entered last
    EXPECT_EQ(record.last().folder->relative_path, "sub");
    EXPECT_EQ(record.started(), 5);
}

}  // namespace
}  // namespace velmora::testing
