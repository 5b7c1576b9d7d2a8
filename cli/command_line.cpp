#include "cli/command_line.h"

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/stop_signals.h"
#include "cli/terminal_text.h"
#include "names/entry_name.h"
#include "names/system_error_text.h"
#include "passes/pass_steps.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

namespace velmora {

namespace {

using Command = CommandOptions::Command;

int exit_status(const Outcome& outcome, bool strict) {
    if (outcome.errors) return exit_error;
    if (outcome.needs_fix || (strict && outcome.warnings)) return exit_needs_fix;
    return exit_clean;
}

}  // namespace

std::string usage_error_text(std::string_view error) {
    // The arguments quoted in it are raw bytes: decoded as entry names are.
    return "velmora: " + terminal_line(decode_entry_name(error)) + " (see 'velmora --help')\n";
}

TerminalSettings terminal_settings(bool stdout_is_terminal, bool stderr_is_terminal,
                                   const char* no_color) {
    const bool allowed = stdout_is_terminal && (no_color == nullptr || *no_color == '\0');
    return {allowed, allowed && stderr_is_terminal};
}

TerminalSettings colors_for(Colors colors, TerminalSettings automatic) {
    switch (colors) {
        case Colors::automatic:
            return automatic;
        case Colors::always:
            return {true, true};
        case Colors::never:
            break;
    }
    return {};
}

namespace {

int run_parsed(const CommandOptions& options, Terminal& terminal, FileSystem& file_system,
               std::stop_token stop) {
    if (!options.usage_error.empty()) {
        terminal.print_error_raw(usage_error_text(options.usage_error));
        return exit_error;
    }
    if (options.command == Command::help) {
        terminal.print_raw(help_text);
        return exit_clean;
    }
    if (options.command == Command::version) {
        terminal.print_raw(version_text);
        return exit_clean;
    }

    Outcome outcome;
    if (options.command == Command::undo) {
        if (options.list) {
            list_passes(terminal);
        } else if (options.pass != 0) {
            undo_numbered_pass(terminal, file_system, stop, options.pass, outcome);
        } else {
            undo_path(terminal, file_system, stop, options.paths.front(), outcome);
        }
        return exit_status(outcome, false);
    }
    ApplyTally tally;
    const DestinationSetting destination{options.destination,
                                         decode_entry_name(options.destination_folder)};
    const std::vector<Target> targets = targets_of(file_system, options.paths);
    // Records name each entry by its whole path: they need no headings.
    const bool headed = targets.size() > 1 && options.form == OutputForm::text;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // A pass stopped stops the whole run.
        if (stop.stop_requested()) break;
        const Target& target = targets[i];
        // As ls does for several folders: each one's lines under its name.
        if (headed) {
            if (i > 0) terminal.print(U"");
            if (!target.entries) terminal.print(decode_entry_name(target.folder_path) + U":");
        }
        const bool check = options.command == Command::check;
        if (target.entries) {
            if (check) {
                check_entries(terminal, file_system, stop, *target.entries, destination, outcome);
            } else {
                apply_entries(terminal, file_system, stop, *target.entries, destination, tally,
                              outcome);
            }
        } else if (check) {
            check_path(terminal, file_system, stop, target.folder_path, options.recursive,
                       destination, outcome);
        } else {
            apply_path(terminal, file_system, stop, target.folder_path, options.recursive,
                       destination, tally, outcome);
        }
    }
    if (options.command == Command::check && terminal.records_everything()) {
        terminal.record({.action = "summary",
                         .fields = {{"errors", outcome.error_count},
                                    {"to_rename", outcome.to_rename},
                                    {"warnings", outcome.warning_count}}});
    }
    if (options.command == Command::apply) {
        if (terminal.records_everything()) {
            terminal.record({.action = "summary",
                             .fields = {{"errors", tally.errors}, {"renamed", tally.renamed}}});
        } else {
            terminal.print(U"--- " + decimal(tally.renamed) + U" Files Renamed. Errors: " +
                               decimal(tally.errors) + U" ---",
                           LineKind::summary);
        }
    }
    return exit_status(outcome, options.strict);
}

}  // namespace

int run_command_line(const std::vector<std::string>& arguments, std::ostream& out,
                     std::ostream& err, TerminalSettings settings, FileSystem& file_system,
                     std::stop_token stop) {
    const CommandOptions options = parse_command_options(arguments);
    Terminal terminal(out, err, colors_for(options.colors, settings), options.form);
    const int status = run_parsed(options, terminal, file_system, stop);
    // The lines and records are a script's only account of what was done:
    // output that could not be written, say to a full disk, is an error,
    // whatever the pass did.
    errno = 0;
    terminal.flush();
    if (!out) {
        // Known only when this last write failed; an earlier one left the
        // stream failed without writing again.
        const int error_number = errno;
        terminal.print_error_raw("velmora: standard output could not be written" +
                                 (error_number != 0
                                      ? " (" + terminal_line(error_message(error_number)) + ")"
                                      : std::string()) +
                                 "\n");
        return exit_error;
    }
    return status;
}

int run_command_line(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const TerminalSettings settings = terminal_settings(
        ::isatty(STDOUT_FILENO) == 1, ::isatty(STDERR_FILENO) == 1, std::getenv("NO_COLOR"));
    StopSignals signals;
    const int status = run_command_line(arguments, std::cout, std::cerr, settings,
                                        system_file_system(), signals.stop_token());
    if (const int number = signals.signal(); number != 0) return 128 + number;
    return status;
}

}  // namespace velmora
