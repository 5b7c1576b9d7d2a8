// Measures the passes on large folders, each figure beside its floor in the
// same run: what the operating system and the name rules cost without any
// window. Builds its fixture folders itself in a temporary directory.
//
//   scale_bench                  all figures, printed as a table
//   scale_bench --quick          smaller folders, for a smoke run
//   scale_bench --memory         only the memory figures
//   scale_bench --rename-only N  one rename pass of N entries in the window
//   scale_bench --tight N        the window's pass and --apply against the
//                                tight floor, three interleaved rounds
//   scale_bench --trees          only the figures of recursive passes
//   scale_bench --wide-only RUNS the wide tree's rename pass alone
//   scale_bench --one-name       only the figures of entries that clean to
//                                one name
#include "cli/command_line.h"
#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/file_system.h"
#include "passes/freed_memory.h"
#include "window/dialogs.h"
#include "window/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_of(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class SilentDialogs : public velmora::Dialogs {
public:
    void show_box(Box, const QString&, const QString&) override { ++boxes; }
    std::u32string choose_directory() override { return {}; }
    int boxes = 0;
};

// A name that needs a fix, or a clean one, numbered so that all differ.
std::string entry_name(std::size_t number, bool needs_fix) {
    static const char* const dirty[] = {"Invoice %zu: March?.pdf",
                                        "Photo %zu \xE2\x80\x9C"
                                        "beach\xE2\x80\x9D.jpg",
                                        "Report  %zu final .docx", "\xEF\xBC\xA4oc %zu.txt",
                                        "notes %zu|draft.md"};
    static const char* const clean[] = {"Invoice %zu - March.pdf", "Photo %zu 'beach'.jpg",
                                        "Report %zu final.docx", "Doc %zu.txt",
                                        "notes %zu-draft.md"};
    char buffer[128];
    const char* const pattern = (needs_fix ? dirty : clean)[number % 5];
    std::snprintf(buffer, sizeof buffer, pattern, number);
    return buffer;
}

// Points XDG_STATE_HOME at a temporary folder while it lives.
class JournalFolder {
public:
    JournalFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "state-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        ::setenv("XDG_STATE_HOME", path_.c_str(), 1);
    }
    ~JournalFolder() { std::filesystem::remove_all(path_); }
    JournalFolder(const JournalFolder&) = delete;
    JournalFolder& operator=(const JournalFolder&) = delete;

private:
    std::string path_;
};

// The number-th of names that all clean to "x": "x" and four control
// characters, which the rules delete. 923,521 names at most.
std::string one_clean_name(std::size_t number) {
    std::string name = "x";
    for (int place = 0; place < 4; ++place, number /= 31) {
        name += static_cast<char>(1 + number % 31);
    }
    return name;
}

class FixtureFolder {
public:
    FixtureFolder(std::size_t entries, bool needs_fix)
        : FixtureFolder(entries, [needs_fix](std::size_t i) { return entry_name(i, needs_fix); }) {}

    FixtureFolder(std::size_t entries, const std::function<std::string(std::size_t)>& name_of) {
        std::string pattern = (std::filesystem::temp_directory_path() / "scale-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        for (std::size_t i = 0; i < entries; ++i) {
            const std::string file = path_ + "/" + name_of(i);
            const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
            if (fd < 0) std::abort();
            ::close(fd);
        }
        // What creating the entries left to write back must not land in a
        // measured pass.
        ::sync();
    }
    ~FixtureFolder() { std::filesystem::remove_all(path_); }
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Where a script sends output it does not read: the system takes each block
// written and drops it. A string stream would instead keep the whole output,
// copying it each time it grows, which no run of the program pays.
std::ofstream thrown_away() {
    return std::ofstream("/dev/null");
}

velmora::Folder::Listing list(const std::string& folder) {
    velmora::OpenedFolder opened = velmora::system_file_system().open_folder(folder);
    if (!opened.folder) std::abort();
    return opened.folder->list();
}

// The floor of a preview: list the folder and clean every name.
std::size_t preview_floor(const std::string& folder) {
    std::vector<std::u32string> rows;
    for (const std::string& bytes : list(folder).names) {
        std::u32string name = velmora::decode_entry_name(bytes);
        if (velmora::sanitize_filename(name) != name) rows.push_back(std::move(name));
    }
    return rows.size();
}

// The floor of a rename pass: for every candidate an existence test and a
// no-replace rename, as plain system calls with no window and no log.
std::size_t rename_floor(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) std::abort();
    std::size_t renamed = 0;
    for (const std::string& bytes : list(folder).names) {
        const std::u32string name = velmora::decode_entry_name(bytes);
        const std::u32string clean = velmora::sanitize_filename(name);
        if (clean == name) continue;
        velmora::walk_candidates(clean, UINT64_MAX, [&](const std::u32string& candidate) {
            const std::string to = velmora::encode_entry_name(candidate);
            struct stat status {};
            if (::fstatat(fd, to.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
                return velmora::CandidateAnswer::taken;
            }
            if (::renameat2(fd, bytes.c_str(), fd, to.c_str(), RENAME_NOREPLACE) != 0) {
                return errno == EEXIST ? velmora::CandidateAnswer::taken
                                       : velmora::CandidateAnswer::settled;
            }
            ++renamed;
            return velmora::CandidateAnswer::settled;
        });
    }
    ::close(fd);
    // The refreshed list of the real pass lists and cleans once more.
    return renamed + preview_floor(folder);
}

// The window, shown, with a pass run from a button until it has ended. The
// longest time the event loop went without turning is kept: a timer that
// should fire every 5 ms notes each gap.
struct Window {
    SilentDialogs* dialogs = new SilentDialogs;
    velmora::MainWindow window{std::unique_ptr<velmora::Dialogs>(dialogs)};
    QTimer heartbeat;
    QElapsedTimer since_beat;
    double longest_block_ms = 0;

