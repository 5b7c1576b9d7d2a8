#include "passes/file_system.h"
#include "passes/no_replace_rename.h"
#include "passes/posix_mount_id.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::testing {
namespace {

using Kind = Entry::Kind;
using Snapshot = std::map<std::string, std::string>;

std::unique_ptr<Folder> open_real(const std::string& path) {
    OpenedFolder opened = system_file_system().open_folder(path);
    EXPECT_EQ(opened.error, 0) << path;
    return std::move(opened.folder);
}

TEST(SystemFolder, ListsEveryEntryAsRawBytesWithoutDots) {
    TempFolder folder;
    create_entries(folder.path(), {{"plain.txt"},
                                   {".hidden"},
                                   {"sub", Kind::directory, {"inside"}},
                                   {"dangling", Kind::symlink, {}, "nowhere"},
                                   {"bad\xff\xfe name"}});
    const auto opened = open_real(folder.path());

    Folder::Listing listing = opened->list();
    // A second listing through the same handle starts from the first entry again.
    const Folder::Listing again = opened->list();

    EXPECT_EQ(listing.error, 0);
    EXPECT_EQ(again.names, listing.names);
    std::sort(listing.names.begin(), listing.names.end());
    EXPECT_EQ(listing.names, (std::vector<std::string>{".hidden", "bad\xff\xfe name", "dangling",
                                                       "plain.txt", "sub"}));
}

TEST(SystemFolder, ListingAnEmptyFolderGivesNoNames) {
    TempFolder folder;
    const Folder::Listing listing = open_real(folder.path())->list();
    EXPECT_EQ(listing.error, 0);
    EXPECT_TRUE(listing.names.empty());
}

TEST(SystemFolder, ListingReportsProgressAndCanBeStopped) {
    TempFolder folder;
    for (int i = 0; i < 10000; ++i) {
        write_file(folder / std::to_string(i), "");
    }
    std::vector<std::size_t> reported;
    const Folder::Listing listing = open_real(folder.path())->list([&](std::size_t so_far) {
        reported.push_back(so_far);
        return reported.size() < 2;
    });

    EXPECT_TRUE(listing.stopped);
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_LT(reported[0], reported[1]);
    EXPECT_EQ(listing.names.size(), reported[1]);
}

TEST(SystemFolder, OpeningFailureGivesErrno) {
    TempFolder folder;
    create_entries(folder.path(), {{"notes.txt"}});

    EXPECT_EQ(system_file_system().open_folder(folder / "missing").error, ENOENT);
    EXPECT_EQ(system_file_system().open_folder(folder / "notes.txt").error, ENOTDIR);
}

TEST(SystemFolder, StatDoesNotFollowLinks) {
    TempFolder folder;
    create_entries(
        folder.path(),
        {{"notes.txt"}, {"sub", Kind::directory}, {"dangling", Kind::symlink, {}, "nowhere"}});
    const auto opened = open_real(folder.path());
    EntryStatus status;

    EXPECT_EQ(opened->stat_entry("notes.txt", status), 0);
    EXPECT_FALSE(status.is_directory);
    EXPECT_EQ(opened->stat_entry("sub", status), 0);
    EXPECT_TRUE(status.is_directory);
    EXPECT_EQ(opened->stat_entry("dangling", status), 0);
    EXPECT_FALSE(status.is_directory);
    EXPECT_EQ(opened->stat_entry("free", status), ENOENT);
    EXPECT_EQ(opened->stat_entry(std::string(300, 'x'), status), ENAMETOOLONG);
}

TEST(SystemFolder, RenameMovesEntryToFreeName) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}});

    EXPECT_EQ(open_real(folder.path())->rename_no_replace("a:b", "a-b"), 0);

    EXPECT_EQ(snapshot(folder.path()), (Snapshot{{"a-b", "file holding a:b"}}));
}

