#include "passes/posix_file_system.h"
#include "passes/file_system.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

using Kind = Entry::Kind;

TEST(SystemFileSystem, ListsEveryEntryAsRawBytesWithoutDots) {
    TempFolder folder;
    create_entries(folder.path(), {{"plain.txt"},
                                   {".hidden"},
                                   {"sub", Kind::directory, {"inside"}},
                                   {"dangling", Kind::symlink, {}, "nowhere"},
                                   {"bad\xff\xfe name"}});

    const FileSystem::Listing listing = system_file_system().list_directory(folder.path());

    EXPECT_EQ(listing.error, 0);
    std::vector<std::string> names = listing.names;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "bad\xff\xfe name", "dangling",
                                               "plain.txt", "sub"}));
}

TEST(SystemFileSystem, ListingAnEmptyFolderGivesNoNames) {
    TempFolder folder;
    const FileSystem::Listing listing = system_file_system().list_directory(folder.path());
    EXPECT_EQ(listing.error, 0);
    EXPECT_TRUE(listing.names.empty());
}

TEST(SystemFileSystem, ListingFailureGivesErrno) {
    TempFolder folder;
    create_entries(folder.path(), {{"notes.txt"}});

    EXPECT_EQ(system_file_system().list_directory(folder / "missing").error, ENOENT);
    EXPECT_EQ(system_file_system().list_directory(folder / "notes.txt").error, ENOTDIR);
}

TEST(SystemFileSystem, EntryExistsDoesNotFollowLinks) {
    TempFolder folder;
    create_entries(
        folder.path(),
        {{"notes.txt"}, {"sub", Kind::directory}, {"dangling", Kind::symlink, {}, "nowhere"}});
    FileSystem& file_system = system_file_system();

    EXPECT_TRUE(file_system.entry_exists(folder / "notes.txt"));
    EXPECT_TRUE(file_system.entry_exists(folder / "sub"));
    EXPECT_TRUE(file_system.entry_exists(folder / "dangling"));
    EXPECT_TRUE(file_system.entry_exists(folder / "."));
    EXPECT_FALSE(file_system.entry_exists(folder / "free"));
    // A test that cannot be made counts as free.
    EXPECT_FALSE(file_system.entry_exists(folder / std::string(300, 'x')));
}

TEST(SystemFileSystem, RenameMovesEntryToFreeName) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}});

    EXPECT_EQ(system_file_system().rename_no_replace(folder / "a:b", folder / "a-b"), 0);

    EXPECT_EQ(snapshot(folder.path()),
              (std::map<std::string, std::string>{{"a-b", "file holding a:b"}}));
}

TEST(SystemFileSystem, RenameNeverReplacesAnyKindOfEntry) {
    for (const Kind kind : {Kind::file, Kind::directory, Kind::symlink}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TempFolder folder;
        create_entries(folder.path(), {{"a:b"}, {"a-b", kind, {}, "nowhere"}});
        const auto before = snapshot(folder.path());

        EXPECT_EQ(system_file_system().rename_no_replace(folder / "a:b", folder / "a-b"), EEXIST);

        EXPECT_EQ(snapshot(folder.path()), before);
    }
}

// The fallback forms, played on a real folder by a file system that rejects
// RENAME_NOREPLACE.
struct FallbackCase {
    const char* label;
    int flag_error;     // what renameat2 with the flag reports
    Kind source;        // the entry renamed from "old"
    bool target_taken;  // "new" exists as an empty folder beforehand
    int link_error;     // 0: the real linkat
    int unlink_error;   // 0: the real unlinkat
    int result;
    std::vector<std::string> calls;
    std::map<std::string, std::string> after;
};

void PrintTo(const FallbackCase& c, std::ostream* out) {
    *out << c.label;
}

class RenameFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(RenameFallback, NeverReplacesAndLeavesNothingDoubled) {
    const FallbackCase& c = GetParam();
    TempFolder folder;
    create_entries(folder.path(), {{"old", c.source, {"inside"}, "somewhere"}});
    if (c.target_taken) {
        create_entries(folder.path(), {{"new", Kind::directory}});
    }