    Window() {
        window.show();
        QApplication::processEvents();
        heartbeat.setInterval(5);
        QObject::connect(&heartbeat, &QTimer::timeout, [this] {
            longest_block_ms = std::max(longest_block_ms,
                                        static_cast<double>(since_beat.nsecsElapsed()) / 1e6 - 5);
            since_beat.restart();
        });
    }
    void click(const char* button_name, const std::string& folder) {
        window.findChild<QLineEdit*>(QStringLiteral("directory_entry"))
            ->setText(QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size())));
        since_beat.start();
        heartbeat.start();
        // The event loop sleeps until there is work, as the program's own does:
        // processEvents with a time would poll without rest and take a
        // processor from the pass.
        QEventLoop until_ended;
        QObject::connect(&window, &velmora::MainWindow::pass_finished, &until_ended,
                         &QEventLoop::quit);
        window.findChild<QPushButton*>(QLatin1String(button_name))->click();
        if (window.pass_running()) until_ended.exec();
        QApplication::processEvents();  // the redraw that follows a pass
        heartbeat.stop();
    }
};

double preview_in_window(const std::string& folder) {
    Window w;
    return seconds_of([&] { w.click("preview_button", folder); });
}

struct RenameRun {
    double seconds;
    double longest_block_ms;
};

RenameRun rename_run_in_window(std::size_t entries) {
    FixtureFolder folder(entries, true);
    Window w;
    const double seconds = seconds_of([&] { w.click("apply_rename_button", folder.path()); });
    return {seconds, w.longest_block_ms};
}

double rename_in_window(std::size_t entries) {
    return rename_run_in_window(entries).seconds;
}

// The command line on a folder, its output thrown away as a script would.
double command_line_seconds(const char* command, std::size_t entries) {
    FixtureFolder folder(entries, true);
    std::ofstream out = thrown_away();
    std::ostringstream err;
    return seconds_of([&] {
        velmora::run_command_line({command, folder.path()}, out, err, velmora::TerminalSettings{});
    });
}

double rename_floor_seconds(std::size_t entries) {
    FixtureFolder folder(entries, true);
    return seconds_of([&] { rename_floor(folder.path()); });
}

// The tight floor of a rename pass: list the folder through one handle, then
// rename each entry that needs it with one no-replace rename relative to that
// handle. No existence test, no identity, no second listing: the one system
// call per entry that renaming cannot do without.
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

double tight_floor_seconds(std::size_t entries) {
    FixtureFolder folder(entries, true);
    return seconds_of([&] {
        if (tight_rename_floor(folder.path()) != entries) std::abort();
    });
}

// The floor of a rename pass over entries that clean to few names: as
// rename_floor, but each clean name's numbers go on from where the previous
// entry with that clean name stopped, as a pass that remembers them does.
std::size_t one_name_rename_floor(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) std::abort();
    std::unordered_map<std::u32string, std::uint64_t> next_number;
    std::size_t renamed = 0;
    for (const std::string& bytes : list(folder).names) {
        const std::u32string name = velmora::decode_entry_name(bytes);
        const std::u32string clean = velmora::sanitize_filename(name);
        if (clean == name) continue;
        for (std::uint64_t& number = next_number[clean];; ++number) {
            const std::string to = velmora::encode_entry_name(
                number == 0 ? clean : velmora::candidate_name(clean, number));
            struct stat status {};
            if (::fstatat(fd, to.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) continue;
            if (::renameat2(fd, bytes.c_str(), fd, to.c_str(), RENAME_NOREPLACE) != 0) {
                if (errno == EEXIST) continue;
                std::abort();
            }
            ++renamed;
            ++number;
            break;
        }
    }
    ::close(fd);
    // The refreshed list of the real pass lists and cleans once more.
    return renamed + preview_floor(folder);
}

struct TightRatios {
    double window, apply, floor;  // best of the rounds, in seconds
};

// The window's rename pass, --apply and the tight floor, one after the other
// in each round, each on a fresh folder made and synced the same way.
TightRatios against_tight_floor(std::size_t entries, int rounds) {
    TightRatios best{1e300, 1e300, 1e300};
    for (int i = 0; i < rounds; ++i) {
        best.window = std::min(best.window, rename_in_window(entries));
        best.floor = std::min(best.floor, tight_floor_seconds(entries));
        best.apply = std::min(best.apply, command_line_seconds("--apply", entries));
    }
    return best;
}

template <typename F>
double best_of(int runs, F measure) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) best = std::min(best, measure());
    return best;
}

// The best of `runs` runs of each of two measures taken in turns, so that both
// meet the same phases of a machine whose pace drifts.
template <typename F, typename G>
std::pair<double, double> best_of_turns(int runs, F first, G second) {
    std::pair<double, double> best{1e300, 1e300};
    for (int i = 0; i < runs; ++i) {
        best.first = std::min(best.first, first());
        best.second = std::min(best.second, second());
    }
    return best;
}

struct Row {
    std::string figure;
    double measured;
    double floor;
    double target;
    std::string unit;
    bool absolute = false;  // the target bounds the measured figure itself
};

