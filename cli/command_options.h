#pragma once

#include <string>
#include <vector>

namespace velmora {

// What a command-line run was asked to do.
struct CommandOptions {
    enum class Command { none, check, apply, undo, help, version };
    Command command = Command::none;
    bool recursive = false;
    bool strict = false;
    bool list = false;               // --undo --list: show the passes the journal keeps
    std::vector<std::string> paths;  // raw bytes, as given
    std::string usage_error;         // when not empty: what is wrong, in a plain sentence
};

// Reads the arguments after the program name. --help or --version anywhere
// before "--" wins over everything else; after "--" every argument is a path.
// Pure.
CommandOptions parse_command_options(const std::vector<std::string>& arguments);

// The text of --help and of --version.
extern const char* const help_text;
extern const char* const version_text;

}  // namespace velmora
