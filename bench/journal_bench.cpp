// Measures what the rename journal costs now that each batch is synced to the
// disk: --apply on a folder of N entries, journal and all, beside the tight
// floor of a rename pass (one no-replace rename per entry through one folder
// handle, nothing written anywhere else), and the journal's writes and syncs
// alone. Builds its folders in a temporary directory, whose file system it
// names: the figure that counts is on ext4.
//
//   journal_bench [N]     N entries, 100,000 by default; three rounds each
#include "cli/command_line.h"
#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/rename_journal.h"

#include <dirent.h>
#include <fcntl.h>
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
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_of(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string made_folder(const char* pattern_name) {
    std::string pattern = (std::filesystem::temp_directory_path() / pattern_name).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

// A folder of entries that all need a fix, synced before it is measured.
class FixtureFolder {
public:
    explicit FixtureFolder(std::size_t entries) : path_(made_folder("journal-bench-XXXXXX")) {
        for (std::size_t i = 0; i < entries; ++i) {
            const std::string file = path_ + "/Invoice " + std::to_string(i) + ": March?.pdf";
            const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
            if (fd < 0) std::abort();
            ::close(fd);
        }
        ::sync();
    }
    ~FixtureFolder() { std::filesystem::remove_all(path_); }
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::size_t tight_rename_floor(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) std::abort();
    DIR* directory = ::fdopendir(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (directory == nullptr) std::abort();
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(directory);
    std::size_t renamed = 0;
    for (const std::string& bytes : names) {
        const std::u32string name = velmora::decode_entry_name(bytes);
        const std::u32string clean = velmora::sanitize_filename(name);
        if (clean == name) continue;
        const std::string to = velmora::encode_entry_name(clean);
        if (::renameat2(fd, bytes.c_str(), fd, to.c_str(), RENAME_NOREPLACE) == 0) ++renamed;
    }
    ::close(fd);
    return renamed;
}

double apply_seconds(std::size_t entries) {
    FixtureFolder folder(entries);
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
    FixtureFolder folder(entries);
    return seconds_of([&] {
        if (tight_rename_floor(folder.path()) != entries) std::abort();
    });
}

// The journal's own share: the lines of N renames written and synced in the
// batches a pass writes, with no rename at all.
double journal_alone_seconds(std::size_t entries, const std::string& state) {
    velmora::RenameJournal journal(state + "/velmora", nullptr, U"");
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
