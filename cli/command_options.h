#pragma once

#include "names/destination.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// How a command-line run writes what it found and did on standard output:
// the text lines, one JSON object per line (--json), or NUL-ended records
// (-0, --null).
enum class OutputForm { text, json, null };

// When lines get colours (--color): `automatic` only on a terminal and
// without NO_COLOR, `always` even into a pipe (for less -R), `never` not at all.
enum class Colors { automatic, always, never };

// What a command-line run was asked to do.
struct CommandOptions {
    enum class Command { none, check, apply, undo, help, version };
    Command command = Command::none;
    bool recursive = false;
    bool strict = false;
    OutputForm form = OutputForm::text;
    Colors colors = Colors::automatic;
    bool list = false;     // --undo --list: show the passes the journal keeps
    std::size_t pass = 0;  // --undo --pass N: the pass numbered N by --list; 0: none
    // --for and --only-refused: where the files are going, and how names change for it.
    DestinationChoice destination;
    // --under: the destination folder as the destination writes it ("D:\\Backup");
    // empty: "D:\\" and the chosen folder's own name.
    std::string destination_folder;
    std::vector<std::string> paths;  // raw bytes, as given
    std::string usage_error;         // when not empty: what is wrong, in a plain sentence
};

// Reads the arguments after the program name. Short options may be bundled
// ("-rn" is "-r -n"); --color takes its value after '=' only ("--color" alone
// is "--color=always"). --help or --version (-h, -V) anywhere before "--" wins
// over everything else; after "--" every argument is a path. Pure.
CommandOptions parse_command_options(const std::vector<std::string>& arguments);

// Whether `argument` is one of the command line's options or a bundle of its
// short options: such an argument makes the run a command-line run. Pure.
bool is_command_line_option(std::string_view argument);

// The option a usage error names for `argument`, which is not one of the
// command line's: a bundle that begins with short options names its first
// unknown letter ("-z" in "-rz"); anything else is named whole. Pure.
std::string unknown_option_in(std::string_view argument);

// The text of --help and of --version.
extern const char* const help_text;
extern const char* const version_text;

}  // namespace velmora
