// The built program while a pass runs. Stopped by a signal in the middle of
// --apply, it stops after the entry in hand as the window's Stop does, its
// journal holds every rename it made, so that --undo gives them all back,
// and it exits with 128 and the signal's number, as a shell expects; its
// window closes on SIGINT and SIGTERM. A folder moved out of the tree while
// --apply -r renames in it is left.
#include "tests/cli/cli_run.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;
using Snapshot = std::map<std::string, std::string>;

std::string dirty_name(int number) {
    return "Invoice " + std::to_string(number) + ": March?.pdf";
}

std::string clean_name(const std::string& dirty) {
    std::string clean = dirty;
    for (char& c : clean) {
        if (c == ':' || c == '?') c = '-';
    }
    return clean;
}

// `count` files that need a fix, each holding its own name.
void fill(const std::string& folder, int first, int count) {
    std::vector<Entry> entries;
    for (int i = first; i < first + count; ++i) entries.emplace_back(dirty_name(i));
    create_entries(folder, entries);
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The built program on `arguments`, its standard error into `err_path`, its
// standard output into `out_path` or, when `out_fd` is not -1, into that pipe.
pid_t spawn(std::vector<std::string> arguments, const std::string& out_path, int out_fd,
            const std::string& err_path) {
    arguments.insert(arguments.begin(), VELMORA_BINARY);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out_fd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, out_fd, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// Waits until `path` exists, or the child has ended: false then.
bool wait_for(const fs::path& path, pid_t pid, int& status) {
    while (!fs::exists(path)) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// How many entries of the snapshot `before` are under their clean names in
// `after`, checking that each entry is there under one name or the other.
std::size_t renamed_in(const Snapshot& before, const Snapshot& after) {
    std::size_t renamed = 0;
    for (const auto& [name, content] : before) {
        const auto clean = after.find(clean_name(name));
        if (clean != after.end()) {
            EXPECT_EQ(clean->second, content) << name;
            ++renamed;
        } else {
            EXPECT_TRUE(after.contains(name)) << "lost: " << name;
        }
    }
    EXPECT_EQ(after.size(), before.size());
    return renamed;
}

std::string summary_of(std::size_t renamed) {
    return "--- " + std::to_string(renamed) + " Files Renamed. Errors: 0 ---\n";
}

struct SignalCase {
    const char* name;
    int signal;
    bool recursive;  // the entries in two sub-folders, walked with -r
};

void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << c.name;
}

class SignalTable : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalTable, StopsAfterTheEntryInHandWithEveryRenameUndoable) {
    const SignalCase& c = GetParam();
    StateHome state;
    TempFolder top;
    TempFolder files;
    std::string watched_folder = top.path();
    if (c.recursive) {
        fs::create_directory(top / "one:sub");
        fs::create_directory(top / "two:sub");
        fill(top / "one:sub", 0, 15000);
        fill(top / "two:sub", 15000, 15000);
        // The walk goes into the first sub-folder the top lists.
        watched_folder = top / listing_order(top.path()).front();
    } else {
        fill(top.path(), 0, 30000);
    }
    const Snapshot before = snapshot(top.path());
    std::map<std::string, Snapshot> before_in;
    for (const char* sub : {"one:sub", "two:sub"}) {
        if (c.recursive) before_in[sub] = snapshot(top / sub);
    }
    // The 1,001st rename, watched in the folder itself.
    const fs::path watched =
        fs::path(watched_folder) / clean_name(listing_order(watched_folder)[1000]);
    std::vector<std::string> arguments{"--apply", top.path()};
    if (c.recursive) arguments.insert(arguments.begin(), "-r");

    const pid_t pid = spawn(arguments, files / "out", -1, files / "err");
    ASSERT_GT(pid, 0) << std::strerror(errno);
    int status = 0;
    if (!wait_for(watched, pid, status)) {
        GTEST_SKIP() << "the pass ended before it could be stopped: " << read_file(files / "err");
    }
    ASSERT_EQ(::kill(pid, c.signal), 0);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);

    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);
    const Snapshot after = snapshot(top.path());
    std::size_t renamed = 0;
    if (c.recursive) {
        // The folders keep their names: the walk had not finished what they hold.
        EXPECT_TRUE(after.contains("one:sub") && after.contains("two:sub"));
        for (const auto& [sub, was] : before_in) renamed += renamed_in(was, snapshot(top / sub));
    } else {
        renamed = renamed_in(before, after);
    }
    EXPECT_GT(renamed, 1000U);
    EXPECT_LT(renamed, 30000U) << "stopped in the middle";
    const std::string out = read_file(files / "out");
    EXPECT_TRUE(out.ends_with(summary_of(renamed))) << out.substr(out.size() - 200);
    EXPECT_NE(out.find("\nStopped after "), std::string::npos);
    EXPECT_EQ(read_file(files / "err"), "");

    // The journal holds every rename made: --undo gives the folder back as it was.
    const CliRun undo = run_cli({"--undo", top.path()});
    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_TRUE(
        undo.out.ends_with("--- " + std::to_string(renamed) + " Files Restored. Errors: 0 ---\n"))
        << undo.out.substr(undo.out.size() > 200 ? undo.out.size() - 200 : 0);
    EXPECT_EQ(snapshot(top.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Table, SignalTable,
                         ::testing::Values(SignalCase{"sigint", SIGINT, false},
                                           SignalCase{"sigterm", SIGTERM, false},
                                           SignalCase{"sighup", SIGHUP, false},
                                           SignalCase{"sigint_in_a_tree", SIGINT, true}),
                         [](const auto& row) { return std::string(row.param.name); });

// SIGINT in the middle of --undo stops it after the entry in hand; the
// journal notes what it gave back, so that a second --undo gives back the rest.
TEST(StopSignals, AnUndoStoppedBySigintIsTakenUpAgainByTheNextUndo) {
    StateHome state;
    TempFolder top;
    TempFolder files;
    fill(top.path(), 0, 30000);
    const Snapshot before = snapshot(top.path());
    const CliRun apply = run_cli({"--apply", top.path()});
    ASSERT_EQ(apply.status, 0) << apply.err;
    const std::vector<std::string> dirty_order = [&] {
        std::vector<std::string> names;
        for (const auto& [name, content] : before) names.push_back(name);
        return names;
    }();
    // Any of the names it gives back will do: watch for the 1,001st restored.
    const pid_t pid = spawn({"--undo", top.path()}, files / "out", -1, files / "err");
    ASSERT_GT(pid, 0) << std::strerror(errno);
    int status = 0;
    const auto restored = [&] {
        std::size_t count = 0;
        for (const std::string& name : dirty_order) {
            if (fs::exists(top / name)) ++count;
        }
        return count;
    };
    while (restored() < 1001) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            GTEST_SKIP() << "the undo ended before it could be stopped";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(::kill(pid, SIGINT), 0);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGINT);
    const std::size_t first_undo = restored();
    EXPECT_LT(first_undo, 30000U) << "stopped in the middle";
    EXPECT_NE(read_file(files / "out").find("\nStopped after "), std::string::npos);

    const CliRun again = run_cli({"--undo", top.path()});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(snapshot(top.path()), before);
}

