// The rename pass in the window and --apply beside the tight floor (one
// listing, then one no-replace rename per entry), each on a fresh folder, in
// interleaved rounds: the medians, and the longest the window's event loop
// was blocked.
//
//   rename_bench [N ...] [--rounds R]    100000 and 1000000 entries, 5 rounds
#include "bench/bench_support.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

using namespace bench;

namespace {

struct TightRatios {
    double window, apply, floor;  // medians of the rounds, in seconds
    double longest_block_ms;      // of the window's passes
};

// The window's rename pass, --apply and the tight floor, one after the other
// in each round, each on a fresh folder made and synced the same way.
TightRatios against_tight_floor(std::size_t entries, int rounds) {
    std::vector<double> window, apply, floor;
    double longest_block_ms = 0;
    for (int i = 0; i < rounds; ++i) {
        const RenameRun run = rename_run_in_window(entries);
        window.push_back(run.seconds);
        longest_block_ms = std::max(longest_block_ms, run.longest_block_ms);
        floor.push_back(tight_floor_seconds(entries));
        apply.push_back(command_line_seconds("--apply", entries));
    }
    return {median(window), median(apply), median(floor), longest_block_ms};
}

}  // namespace

int main(int argc, char** argv) {
    const JournalFolder journals;
    use_offscreen_unless_told();
    QApplication application(argc, argv);
    const Arguments arguments = parse_arguments(argc, argv, 5, {100000, 1000000});
    std::vector<Row> rows;
    for (const std::size_t entries : arguments.sizes) {
        const TightRatios tight = against_tight_floor(entries, arguments.rounds);
        const std::string what = std::to_string(entries) + " entries";
        rows.push_back(
            {"rename pass vs tight floor, " + what, tight.window, tight.floor, 1.2, "s"});
        rows.push_back(
            {"command line --apply vs tight floor, " + what, tight.apply, tight.floor, 1.2, "s"});
        rows.push_back({"event loop blocked at most, rename pass of " + what,
                        tight.longest_block_ms, 0, 100, "ms"});
    }
    print_table(rows);
    std::printf("\nMedians of %d rounds, each the window's pass, the floor and --apply.\n",
                arguments.rounds);
    return 0;
}