TEST(SystemFolder, RenameNeverReplacesAnyKindOfEntry) {
    for (const Kind kind : {Kind::file, Kind::directory, Kind::symlink}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TempFolder folder;
        create_entries(folder.path(), {{"a:b"}, {"a-b", kind, {}, "nowhere"}});
        const Snapshot before = snapshot(folder.path());

        EXPECT_EQ(open_real(folder.path())->rename_no_replace("a:b", "a-b"), EEXIST);

        EXPECT_EQ(snapshot(folder.path()), before);
    }
}

TEST(SystemFolder, KeepsWorkingOnTheOpenedFolderWhenItsPathIsReplaced) {
    TempFolder root;
    create_entries(root.path(),
                   {{"inbox", Kind::directory, {"a:b"}}, {"elsewhere", Kind::directory, {"a:b"}}});
    const auto opened = open_real(root / "inbox");
    EntryIdentity before;
    ASSERT_EQ(opened->identity(before), 0);

    // Someone moves the folder away and puts a link to another one in its place.
    std::filesystem::rename(root / "inbox", root / "moved");
    std::filesystem::create_directory_symlink("elsewhere", root / "inbox");
    ASSERT_EQ(opened->rename_no_replace("a:b", "a-b"), 0);

    EXPECT_EQ(snapshot(root / "moved"), (Snapshot{{"a-b", "file holding a:b"}}));
    EXPECT_EQ(snapshot(root / "elsewhere"), (Snapshot{{"a:b", "file holding a:b"}}));
    EntryIdentity after;
    ASSERT_EQ(opened->identity(after), 0);
    EXPECT_EQ(after, before);
    EntryStatus moved;
    ASSERT_EQ(open_real(root.path())->stat_entry("moved", moved), 0);
    EXPECT_EQ(moved.identity, before);
}

TEST(SystemFolder, OpensSubFoldersButNeverThroughALink) {
    TempFolder folder;
    create_entries(
        folder.path(),
        {{"sub", Kind::directory, {"inside"}}, {"link", Kind::symlink, {}, "sub"}, {"file"}});
    const auto opened = open_real(folder.path());

    OpenedFolder sub = opened->open_subfolder("sub");
    ASSERT_EQ(sub.error, 0);
    EXPECT_EQ(sub.folder->list().names, std::vector<std::string>{"inside"});
    EXPECT_EQ(opened->open_subfolder("link").error, ENOTDIR);
    EXPECT_EQ(opened->open_subfolder("file").error, ENOTDIR);
}

// The rename where the file system refuses RENAME_NOREPLACE, played on real
// folders by a double that refuses the flag.
struct Fallback {
    TempFolder folder;
    FaultyFileSystem file_system;
    std::unique_ptr<Folder> opened;

    explicit Fallback(const std::vector<Entry>& entries) {
        create_entries(folder.path(), entries);
        file_system.refuse_atomic_rename = true;
        opened = file_system.open_folder(folder.path()).folder;
        file_system.calls.clear();
    }
};

TEST(SystemFolder, TellsTheMountOfAnEntryAndOfItselfWithoutFollowingLinks) {
    TempFolder folder;
    create_entries(folder.path(),
                   {{"sub", Kind::directory}, {"link", Kind::symlink, {}, "sub"}, {"file"}});
    const auto opened = open_real(folder.path());
    MountedStatus itself;
    ASSERT_EQ(opened->stat_folder_mount(itself), 0);
    EntryIdentity identity;
    ASSERT_EQ(opened->identity(identity), 0);

    EXPECT_EQ(itself.status.identity, identity);
    EXPECT_TRUE(itself.status.is_directory);
    EXPECT_NE(itself.mount_id, 0U);
    for (const auto& [name, is_directory] : std::vector<std::pair<std::string, bool>>{
             {"sub", true}, {"link", false}, {"file", false}}) {
        SCOPED_TRACE(name);
        MountedStatus entry;
        ASSERT_EQ(opened->stat_entry_mount(name, entry), 0);
        EntryStatus status;
        ASSERT_EQ(opened->stat_entry(name, status), 0);
        EXPECT_EQ(entry.status.identity, status.identity);
        EXPECT_EQ(entry.status.is_directory, status.is_directory);
        EXPECT_EQ(entry.status.is_directory, is_directory);
        EXPECT_EQ(entry.mount_id, itself.mount_id);
    }
    MountedStatus missing;
    EXPECT_EQ(opened->stat_entry_mount("missing", missing), ENOENT);
}

