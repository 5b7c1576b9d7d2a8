#include "cli/commands.h"

#include "cli/entry_arguments.h"
#include "cli/folder_walk.h"
#include "names/sanitize.h"
#include "passes/pass_steps.h"

namespace velmora {

namespace {

// The rename pass with `clean_name` on each folder a walk hands over.
PathVisitor renaming(const CleanName& clean_name, ApplyTally& tally, Outcome& outcome) {
    return [&clean_name, &tally, &outcome](PassContext& context, WalkedFolder& walked) {
        // The rename pass works on the handle the walk opened, with its listing.
        const RenameCounts counts = rename_walked_folder(context, walked, clean_name);
        tally.renamed += counts.renamed;
        tally.errors += counts.errors;
        if (counts.errors > 0) outcome.errors = true;
    };
}

// The failures a walk showed itself count as errors too.
void add_walk_failures(std::size_t failures, ApplyTally& tally, Outcome& outcome) {
    if (failures == 0) return;
    tally.errors += failures;
    outcome.errors = true;
}

}  // namespace

void apply_path(Terminal& terminal, FileSystem& file_system, const std::string& path,
                bool recursive, ApplyTally& tally, Outcome& outcome) {
    const CleanName clean_name = sanitize_filename;
    add_walk_failures(
        walk_path(terminal, file_system, path, recursive, renaming(clean_name, tally, outcome)),
        tally, outcome);
}

void apply_entries(Terminal& terminal, FileSystem& file_system, const NamedEntries& entries,
                   ApplyTally& tally, Outcome& outcome) {
    const CleanName clean_name = only_entries(entries.names, sanitize_filename);
    add_walk_failures(
        walk_named_entries(terminal, file_system, entries, renaming(clean_name, tally, outcome)),
        tally, outcome);
}

}  // namespace velmora