void print_table(const std::vector<Row>& rows) {
    std::printf("| figure | measured | floor | ratio | target |\n");
    std::printf("|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        // A time the event loop was blocked has no floor: it is its own figure.
        if (row.unit == "ms") {
            std::printf("| %s | %.1f ms | - | - | <= %.0f ms |\n", row.figure.c_str(), row.measured,
                        row.target);
            continue;
        }
        if (row.target == 0) {
            std::printf("| %s | %.3f %s | %.3f %s | %.2f | - |\n", row.figure.c_str(), row.measured,
                        row.unit.c_str(), row.floor, row.unit.c_str(), row.measured / row.floor);
            continue;
        }
        if (row.absolute) {
            std::printf("| %s | %.3f %s | %.3f %s | - | < %.1f %s |\n", row.figure.c_str(),
                        row.measured, row.unit.c_str(), row.floor, row.unit.c_str(), row.target,
                        row.unit.c_str());
            continue;
        }
        // Memory is compared by its difference, everything else by its ratio.
        const bool memory = row.unit == "MB";
        const double compared = memory ? row.measured - row.floor : row.measured / row.floor;
        std::printf("| %s | %.3f %s | %.3f %s | %s%.2f%s | %s %.1f%s |\n", row.figure.c_str(),
                    row.measured, row.unit.c_str(), row.floor, row.unit.c_str(), memory ? "+" : "",
                    compared, memory ? " MB" : "", memory ? "+" : "<=", row.target,
                    memory ? " MB" : "");
    }
}

// Name rules: a realistic mix through the whole cleaning and through ICU's
// NFKC alone.
Row name_rules_row() {
    std::vector<std::u32string> names;
    std::vector<icu::UnicodeString> utf16;
    for (std::size_t i = 0; i < 1000; ++i) {
        const std::string bytes = entry_name(i, i % 2 == 0);
        names.push_back(velmora::decode_entry_name(bytes));
        utf16.push_back(icu::UnicodeString::fromUTF8(bytes));
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    std::size_t sink = 0;
    const double cleaning = best_of(5, [&] {
        return seconds_of([&] {
            for (int round = 0; round < 100; ++round) {
                for (const auto& name : names) sink += velmora::sanitize_filename(name).size();
            }
        });
    });
    const double normalizing = best_of(5, [&] {
        return seconds_of([&] {
            for (int round = 0; round < 100; ++round) {
                for (const auto& name : utf16) {
                    UErrorCode error = U_ZERO_ERROR;
                    sink += static_cast<std::size_t>(nfkc->normalize(name, error).length());
                }
            }
        });
    });
    if (sink == 0) std::abort();
    const double per_name = 1e9 / (100.0 * static_cast<double>(names.size()));
    return {"name rules: sanitize_filename vs NFKC alone (per name)", cleaning * per_name,
            normalizing * per_name, 3.0, "ns"};
}

// Resident and peak resident memory of this process, in KiB.
std::pair<long, long> resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    long now = -1;
    long peak = -1;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) now = std::stol(line.substr(6));
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stol(line.substr(6));
    }
    return {now, peak};
}

// Runs in a child process: the window, optionally with a full list and log.
int memory_child(bool full, std::size_t entries) {
    Window w;
    if (full) {
        FixtureFolder folder(entries, true);
        w.click("apply_rename_button", folder.path());  // one log line per entry
        std::fprintf(stderr, "after the rename pass: %ld KiB\n", resident_kib().first);
        // Put the list back to every entry needing a fix.
        FixtureFolder listed(entries, true);
        w.click("preview_button", listed.path());
    }
    const auto [now, peak] = resident_kib();
    std::printf("%ld %ld\n", now, peak);
    return 0;
}

struct Memory {
    double resident_mb;
    double peak_mb;
};

// The platform is the child's: offscreen, or xcb on the display in DISPLAY.
Memory child_memory(const char* self, bool full, std::size_t entries) {
    const std::string command = std::string(self) + " --memory-child " +
                                (full ? "full " : "empty ") + std::to_string(entries);
    FILE* pipe = ::popen(command.c_str(), "r");
    long now = -1;
    long peak = -1;
    if (pipe == nullptr || std::fscanf(pipe, "%ld %ld", &now, &peak) != 2) std::abort();
    ::pclose(pipe);
    return {static_cast<double>(now) / 1024.0, static_cast<double>(peak) / 1024.0};
}

// Trees: a chain of folders thousands deep and a wide tree, each walked by
// the command line and by a plain loop of the same system calls.

