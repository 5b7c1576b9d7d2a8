#include "cli/folder_walk.h"

#include "cli/terminal_sink.h"
#include "names/entry_name.h"
#include "passes/pass_steps.h"

#include <optional>
#include <utility>

namespace velmora {

std::size_t walk_path(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                      const std::string& path, bool recursive, const PathVisitor& visit) {
    const std::u32string path_text = decode_entry_name(path);
    // Lines name their entries by their path relative to `path` already.
    TerminalSink sink(terminal, path_text, U"");
    PassRequest request;
    request.folder = path_text;
    request.subfolders = recursive;
    request.stop = std::move(stop);
    request.file_system = &file_system;
    std::optional<ListedFolder> listed = list_folder(request, sink, path_text);
    if (!listed) return 1;

    TreeWalkOptions options;
    options.subfolders = recursive;
    const TreeWalkOutcome outcome = walk_tree(
        request, sink, path_text, std::move(*listed),
        [&](WalkedFolder& folder) { visit(request, sink, folder); }, options);
    if (outcome.stopped) log_tree_stop(sink, outcome.done);
    return outcome.failures;
}

}  // namespace velmora
