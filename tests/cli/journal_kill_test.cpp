// The built program killed in the middle of --apply, an --undo beside a
// running --apply, and what of a pass reaches the disk: its journal holds
// every rename made but the last batch at most, and --undo gives them back.
#include "names/entry_name.h"
#include "passes/pass_lock.h"
#include "passes/rename_journal.h"
#include "tests/cli/cli_run.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

std::string dirty_name(int number) {
    return "Invoice " + std::to_string(number) + ": March?.pdf";
}

std::string clean_name(int number) {
    return "Invoice " + std::to_string(number) + "- March-.pdf";
}

void make_entries(const std::string& folder, int entries) {
    for (int i = 0; i < entries; ++i) write_file(folder + "/" + dirty_name(i), dirty_name(i));
}

std::size_t line_feeds_in(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return static_cast<std::size_t>(
        std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

// The newest journal of the state folder, or "".
std::string newest_journal(const std::string& journals) {
    std::string newest;
    if (!fs::exists(journals)) return newest;
    for (const fs::directory_entry& entry : fs::directory_iterator(journals)) {
        // Not one still being made.
        if (entry.path().extension() == ".jsonl") newest = std::max(newest, entry.path().string());
    }
    return newest;
}

// The program with `arguments`, its output thrown away.
pid_t spawn_velmora(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), VELMORA_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << std::strerror(spawned);
    return pid;
}

// Waits until `reached` or the child's end; false when it ended first.
bool wait_until(pid_t pid, const std::function<bool()>& reached) {
    for (;;) {
        if (reached()) return true;
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// What a shell command prints, without its last line feed.
std::string output_of(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char block[256];
        while (std::fgets(block, sizeof block, pipe) != nullptr) text += block;
        ::pclose(pipe);
    }
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

void kill_and_reap(pid_t pid) {
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

std::set<std::string> journaled_new_names(const std::string& journal) {
    RenameRecord record;
    EXPECT_EQ(read_journal(journal, record), 0) << journal;
    std::set<std::string> names;
    for (std::size_t i = 0; i < record.size(); ++i)
        names.insert(std::string(record.at(i).new_name));
    return names;
}

// What a folder of `entries` from make_entries holds once a pass was cut
// short and every rename its journal kept was undone: each entry under its
// old name, or under its new one if the journal lost its rename, never both,
// its content unchanged; and at most one batch lost.
void expect_undone_but_the_lost(const std::string& folder, int entries,
                                const std::set<std::string>& journaled) {
    std::size_t lost = 0;
    for (int i = 0; i < entries; ++i) {
        const bool dirty = fs::exists(folder + "/" + dirty_name(i));
        const bool clean = fs::exists(folder + "/" + clean_name(i));
        ASSERT_NE(dirty, clean) << dirty_name(i);
        if (clean) {
            ++lost;
            EXPECT_FALSE(journaled.contains(clean_name(i))) << "journaled but not undone";
        }
        std::ifstream in(folder + "/" + (dirty ? dirty_name(i) : clean_name(i)));
        const std::string content((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
        EXPECT_EQ(content, dirty_name(i));
    }
    EXPECT_LE(lost, journal_batch);
}

constexpr int entries = 30000;

// Killed once the entry listed at `killed_after` has been renamed, chosen
// by watching the folder: before the first batch, and past a few.
class KilledPass : public ::testing::TestWithParam<std::size_t> {};

TEST_P(KilledPass, LosesAtMostTheLastBatchAndLeavesOlderPassesReachable) {
    StateHome state;
    TempFolder folder;
    // An older pass in the same folder, which the killed one must not hide.
    write_file(folder / "older:1", "older");
    ASSERT_EQ(run_cli({"--apply", folder.path()}).status, 0);
    const std::string older = newest_journal(state.journals());
    make_entries(folder.path(), entries);
    std::vector<std::string> listed = listing_order(folder.path());
    listed.erase(std::remove(listed.begin(), listed.end(), "older-1"), listed.end());
    const std::string watched = folder / listed.at(GetParam() - 1);

    const pid_t pid = spawn_velmora({"--apply", folder.path()});
    ASSERT_TRUE(wait_until(pid, [&] { return !fs::exists(watched); }))
        << "the pass ended before it could be killed";
    kill_and_reap(pid);

    // Made at the pass's first rename: it may not be there yet.
    const std::string journal = newest_journal(state.journals());
    const std::set<std::string> journaled =
        journal == older ? std::set<std::string>() : journaled_new_names(journal);
    for (const std::string& name : journaled) {
        EXPECT_TRUE(fs::exists(folder / name)) << "journaled but not renamed: " << name;
    }
    EXPECT_LT(journaled.size(), static_cast<std::size_t>(entries)) << "killed mid-pass";

    // Each --undo takes the newest pass not undone: the killed one, as far
    // as its journal goes, then the older one.
    const CliRun first = run_cli({"--undo", folder.path()});
    const CliRun second = run_cli({"--undo", folder.path()});

    EXPECT_EQ(first.status, 0) << ::testing::PrintToString(first);
    if (journaled.empty()) {
        EXPECT_EQ(first.out,
                  "Restored: older-1" + arrow + "older:1\n--- 1 Files Restored. Errors: 0 ---\n");
    } else {
        EXPECT_TRUE(
            first.out.starts_with("This rename pass was cut short; the renames its "
                                  "journal kept are undone.\n"))
            << first.out;
        EXPECT_TRUE(first.out.ends_with("--- " + std::to_string(journaled.size()) +
                                        " Files Restored. Errors: 0 ---\n"));
        EXPECT_EQ(second.status, 0) << ::testing::PrintToString(second);
        EXPECT_EQ(second.out,
                  "Restored: older-1" + arrow + "older:1\n--- 1 Files Restored. Errors: 0 ---\n");
    }
    expect_undone_but_the_lost(folder.path(), entries, journaled);
    EXPECT_TRUE(fs::exists(folder / "older:1"));
}

INSTANTIATE_TEST_SUITE_P(AtSeveralMoments, KilledPass,
                         ::testing::Values(std::size_t{1}, std::size_t{1500}, std::size_t{4200}),
                         [](const ::testing::TestParamInfo<std::size_t>& moment) {
                             return "after_" + std::to_string(moment.param) + "_renames";
                         });

// A tree whose sub-folders are renamed after what they hold: killed past the
// first folder's rename, the journal never keeps renames under a folder name
// the folder no longer has.
TEST(KilledTreePass, NeverLeavesJournaledRenamesUnderAFolderItLostTrackOf) {
    StateHome state;
    TempFolder folder;
    constexpr int folders = 12;
    constexpr int per_folder = 1500;
    for (int j = 0; j < folders; ++j) {
        const std::string sub = folder / ("A" + std::to_string(j) + "/s:x");
        fs::create_directories(sub);
        make_entries(sub, per_folder);
    }

    const pid_t pid = spawn_velmora({"--apply", "--recursive", folder.path()});
    std::string journal;
    ASSERT_TRUE(wait_until(pid, [&] {
        if (journal.empty()) journal = newest_journal(state.journals());
        return !journal.empty() && line_feeds_in(journal) > 3 * per_folder;
    })) << "the pass ended before it could be killed";
    kill_and_reap(pid);

    const CliRun undo = run_cli({"--undo", folder.path()});

    EXPECT_EQ(undo.status, 0) << ::testing::PrintToString(undo).substr(0, 2000);
    EXPECT_NE(undo.out.find(" Files Restored. Errors: 0 ---\n"), std::string::npos);
    std::size_t lost_folders = 0;
    for (int j = 0; j < folders; ++j) {
        const std::string parent = folder / ("A" + std::to_string(j));
        const bool renamed = fs::exists(parent + "/s-x");
        ASSERT_NE(renamed, fs::exists(parent + "/s:x"));
        if (renamed) ++lost_folders;
        expect_undone_but_the_lost(parent + (renamed ? "/s-x" : "/s:x"), per_folder, {});
    }
    EXPECT_LE(lost_folders, 1u);
}

// An --undo while --apply runs in the folder is refused, and takes nothing
// from it: once the pass has ended, an undo gives the whole folder back.
TEST(UndoBesideARunningPass, IsRefusedAndHidesNothing) {
    StateHome state;
    TempFolder folder;
    make_entries(folder.path(), entries);
    const auto before = snapshot(folder.path());

    const pid_t pid = spawn_velmora({"--apply", folder.path()});
    std::string journal;
    ASSERT_TRUE(wait_until(pid, [&] {
        if (journal.empty()) journal = newest_journal(state.journals());
        return !journal.empty() && line_feeds_in(journal) >= 2 + 2 * journal_batch;
    })) << "the pass ended before the undo";
    // Held still, so that it is surely running while the undo tries.
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    const CliRun beside = run_cli({"--undo", folder.path()});
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(beside.status, 2);
    EXPECT_NE(beside.err.find("a rename pass or an undo is running in this folder; try again "
                              "once it has ended"),
              std::string::npos)
        << beside.err;
    EXPECT_EQ(beside.out.find("Restored"), std::string::npos);

    const CliRun undo = run_cli({"--undo", folder.path()});

    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_TRUE(
        undo.out.ends_with("--- " + std::to_string(entries) + " Files Restored. Errors: 0 ---\n"));
    EXPECT_EQ(snapshot(folder.path()), before);
}

// Whether /proc/locks shows a request waiting for a lock on the file `path`.
bool a_lock_request_waits_on(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    const std::string inode = ":" + std::to_string(status.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        if (line.find("->") != std::string::npos && line.find(inode) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A pass started while an undo holds the folder waits for it, renaming
// nothing meanwhile, and then renames as usual.
TEST(PassBesideARunningUndo, WaitsForIt) {
    StateHome state;
    TempFolder folder;
    create_entries(folder.path(), {"a:b", "c?d"});
    const auto before = snapshot(folder.path());
    fs::create_directories(state.journals());
    struct stat status {};
    ASSERT_EQ(::stat(folder.path().c_str(), &status), 0);
    PassLock undo =
        PassLock::take(state.journals(), {status.st_dev, status.st_ino}, PassLock::Kind::undo);
    ASSERT_FALSE(undo.refused());

    const pid_t pid = spawn_velmora({"--apply", folder.path()});
    ASSERT_TRUE(wait_until(pid, [&] {
        return a_lock_request_waits_on(state.journals() + ".lock");
    })) << "the pass ended without waiting";
    const auto while_waiting = snapshot(folder.path());
    undo.release();
    int exit = 0;
    ASSERT_EQ(::waitpid(pid, &exit, 0), pid);

    EXPECT_EQ(while_waiting, before);
    EXPECT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0);
    EXPECT_EQ(snapshot(folder.path()),
              (std::map<std::string, std::string>{{"a-b", "file holding a:b"},
                                                  {"c-d", "file holding c?d"}}));
}

// What reaches the disk: an ext4 image copied as it is, mounted, right after
// --apply, holds the journal of every rename it holds, as after a power cut.
TEST(PowerLoss, TheDiskHoldsTheJournalOfEveryRenameItHolds) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a loop device needs root";
    TempFolder scratch;
    const std::string image = scratch / "disk.img";
    const std::string copy = scratch / "copy.img";
    const std::string mounted = scratch / "mounted";
    const std::string copied = scratch / "copied";
    fs::create_directory(mounted);
    fs::create_directory(copied);
    // The copy goes on the same loop device, so that its folder keeps its
    // identity, as a disk does after a power cut.
    std::string device;
    if (shell("mkfs.ext4 -q -F -N 40000 '" + image + "' 160M >/dev/null 2>&1")) {
        device = output_of("losetup --find --show '" + image + "' 2>/dev/null");
    }
    if (device.empty() || !shell("mount '" + device + "' '" + mounted + "' 2>/dev/null")) {
        if (!device.empty()) shell("losetup -d '" + device + "'");
        GTEST_SKIP() << "cannot make and mount an ext4 image on a loop device";
    }
    constexpr int on_disk = 20000;
    fs::create_directories(mounted + "/state");
    fs::create_directories(mounted + "/folder");
    make_entries(mounted + "/folder", on_disk);
    ASSERT_TRUE(shell("sync"));
    {
        StateHome state(mounted + "/state");
        const pid_t pid = spawn_velmora({"--apply", mounted + "/folder"});
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // What the loop device was given, not what the page cache holds.
        fs::copy_file(image, copy);
    }
    ASSERT_EQ(::umount(mounted.c_str()), 0) << std::strerror(errno);
    ASSERT_TRUE(shell("losetup -d '" + device + "'"));
    if (!shell("losetup '" + device + "' '" + copy + "' 2>/dev/null")) {
        GTEST_SKIP() << "the loop device was taken by another program meanwhile";
    }
    ASSERT_TRUE(shell("mount '" + device + "' '" + copied + "'"));
    const std::string journal = newest_journal(copied + "/state/velmora");
    ASSERT_FALSE(journal.empty()) << "no journal reached the disk";
    const std::set<std::string> journaled = journaled_new_names(journal);
    std::size_t renamed = 0;
    for (int i = 0; i < on_disk; ++i) {
        if (!fs::exists(copied + "/folder/" + clean_name(i))) continue;
        ++renamed;
        EXPECT_TRUE(journaled.contains(clean_name(i))) << "renamed on the disk, not journaled";
    }
    EXPECT_EQ(renamed, static_cast<std::size_t>(on_disk));

    CliRun undo;
    {
        StateHome state(copied + "/state");
        undo = run_cli({"--undo", copied + "/folder"});
    }
    EXPECT_EQ(undo.status, 0) << undo.err;
    expect_undone_but_the_lost(copied + "/folder", on_disk, journaled);
    for (int i = 0; i < on_disk; ++i) EXPECT_TRUE(fs::exists(copied + "/folder/" + dirty_name(i)));
    ::umount(copied.c_str());
    shell("losetup -d '" + device + "'");
}

}  // namespace
}  // namespace velmora::testing
