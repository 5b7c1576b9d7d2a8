#pragma once

#include "cli/terminal.h"
#include "passes/file_system.h"

#include <map>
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

// The separator between an old and a new name: two spaces, U+2192, two spaces.
inline const std::string arrow = "  \xE2\x86\x92  ";

// The lines of the named entries, each ending in a line feed, in the order
// the folder lists them.
std::string in_order(const std::string& folder, const std::map<std::string, std::string>& lines);

}  // namespace velmora::testing