    std::vector<std::string> calls;
    const RenameCalls real = system_rename_calls();
    RenameCalls simulated;
    simulated.rename_noreplace = [&](const std::string&, const std::string&) {
        calls.push_back("rename_noreplace");
        return c.flag_error;
    };
    simulated.link = [&](const std::string& from, const std::string& to) {
        calls.push_back("link");
        return c.link_error != 0 ? c.link_error : real.link(from, to);
    };
    simulated.unlink = [&](const std::string& path) {
        calls.push_back("unlink " + path.substr(folder.path().size() + 1));
        // Only the old name refuses to go.
        return c.unlink_error != 0 && path == folder / "old" ? c.unlink_error : real.unlink(path);
    };
    simulated.lstat = [&](const std::string& path, bool& is_directory) {
        calls.push_back("lstat " + path.substr(folder.path().size() + 1));
        return real.lstat(path, is_directory);
    };
    simulated.rename = [&](const std::string& from, const std::string& to) {
        calls.push_back("rename");
        return real.rename(from, to);
    };

    EXPECT_EQ(rename_without_replacing(folder / "old", folder / "new", simulated), c.result);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(snapshot(folder.path()), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenameFallback,
    ::testing::Values(
        FallbackCase{"file_by_link_then_unlink",
                     EINVAL,
                     Kind::file,
                     false,
                     0,
                     0,
                     0,
                     {"rename_noreplace", "lstat old", "link", "unlink old"},
                     {{"new", "file holding old"}}},
        FallbackCase{"flag_unknown_to_kernel",
                     ENOSYS,
                     Kind::file,
                     false,
                     0,
                     0,
                     0,
                     {"rename_noreplace", "lstat old", "link", "unlink old"},
                     {{"new", "file holding old"}}},
        FallbackCase{"link_to_taken_name_is_refused",
                     EINVAL,
                     Kind::file,
                     true,
                     0,
                     0,
                     EEXIST,
                     {"rename_noreplace", "lstat old", "link"},
                     {{"old", "file holding old"}, {"new", "folder of"}}},
        FallbackCase{"symlink_itself_is_linked",
                     EINVAL,
                     Kind::symlink,
                     false,
                     0,
                     0,
                     0,
                     {"rename_noreplace", "lstat old", "link", "unlink old"},
                     {{"new", "link to somewhere"}}},
        FallbackCase{"failed_unlink_removes_new_link_again",
                     EINVAL,
                     Kind::file,
                     false,
                     0,
                     EACCES,
                     EACCES,
                     {"rename_noreplace", "lstat old", "link", "unlink old", "unlink new"},
                     {{"old", "file holding old"}}},
        FallbackCase{"no_hard_links_checks_then_renames",
                     EINVAL,
                     Kind::file,
                     false,
                     EPERM,
                     0,
                     0,
                     {"rename_noreplace", "lstat old", "link", "lstat new", "rename"},
                     {{"new", "file holding old"}}},
        FallbackCase{"no_hard_links_and_taken_name",
                     EINVAL,
                     Kind::file,
                     true,
                     EOPNOTSUPP,
                     0,
                     EEXIST,
                     {"rename_noreplace", "lstat old", "link", "lstat new"},
                     {{"old", "file holding old"}, {"new", "folder of"}}},
        FallbackCase{"link_failure_is_reported",
                     EINVAL,
                     Kind::file,
                     false,
                     EACCES,
                     0,
                     EACCES,
                     {"rename_noreplace", "lstat old", "link"},
                     {{"old", "file holding old"}}},
        FallbackCase{"folder_checks_then_renames",
                     EINVAL,
                     Kind::directory,
                     false,
                     0,
                     0,
                     0,
                     {"rename_noreplace", "lstat old", "lstat new", "rename"},
                     {{"new", "folder of {inside: file holding inside}"}}},
        // A plain rename would replace the empty folder.
        FallbackCase{"folder_onto_empty_folder_is_refused",
                     EINVAL,
                     Kind::directory,
                     true,
                     0,
                     0,
                     EEXIST,
                     {"rename_noreplace", "lstat old", "lstat new"},
                     {{"old", "folder of {inside: file holding inside}"}, {"new", "folder of"}}},
        FallbackCase{"other_errors_need_no_fallback",
                     EACCES,
                     Kind::file,
                     false,
                     0,
                     0,
                     EACCES,
                     {"rename_noreplace"},
                     {{"old", "file holding old"}}}),
    [](const ::testing::TestParamInfo<FallbackCase>& row) { return row.param.label; });

TEST(RenameFallbackSource, VanishedSourceIsReported) {
    TempFolder folder;
    RenameCalls calls = system_rename_calls();
    calls.rename_noreplace = [](const std::string&, const std::string&) { return EINVAL; };

    EXPECT_EQ(rename_without_replacing(folder / "gone", folder / "new", calls), ENOENT);
    EXPECT_TRUE(snapshot(folder.path()).empty());
}

}  // namespace
}  // namespace velmora::testing