int open_below(int folder, const char* name) {
    return ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

std::string make_temporary_folder(const char* pattern_name) {
    std::string pattern = (std::filesystem::temp_directory_path() / pattern_name).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

// A chain of folders named "d", `depth` of them, the deepest holding "a:b":
// a tree of one entry per level. Made and removed through handles, since its
// paths are longer than the system takes.
class DeepFixture {
public:
    explicit DeepFixture(std::size_t depth)
        : path_(make_temporary_folder("deep-XXXXXX")), depth_(depth) {
        int fd = open_below(AT_FDCWD, path_.c_str());
        for (std::size_t level = 0; level < depth_; ++level) {
            if (::mkdirat(fd, "d", 0755) != 0) std::abort();
            const int inner = open_below(fd, "d");
            ::close(fd);
            fd = inner;
        }
        ::close(::openat(fd, "a:b", O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
        ::close(fd);
        ::sync();
    }
    ~DeepFixture() {
        const int deepest = open_deepest();
        ::unlinkat(deepest, "a:b", 0);
        ::unlinkat(deepest, "a-b", 0);
        int fd = deepest;
        for (std::size_t level = 0; level < depth_; ++level) {
            const int parent = open_below(fd, "..");
            ::close(fd);
            fd = parent;
            ::unlinkat(fd, "d", AT_REMOVEDIR);
        }
        ::close(fd);
        ::rmdir(path_.c_str());
    }
    DeepFixture(const DeepFixture&) = delete;
    DeepFixture& operator=(const DeepFixture&) = delete;

    const std::string& path() const { return path_; }
    // Gives the deepest entry its first name again after a rename pass.
    void reset() {
        const int deepest = open_deepest();
        ::renameat(deepest, "a-b", deepest, "a:b");
        ::close(deepest);
    }

private:
    int open_deepest() const {
        int fd = open_below(AT_FDCWD, path_.c_str());
        for (std::size_t level = 0; level < depth_; ++level) {
            const int inner = open_below(fd, "d");
            ::close(fd);
            fd = inner;
        }
        return fd;
    }

    std::string path_;
    std::size_t depth_;
};

// `folders` folders of `per_folder` entries that all need a fix.
class WideFixture {
public:
    WideFixture(std::size_t folders, std::size_t per_folder)
        : path_(make_temporary_folder("wide-XXXXXX")) {
        for (std::size_t folder = 0; folder < folders; ++folder) {
            char name[32];
            std::snprintf(name, sizeof name, "/folder %04zu", folder);
            const std::string sub = path_ + name;
            if (::mkdir(sub.c_str(), 0755) != 0) std::abort();
            for (std::size_t i = 0; i < per_folder; ++i) {
                const std::string file = sub + "/" + entry_name(folder * per_folder + i, true);
                const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
                if (fd < 0) std::abort();
                ::close(fd);
            }
        }
        ::sync();
    }
    ~WideFixture() { std::filesystem::remove_all(path_); }
    WideFixture(const WideFixture&) = delete;
    WideFixture& operator=(const WideFixture&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The names of an open folder as Folder::list reads them: a duplicate handle
// read from its first entry. With each, whether the listing shows it as
// anything but a folder.
struct HandleListing {
    std::vector<std::string> names;
    std::vector<bool> not_folders;
};

HandleListing list_handle(int fd) {
    DIR* directory = ::fdopendir(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (directory == nullptr) std::abort();
    ::rewinddir(directory);
    HandleListing listing;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        listing.names.emplace_back(name);
        listing.not_folders.push_back(entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN);
    }
    ::closedir(directory);
    return listing;
}

constexpr unsigned int mount_mask = STATX_TYPE | STATX_INO | STATX_MNT_ID;

// The floor of a recursive pass: the calls the walk and the pass make, in a
// plain loop with no window, log or output. For each folder: a test of each
// entry the listing may show as a folder, with its mount id; for a sub-folder, an open through its
// parent, a test of the handle and a listing; 64 folders open at most, the others opened again
// through ".." on the way up. Then every name of the folder cleaned and, with `rename`, each that
// needs a fix renamed without replacing.
std::size_t tree_floor(const std::string& top, bool rename) {
    struct Level {
        int fd;
        HandleListing listed;
        std::size_t next = 0;
    };
    struct statx status {};
    std::vector<Level> levels;
    const int top_fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::statx(top_fd, "", AT_EMPTY_PATH, mount_mask, &status);
    levels.push_back({top_fd, list_handle(top_fd)});
    std::size_t first_open = 0;
    std::size_t needing_fix = 0;
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next < level.listed.names.size()) {
            const std::size_t index = level.next++;
            const std::string& name = level.listed.names[index];
            if (level.listed.not_folders[index] ||
                ::statx(level.fd, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mount_mask,
                        &status) != 0 ||
                !S_ISDIR(status.stx_mode)) {
                continue;
            }
            if (levels.size() - first_open >= 64) {
                ::close(levels[first_open].fd);
                levels[first_open].fd = -1;
                ++first_open;
            }
            const int sub = open_below(level.fd, name.c_str());
            ::statx(sub, "", AT_EMPTY_PATH, mount_mask, &status);
            levels.push_back({sub, list_handle(sub)});
            continue;
        }
        for (const std::string& bytes : level.listed.names) {
            const std::u32string name = velmora::decode_entry_name(bytes);
            const std::u32string clean = velmora::sanitize_filename(name);
            if (clean == name) continue;
            ++needing_fix;
            if (!rename) continue;
            velmora::walk_candidates(clean, UINT64_MAX, [&](const std::u32string& candidate) {
                const std::string to = velmora::encode_entry_name(candidate);
                if (::renameat2(level.fd, bytes.c_str(), level.fd, to.c_str(), RENAME_NOREPLACE) !=
                        0 &&
                    errno == EEXIST) {
                    return velmora::CandidateAnswer::taken;
                }
                return velmora::CandidateAnswer::settled;
            });
        }
        if (levels.size() > 1 && levels[levels.size() - 2].fd < 0) {
            const int parent = open_below(level.fd, "..");
            ::statx(parent, "", AT_EMPTY_PATH, mount_mask, &status);
            levels[levels.size() - 2].fd = parent;
            first_open = levels.size() - 2;
        }
        ::close(level.fd);
        levels.pop_back();
    }
    return needing_fix;
}

// Runs in a child process, without Qt, so that its peak memory is the
// command line's: "check", "apply" or their floors on the tree at `path`,
// with at most `open_files` files open when not 0. Prints the time in seconds
// and the peak resident size in KiB.
int tree_child(const std::string& mode, const std::string& path, rlim_t open_files) {
    if (open_files > 0) {
        const rlimit limit{open_files, open_files};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) std::abort();
    }
    // The name rules load their Unicode data once per process, before either.
    if (velmora::sanitize_filename(U"a:b") != U"a-b") std::abort();
    std::ofstream out = thrown_away();
    std::ostringstream err;
    const double seconds = seconds_of([&] {
        if (mode == "check" || mode == "apply") {
            velmora::run_command_line({"--" + mode, "--recursive", path}, out, err,
                                      velmora::TerminalSettings{});
        } else {
            tree_floor(path, mode == "floor-apply");
        }
    });
    if (!err.str().empty()) std::abort();
    std::printf("%.6f %ld\n", seconds, resident_kib().second);
    return 0;
}

struct TreeRun {
    double seconds;
    double peak_mb;
};

TreeRun tree_run(const char* self, const std::string& mode, const std::string& path,
                 rlim_t open_files) {
    const std::string command = std::string(self) + " --tree-child " + mode + " " +
                                std::to_string(open_files) + " '" + path + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    double seconds = 0;
    long peak = -1;
    if (pipe == nullptr || std::fscanf(pipe, "%lf %ld", &seconds, &peak) != 2) std::abort();
    ::pclose(pipe);
    return {seconds, static_cast<double>(peak) / 1024.0};
}

// The best and the worst of repeated runs.
struct Spread {
    double best = 1e300;
    double worst = 0;
    void add(double value) {
        best = std::min(best, value);
        worst = std::max(worst, value);
    }
};

std::string spread_text(const std::string& figure, const Spread& measured, const Spread& floor) {
    char text[512];
    std::snprintf(text, sizeof text, "%s: %.3f to %.3f s, floor %.3f to %.3f s", figure.c_str(),
                  measured.best, measured.worst, floor.best, floor.worst);
    return text;
}

// The rename pass over a wide tree of `folders` folders of 100 entries, in
// process as the other command-line rows, against the plain loop of the same
// calls; a fresh tree for every run.
void wide_tree_rows(int runs, std::size_t folders, std::vector<Row>& rows,
                    std::vector<std::string>& spreads) {
    const std::size_t per_folder = 100;
    Spread pass;
    Spread floor;
    for (int i = 0; i < runs; ++i) {
        {
            WideFixture tree(folders, per_folder);
            std::ofstream out = thrown_away();
            std::ostringstream err;
            pass.add(seconds_of([&] {
                velmora::run_command_line({"--apply", "--recursive", tree.path()}, out, err,
                                          velmora::TerminalSettings{});
            }));
        }
        {
            WideFixture tree(folders, per_folder);
            floor.add(seconds_of([&] { tree_floor(tree.path(), true); }));
        }
    }
    const std::string what = "command line --apply --recursive, " +
                             std::to_string(folders * per_folder) + " entries in " +
                             std::to_string(folders) + " folders";
    rows.push_back({what, pass.best, floor.best, 1.1, "s"});
    spreads.push_back(spread_text(what, pass, floor));

    // The window's preview of such a tree, «Include sub-folders» checked.
    WideFixture tree(folders, per_folder);
    Window w;
    w.window.findChild<QCheckBox*>(QStringLiteral("subfolders_check"))->setChecked(true);
    w.click("preview_button", tree.path());
    rows.push_back({"event loop blocked at most, preview of " +
                        std::to_string(folders * per_folder) + " entries in " +
                        std::to_string(folders) + " folders",
                    w.longest_block_ms, 0, 100, "ms"});
}

// Entries that all clean to one name, so that each takes the next number:
// the window's rename pass against its floor, and how the rename pass,
// --apply and --check grow with each doubling, beside how their floors grow.
// Each round takes every size in turn, so that the sizes a growth compares
// meet the same phases of the machine.
void one_name_rows(int runs, std::size_t smallest, std::vector<Row>& rows) {
    const std::function<std::string(std::size_t)> one_name = one_clean_name;
    struct Times {
        double rename = 1e300, floor = 1e300, apply = 1e300, check = 1e300, check_floor = 1e300;
    };
    const auto command_line = [&one_name](const char* command, std::size_t entries) {
        FixtureFolder folder(entries, one_name);
        std::ofstream out = thrown_away();
        std::ostringstream err;
        return seconds_of([&] {
            velmora::run_command_line({command, folder.path()}, out, err,
                                      velmora::TerminalSettings{});
        });
    };
    const std::size_t sizes[] = {smallest, 2 * smallest, 4 * smallest};
    Times best[std::size(sizes)];
    for (int round = 0; round < runs; ++round) {
        for (std::size_t size = 0; size < std::size(sizes); ++size) {
            const std::size_t entries = sizes[size];
            Times& times = best[size];
            {
                FixtureFolder folder(entries, one_name);
                Window w;
                times.rename =
                    std::min(times.rename,
                             seconds_of([&] { w.click("apply_rename_button", folder.path()); }));
            }
            {
                FixtureFolder folder(entries, one_name);
                times.floor = std::min(times.floor, seconds_of([&] {
                                           if (one_name_rename_floor(folder.path()) != entries)
                                               std::abort();
                                       }));
            }
            times.apply = std::min(times.apply, command_line("--apply", entries));
            times.check = std::min(times.check, command_line("--check", entries));
            FixtureFolder folder(entries, one_name);
            times.check_floor =
                std::min(times.check_floor, seconds_of([&] { preview_floor(folder.path()); }));
        }
    }
    for (std::size_t size = 0; size < std::size(sizes); ++size) {
        const Times& now = best[size];
        const std::string entries = std::to_string(sizes[size]);
        if (size != 1) {
            rows.push_back({"rename pass, " + entries + " entries with one clean name", now.rename,
                            now.floor, 1.3, "s"});
        }
        if (size > 0) {
            const Times& previous = best[size - 1];
            const std::string step =
                std::to_string(sizes[size - 1]) + " -> " + entries + " entries with one clean name";
            rows.push_back({"growth: rename pass, " + step, now.rename, previous.rename, 2.2, "s"});
            rows.push_back({"growth: --apply, " + step, now.apply, previous.apply, 2.2, "s"});
            rows.push_back({"growth: --check, " + step, now.check, previous.check, 2.2, "s"});
            // What the file system itself adds: no target.
            rows.push_back({"growth: rename floor, " + step, now.floor, previous.floor, 0, "s"});
            rows.push_back({"growth: --check floor (list and clean), " + step, now.check_floor,
                            previous.check_floor, 0, "s"});
        }
    }
}

// The recursive figures: a deep chain at two depths, with and without a low
// limit of open files, and a wide tree, each run `runs` times interleaved
// with its floor. Adds the spread of each to `spreads`.
void tree_rows(const char* self, int runs, std::size_t depth, std::vector<Row>& rows,
               std::vector<std::string>& spreads) {
    struct Deep {
        Spread check, check_floor, apply, apply_floor;
        double check_peak = 0, check_floor_peak = 0, apply_peak = 0, apply_floor_peak = 0;
    };
    const auto measure_deep = [&](std::size_t levels, rlim_t open_files) {
        DeepFixture chain(levels);
        Deep deep;
        for (int i = 0; i < runs; ++i) {
            const TreeRun check = tree_run(self, "check", chain.path(), open_files);
            const TreeRun check_floor = tree_run(self, "floor-check", chain.path(), open_files);
            const TreeRun apply = tree_run(self, "apply", chain.path(), open_files);
            chain.reset();
            const TreeRun apply_floor = tree_run(self, "floor-apply", chain.path(), open_files);
            chain.reset();
            deep.check.add(check.seconds);
            deep.check_floor.add(check_floor.seconds);
            deep.apply.add(apply.seconds);
            deep.apply_floor.add(apply_floor.seconds);
            deep.check_peak = std::max(deep.check_peak, check.peak_mb);
            deep.check_floor_peak = std::max(deep.check_floor_peak, check_floor.peak_mb);
            deep.apply_peak = std::max(deep.apply_peak, apply.peak_mb);
            deep.apply_floor_peak = std::max(deep.apply_floor_peak, apply_floor.peak_mb);
        }
        return deep;
    };
    const auto add_deep_rows = [&](const Deep& deep, const std::string& what) {
        rows.push_back({"command line --check --recursive, " + what, deep.check.best,
                        deep.check_floor.best, 0, "s"});
        rows.push_back({"command line --apply --recursive, " + what, deep.apply.best,
                        deep.apply_floor.best, 0, "s"});
        rows.push_back({"peak memory, --check --recursive, " + what, deep.check_peak,
                        deep.check_floor_peak, 100, "MB", true});
        rows.push_back({"peak memory, --apply --recursive, " + what, deep.apply_peak,
                        deep.apply_floor_peak, 100, "MB", true});
        spreads.push_back(
            spread_text("--check --recursive, " + what, deep.check, deep.check_floor));
        spreads.push_back(
            spread_text("--apply --recursive, " + what, deep.apply, deep.apply_floor));
    };

    const std::string half_levels = std::to_string(depth / 2) + " levels deep";
    const std::string levels = std::to_string(depth) + " levels deep";
    const Deep half = measure_deep(depth / 2, 0);
    add_deep_rows(half, half_levels);
    const Deep full = measure_deep(depth, 0);
    add_deep_rows(full, levels);
    const std::string step = std::to_string(depth / 2) + " -> " + std::to_string(depth) + " levels";
    rows.push_back(
        {"growth: --check --recursive " + step, full.check.best, half.check.best, 2.2, "s"});
    rows.push_back({"growth: floor of --check --recursive " + step, full.check_floor.best,
                    half.check_floor.best, 2.2, "s"});
    rows.push_back(
        {"growth: --apply --recursive " + step, full.apply.best, half.apply.best, 2.2, "s"});
    rows.push_back({"growth: floor of --apply --recursive " + step, full.apply_floor.best,
                    half.apply_floor.best, 2.2, "s"});
    add_deep_rows(measure_deep(depth, 256), levels + ", ulimit -n 256");

    wide_tree_rows(runs, depth / 5, rows, spreads);
}

}  // namespace

// The window's preview of `folder` and its floor in `rounds` rounds of
// turns: the best of each, and the longest the event loop was blocked.
struct PreviewTurns {
    double window, floor, longest_block_ms;
};

PreviewTurns preview_against_floor(const std::string& folder, int rounds) {
    double longest_block_ms = 0;
    const auto [window, floor] = best_of_turns(
        rounds,
        [&] {
            Window w;
            const double seconds = seconds_of([&] { w.click("preview_button", folder); });
            longest_block_ms = std::max(longest_block_ms, w.longest_block_ms);
            return seconds;
        },
        [&] { return seconds_of([&] { preview_floor(folder); }); });
    return {window, floor, longest_block_ms};
}

// A huge folder: the ratios to the floors must not grow with it. Its preview
// and its floor, then its rename pass and the tight floor, each in `rounds`
// alternating rounds, as the smaller folders' figures are taken.
void huge_rows(std::size_t huge, int rounds, std::vector<Row>& rows) {
    {
        FixtureFolder folder(huge, true);
        const auto [window, floor, longest_block_ms] = preview_against_floor(folder.path(), rounds);
        rows.push_back({"preview, " + std::to_string(huge) + " entries, all need a fix", window,
                        floor, 1.5, "s"});
        rows.push_back(
            {"event loop blocked at most, preview of " + std::to_string(huge) + " entries",
             longest_block_ms, 0, 100, "ms"});
    }
    // The window's pass and the tight floor take turns: over passes this long
    // the file system's own pace drifts by a quarter and more.
    RenameRun huge_rename{1e300, 0};
    double tight = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const RenameRun run = rename_run_in_window(huge);
        huge_rename.seconds = std::min(huge_rename.seconds, run.seconds);
        huge_rename.longest_block_ms = std::max(huge_rename.longest_block_ms, run.longest_block_ms);
        tight = std::min(tight, tight_floor_seconds(huge));
    }
    rows.push_back({"rename pass, " + std::to_string(huge) + " entries", huge_rename.seconds,
                    rename_floor_seconds(huge), 1.1, "s"});
    rows.push_back({"rename pass vs tight floor, " + std::to_string(huge) + " entries",
                    huge_rename.seconds, tight, 1.2, "s"});
    rows.push_back(
        {"event loop blocked at most, rename pass of " + std::to_string(huge) + " entries",
         huge_rename.longest_block_ms, 0, 100, "ms"});
}

int main(int argc, char** argv) {
    // The allocator as the program sets it, for the floors too.
    velmora::keep_freed_memory_for_next_pass();
    // Before Qt, which a command-line run never loads.
    if (argc > 4 && std::string(argv[1]) == "--tree-child") {
        return tree_child(argv[2], argv[4], std::stoul(argv[3]));
    }
    // Offscreen unless told otherwise: QT_QPA_PLATFORM=xcb measures a window
    // shown on a real X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The rename journals of the measured passes go to a temporary folder on
    // the fixtures' file system, not into the home folder, and go with it.
    const JournalFolder journals;
    QApplication application(argc, argv);

    if (argc > 3 && std::string(argv[1]) == "--memory-child") {
        return memory_child(std::string(argv[2]) == "full", std::stoul(argv[3]));
    }
    if (argc > 2 && std::string(argv[1]) == "--rename-floor-only") {
        std::printf("%.3f s\n", rename_floor_seconds(std::stoul(argv[2])));
        return 0;
    }
    if (argc > 2 && std::string(argv[1]) == "--tight") {
        const TightRatios best = against_tight_floor(std::stoul(argv[2]), 3);
        std::printf("window %.3f s (%.2f), --apply %.3f s (%.2f), tight floor %.3f s\n",
                    best.window, best.window / best.floor, best.apply, best.apply / best.floor,
                    best.floor);
        return 0;
    }
    if (argc > 2 && std::string(argv[1]) == "--preview-only") {
        FixtureFolder folder(std::stoul(argv[2]), true);
        const int runs = argc > 3 ? std::stoi(argv[3]) : 1;
        const auto [window, floor, longest_block_ms] = preview_against_floor(folder.path(), runs);
        std::printf("%.3f s, floor %.3f s, longest block %.1f ms\n", window, floor,
                    longest_block_ms);
        return 0;
    }
    if (argc > 2 && std::string(argv[1]) == "--rename-only") {
        const RenameRun run = rename_run_in_window(std::stoul(argv[2]));
        std::printf("%.3f s, longest block %.1f ms\n", run.seconds, run.longest_block_ms);
        return 0;
    }
    const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    if (argc > 2 && std::string(argv[1]) == "--wide-only") {
        std::vector<Row> rows;
        std::vector<std::string> spreads;
        wide_tree_rows(std::stoi(argv[2]), 2000, rows, spreads);
        print_table(rows);
        for (const std::string& spread : spreads) std::printf("%s\n", spread.c_str());
        return 0;
    }
    if (argc > 2 && std::string(argv[1]) == "--huge-only") {
        std::vector<Row> rows;
        huge_rows(std::stoul(argv[2]), 2, rows);
        print_table(rows);
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "--one-name") {
        std::vector<Row> rows;
        one_name_rows(5, 16000, rows);
        print_table(rows);
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "--trees") {
        std::vector<Row> rows;
        std::vector<std::string> spreads;
        tree_rows(argv[0], 3, 10000, rows, spreads);
        print_table(rows);
        for (const std::string& spread : spreads) std::printf("%s\n", spread.c_str());
        return 0;
    }
    const bool memory_only = argc > 1 && std::string(argv[1]) == "--memory";
    const std::size_t base = quick ? 5000 : 50000;
    const std::size_t huge = quick ? 100000 : 1000000;
    const int runs = quick ? 1 : 3;
    // The figures that grow with each doubling, and the previews: short
    // passes, whose best of five rounds steps over more of a busy machine's
    // slow phases at little cost.
    const int short_runs = quick ? 1 : 5;

    std::vector<Row> rows;
    std::vector<std::string> spreads;
    if (!memory_only) {
        rows.push_back(name_rules_row());

        for (const bool needs_fix : {true, false}) {
            FixtureFolder folder(2 * base, needs_fix);
            const auto [window, floor] = best_of_turns(
                short_runs, [&] { return preview_in_window(folder.path()); },
                [&] { return seconds_of([&] { preview_floor(folder.path()); }); });
            rows.push_back({"preview, " + std::to_string(2 * base) +
                                (needs_fix ? " entries, all need a fix" : " entries, all clean"),
                            window, floor, 1.5, "s"});
        }

        RenameRun best_rename{1e300, 0};
        for (int i = 0; i < runs; ++i) {
            const RenameRun run = rename_run_in_window(2 * base);
            if (run.seconds < best_rename.seconds) best_rename.seconds = run.seconds;
            best_rename.longest_block_ms =
                std::max(best_rename.longest_block_ms, run.longest_block_ms);
        }
        const double rename_plain = best_of(runs, [&] { return rename_floor_seconds(2 * base); });
        rows.push_back({"rename pass, " + std::to_string(2 * base) + " entries",
                        best_rename.seconds, rename_plain, 1.1, "s"});
        rows.push_back(
            {"event loop blocked at most, rename pass of " + std::to_string(2 * base) + " entries",
             best_rename.longest_block_ms, 0, 100, "ms"});
        rows.push_back({"command line --apply, " + std::to_string(2 * base) + " entries",
                        best_of(runs, [&] { return command_line_seconds("--apply", 2 * base); }),
                        rename_plain, 1.1, "s"});
        {
            const TightRatios tight = against_tight_floor(2 * base, runs);
            rows.push_back({"rename pass vs tight floor, " + std::to_string(2 * base) + " entries",
                            tight.window, tight.floor, 1.2, "s"});
            rows.push_back(
                {"command line --apply vs tight floor, " + std::to_string(2 * base) + " entries",
                 tight.apply, tight.floor, 1.1, "s"});
        }
        {
            FixtureFolder folder(2 * base, true);
            const double floor =
                best_of(runs, [&] { return seconds_of([&] { preview_floor(folder.path()); }); });
            rows.push_back(
                // No target: --check works out every entry's new name and warnings.
                {"command line --check, " + std::to_string(2 * base) + " entries",
                 best_of(runs, [&] { return command_line_seconds("--check", 2 * base); }), floor, 0,
                 "s"});
        }

        // Growth: each size against half of it, the floors' growth beside it to
        // show what the file system itself adds. Each round takes every size
        // in turn, so that the sizes a growth compares meet the same phases.
        struct Times {
            double preview = 1e300, rename = 1e300, preview_floor = 1e300, rename_floor = 1e300;
        };
        const std::size_t sizes[] = {base, 2 * base, 4 * base};
        std::vector<std::unique_ptr<FixtureFolder>> previewed;
        for (const std::size_t entries : sizes) {
            previewed.push_back(std::make_unique<FixtureFolder>(entries, true));
        }
        Times best[std::size(sizes)];
        for (int round = 0; round < short_runs; ++round) {
            for (std::size_t size = 0; size < std::size(sizes); ++size) {
                Times& times = best[size];
                const std::string& path = previewed[size]->path();
                times.preview = std::min(times.preview, preview_in_window(path));
                times.preview_floor =
                    std::min(times.preview_floor, seconds_of([&] { preview_floor(path); }));
                times.rename = std::min(times.rename, rename_in_window(sizes[size]));
                times.rename_floor =
                    std::min(times.rename_floor, rename_floor_seconds(sizes[size]));
            }
        }
        for (std::size_t size = 1; size < std::size(sizes); ++size) {
            const Times& now = best[size];
            const Times& previous = best[size - 1];
            const std::string step =
                std::to_string(sizes[size - 1]) + " -> " + std::to_string(sizes[size]);
            rows.push_back({"growth: preview " + step, now.preview, previous.preview, 2.2, "s"});
            rows.push_back({"growth: preview floor " + step, now.preview_floor,
                            previous.preview_floor, 2.2, "s"});
            rows.push_back({"growth: rename " + step, now.rename, previous.rename, 2.2, "s"});
            rows.push_back({"growth: rename floor " + step, now.rename_floor, previous.rename_floor,
                            2.2, "s"});
        }

        huge_rows(huge, runs == 1 ? 1 : 2, rows);

        one_name_rows(short_runs, quick ? 2000 : 16000, rows);
        tree_rows(argv[0], runs, quick ? 1000 : 10000, rows, spreads);
    }

    const Memory empty = child_memory(argv[0], false, 0);
    for (const std::size_t entries : {2 * base, huge}) {
        const Memory full = child_memory(argv[0], true, entries);
        const std::string what = std::to_string(entries) + " rows and log lines vs empty window";
        rows.push_back({"memory, " + what, full.resident_mb, empty.resident_mb,
                        entries == huge ? 400.0 : 60.0, "MB"});
        rows.push_back({"peak memory, " + what, full.peak_mb, empty.peak_mb,
                        entries == huge ? 400.0 : 60.0, "MB"});
    }

    print_table(rows);
    if (!spreads.empty()) std::printf("\nSpread over %d runs, interleaved with the floor:\n", runs);
    for (const std::string& spread : spreads) std::printf("%s\n", spread.c_str());
    return 0;
}
