// Measures what the rename journal costs now that each batch is synced to the
// disk: --apply on a folder of N entries, journal and all, beside the tight
// floor of a rename pass (one no-replace rename per entry through one folder
// handle, nothing written anywhere else), and the journal's writes and syncs
// alone. Builds its folders in a temporary directory, whose file system it
// names: the figure that counts is on ext4.
//
//   journal_bench [N]          N entries, 100,000 by default; three rounds each
//   journal_bench --chain N    a chain of N levels and one of 2N, each level
//                              needing a fix: --apply -r, then --undo
#include "bench/bench_support.h"
#include "cli/command_line.h"
#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/rename_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace bench;

std::string made_folder(const char* pattern_name) {
    std::string pattern = (std::filesystem::temp_directory_path() / pattern_name).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

double apply_seconds(std::size_t entries) {
    FixtureFolder folder(entries, true);
    std::ofstream out("/dev/null");
    std::ostringstream err;
    const double seconds = seconds_of([&] {
        velmora::run_command_line({"--apply", folder.path()}, out, err,
                                  velmora::TerminalSettings{});
    });
    if (!err.str().empty()) std::fprintf(stderr, "%s", err.str().c_str());
    return seconds;
}

double floor_seconds(std::size_t entries) {
    FixtureFolder folder(entries, true);
    return seconds_of([&] {
        if (tight_rename_floor(folder.path()) != entries) std::abort();
    });
}

// The journal's own share: the lines of N renames written and synced in the
// batches a pass writes, with no rename at all.
double journal_alone_seconds(std::size_t entries, const std::string& state) {
    velmora::RenameJournal journal(state + "/velmora", nullptr);
    velmora::RenameRecord record;
    return seconds_of([&] {
        record.start(U"/data", {1, 2}, 100, &journal);
        record.keep_nothing();
        record.enter_folder({"", {1, 2}, 5, velmora::EntryCheck::born_before_pass});
        for (std::size_t i = 0; i < entries; ++i) {
            const std::string number = std::to_string(i);
            record.add("Invoice " + number + ": March?.pdf", "Invoice " + number + "- March-.pdf",
                       1000 + i);
        }
        record.end(200);
    });
}

// A chain where every level needs a fix: a file "f:N" and a folder "d:"
// holding the next level. --apply -r and then --undo of it, in seconds.
std::pair<double, double> chain_seconds(std::size_t levels) {
    const std::string top = made_folder("journal-bench-chain-XXXXXX");
    const int top_fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int fd = ::fcntl(top_fd, F_DUPFD_CLOEXEC, 0);
    for (std::size_t level = 0; level < levels; ++level) {
        const std::string file = "f:" + std::to_string(level);
        const int made = ::openat(fd, file.c_str(), O_CREAT | O_WRONLY | O_EXCL | O_CLOEXEC, 0644);
        if (made < 0 || ::mkdirat(fd, "d:", 0755) != 0) std::abort();
        ::close(made);
        const int next = ::openat(fd, "d:", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    ::close(fd);
    ::close(top_fd);
    ::sync();
    std::ofstream out("/dev/null");
    std::ostringstream err;
    const double apply = seconds_of([&] {
        velmora::run_command_line({"--apply", "--recursive", top}, out, err,
                                  velmora::TerminalSettings{});
    });
    const double undo = seconds_of([&] {
        velmora::run_command_line({"--undo", top}, out, err, velmora::TerminalSettings{});
    });
    // Deeper than rm -r goes by path.
    std::system(("rm -rf '" + top + "'").c_str());
    return {apply, undo};
}

const char* file_system_name(const std::string& path) {
    struct statfs status {};
    if (::statfs(path.c_str(), &status) != 0) return "unknown";
    switch (status.f_type) {
        case 0xEF53:
            return "ext4";
        case 0x58465342:
            return "xfs";
        case 0x9123683E:
            return "btrfs";
        case 0x01021994:
            return "tmpfs";
        default:
            return "other";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--chain") {
        const std::size_t levels = std::strtoull(argv[2], nullptr, 10);
        const std::string state = made_folder("journal-bench-state-XXXXXX");
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        const auto [apply, undo] = chain_seconds(levels);
        const auto [apply_twice, undo_twice] = chain_seconds(2 * levels);
        std::filesystem::remove_all(state);
        std::printf("| figure | %zu levels | %zu levels | ratio | target |\n", levels, 2 * levels);
        std::printf("|---|---|---|---|---|\n");
        std::printf("| --apply -r, every level needs a fix | %.3f s | %.3f s | %.2f | - |\n", apply,
                    apply_twice, apply_twice / apply);
        // Each folder is opened once; what still grows faster than the depth
        // is text: each line of the journal and the log holds a whole path.
        std::printf("| --undo of it | %.3f s | %.3f s | %.2f | - |\n", undo, undo_twice,
                    undo_twice / undo);
        return 0;
    }
    const std::size_t entries = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000;
    const std::string state = made_folder("journal-bench-state-XXXXXX");
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    const std::string temp = std::filesystem::temp_directory_path().string();
    double apply = 1e300;
    double floor = 1e300;
    double alone = 1e300;
    for (int round = 0; round < 3; ++round) {
        floor = std::min(floor, floor_seconds(entries));
        apply = std::min(apply, apply_seconds(entries));
        alone = std::min(alone, journal_alone_seconds(entries, state));
    }
    std::filesystem::remove_all(state);
    const std::size_t batches =
        (entries + velmora::journal_write_batch - 1) / velmora::journal_write_batch;
    std::printf("entries %zu on %s (%s), best of 3 rounds\n", entries, temp.c_str(),
                file_system_name(temp));
    std::printf("| figure | measured | floor | ratio | target |\n");
    std::printf("|---|---|---|---|---|\n");
    std::printf("| --apply, journal synced per batch | %.3f s | %.3f s | %.2f | <= 1.2 |\n", apply,
                floor, apply / floor);
    std::printf("| journal alone: %zu batches written and synced | %.3f s | - | - | - |\n", batches,
                alone);
    return apply / floor <= 1.2 ? 0 : 1;
}