// "velmora --apply d | head -1": the reader goes after one line, the next
// write fails and SIGPIPE stops the pass. The summary goes to standard error,
// the one stream left.
TEST(StopSignals, ABrokenPipeStopsThePassAndTheSummaryGoesToStandardError) {
    StateHome state;
    TempFolder top;
    TempFolder files;
    fill(top.path(), 0, 30000);
    const Snapshot before = snapshot(top.path());
    int pipe_ends[2];
    ASSERT_EQ(::pipe2(pipe_ends, O_CLOEXEC), 0);

    const pid_t pid = spawn({"--apply", top.path()}, {}, pipe_ends[1], files / "err");
    ASSERT_GT(pid, 0) << std::strerror(errno);
    ::close(pipe_ends[1]);
    std::string first_line;
    char c = 0;
    while (::read(pipe_ends[0], &c, 1) == 1 && c != '\n') first_line += c;
    ::close(pipe_ends[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);

    EXPECT_TRUE(first_line.starts_with("Renamed: Invoice ")) << first_line;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGPIPE);
    const std::size_t renamed = renamed_in(before, snapshot(top.path()));
    EXPECT_GT(renamed, 0U);
    EXPECT_LT(renamed, 30000U) << "stopped in the middle";
    const std::string err = read_file(files / "err");
    EXPECT_NE(err.find("Stopped after "), std::string::npos) << err;
    EXPECT_NE(err.find(summary_of(renamed)), std::string::npos) << err;

    const CliRun undo = run_cli({"--undo", top.path()});
    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_TRUE(
        undo.out.ends_with("--- " + std::to_string(renamed) + " Files Restored. Errors: 0 ---\n"));
    EXPECT_EQ(snapshot(top.path()), before);
}

