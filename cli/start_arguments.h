#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// How the program was asked to start.
struct StartArguments {
    // A command-line run: hand all the arguments to run_command_line.
    bool command_line = false;
    // For the window: the arguments for QApplication, argv[0] first, pointing
    // into the argv given; never anything after "--".
    std::vector<char*> qt_arguments;
    // For the window: the folder to open, raw bytes as given.
    std::optional<std::string> folder;
    // When not empty, the window must not start: print this and exit with 2.
    std::string usage_error;
};

// Splits the program's arguments. It is a command-line run when --check,
// --apply, --undo, --list, --help or --version comes before any "--". Otherwise, with a "--",
// everything before it goes to Qt and the one argument after it is the
// folder, whatever it looks like; without "--", Qt's own options (with their
// values) go to Qt and the one other argument is the folder. Any other option,
// or a second folder, is a usage error. Pure.
StartArguments parse_start_arguments(int argc, char** argv);

}  // namespace velmora
