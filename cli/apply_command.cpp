#include "cli/commands.h"

#include "cli/folder_walk.h"
#include "names/sanitize.h"
#include "passes/pass_steps.h"

namespace velmora {

void apply_path(Terminal& terminal, FileSystem& file_system, const std::string& path,
                bool recursive, ApplyTally& tally, Outcome& outcome) {
    const auto rename_folder = [&](PassContext& context, WalkedFolder& walked) {
        // The rename pass works on the handle the walk opened, with its listing.
        const RenameCounts counts = rename_walked_folder(context, walked, sanitize_filename);
        tally.renamed += counts.renamed;
        tally.errors += counts.errors;
        if (counts.errors > 0) outcome.errors = true;
    };
    if (const std::size_t failures =
            walk_path(terminal, file_system, path, recursive, rename_folder)) {
        tally.errors += failures;
        outcome.errors = true;
    }
}

}  // namespace velmora
