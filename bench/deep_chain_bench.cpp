// Measures the tree passes on a chain where every level needs a fix: a file
// "f:N" and a folder "d:" at each level, so that each level's folder holds
// one rename of a file and one of the folder below. --apply -r, --check -r
// and the window's tree pass, each beside its floor, the same system calls
// in a plain loop; at two depths, so that the growth from one to the other
// shows whether a pass keeps the pace of its floor. The kernel's own rename
// costs more the deeper the folder, so the floors do not grow linearly
// either: what counts is that the passes grow as their floors do.
//
//   deep_chain_bench            5,000 and 10,000 levels, three rounds
//   deep_chain_bench N ROUNDS   N / 2 and N levels
#include "bench/bench_support.h"
#include "bench/tree_floor.h"
#include "cli/command_line.h"
#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/sanitize.h"
#include "window/dialogs.h"
#include "window/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace bench;

namespace {

// Removes everything below the open folder `fd`, deepest first, through
// handles: the chain's paths are longer than the system takes.
void remove_below(int fd) {
    for (const std::string& name : list_handle(fd).names) {
        struct stat status {};
        if (::fstatat(fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISDIR(status.st_mode)) {
            ::unlinkat(fd, name.c_str(), 0);
            continue;
        }
        // One level at a time, without recursion: down the chain, then up.
        int inner = open_below(fd, name.c_str());
        std::vector<std::string> way{name};
        while (!way.empty()) {
            std::string sub;
            for (const std::string& child : list_handle(inner).names) {
                struct stat child_status {};
                ::fstatat(inner, child.c_str(), &child_status, AT_SYMLINK_NOFOLLOW);
                if (S_ISDIR(child_status.st_mode)) {
                    sub = child;
                } else {
                    ::unlinkat(inner, child.c_str(), 0);
                }
            }
            if (!sub.empty()) {
                const int deeper = open_below(inner, sub.c_str());
                ::close(inner);
                inner = deeper;
                way.push_back(sub);
                continue;
            }
            const int parent = open_below(inner, "..");
            ::close(inner);
            inner = parent;
            ::unlinkat(inner, way.back().c_str(), AT_REMOVEDIR);
            way.pop_back();
        }
        ::close(inner);
    }
}

// The chain, `depth` levels of "f:N" and "d:" below a temporary folder.
class Chain {
public:
    explicit Chain(std::size_t depth) : path_(make_temporary_folder("chain-XXXXXX")) {
        int fd = open_below(AT_FDCWD, path_.c_str());
        for (std::size_t level = 0; level < depth; ++level) {
            const std::string file = "f:" + std::to_string(level);
            ::close(::openat(fd, file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
            if (::mkdirat(fd, "d:", 0755) != 0) std::abort();
            const int inner = open_below(fd, "d:");
            ::close(fd);
            fd = inner;
        }
        ::close(fd);
        // What making it left to write back must not land in a measured pass.
        ::sync();
    }
    ~Chain() {
        const int fd = open_below(AT_FDCWD, path_.c_str());
        remove_below(fd);
        ::close(fd);
        ::rmdir(path_.c_str());
    }
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The window's rename pass over the tree, «Include sub-folders» checked,
// from the click until the pass has ended and the window has redrawn.
double window_tree_pass(const std::string& folder) {
    velmora::MainWindow window{std::make_unique<SilentDialogs>()};
    window.show();
    QApplication::processEvents();
    window.findChild<QCheckBox*>(QStringLiteral("subfolders_check"))->setChecked(true);
    window.findChild<QLineEdit*>(QStringLiteral("directory_entry"))
        ->setText(QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size())));
    return seconds_of([&] {
        QEventLoop until_ended;
        QObject::connect(&window, &velmora::MainWindow::pass_finished, &until_ended,
                         &QEventLoop::quit);
        window.findChild<QPushButton*>(QStringLiteral("apply_rename_button"))->click();
        if (window.pass_running()) until_ended.exec();
        QApplication::processEvents();
    });
}

// The command line on the tree, its output thrown away as a script would.
double command_line(const char* command, const std::string& folder) {
    std::ofstream out("/dev/null");
    std::ostringstream err;
    const double seconds = seconds_of([&] {
        velmora::run_command_line({command, "--recursive", folder}, out, err,
                                  velmora::TerminalSettings{});
    });
    if (!err.str().empty()) std::abort();
    return seconds;
}

struct Times {
    double apply = 1e300, apply_floor = 1e300, check = 1e300, check_floor = 1e300, window = 1e300;
};

// Each figure on a fresh chain, the best of `rounds`, the pass and its floor
// taking turns.
Times measure(std::size_t depth, int rounds) {
    Times best;
    const auto fresh = [depth](const std::function<double(const std::string&)>& run) {
        const Chain chain(depth);
        return run(chain.path());
    };
    for (int round = 0; round < rounds; ++round) {
        best.apply =
            std::min(best.apply,
                     fresh([](const std::string& path) { return command_line("--apply", path); }));
        best.apply_floor = std::min(best.apply_floor, fresh([depth](const std::string& path) {
                                        return seconds_of([&] {
                                            if (tree_floor(path, true) != 2 * depth) std::abort();
                                        });
                                    }));
        best.window = std::min(best.window, fresh(window_tree_pass));
        const Chain chain(depth);
        best.check = std::min(best.check, command_line("--check", chain.path()));
        best.check_floor = std::min(best.check_floor, seconds_of([&] {
                                        if (tree_floor(chain.path(), false) != 2 * depth) {
                                            std::abort();
                                        }
                                    }));
    }
    return best;
}

void row(const std::string& figure, double measured, double floor) {
    std::printf("| %s | %.3f s | %.3f s | %.2f |\n", figure.c_str(), measured, floor,
                measured / floor);
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t depth = argc > 1 ? std::stoul(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::stoi(argv[2]) : 3;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const JournalFolder journals;
    // Qt's own arguments only: the depth and rounds stay ours.
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    // The name rules load their Unicode data once per process, before any figure.
    if (velmora::sanitize_filename(U"a:b") != U"a-b") std::abort();

    const std::size_t half = depth / 2;
    const Times at_half = measure(half, rounds);
    const Times at_full = measure(depth, rounds);
    std::printf("| figure | measured | floor | ratio |\n|---|---|---|---|\n");
    for (const auto& [levels, times] : {std::pair{half, at_half}, std::pair{depth, at_full}}) {
        const std::string what = ", chain of " + std::to_string(levels) + " levels";
        row("--apply --recursive" + what, times.apply, times.apply_floor);
        row("--check --recursive" + what, times.check, times.check_floor);
        row("window's tree pass" + what, times.window, times.apply_floor);
    }
    const std::string step = ", " + std::to_string(half) + " -> " + std::to_string(depth);
    std::printf("\n| growth | measured | floor's |\n|---|---|---|\n");
    const auto growth = [](const char* figure, const std::string& what, double full, double half_,
                           double floor_full, double floor_half) {
        std::printf("| %s%s | %.2f | %.2f |\n", figure, what.c_str(), full / half_,
                    floor_full / floor_half);
    };
    growth("--apply --recursive", step, at_full.apply, at_half.apply, at_full.apply_floor,
           at_half.apply_floor);
    growth("--check --recursive", step, at_full.check, at_half.check, at_full.check_floor,
           at_half.check_floor);
    growth("window's tree pass", step, at_full.window, at_half.window, at_full.apply_floor,
           at_half.apply_floor);
    return 0;
}
