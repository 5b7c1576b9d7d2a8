// The built program killed in the middle of --apply: its journal still holds
// every rename made but the last batch at most, and --undo gives them back.
#include "names/entry_name.h"
#include "passes/rename_journal.h"
#include "tests/cli/cli_run.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

constexpr int entries = 50000;

std::string dirty_name(int number) {
    return "Invoice " + std::to_string(number) + ": March?.pdf";
}

std::string clean_name(int number) {
    return "Invoice " + std::to_string(number) + "- March-.pdf";
}

std::size_t line_feeds_in(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return static_cast<std::size_t>(
        std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

TEST(JournalOfAKilledPass, HoldsAllButTheLastBatchAndUndoGivesThemBack) {
    StateHome state;
    TempFolder folder;
    for (int i = 0; i < entries; ++i) {
        const int fd = ::open((folder / dirty_name(i)).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        ::close(fd);
    }

    std::vector<std::string> arguments{VELMORA_BINARY, "--apply", folder.path()};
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
    ASSERT_EQ(spawned, 0) << std::strerror(spawned);

    // Killed once its journal holds two batches: far from the pass's end.
    std::string journal;
    bool ended_first = false;
    for (;;) {
        if (journal.empty() && fs::exists(state.journals())) {
            for (const fs::directory_entry& entry : fs::directory_iterator(state.journals())) {
                journal = entry.path().string();
            }
        }
        if (!journal.empty() && line_feeds_in(journal) >= 2 + 2 * journal_batch) break;
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            ended_first = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(ended_first) << "the pass ended before it could be killed";
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    RenameRecord record;
    ASSERT_EQ(read_journal(journal, record), 0);
    std::set<std::string> journaled;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const RenameRecord::Rename rename = record.at(i);
        journaled.insert(std::string(rename.new_name));
        EXPECT_EQ(rename.new_name, encode_entry_name(decode_entry_name(rename.new_name)));
    }
    std::size_t renamed_on_disk = 0;
    std::size_t renamed_unjournaled = 0;
    for (int i = 0; i < entries; ++i) {
        if (!fs::exists(folder / clean_name(i))) continue;
        ++renamed_on_disk;
        if (!journaled.contains(clean_name(i))) ++renamed_unjournaled;
    }
    for (const std::string& name : journaled) {
        EXPECT_TRUE(fs::exists(folder / name)) << "journaled but not renamed: " << name;
    }
    EXPECT_GE(journaled.size(), 2 * journal_batch);
    EXPECT_LT(renamed_on_disk, static_cast<std::size_t>(entries)) << "killed mid-pass";
    EXPECT_LE(renamed_unjournaled, journal_batch);

    const CliRun undo = run_cli({"--undo", folder.path()});

    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_TRUE(undo.out.ends_with("--- " + std::to_string(journaled.size()) +
                                   " Files Restored. Errors: 0 ---\n"));
    std::size_t still_renamed = 0;
    for (int i = 0; i < entries; ++i) {
        if (fs::exists(folder / clean_name(i))) {
            ++still_renamed;
            EXPECT_FALSE(journaled.contains(clean_name(i)));
        } else {
            EXPECT_TRUE(fs::exists(folder / dirty_name(i))) << dirty_name(i);
        }
    }
    EXPECT_EQ(still_renamed, renamed_unjournaled);
}

}  // namespace
}  // namespace velmora::testing
