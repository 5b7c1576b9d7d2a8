#pragma once

#include "cli/terminal.h"
#include "passes/file_system.h"
#include "passes/passes.h"
#include "passes/tree_walk.h"

#include <cstddef>
#include <functional>
#include <string>

namespace velmora {

// Hands over one folder of a command's walk, with the request of the walk and
// the sink that prints its log lines on the terminal.
using PathVisitor =
    std::function<void(const PassRequest& request, PassSink& sink, WalkedFolder& folder)>;

// Opens and lists the folder named by `path` (raw bytes) through
// `file_system` and hands it to `visit`; when `recursive`, its whole tree
// first, as walk_tree does: a folder's entries before the folder, never
// through a symbolic link, never into another mount. Failures are shown on
// the terminal as the window shows them, each entry named by its path
// relative to `path`; returns how many there were. Takes `stop` between
// entries.
std::size_t walk_path(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                      const std::string& path, bool recursive, const PathVisitor& visit);

}  // namespace velmora
