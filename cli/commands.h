#pragma once

#include "cli/entry_arguments.h"
#include "cli/terminal.h"
#include "passes/destination_plan.h"
#include "passes/file_system.h"

#include <cstdint>
#include <stop_token>
#include <string>

namespace velmora {

// What a command found or did, for its exit status.
struct Outcome {
    bool needs_fix = false;  // --check: an entry would be renamed
    bool warnings = false;   // an entry the destination would still refuse
    bool errors = false;     // anything went to standard error
    // --check's summary: the entries it would rename, its errors and warnings.
    std::uint64_t to_rename = 0;
    std::uint64_t error_count = 0;
    std::uint64_t warning_count = 0;
};

// Prints the renames a pass would make in the folder `path` (raw bytes) and
// its sub-folders when `recursive`, then the warnings. Changes nothing.
// Each of these four takes `stop` between entries.
void check_path(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                const std::string& path, bool recursive, const DestinationSetting& destination,
                Outcome& outcome);

// The same for entries named as PATHs: only those, each in its folder.
void check_entries(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                   const NamedEntries& entries, const DestinationSetting& destination,
                   Outcome& outcome);

// What --apply did over all its folders, for the summary.
struct ApplyTally {
    std::uint64_t renamed = 0;
    std::uint64_t errors = 0;
};

// Runs the rename pass on the folder `path` (raw bytes), and before it on
// each of its sub-folders when `recursive`, printing the window's log lines,
// then a warning for each entry `destination` will still refuse.
void apply_path(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                const std::string& path, bool recursive, const DestinationSetting& destination,
                ApplyTally& tally, Outcome& outcome);

// The same for entries named as PATHs: only those are renamed.
void apply_entries(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                   const NamedEntries& entries, const DestinationSetting& destination,
                   ApplyTally& tally, Outcome& outcome);

// Renames back what the last rename pass in the folder `path` (raw bytes) did,
// as its journal keeps it, printing the undo's log lines and its summary.
void undo_path(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
               const std::string& path, Outcome& outcome);

// Renames back what the pass numbered `number` by list_passes did, in the
// folder where it ran, provided it is still that folder.
void undo_numbered_pass(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                        std::size_t number, Outcome& outcome);

// Prints the rename passes the journal keeps, newest first: when each began,
// how many renames it made, whether it can still be undone, and its folder.
void list_passes(Terminal& terminal);

}  // namespace velmora
