// --apply on real folders: the window's log lines, the summary, the exit
// status and the folder's final state.
#include "cli/command_line.h"
#include "tests/cli/cli_run.h"
#include "tests/passes/pass_doubles.h"
#include "tests/passes/test_mounts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace velmora::testing {
namespace {

using Kind = Entry::Kind;

TEST(Apply, RenamesLogsAndSumsUpThenCheckFindsTheFolderClean) {
    TempFolder folder;
    create_entries(folder.path(), {"a:b", "Invoice 123: March?.pdf", "clean.txt"});
    const std::string expected_lines = in_order(
        folder.path(), {{"a:b", "Renamed: a:b" + arrow + "a-b"},
                        {"Invoice 123: March?.pdf",
                         "Renamed: Invoice 123: March?.pdf" + arrow + "Invoice 123- March-.pdf"}});

    const CliRun apply = run_cli({"--apply", folder.path()});

    EXPECT_EQ(apply.status, 0) << ::testing::PrintToString(apply);
    EXPECT_EQ(apply.out, expected_lines + "--- 2 Files Renamed. Errors: 0 ---\n");
    EXPECT_EQ(apply.err, "");
    EXPECT_EQ(snapshot(folder.path()),
              (std::map<std::string, std::string>{
                  {"a-b", "file holding a:b"},
                  {"Invoice 123- March-.pdf", "file holding Invoice 123: March?.pdf"},
                  {"clean.txt", "file holding clean.txt"}}));

    const CliRun check = run_cli({"--check", folder.path()});
    EXPECT_EQ(check.status, 0) << ::testing::PrintToString(check);
    EXPECT_EQ(check.out, "");
    EXPECT_EQ(check.err, "");
}

TEST(Apply, NothingToFixReturnsZero) {
    TempFolder folder;
    create_entries(folder.path(), {"notes.txt"});
    const CliRun run = run_cli({"--apply", folder.path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "--- 0 Files Renamed. Errors: 0 ---\n");
    EXPECT_EQ(run.err, "");
}

TEST(Apply, RenamesWhatCheckForetold) {
    TempFolder folder;
    const std::string fullwidth = "\xEF\xBC\xA1\xEF\xBD\x95\xEF\xBD\x98\xEF\xBC\x9A";  // Ａｕｘ：
    create_entries(folder.path(), {fullwidth, "aux:", "a:b", "a-b", "A?B", "bad\xff:", "x: y"});

    const CliRun check = run_cli({"--check", folder.path()});
    const CliRun apply = run_cli({"--apply", folder.path()});

    // The warnings come after the renames in both, before the summary.
    std::string foretold;
    std::string warnings;
    std::size_t start = 0;
    while (start < check.out.size()) {
        const std::size_t end = check.out.find('\n', start);
        const std::string line = check.out.substr(start, end + 1 - start);
        if (line.starts_with("WARNING: ")) {
            warnings += line;
        } else {
            foretold += "Renamed: " + line;
        }
        start = end + 1;
    }
    EXPECT_EQ(warnings, "WARNING: bad\\xFF-: bytes not UTF-8: Windows refuses them\n");
    EXPECT_EQ(apply.out, foretold + warnings + "--- 6 Files Renamed. Errors: 0 ---\n");
    EXPECT_EQ(apply.status, 0);
}

TEST(Apply, RecursiveRenamesAFoldersEntriesBeforeTheFolder) {
    TempFolder folder;
    create_entries(folder.path(), {{"sub:dir", Kind::directory, {"a:b"}}});
    create_entries(folder / "sub:dir", {{"in ner?", Kind::directory, {"c|d"}}});

    const std::string sub_lines =
        in_order(folder / "sub:dir", {{"a:b", "Renamed: sub:dir/a:b" + arrow + "a-b"},
                                      {"in ner?", "Renamed: sub:dir/in ner?" + arrow + "in ner-"}});

    const CliRun run = run_cli({"--apply", "--recursive", folder.path()});

    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out, "Renamed: sub:dir/in ner?/c|d" + arrow + "c-d\n" + sub_lines +
                           "Renamed: sub:dir" + arrow + "sub-dir\n" +
                           "--- 4 Files Renamed. Errors: 0 ---\n");
    EXPECT_EQ(
        snapshot(folder.path()),
        (std::map<std::string, std::string>{
            {"sub-dir",
             "folder of {a-b: file holding a:b} {in ner-: folder of {c-d: file holding c|d}}"}}));
    EXPECT_EQ(run_cli({"--check", "--recursive", folder.path()}).status, 0);
}

TEST(Apply, NeverFollowsASymbolicLinkToAFolder) {
    TempFolder folder;
    TempFolder elsewhere;
    create_entries(elsewhere.path(), {"x:y"});
    create_entries(folder.path(), {{"lin:k", Kind::symlink, {}, elsewhere.path()}});

    const CliRun run = run_cli({"--apply", "--recursive", folder.path()});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Renamed: lin:k" + arrow + "lin-k\n--- 1 Files Renamed. Errors: 0 ---\n");
    EXPECT_EQ(snapshot(elsewhere.path()),
              (std::map<std::string, std::string>{{"x:y", "file holding x:y"}}));
    EXPECT_EQ(snapshot(folder.path()),
              (std::map<std::string, std::string>{{"lin-k", "link to " + elsewhere.path()}}));
}

TEST(Apply, MissingFolderIsAnError) {
    TempFolder folder;
    const std::string missing = folder / "missing";
    const CliRun run = run_cli({"--apply", missing});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Cannot read directory:\n" + missing +
                           "\n\n[Errno 2] No such file or directory: '" + missing + "'\n");
    EXPECT_EQ(run.out, "--- 0 Files Renamed. Errors: 1 ---\n");
}

