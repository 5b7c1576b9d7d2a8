#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// A folder below an open one, never through a link.
int open_below(int folder, const char* name);

// A fresh folder in the temporary directory, from a mkdtemp pattern.
std::string make_temporary_folder(const char* pattern_name);

// The names of an open folder as Folder::list reads them: a duplicate handle
// read from its first entry. With each, whether the listing shows it as
// anything but a folder.
struct HandleListing {
    std::vector<std::string> names;
    std::vector<bool> not_folders;
};
HandleListing list_handle(int fd);

// The floor of a recursive pass: the calls the walk and the pass make, in a
// plain loop with no window, log or output; with `rename`, each name that
// needs a fix renamed without replacing. The number of names needing a fix.
std::size_t tree_floor(const std::string& top, bool rename);

}  // namespace bench
