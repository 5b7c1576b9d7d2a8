// Memory: the resident size of the window with 100,000 or 1,000,000 rows
// listed and as many log lines, and its peak, against the same program with
// an empty window, each in a process of its own. QT_QPA_PLATFORM=xcb
// measures a window shown on an X server instead of offscreen.
//
//   memory_bench [N ...]    100000 and 1000000 entries
#include "bench/bench_support.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace bench;

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    const JournalFolder journals;
    use_offscreen_unless_told();
    QApplication application(argc, argv);
    if (argc > 3 && std::string(argv[1]) == "--memory-child") {
        return memory_child(std::string(argv[2]) == "full", std::stoul(argv[3]));
    }
    const Arguments arguments = parse_arguments(argc, argv, 1, {100000, 1000000});
    const Memory empty = child_memory(argv[0], false, 0);
    std::vector<Row> rows;
    for (const std::size_t entries : arguments.sizes) {
        const Memory full = child_memory(argv[0], true, entries);
        const std::string what = std::to_string(entries) + " rows and log lines vs empty window";
        const double target = entries >= 1000000 ? 400.0 : 60.0;
        rows.push_back({"memory, " + what, full.resident_mb, empty.resident_mb, target, "MB"});
        rows.push_back({"peak memory, " + what, full.peak_mb, empty.peak_mb, target, "MB"});
    }
    print_table(rows);
    return 0;
}