// Whether the process `pid` has a handler of its own for `signal`.
bool catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("SigCgt:")) continue;
        const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
        return (mask >> (signal - 1) & 1U) != 0;
    }
    return false;
}

class WindowSignalTable : public ::testing::TestWithParam<int> {};

// SIGINT and SIGTERM close the window as the window manager would: the
// program ends as it does when closed, with status 0, and changes nothing.
TEST_P(WindowSignalTable, ClosesTheWindowAsTheWindowManagerWould) {
    StateHome state;
    TempFolder top;
    TempFolder files;
    fill(top.path(), 0, 10);
    const Snapshot before = snapshot(top.path());
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    const pid_t pid = spawn({top.path()}, files / "out", -1, files / "err");
    ASSERT_GT(pid, 0) << std::strerror(errno);
    int status = 0;
    // The handler is in place once the window is.
    while (!catches(pid, GetParam())) {
        ASSERT_NE(::waitpid(pid, &status, WNOHANG), pid) << read_file(files / "err");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(::kill(pid, GetParam()), 0);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);

    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << read_file(files / "err");
    EXPECT_EQ(snapshot(top.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Table, WindowSignalTable, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& row) {
                             return row.param == SIGINT ? "sigint" : "sigterm";
                         });

// "mv d/s:x outside/" while "--apply -r d" renames in s:x: the walk notices
// within a batch of entries, does nothing more in it, says so, and goes on
// with the rest of d.
TEST(RunningPass, ATreePassLeavesAFolderMovedOutOfTheTreeWhileItRenamesInIt) {
    StateHome state;
    TempFolder top;
    TempFolder outside;
    TempFolder files;
    fs::create_directory(top / "s:x");
    fill(top / "s:x", 0, 30000);
    create_entries(top.path(), {"p:q", {"other", Entry::Kind::directory, {"o:1"}}});
    const Snapshot inside_before = snapshot(top / "s:x");
    const fs::path watched = fs::path(top / "s:x") / clean_name(listing_order(top / "s:x")[100]);

    const pid_t pid = spawn({"-r", "--apply", top.path()}, files / "out", -1, files / "err");
    ASSERT_GT(pid, 0) << std::strerror(errno);
    int status = 0;
    if (!wait_for(watched, pid, status)) {
        GTEST_SKIP() << "the pass ended before the folder could be moved";
    }
    fs::rename(top / "s:x", outside / "s:x");
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);

    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << read_file(files / "err");
    EXPECT_EQ(read_file(files / "err"), "");
    const std::size_t renamed = renamed_in(inside_before, snapshot(outside / "s:x"));
    EXPECT_GT(renamed, 100U);
    EXPECT_LT(renamed, 30000U) << "went on renaming outside the tree";
    const std::string out = read_file(files / "out");
    EXPECT_NE(out.find("\nNot entered: s:x (moved out of its place in the tree while the walk was "
                       "in it; nothing more is done in it)\n"),
              std::string::npos);
    EXPECT_TRUE(out.ends_with(summary_of(renamed + 2))) << out.substr(out.size() - 200);
    // The rest of the tree is done, and the moved folder's entry is left alone.
    EXPECT_EQ(snapshot(top.path()), (Snapshot{{"p-q", "file holding p:q"},
                                              {"other", "folder of {o-1: file holding o:1}"}}));
}

}  // namespace
}  // namespace velmora::testing
