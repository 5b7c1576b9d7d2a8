// The window's preview beside its floor (list the folder and clean every
// name), in interleaved rounds on one folder: the medians, and the longest
// the event loop was blocked.
//
//   preview_bench [N ...] [--rounds R]   100000 and 1000000 entries, 5 rounds
#include "bench/bench_support.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

using namespace bench;

namespace {

// The window's preview of `folder` and its floor in `rounds` rounds of
// turns: the median of each, and the longest the event loop was blocked.
struct PreviewTurns {
    double window, floor, longest_block_ms;
};

PreviewTurns preview_against_floor(const std::string& folder, int rounds) {
    double longest_block_ms = 0;
    const auto [window, floor] = median_of_turns(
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

}  // namespace

int main(int argc, char** argv) {
    const JournalFolder journals;
    use_offscreen_unless_told();
    QApplication application(argc, argv);
    const Arguments arguments = parse_arguments(argc, argv, 5, {100000, 1000000});
    std::vector<Row> rows;
    for (const std::size_t entries : arguments.sizes) {
        // A short preview has the more of its time in what any pass costs.
        const double target = entries >= 1000000 ? 1.5 : 2.0;
        for (const bool needs_fix : {true, false}) {
            if (!needs_fix && entries > 100000) continue;
            FixtureFolder folder(entries, needs_fix);
            const PreviewTurns turns = preview_against_floor(folder.path(), arguments.rounds);
            rows.push_back({"preview, " + std::to_string(entries) +
                                (needs_fix ? " entries, all need a fix" : " entries, all clean"),
                            turns.window, turns.floor, target, "s"});
            if (needs_fix) {
                rows.push_back({"event loop blocked at most, preview of " +
                                    std::to_string(entries) + " entries",
                                turns.longest_block_ms, 0, 100, "ms"});
            }
        }
    }
    print_table(rows);
    std::printf("\nMedians of %d rounds, each the window's preview and then its floor.\n",
                arguments.rounds);
    return 0;
}
