#include "names/entry_name.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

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
    apply_rename(rig.context, &record);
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

        undo_rename(rig.context, record);

        EXPECT_EQ(snapshot(folder.path()), before);
        EXPECT_EQ(inodes(folder.path()), inodes_before);
        EXPECT_TRUE(record.empty());
        EXPECT_EQ(rig.view.directory, folder.path());
        EXPECT_EQ(rig.view.log.size(), 8u);
        EXPECT_EQ(rig.view.log.back(), summary(7, 0));
        EXPECT_EQ(rig.view.status, summary(7, 0).text);
        EXPECT_EQ(rig.view.rows.size(), 7u);  // every renamed entry needs a fix again
        EXPECT_TRUE(rig.dialogs.boxes.empty());
    }
}

TEST(Undo, RestoresLastRenameFirst) {
    TempFolder folder;
    create_entries(folder.path(), {{"x?"}, {"x*"}});
    const std::vector<std::string> listing = listing_order(folder.path());
    PassRig rig;
    RenameRecord record = renamed_folder(rig, folder.path());

    undo_rename(rig.context, record);

    EXPECT_EQ(rig.view.log, (std::vector<LogLine>{restored("x- (1)", listing[1]),
                                                  restored("x-", listing[0]), summary(2, 0)}));
    EXPECT_EQ(rig.journal.front(), "set_directory_text");
    EXPECT_EQ(rig.journal.at(1), "clear_log");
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

    undo_rename(rig.context, record);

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

    undo_rename(rig.context, record);

    EXPECT_EQ(snapshot(root.path()), before);
    EXPECT_EQ(rig.dialogs.boxes,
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
    rig.progress.stop_at_request = rig.progress.requests + 1;

    undo_rename(rig.context, record);

    EXPECT_EQ(record.size(), 2u);
    EXPECT_EQ(rig.view.log.size(), 3u);
    EXPECT_EQ(rig.view.log.at(1), (LogLine{"Stopped after 1 of 3 entries.", LogTag::summary}));
    EXPECT_EQ(rig.view.log.back(), summary(1, 0));

    undo_rename(rig.context, record);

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
    EXPECT_EQ(record.folder.inode, folder_status.st_ino);
    EXPECT_EQ(record.folder_text, decode_entry_name(folder.path()));
    std::vector<std::string> old_names;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const RenameRecord::Rename rename = record.at(i);
        old_names.emplace_back(rename.old_name);
        struct stat status {};
        ASSERT_EQ(::lstat((folder / std::string(rename.new_name)).c_str(), &status), 0);
        EXPECT_EQ(rename.entry.inode, status.st_ino);
    }
    EXPECT_EQ(old_names, in_listing_order(listing, {"a:b", "bad\xfe?"}));
}

}  // namespace
}  // namespace velmora::testing
