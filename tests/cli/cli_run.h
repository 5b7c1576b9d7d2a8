#pragma once

#include "cli/terminal.h"
#include "passes/file_system.h"

#include <ostream>
#include <string>
#include <vector>

namespace velmora::testing {

// What a command-line run printed and returned.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};
void PrintTo(const CliRun& run, std::ostream* out);

// Runs the command line with `arguments` (after the program name) into
// strings, on the real file system unless told otherwise, without colours.
CliRun run_cli(const std::vector<std::string>& arguments,
               FileSystem& file_system = system_file_system(), TerminalSettings settings = {});

}  // namespace velmora::testing
