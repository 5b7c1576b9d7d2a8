#pragma once

#include "cli/command_options.h"
#include "cli/terminal.h"
#include "passes/file_system.h"

#include <ostream>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The exit statuses of a command-line run.
constexpr int exit_clean = 0;      // nothing needed a fix, or everything was fixed
constexpr int exit_needs_fix = 1;  // --check found entries to fix, or --strict a warning
constexpr int exit_error = 2;      // an error, or arguments that make no sense

// Whether each stream gets colours: only on a terminal, standard error only
// when standard output is one too, and never when NO_COLOR is set and not
// empty (`no_color` is its value, or null when it is not set).
TerminalSettings terminal_settings(bool stdout_is_terminal, bool stderr_is_terminal,
                                   const char* no_color);

// The colours --color asks for, `automatic` being what terminal_settings
// gives: always (even into a pipe, and whatever NO_COLOR says) or never. Pure.
TerminalSettings colors_for(Colors colors, TerminalSettings automatic);

// What the program prints on standard error for arguments that make no
// sense, `error` being a sentence that may quote them: through the terminal
// filter, so that an argument holding an escape sequence cannot act on the
// terminal.
std::string usage_error_text(std::string_view error);

// Runs --check, --apply, --help or --version with `arguments`, the arguments
// after the program name, writing to `out` and `err`, and returns the exit
// status; `settings` are the colours of --color=auto. Folders are reached
// through `file_system`; the passes take `stop` between entries, and once it
// is requested, nothing more is done.
int run_command_line(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err, TerminalSettings settings,
                     FileSystem& file_system = system_file_system(), std::stop_token stop = {});

// The same for the program's own arguments and streams: standard output and
// standard error, their terminals and NO_COLOR, the real file system. SIGINT,
// SIGTERM, SIGHUP and SIGPIPE stop a pass after the entry in hand, and the
// run then exits with 128 and the signal's number.
int run_command_line(int argc, char** argv);

}  // namespace velmora
