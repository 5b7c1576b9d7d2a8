#include "cli/command_options.h"

#include <utility>

namespace velmora {

namespace {

using Command = CommandOptions::Command;

CommandOptions usage_error(std::string text) {
    CommandOptions options;
    options.usage_error = std::move(text);
    return options;
}

CommandOptions only(Command command) {
    CommandOptions options;
    options.command = command;
    return options;
}

}  // namespace

CommandOptions parse_command_options(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") break;
        if (argument == "--help") return only(Command::help);
        if (argument == "--version") return only(Command::version);
    }

    CommandOptions options;
    bool only_paths = false;
    for (const std::string& argument : arguments) {
        if (only_paths || argument == "-" || !argument.starts_with('-')) {
            if (argument.empty()) return usage_error("a folder argument is empty");
            options.paths.push_back(argument);
        } else if (argument == "--") {
            only_paths = true;
        } else if (argument == "--check" || argument == "--apply" || argument == "--undo") {
            const Command command = argument == "--check"   ? Command::check
                                    : argument == "--apply" ? Command::apply
                                                            : Command::undo;
            if (options.command != Command::none && options.command != command) {
                return usage_error("only one of --check, --apply and --undo can be given");
            }
            options.command = command;
        } else if (argument == "--list") {
            options.list = true;
        } else if (argument == "--recursive") {
            options.recursive = true;
        } else if (argument == "--strict") {
            options.strict = true;
        } else {
            return usage_error("unknown option '" + argument + "'");
        }
    }
    if (options.list && options.command != Command::undo) {
        return usage_error("--list goes with --undo only");
    }
    if (options.command == Command::none) return usage_error("give --check, --apply or --undo");
    if (options.strict && options.command != Command::check) {
        return usage_error("--strict goes with --check only");
    }
    if (options.command == Command::undo) {
        if (options.recursive) return usage_error("--recursive goes with --check or --apply");
        if (options.list && !options.paths.empty())
            return usage_error("--undo --list takes no folder");
        if (options.paths.size() > 1) return usage_error("--undo takes one folder");
        // The current folder by default.
        if (options.paths.empty() && !options.list) options.paths.push_back(".");
        return options;
    }
    if (options.paths.empty()) return usage_error("no folder given");
    return options;
}

const char* const version_text = "velmora " VELMORA_VERSION "\n";

const char* const help_text =
    "Usage: velmora [FOLDER]\n"
    "       velmora --check [--recursive] [--strict] [--] PATH...\n"
    "       velmora --apply [--recursive] [--] PATH...\n"
    "       velmora --undo [--] [FOLDER]\n"
    "       velmora --undo --list\n"
    "\n"
    "Renames the entries of a folder so that Windows file systems accept their\n"
    "names. Never deletes, copies, moves out or replaces anything.\n"
    "Without --check, --apply or --undo, opens the window, on FOLDER when one is\n"
    "given (\"velmora -- FOLDER\" for a folder whose name begins with '-').\n"
    "\n"
    "  --check      show what --apply would rename, and warn about names that\n"
    "               Windows would still refuse; changes nothing\n"
    "  --apply      rename every entry whose name needs a fix\n"
    "  --undo       rename back what the last rename pass in FOLDER (by default\n"
    "               the current folder) did, from the window or from --apply, as\n"
    "               its journal keeps it; only entries still under the name it\n"
    "               gave and still the entries it renamed, never onto a taken name\n"
    "  --list       with --undo: list the rename passes the journal keeps, newest\n"
    "               first, and whether each can still be undone\n"
    "  --recursive  also the entries of every sub-folder, hidden ones too, never\n"
    "               through a symbolic link and never into another mount (bind\n"
    "               mounts included); a folder's entries come before the folder\n"
    "               itself\n"
    "  --strict     with --check: any warning makes the exit status 1\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "  --           every argument after it is a PATH, even one beginning with '-'\n"
    "\n"
    "Output, on standard output:\n"
    "  --check   OLD  \u2192  NEW\n"
    "            WARNING: NAME: Windows refuses this name: RULE[, RULE...]\n"
    "            WARNING: NAME: Windows takes it for OTHER (names differ only in letter case)\n"
    "  --apply   Renamed: OLD  \u2192  NEW\n"
    "            --- N Files Renamed. Errors: M ---\n"
    "  both      Not entered: NAME (REASON)   a mount point --recursive left alone\n"
    "  --undo    Restored: NEW  \u2192  OLD\n"
    "            --- N Files Restored. Errors: M ---\n"
    "The arrow has two spaces on each side. OLD, NAME and OTHER are paths relative\n"
    "to the PATH given, the folders in them named as they are when the entry's turn\n"
    "comes; NEW is the new name alone, in the same folder, with any \" (N)\" that\n"
    "keeps it apart from another entry. NAME and OTHER are names as they will be\n"
    "after the fix. Entries come in file-system order; with --recursive, all that\n"
    "is inside a sub-folder comes before the folder's own entries (a folder is\n"
    "renamed after its entries). --check shows a PATH's warnings after its\n"
    "renames; --apply ends with one summary for all PATHs; M counts the entries\n"
    "whose cleaning or rename failed and the folders that could not be read, not\n"
    "what the list refresh after a folder's renames reports. With more than one\n"
    "PATH, each PATH's lines come after a line \"PATH:\", and an empty line\n"
    "separates them. Bytes that are not UTF-8 show as \\xNN (upper-case hex);\n"
    "characters U+0000..U+001F and U+007F are left out and those above U+FFFF\n"
    "show as U+FFFD, so each entry takes one line.\n"
    "RULE is one of: reserved device name, forbidden character, ends with a dot or\n"
    "space, longer than 255 UTF-16 units.\n"
    "\n"
    "Errors, on standard error, as the window words them:\n"
    "  ERROR: NAME (REASON)\n"
    "  SANITIZE ERROR: NAME (REASON)\n"
    "  PREVIEW ERROR on NAME: REASON\n"
    "  Cannot read directory:   (then the folder, an empty line and the reason)\n"
    "\n"
    "Exit status:\n"
    "  0  nothing needed a fix, or everything was fixed (or restored)\n"
    "  1  --check found entries to fix, or, with --strict, a warning\n"
    "  2  an error: a folder could not be read, a rename or a cleaning failed, no\n"
    "     pass in FOLDER to undo, or the arguments were wrong\n"
    "\n"
    "Colours: renames green, errors red, warnings yellow, the summary bold blue,\n"
    "only when standard output is a terminal (errors only when standard error is\n"
    "one too), and never when the environment variable NO_COLOR is set and not\n"
    "empty.\n"
    "\n"
    "Journal: every rename pass that renames something, from the window or from\n"
    "--apply, is written as it goes to $XDG_STATE_HOME/velmora (by default\n"
    "~/.local/state/velmora), one JSON Lines file per pass; the last 50 passes of\n"
    "the last 30 days are kept. After a crash it holds every rename made but at\n"
    "most the last 1,000, or the last 0.2 s of them.\n"
    "\n"
    "A Git pre-commit hook that stops a commit while a name needs a fix:\n"
    "  velmora --check --recursive .\n";

}  // namespace velmora
