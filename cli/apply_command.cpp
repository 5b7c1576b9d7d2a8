#include "cli/commands.h"

#include "cli/folder_walk.h"
#include "cli/handed_folder.h"
#include "cli/terminal_pass_view.h"
#include "passes/passes.h"

#include <utility>

namespace velmora {

void apply_path(Terminal& terminal, FileSystem& file_system, const std::string& path,
                bool recursive, ApplyTally& tally, Outcome& outcome) {
    const auto rename_folder = [&](WalkedFolder& walked) {
        TerminalView view(terminal, walked.path_text, walked.relative_folder);
        TerminalDialogs dialogs(terminal, walked.path_text);
        // The pass works on the handle the walk opened, with the walk's listing.
        HandedFileSystem handed(walked.folder, std::move(walked.names));
        PassContext context{view, dialogs, handed};
        apply_rename(context);
        tally.renamed += view.renamed();
        tally.errors += view.errors();
        if (view.showed_error() || dialogs.showed_error()) outcome.errors = true;
    };
    if (const std::size_t failures =
            walk_folders(terminal, file_system, path, recursive, rename_folder)) {
        tally.errors += failures;
        outcome.errors = true;
    }
}

}  // namespace velmora
