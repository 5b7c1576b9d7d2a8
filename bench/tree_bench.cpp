// Recursive passes: a chain of folders 5,000 and 10,000 levels deep, with
// --check --recursive and --apply --recursive, each in a process of its own
// so that the peak is the command line's, also under ulimit -n 256; and a
// wide tree of 200,000 entries in 2,000 folders. Each beside a plain loop of
// the same system calls, in interleaved rounds: medians, and their spread.
//
//   tree_bench [--rounds R] [DEPTH]    5 rounds, 10000 levels
#include "bench/bench_support.h"
#include "bench/tree_floor.h"

#include "cli/command_line.h"
#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/sanitize.h"

#include <QApplication>
#include <QCheckBox>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace bench;

namespace {

// Trees: a chain of folders thousands deep and a wide tree, each walked by
// the command line and by a plain loop of the same system calls.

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
    std::vector<double> values;
    void add(double value) { values.push_back(value); }
    double middle() const { return median(values); }
    double best() const { return *std::min_element(values.begin(), values.end()); }
    double worst() const { return *std::max_element(values.begin(), values.end()); }
};

std::string spread_text(const std::string& figure, const Spread& measured, const Spread& floor) {
    char text[512];
    std::snprintf(text, sizeof text, "%s: %.3f to %.3f s, floor %.3f to %.3f s", figure.c_str(),
                  measured.best(), measured.worst(), floor.best(), floor.worst());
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
    rows.push_back({what, pass.middle(), floor.middle(), 1.1, "s"});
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
        rows.push_back({"command line --check --recursive, " + what, deep.check.middle(),
                        deep.check_floor.middle(), 0, "s"});
        rows.push_back({"command line --apply --recursive, " + what, deep.apply.middle(),
                        deep.apply_floor.middle(), 0, "s"});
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
    rows.push_back({"growth: --check --recursive " + step, full.check.middle(), half.check.middle(),
                    2.2, "s"});
    rows.push_back({"growth: floor of --check --recursive " + step, full.check_floor.middle(),
                    half.check_floor.middle(), 2.2, "s"});
    rows.push_back({"growth: --apply --recursive " + step, full.apply.middle(), half.apply.middle(),
                    2.2, "s"});
    rows.push_back({"growth: floor of --apply --recursive " + step, full.apply_floor.middle(),
                    half.apply_floor.middle(), 2.2, "s"});
    add_deep_rows(measure_deep(depth, 256), levels + ", ulimit -n 256");

    wide_tree_rows(runs, depth / 5, rows, spreads);
}

}  // namespace

int main(int argc, char** argv) {
    // Before Qt, which a command-line run never loads.
    if (argc > 4 && std::string(argv[1]) == "--tree-child") {
        return tree_child(argv[2], argv[4], std::stoul(argv[3]));
    }
    const JournalFolder journals;
    use_offscreen_unless_told();
    QApplication application(argc, argv);
    const Arguments arguments = parse_arguments(argc, argv, 5, {10000});
    std::vector<Row> rows;
    std::vector<std::string> spreads;
    tree_rows(argv[0], arguments.rounds, arguments.sizes.front(), rows, spreads);
    print_table(rows);
    std::printf("\nSpread over %d rounds, interleaved with the floor:\n", arguments.rounds);
    for (const std::string& spread : spreads) std::printf("%s\n", spread.c_str());
    return 0;
}
