#pragma once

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
    // For the window: the PATHs to work on, raw bytes as given, in order: one
    // folder, or entries (files and folders) as --apply takes them.
    std::vector<std::string> paths;
    // When not empty, the window must not start: print this and exit with 2.
    std::string usage_error;
};

// Splits the program's arguments. It is a command-line run when one of the
// command line's options (--check, -n, -rn, --help, ...) comes before any "--". Otherwise, with a
// "--", everything before it goes to Qt and every argument after it is a PATH, whatever it looks
// like; without "--", Qt's own options (with their values) go to Qt and the other arguments are
// PATHs. Any other option is a usage error. Pure.
StartArguments parse_start_arguments(int argc, char** argv);

}  // namespace velmora