TEST(MountId, ProcGivesTheMountIdStatxGives) {
    TempFolder folder;
    const auto opened = open_real(folder.path());
    MountedStatus itself;
    ASSERT_EQ(opened->stat_folder_mount(itself), 0);
    const int fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::uint64_t mount_id = 0;

    EXPECT_EQ(fdinfo_mount_id(fd, mount_id), 0);
    EXPECT_EQ(mount_id, itself.mount_id);
    ::close(fd);
    EXPECT_EQ(fdinfo_mount_id(fd, mount_id), ENOENT);
}

TEST(SystemFolder, OpensTheFolderThatHoldsItThroughDotDot) {
    TempFolder folder;
    create_entries(folder.path(), {{"sub", Kind::directory}, {"other", Kind::directory}});
    const auto opened = open_real(folder.path());
    const std::unique_ptr<Folder> sub = opened->open_subfolder("sub").folder;
    ASSERT_TRUE(sub);
    EntryIdentity folder_identity;
    EntryIdentity other_identity;
    ASSERT_EQ(opened->identity(folder_identity), 0);
    ASSERT_EQ(open_real(folder / "other")->identity(other_identity), 0);

    const OpenedFolder parent = sub->open_parent();
    std::filesystem::rename(folder / "sub", folder / "other/sub");
    const OpenedFolder parent_now = sub->open_parent();

    ASSERT_EQ(parent.error, 0);
    ASSERT_EQ(parent_now.error, 0);
    EntryIdentity identity;
    EXPECT_EQ(parent.folder->identity(identity), 0);
    EXPECT_EQ(identity, folder_identity);
    // A folder moved away has another parent: the one it is in now.
    EXPECT_EQ(parent_now.folder->identity(identity), 0);
    EXPECT_EQ(identity, other_identity);
}

TEST(RenameFallback, AsksForTheFlagOncePerPassThenTestsAndRenames) {
    Fallback fallback({{"a:b"}, {"c:d"}});
    NoReplaceRename renamer(*fallback.opened);

    EXPECT_EQ(renamer.rename("a:b", "a-b").error, 0);
    EXPECT_FALSE(renamer.atomic());
    EXPECT_EQ(renamer.rename("c:d", "c-d").error, 0);

    EXPECT_EQ(fallback.file_system.calls,
              (std::vector<std::string>{"rename_no_replace a:b -> a-b", "stat a-b",
                                        "rename_replacing a:b -> a-b", "stat c-d",
                                        "rename_replacing c:d -> c-d"}));
    EXPECT_EQ(snapshot(fallback.folder.path()),
              (Snapshot{{"a-b", "file holding a:b"}, {"c-d", "file holding c:d"}}));
}

TEST(RenameFallback, NeverReplacesAnyKindOfEntry) {
    for (const Kind kind : {Kind::file, Kind::directory, Kind::symlink}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Fallback fallback({{"a:b"}, {"a-b", kind, {}, "nowhere"}});
        const Snapshot before = snapshot(fallback.folder.path());
        NoReplaceRename renamer(*fallback.opened);

        EXPECT_EQ(renamer.rename("a:b", "a-b").error, EEXIST);

        EXPECT_EQ(snapshot(fallback.folder.path()), before);
    }
}