TEST(Apply, AFailedRenameIsAnErrorOnStandardError) {
    TempFolder folder;
    create_entries(folder.path(), {"a:b"});
    FaultyFileSystem file_system;
    file_system.faults.push_back({FaultyFileSystem::Call::rename, folder / "a:b", EACCES});

    const CliRun run = run_cli({"--apply", folder.path()}, file_system);

    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "ERROR: a:b ([Errno 13] Permission denied: '" + folder / "a:b" + "' -> '" +
                           folder / "a-b" + "')\n");
    EXPECT_EQ(run.out, "--- 0 Files Renamed. Errors: 1 ---\n");
    EXPECT_EQ(snapshot(folder.path()),
              (std::map<std::string, std::string>{{"a:b", "file holding a:b"}}));
}

TEST(Apply, KeepsTheOrderOfOutputAndErrorsOnOneStream) {
    TempFolder folder;
    create_entries(folder.path(), {"a:b", "c:d"});
    FaultyFileSystem file_system;
    file_system.faults.push_back({FaultyFileSystem::Call::rename, folder / "c:d", EACCES});
    std::ostringstream both;

    run_command_line({"--apply", folder.path()}, both, both, {}, file_system);

    const std::string renamed = "Renamed: a:b" + arrow + "a-b\n";
    const std::string failed = "ERROR: c:d ([Errno 13] Permission denied: '" + folder / "c:d" +
                               "' -> '" + folder / "c-d" + "')\n";
    const bool a_first = listing_order(folder.path()).front() == "a:b";
    EXPECT_EQ(both.str(), (a_first ? renamed + failed : failed + renamed) +
                              "--- 1 Files Renamed. Errors: 1 ---\n");
}

// The real file system, except that one sub-folder claims to be on another
// device, as a mount point is.
class MountPointFileSystem final : public FileSystem {
public:
    explicit MountPointFileSystem(std::string mount_point) : mount_point_(std::move(mount_point)) {}

