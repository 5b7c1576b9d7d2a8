#include "cli/folder_walk.h"

#include "cli/terminal_pass_view.h"
#include "names/entry_name.h"
#include "passes/pass_steps.h"

#include <optional>
#include <utility>

namespace velmora {

std::size_t walk_path(Terminal& terminal, FileSystem& file_system, PassProgress& progress,
                      const std::string& path, bool recursive, const PathVisitor& visit) {
    const std::u32string path_text = decode_entry_name(path);
    // Lines name their entries by their path relative to `path` already.
    TerminalView view(terminal, path_text, U"");
    TerminalDialogs dialogs(terminal, path_text);
    PassContext context{view, dialogs, file_system, progress};
    std::optional<ListedFolder> listed = list_folder(context, path_text);
    if (!listed) return 1;

    TreeWalkOptions options;
    options.subfolders = recursive;
    const TreeWalkOutcome outcome = walk_tree(
        context, path_text, std::move(*listed),
        [&](WalkedFolder& folder) { visit(context, folder); }, options);
    if (outcome.stopped) log_tree_stop(context, outcome.done);
    return outcome.failures;
}

}  // namespace velmora
