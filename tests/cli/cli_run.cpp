#include "tests/cli/cli_run.h"
#include "tests/passes/pass_doubles.h"

#include "cli/command_line.h"

#include <sstream>

namespace velmora::testing {

// Every --apply writes a journal: never into the home folder of whoever runs
// the tests.
const StateHome scratch_state_home;

void PrintTo(const CliRun& run, std::ostream* out) {
    *out << "status " << run.status << "\nout:\n" << run.out << "err:\n" << run.err;
}

CliRun run_cli(const std::vector<std::string>& arguments, FileSystem& file_system,
               TerminalSettings settings) {
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    run.status = run_command_line(arguments, out, err, settings, file_system);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string in_order(const std::string& folder, const std::map<std::string, std::string>& lines) {
    std::string text;
    for (const std::string& name : listing_order(folder)) {
        const auto found = lines.find(name);
        if (found != lines.end()) text += found->second + "\n";
    }
    return text;
}

}  // namespace velmora::testing
