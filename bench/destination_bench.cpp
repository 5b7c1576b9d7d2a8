// What the destination's work costs: the preview and the rename pass with
// `--for windows` beside the same passes with the cleaning rules alone, and
// --check and --apply likewise, on the same kind of folder, in interleaved
// rounds: the medians.
//
//   destination_bench [N ...] [--rounds R]   100000 entries, 5 rounds
#include "bench/bench_support.h"
#include "cli/command_line.h"
#include "passes/passes.h"

#include <QApplication>

#include <cstdio>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

using namespace bench;
using velmora::Destination;

namespace {

// A sink that keeps nothing: the passes' own work, without a window's.
class NullSink final : public velmora::PassSink {
public:
    void report(velmora::PassEvent event) override {
        if (auto* rows = std::get_if<velmora::NeedsFixRows>(&event)) kept += rows->size();
    }
    std::size_t kept = 0;
};

velmora::PassRequest request_for(const std::string& folder, Destination destination) {
    velmora::PassRequest request;
    request.folder = std::u32string(folder.begin(), folder.end());
    request.destination.destination = destination;
    return request;
}

double preview_seconds(const std::string& folder, Destination destination) {
    NullSink sink;
    const velmora::PassRequest request = request_for(folder, destination);
    return seconds_of([&] { velmora::preview(request, sink); });
}

double rename_seconds(std::size_t entries, Destination destination) {
    FixtureFolder folder(entries, true);
    NullSink sink;
    const velmora::PassRequest request = request_for(folder.path(), destination);
    return seconds_of([&] { velmora::apply_rename(request, sink); });
}

double command_seconds(const std::string& command, std::size_t entries, bool for_windows) {
    FixtureFolder folder(entries, true);
    std::ofstream out = thrown_away();
    std::ostringstream err;
    std::vector<std::string> arguments{command};
    if (for_windows) arguments.insert(arguments.end(), {"--for", "windows"});
    arguments.push_back(folder.path());
    return seconds_of(
        [&] { velmora::run_command_line(arguments, out, err, velmora::TerminalSettings{}); });
}

}  // namespace

int main(int argc, char** argv) {
    const JournalFolder journals;
    use_offscreen_unless_told();
    QApplication application(argc, argv);
    const Arguments arguments = parse_arguments(argc, argv, 5, {100000});
    std::vector<Row> rows;
    // The destination's work at most 10 % of the pass's.
    constexpr double target = 1.10;
    for (const std::size_t entries : arguments.sizes) {
        const std::string what = std::to_string(entries) + " entries";
        for (const bool needs_fix : {true, false}) {
            FixtureFolder folder(entries, needs_fix);
            const auto [windows, rules] = median_of_turns(
                arguments.rounds,
                [&] { return preview_seconds(folder.path(), Destination::windows); },
                [&] { return preview_seconds(folder.path(), Destination::rules_only); });
            rows.push_back({"preview --for windows vs the rules alone, " + what +
                                (needs_fix ? ", all need a fix" : ", all clean"),
                            windows, rules, target, "s"});
        }
        const auto [renamed_windows, renamed_rules] = median_of_turns(
            arguments.rounds, [&] { return rename_seconds(entries, Destination::windows); },
            [&] { return rename_seconds(entries, Destination::rules_only); });
        rows.push_back({"rename pass --for windows vs the rules alone, " + what, renamed_windows,
                        renamed_rules, target, "s"});
        for (const char* command : {"--check", "--apply"}) {
            const auto [windows, rules] = median_of_turns(
                arguments.rounds, [&] { return command_seconds(command, entries, true); },
                [&] { return command_seconds(command, entries, false); });
            rows.push_back({std::string(command) + " --for windows vs without, " + what, windows,
                            rules, target, "s"});
        }
    }
    print_table(rows);
    std::printf("\nMedians of %d rounds, each with the destination and then without.\n",
                arguments.rounds);
    return 0;
}
