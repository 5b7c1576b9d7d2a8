#include "tests/cli/cli_run.h"

#include "cli/command_line.h"

#include <sstream>

namespace velmora::testing {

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

}  // namespace velmora::testing
