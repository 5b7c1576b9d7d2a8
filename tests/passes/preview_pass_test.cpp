#include "passes/pass_steps.h"
#include "passes/passes.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

using Kind = Entry::Kind;

struct PreviewCase {
    const char* label;
    std::vector<Entry> entries;
    std::vector<std::string> needing_fix;  // in any order; rows follow the listing
    // How many of those have nothing to rename and are only still refused.
    std::size_t still_refused = 0;
};

void PrintTo(const PreviewCase& c, std::ostream* out) {
    *out << c.label;
}

class PreviewFolder : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewFolder, ListsEveryNameThatNeedsAFix) {
    const PreviewCase& c = GetParam();
    TempFolder folder;
    create_entries(folder.path(), c.entries);
    const auto before = snapshot(folder.path());
    PassRig rig;
    rig.view.directory = folder.path();

    preview(rig.request(), rig.view);

    const std::vector<std::string> expected_rows =
        c.needing_fix.empty() ? std::vector<std::string>{"All files OK"}
                              : in_listing_order(listing_order(folder.path()), c.needing_fix);
    EXPECT_EQ(rig.view.rows, expected_rows);
    EXPECT_EQ(rig.journal, (Journal{"clear_list", "append_rows", "show_needing_fix"}));
    EXPECT_EQ(rig.view.needing_fix,
              static_cast<std::ptrdiff_t>(c.needing_fix.size() - c.still_refused));
    EXPECT_TRUE(rig.view.log.empty());
    EXPECT_EQ(rig.view.status, "Idle");
    EXPECT_EQ(snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewFolder,
    ::testing::Values(
        PreviewCase{"one_clean_one_not", {{"notes.txt"}, {"My:File?.txt"}}, {"My:File?.txt"}},
        PreviewCase{"empty_folder", {}, {}},
        PreviewCase{"only_clean_names", {{"notes.txt"}, {"photo 1.jpg"}, {"a—b"}}, {}},
        // Only normalized, and shown: Windows refuses ':' in it.
        PreviewCase{"hidden_name_only_normalized", {{".hidden:file"}}, {".hidden:file"}, 1},
        PreviewCase{"hidden_name_normalized_to_slash", {{".a／b"}, {".config"}}, {".a／b"}},
        PreviewCase{"hidden_name_changed_by_normalization", {{".ｃｏｎｆｉｇ"}}, {".ｃｏｎｆｉｇ"}},
        PreviewCase{"tab_shown_as_current_name", {{"a\tb.txt"}}, {"a\tb.txt"}},
        PreviewCase{"above_ffff_with_compatibility_form", {{"a𝐀b.txt"}}, {"a𝐀b.txt"}},
        PreviewCase{"above_ffff_without_compatibility_form", {{"smile😀.txt"}}, {}},
        // Kept, and shown: Windows refuses bytes that are not UTF-8.
        PreviewCase{"undecodable_bytes_kept",
                    {{"bad\xff:name"}, {"ok\xfe"}},
                    {"bad\xff:name", "ok\xfe"},
                    1},
        PreviewCase{"every_kind_of_entry",
                    {{"file?"},
                     {"folder:", Kind::directory, {"inner?"}},
                     {"link*", Kind::symlink, {}, "nowhere"},
                     {".dot"}},
                    {"file?", "folder:", "link*"}},
        PreviewCase{"several_fixes",
                    {{"a:b"}, {"c?d"}, {"e*f"}, {"g|h"}, {"clean"}},
                    {"a:b", "c?d", "e*f", "g|h"}}),
    [](const ::testing::TestParamInfo<PreviewCase>& row) { return row.param.label; });

TEST(Preview, EmptyFolderTextIsIgnored) {
    PassRig rig;
    rig.view.rows = {"earlier row"};
    rig.file_system.faults.push_back({FaultyFileSystem::Call::list_directory, "", EIO});

    preview(rig.request(), rig.view);

    EXPECT_EQ(rig.view.rows, std::vector<std::string>{"earlier row"});
    EXPECT_TRUE(rig.journal.empty());
    EXPECT_TRUE(rig.view.boxes.empty());
}

struct UnreadableFolderCase {
    const char* label;
    std::string under_folder;  // path below the temporary folder
    std::string error_text;    // with <path> for the quoted folder path
};

void PrintTo(const UnreadableFolderCase& c, std::ostream* out) {
    *out << c.label;
}

class PreviewUnreadableFolder : public ::testing::TestWithParam<UnreadableFolderCase> {};

TEST_P(PreviewUnreadableFolder, ShowsErrorBoxAndLeavesListEmpty) {
    const UnreadableFolderCase& c = GetParam();
    TempFolder folder;
    create_entries(folder.path(), {{"notes.txt"}});
    const std::string path = folder / c.under_folder;
    PassRig rig;
    rig.view.directory = path;
    rig.view.rows = {"earlier row"};

    preview(rig.request(), rig.view);

    std::string error_text = c.error_text;
    error_text.replace(error_text.find("<path>"), 6, path);
    EXPECT_EQ(rig.view.boxes,
              (std::vector<MessageBox>{
                  {"error", "Error", "Cannot read directory:\n" + path + "\n\n" + error_text}}));
    EXPECT_TRUE(rig.view.rows.empty());
    EXPECT_TRUE(rig.view.log.empty());
    EXPECT_EQ(rig.journal, (Journal{"clear_list", "show_error"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewUnreadableFolder,
    ::testing::Values(UnreadableFolderCase{"file_path", "notes.txt",
                                           "[Errno 20] Not a directory: '<path>'"},
                      UnreadableFolderCase{"missing_folder", "missing",
                                           "[Errno 2] No such file or directory: '<path>'"}),
    [](const ::testing::TestParamInfo<UnreadableFolderCase>& row) { return row.param.label; });

TEST(Preview, ListingFailureOfAnyKindIsReported) {
    TempFolder folder;
    PassRig rig;
    rig.view.directory = folder.path();
    rig.file_system.faults.push_back(
        {FaultyFileSystem::Call::list_directory, folder.path(), EACCES});

    preview(rig.request(), rig.view);

    EXPECT_EQ(rig.view.boxes, (std::vector<MessageBox>{{"error", "Error",
                                                        "Cannot read directory:\n" + folder.path() +
                                                            "\n\n[Errno 13] Permission denied: '" +
                                                            folder.path() + "'"}}));
    EXPECT_TRUE(rig.view.rows.empty());
}

TEST(Preview, TwiceShowsTheSameRowsOnce) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}, {"notes.txt"}});
    PassRig rig;
    rig.view.directory = folder.path();

