// How the window's preview and rename pass grow from 50,000 to 100,000 and
// 200,000 entries, beside how their floors grow: what the file system itself
// adds. Each round takes every size in turn, so that the sizes a growth
// compares meet the same phases of the machine; medians of the rounds.
//
//   growth_bench [N] [--rounds R]    from 50000 entries, 5 rounds
#include "bench/bench_support.h"

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

using namespace bench;

int main(int argc, char** argv) {
    const JournalFolder journals;
    use_offscreen_unless_told();
    QApplication application(argc, argv);
    const Arguments arguments = parse_arguments(argc, argv, 5, {50000});
    const std::size_t base = arguments.sizes.front();
    struct Times {
        std::vector<double> preview, rename, preview_floor, rename_floor;
    };
    const std::size_t sizes[] = {base, 2 * base, 4 * base};
    std::vector<std::unique_ptr<FixtureFolder>> previewed;
    for (const std::size_t entries : sizes) {
        previewed.push_back(std::make_unique<FixtureFolder>(entries, true));
    }
    Times taken[std::size(sizes)];
    for (int round = 0; round < arguments.rounds; ++round) {
        for (std::size_t size = 0; size < std::size(sizes); ++size) {
            Times& times = taken[size];
            const std::string& path = previewed[size]->path();
            times.preview.push_back(preview_in_window(path));
            times.preview_floor.push_back(seconds_of([&] { preview_floor(path); }));
            times.rename.push_back(rename_in_window(sizes[size]));
            times.rename_floor.push_back(rename_floor_seconds(sizes[size]));
        }
    }
    std::vector<Row> rows;
    for (std::size_t size = 1; size < std::size(sizes); ++size) {
        const Times& now = taken[size];
        const Times& previous = taken[size - 1];
        const std::string step =
            std::to_string(sizes[size - 1]) + " -> " + std::to_string(sizes[size]);
        rows.push_back(
            {"growth: preview " + step, median(now.preview), median(previous.preview), 2.2, "s"});
        rows.push_back({"growth: preview floor " + step, median(now.preview_floor),
                        median(previous.preview_floor), 2.2, "s"});
        rows.push_back(
            {"growth: rename " + step, median(now.rename), median(previous.rename), 2.2, "s"});
        rows.push_back({"growth: rename floor " + step, median(now.rename_floor),
                        median(previous.rename_floor), 2.2, "s"});
    }
    print_table(rows);
    return 0;
}
