#include "bench/bench_support.h"

#include "cli/command_line.h"
#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/file_system.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>

namespace bench {

using Clock = std::chrono::steady_clock;

double seconds_of(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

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

// The number-th of names that all clean to "x": "x" and four control
// characters, which the rules delete. 923,521 names at most.
std::string one_clean_name(std::size_t number) {
    std::string name = "x";
    for (int place = 0; place < 4; ++place, number /= 31) {
        name += static_cast<char>(1 + number % 31);
    }
    return name;
}

JournalFolder::JournalFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "state-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    ::setenv("XDG_STATE_HOME", path_.c_str(), 1);
}

JournalFolder::~JournalFolder() {
    std::filesystem::remove_all(path_);
}

FixtureFolder::FixtureFolder(std::size_t entries, bool needs_fix)
    : FixtureFolder(entries, [needs_fix](std::size_t i) { return entry_name(i, needs_fix); }) {}

FixtureFolder::FixtureFolder(std::size_t entries,
                             const std::function<std::string(std::size_t)>& name_of) {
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

FixtureFolder::~FixtureFolder() {
    std::filesystem::remove_all(path_);
}

// A timer that should fire every 5 ms notes each gap of the event loop.
Window::Window() {
    window.show();
    QApplication::processEvents();
    heartbeat.setInterval(5);
    QObject::connect(&heartbeat, &QTimer::timeout, [this] {
        longest_block_ms =
            std::max(longest_block_ms, static_cast<double>(since_beat.nsecsElapsed()) / 1e6 - 5);
        since_beat.restart();
    });
}

void Window::click(const char* button_name, const std::string& folder) {
    window.findChild<QLineEdit*>(QStringLiteral("directory_entry"))
        ->setText(QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size())));
    since_beat.start();
    heartbeat.start();
    // The event loop sleeps until there is work, as the program's own does:
    // processEvents with a time would poll without rest and take a
    // processor from the pass.
    QEventLoop until_ended;
    QObject::connect(&window, &velmora::MainWindow::pass_finished, &until_ended, &QEventLoop::quit);
    window.findChild<QPushButton*>(QLatin1String(button_name))->click();
    if (window.pass_running()) until_ended.exec();
    QApplication::processEvents();  // the redraw that follows a pass
    heartbeat.stop();
}

// Where a script sends output it does not read: the system takes each block
// written and drops it. A string stream would instead keep the whole output,
// copying it each time it grows, which no run of the program pays.
std::ofstream thrown_away() {
    return std::ofstream("/dev/null");
}

velmora::Folder::Listing listing_of(const std::string& folder) {
    velmora::OpenedFolder opened = velmora::system_file_system().open_folder(folder);
    if (!opened.folder) std::abort();
    return opened.folder->list();
}

// The floor of a preview: list the folder and clean every name.
std::size_t preview_floor(const std::string& folder) {
    std::vector<std::u32string> rows;
    for (const std::string& bytes : listing_of(folder).names) {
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
    for (const std::string& bytes : listing_of(folder).names) {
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

double preview_in_window(const std::string& folder) {
    Window w;
    return seconds_of([&] { w.click("preview_button", folder); });
}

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

// The median of a figure's rounds: one slow phase of a shared machine moves
// it less than a mean, and a lucky one less than the best.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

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

void use_offscreen_unless_told() {
    // QT_QPA_PLATFORM=xcb measures a window shown on a real X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

Arguments parse_arguments(int argc, char** argv, int fallback_rounds,
                          std::vector<std::size_t> fallback_sizes) {
    Arguments arguments{fallback_rounds, {}};
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--rounds" && i + 1 < argc) {
            arguments.rounds = std::stoi(argv[++i]);
        } else if (!argument.empty() &&
                   argument.find_first_not_of("0123456789") == std::string::npos) {
            arguments.sizes.push_back(std::stoul(argument));
        }
    }
    if (arguments.sizes.empty()) arguments.sizes = std::move(fallback_sizes);
    return arguments;
}

}  // namespace bench