    preview(rig.request(), rig.view);
    const std::vector<std::string> first = rig.view.rows;
    preview(rig.request(), rig.view);

    EXPECT_EQ(first, std::vector<std::string>{"a:b"});
    EXPECT_EQ(rig.view.rows, first);
}

// Rows go over in pieces, never one by one: the window gathers the pieces
// into few updates of its list.
TEST(Preview, HandsRowsOverInPieces) {
    TempFolder folder;
    std::vector<Entry> entries;
    for (int i = 0; i < 2000; ++i) {
        entries.push_back({"item:" + std::to_string(i)});
    }
    create_entries(folder.path(), entries);
    PassRig rig;
    rig.view.directory = folder.path();

    preview(rig.request(), rig.view);

    EXPECT_EQ(rig.view.rows, listing_order(folder.path()));
    EXPECT_LE(std::count(rig.journal.begin(), rig.journal.end(), "append_rows"), 2);
}

TEST(PreviewStop, KeepsTheRowsFoundSoFar) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:1"}, {"ok"}, {"a:3"}, {"a:4"}});
    const std::vector<std::string> listing = listing_order(folder.path());
    PassRig rig;
    rig.view.directory = folder.path();
    rig.progress.stop_at_report = 3;

    preview(rig.request(), rig.view);

    const std::vector<std::string> first_three(listing.begin(), listing.begin() + 3);
    EXPECT_EQ(rig.view.rows, in_listing_order(first_three, {"a:1", "a:3", "a:4"}));
    EXPECT_EQ(rig.view.log,
              (std::vector<LogLine>{{"Stopped after 3 of 4 entries.", LogTag::summary}}));
}

TEST(PreviewStop, WhileListingAHugeFolder) {
    TempFolder folder;
    for (int i = 0; i < 10000; ++i) {
        write_file(folder / ("item:" + std::to_string(i)), "");
    }
    PassRig rig;
    rig.view.directory = folder.path();
    rig.progress.stop_at_report = 1;

    preview(rig.request(), rig.view);

    // The listing reports every 4,096 names and stopped at its first report.
    using Stage = PassProgress::Stage;
    EXPECT_EQ(rig.progress.reports, (std::vector<FakeProgress::Report>{{Stage::listing, 4096, 0}}));
    EXPECT_TRUE(rig.view.rows.empty());
    EXPECT_EQ(rig.view.log,
              (std::vector<LogLine>{
                  {"Stopped while listing the folder, after 4,096 entries.", LogTag::summary}}));
}

// Cleaning rules that fail on names holding "boom".
std::u32string failing_clean(std::u32string_view name) {
    if (name.find(U"boom") != std::u32string_view::npos) {
        throw std::runtime_error("normalization failed");
    }
    return std::u32string(name) + U"!";
}

TEST(Preview, NameThatCannotBeCleanedIsMarkedAndLogged) {
    TempFolder folder;
    create_entries(folder.path(), {{"boom"}, {"fine"}});
    PassRig rig;
    rig.view.directory = folder.path();

    preview_files(rig.request(), rig.view, failing_clean);

    std::vector<std::string> expected_rows;
    for (const std::string& name : listing_order(folder.path())) {
        expected_rows.push_back(name == "boom" ? "[UNREADABLE] boom" : name);
    }
    EXPECT_EQ(rig.view.rows, expected_rows);
    EXPECT_EQ(
        rig.view.log,
        (std::vector<LogLine>{{"PREVIEW ERROR on boom: normalization failed", LogTag::error}}));
}

TEST(Preview, AllFilesOkFollowsUnreadableRowsWhenNothingElseNeedsAFix) {
    TempFolder folder;
    create_entries(folder.path(), {{"boom"}});
    PassRig rig;
    rig.view.directory = folder.path();

    preview_files(rig.request(), rig.view, failing_clean);

    EXPECT_EQ(rig.view.rows, (std::vector<std::string>{"[UNREADABLE] boom", "All files OK"}));
    EXPECT_EQ(rig.view.log.size(), 1U);
}

}  // namespace
}  // namespace velmora::testing
