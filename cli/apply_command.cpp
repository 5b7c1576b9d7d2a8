#include "cli/commands.h"

#include "cli/entry_arguments.h"
#include "cli/folder_walk.h"
#include "cli/handed_folder.h"
#include "cli/terminal_pass_view.h"
#include "names/sanitize.h"
#include "passes/pass_steps.h"

#include <optional>
#include <utility>

namespace velmora {

namespace {

// Runs the rename pass with `clean_name` on one listed folder.
void rename_folder(Terminal& terminal, WalkedFolder& walked, const CleanName& clean_name,
                   std::optional<std::u32string> path_prefix, ApplyTally& tally, Outcome& outcome) {
    TerminalView view(terminal, walked.path_text, walked.relative_folder, std::move(path_prefix));
    TerminalDialogs dialogs(terminal, walked.path_text);
    // The pass works on the handle the walk opened, with the walk's listing.
    HandedFileSystem handed(walked.folder, std::move(walked.names));
    PassContext context{view, dialogs, handed};
    apply_rename(context, clean_name);
    tally.renamed += view.renamed();
    tally.errors += view.errors();
    if (view.showed_error() || dialogs.showed_error()) outcome.errors = true;
}

}  // namespace

void apply_path(Terminal& terminal, FileSystem& file_system, const std::string& path,
                bool recursive, ApplyTally& tally, Outcome& outcome) {
    const CleanName clean_name = sanitize_filename;
    const auto rename = [&](WalkedFolder& walked) {
        rename_folder(terminal, walked, clean_name, std::nullopt, tally, outcome);
    };
    if (const std::size_t failures = walk_folders(terminal, file_system, path, recursive, rename)) {
        tally.errors += failures;
        outcome.errors = true;
    }
}

void apply_entries(Terminal& terminal, FileSystem& file_system, const NamedEntries& entries,
                   ApplyTally& tally, Outcome& outcome) {
    const CleanName clean_name = only_entries(entries.names, sanitize_filename);
    const auto rename = [&](WalkedFolder& walked) {
        rename_folder(terminal, walked, clean_name, walked.relative_folder, tally, outcome);
    };
    if (const std::size_t failures = visit_named_entries(terminal, file_system, entries, rename)) {
        tally.errors += failures;
        outcome.errors = true;
    }
}

}  // namespace velmora
