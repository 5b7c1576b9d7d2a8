#pragma once

#include "cli/terminal.h"
#include "passes/file_system.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// One folder reached by a walk, opened and listed once.
struct WalkedFolder {
    Folder& folder;                      // the handle the walk opened it through
    std::vector<std::string>& names;     // its one listing, in file-system order
    std::u32string path_text;            // the path given, joined with the relative path
    std::u32string relative_folder;      // "" for the folder given, else "sub/dir/"
    std::vector<std::uint64_t>& inodes;  // as the listing gave them, see Folder::Listing
    bool inodes_trusted;
};

using FolderVisitor = std::function<void(WalkedFolder& folder)>;

// Opens and lists the folder named by `path` (raw bytes) through
// `file_system` and hands it to `visit`. When `recursive`, first walks every
// sub-folder the same way, in listing order, so that a folder's entries are
// dealt with before the folder that holds them: renaming a folder then never
// changes the path of an entry still to do. Sub-folders are opened through
// their parent's handle and never through a symbolic link, and only those on
// the file system of `path` are entered. Failures are shown on the terminal
// as the window shows them; returns how many there were.
std::size_t walk_folders(Terminal& terminal, FileSystem& file_system, const std::string& path,
                         bool recursive, const FolderVisitor& visit);

}  // namespace velmora