TEST(RenameFallback, RenamesFoldersLinksAndHardLinkedFilesUnderOneName) {
    Fallback fallback(
        {{"d:1", Kind::directory, {"inside"}}, {"l:1", Kind::symlink, {}, "target"}, {"f:1"}});
    const std::string path = fallback.folder.path();
    ASSERT_EQ(::link((path + "/f:1").c_str(), (path + "/second name").c_str()), 0);
    NoReplaceRename renamer(*fallback.opened);

    for (const char* name : {"d:1", "l:1", "f:1"}) {
        std::string clean = name;
        clean[1] = '-';
        EXPECT_EQ(renamer.rename(name, clean).error, 0) << name;
    }

    EXPECT_EQ(snapshot(path), (Snapshot{{"d-1", "folder of {inside: file holding inside}"},
                                        {"l-1", "link to target"},
                                        {"f-1", "file holding f:1"},
                                        {"second name", "file holding f:1"}}));
    struct stat status {};
    ASSERT_EQ(::lstat((path + "/f-1").c_str(), &status), 0);
    EXPECT_EQ(status.st_nlink, 2u);  // no third name, not even for a moment left behind
}

// A test that fails for another reason than "no such entry" may have missed an
// entry: the rename must not go ahead, or it could replace that entry.
class FailedExistenceTest : public ::testing::TestWithParam<int> {};

TEST_P(FailedExistenceTest, NeverLeadsToARename) {
    Fallback fallback({{"a:b"}, {"a-b"}});
    const Snapshot before = snapshot(fallback.folder.path());
    fallback.file_system.faults.push_back(
        {FaultyFileSystem::Call::entry_exists, fallback.folder / "a-b", GetParam()});
    NoReplaceRename renamer(*fallback.opened);

    const NoReplaceRename::Result result = renamer.rename("a:b", "a-b");

    EXPECT_EQ(result.error, GetParam());
    EXPECT_TRUE(result.in_existence_test);
    EXPECT_EQ(fallback.file_system.rename_calls, 0);
    EXPECT_EQ(snapshot(fallback.folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Errors, FailedExistenceTest,
                         ::testing::Values(EIO, ESTALE, EINTR, EACCES, ENAMETOOLONG));

TEST(RenameFallback, AFileSavedOverTheOldNameMeanwhileIsKept) {
    // Editors save by writing a new file and renaming it over the old name.
    Fallback fallback(std::vector<Entry>{{"a:b"}});
    const std::string path = fallback.folder.path();
    fallback.file_system.before_rename = [&](const std::string& from, const std::string&) {
        write_file(path + "/.save", "saved meanwhile");
        std::filesystem::rename(path + "/.save", from);
    };
    NoReplaceRename renamer(*fallback.opened);

    EXPECT_EQ(renamer.rename("a:b", "a-b").error, 0);

    EXPECT_EQ(snapshot(path), (Snapshot{{"a-b", "file holding saved meanwhile"}}));
}

TEST(RenameFallback, AFailedRenameLeavesTheEntryUnderItsOneName) {
    Fallback fallback(std::vector<Entry>{{"a:b"}});
    const std::string path = fallback.folder.path();
    fallback.file_system.faults.push_back({FaultyFileSystem::Call::rename, path + "/a:b", EPERM});
    NoReplaceRename renamer(*fallback.opened);

    const NoReplaceRename::Result result = renamer.rename("a:b", "a-b");

    EXPECT_EQ(result.error, EPERM);
    EXPECT_FALSE(result.in_existence_test);
    EXPECT_EQ(snapshot(path), (Snapshot{{"a:b", "file holding a:b"}}));
}

TEST(RenameAtomic, OtherErrorsNeedNoFallback) {
    TempFolder folder;
    FaultyFileSystem file_system;
    file_system.faults.push_back({FaultyFileSystem::Call::rename, folder / "gone", EACCES});
    const auto opened = file_system.open_folder(folder.path()).folder;
    file_system.calls.clear();
    NoReplaceRename renamer(*opened);

    EXPECT_EQ(renamer.rename("gone", "new").error, EACCES);
    EXPECT_TRUE(renamer.atomic());
    EXPECT_EQ(file_system.calls, std::vector<std::string>{"rename_no_replace gone -> new"});
}

}  // namespace
}  // namespace velmora::testing