    OpenedFolder open_folder(const std::string& path) override {
        OpenedFolder opened = system_file_system().open_folder(path);
        if (opened.folder)
            opened.folder = std::make_unique<Wrapped>(std::move(opened.folder), *this);
        return opened;
    }

private:
    class Wrapped final : public Folder {
    public:
        Wrapped(std::unique_ptr<Folder> folder, MountPointFileSystem& owner)
            : folder_(std::move(folder)), owner_(owner) {}
        Listing list(const ListingProgress& progress) override { return folder_->list(progress); }
        int stat_entry(const std::string& name, EntryStatus& status) override {
            const int error = folder_->stat_entry(name, status);
            if (name == owner_.mount_point_) ++status.identity.device;
            return error;
        }
        int rename_no_replace(const std::string& from, const std::string& to) override {
            return folder_->rename_no_replace(from, to);
        }
        int rename_replacing(const std::string& from, const std::string& to) override {
            return folder_->rename_replacing(from, to);
        }
        int identity(EntryIdentity& identity) override { return folder_->identity(identity); }
        OpenedFolder open_subfolder(const std::string& name) override {
            OpenedFolder opened = folder_->open_subfolder(name);
            if (opened.folder) {
                opened.folder = std::make_unique<Wrapped>(std::move(opened.folder), owner_);
            }
            return opened;
        }

    private:
        std::unique_ptr<Folder> folder_;
        MountPointFileSystem& owner_;
    };

    std::string mount_point_;
};

TEST(Apply, RecursiveStaysOnTheFileSystemOfTheFolderGiven) {
    TempFolder folder;
    create_entries(folder.path(),
                   {{"mount:ed", Kind::directory, {"a:b"}}, {"local", Kind::directory, {"c:d"}}});
    MountPointFileSystem file_system("mount:ed");

    const CliRun run = run_cli({"--apply", "--recursive", folder.path()}, file_system);

    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(run);
    // The mount point is an entry of its folder like any other; its content is left alone.
    EXPECT_EQ(snapshot(folder.path()),
              (std::map<std::string, std::string>{{"mount-ed", "folder of {a:b: file holding a:b}"},
                                                  {"local", "folder of {c-d: file holding c:d}"}}));
}

// As the fault was reproduced: a bind mount of a folder outside the tree, on
// the same file system, was entered and its entries renamed.
TEST(Apply, RecursiveNeverEntersABindMount) {
    TempFolder work;
    create_entries(work.path(),
                   {{"outside", Kind::directory, {"private:file"}}, {"tree", Kind::directory}});
    create_entries(work / "tree", {{"mnt", Kind::directory}});
    const TestMount mount(TestMount::Kind::bind, work / "tree/mnt", work / "outside");
    if (mount.error() != 0) GTEST_SKIP() << mount.why_not();

    const CliRun run = run_cli({"--apply", "--recursive", work / "tree"});

    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out,
              "Not entered: mnt (a mount point: the walk stays on one mount)\n"
              "--- 0 Files Renamed. Errors: 0 ---\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(snapshot(work / "outside"),
              (std::map<std::string, std::string>{{"private:file", "file holding private:file"}}));
}

TEST(Apply, RecursiveNamesAFolderItCannotReadOnOneLineAndGoesOn) {
    TempFolder folder;
    create_entries(folder.path(),
                   {{"locked", Kind::directory, {"a:b"}}, {"open", Kind::directory, {"c:d"}}});
    FaultyFileSystem file_system;
    file_system.faults.push_back(
        {FaultyFileSystem::Call::list_directory, folder / "locked", EACCES});

    const CliRun run = run_cli({"--apply", "--recursive", folder.path()}, file_system);

    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "ERROR: locked ([Errno 13] Permission denied: '" + folder / "locked" + "')\n");
    EXPECT_EQ(run.out, "Renamed: open/c:d" + arrow + "c-d\n--- 1 Files Renamed. Errors: 1 ---\n");
    EXPECT_EQ(snapshot(folder / "locked"),
              (std::map<std::string, std::string>{{"a:b", "file holding a:b"}}));
}

}  // namespace
}  // namespace velmora::testing
