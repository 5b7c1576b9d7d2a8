#pragma once

#include "passes/file_system.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TreeWalk;

// One folder of a tree walk, handed to the visitor once everything below it
// has been: opened through its parent's handle, listed once, and placed below
// the top folder. Valid only while the visitor runs.
class WalkedFolder {
public:
    Folder& folder();
    // Its one listing: names as raw bytes, in file-system order. The walk has
    // no more use for them once the visitor returns.
    std::vector<std::string>& names();
    // Each name's inode number as the listing gave it, and whether those are
    // trusted: see Folder::Listing.
    const std::vector<std::uint64_t>& inodes() const;
    bool inodes_trusted() const;
    bool is_top() const { return depth_ == 0; }

    // Paths for messages: each folder in them is named as it is now, before
    // the folders that hold it are renamed.
    //
    // "sub/dir/" for a folder below the top, "" for the top itself. Kept by
    // the walk as it goes down and up, so that asking costs nothing.
    const std::u32string& relative_folder() const;
    // The same as the listings' bytes.
    const std::string& relative_folder_bytes() const;
    // One of its entries: "sub/dir/name", or "name" in the top folder.
    std::u32string relative_path(std::u32string_view name) const;
    // One of its entries with the top folder's text before it, for system
    // error texts: "TOP/sub/dir/name".
    std::u32string path_text(std::u32string_view name) const;

    // To be asked between two entries: true once the user has asked to stop.
    // The walk then ends when the visitor returns, and visits nothing more.
    // True as well once this folder, or one that holds it, has been moved
    // out of its place in the tree: the walk then goes on without it.
    bool stop_requested();
    // Counts one entry dealt with and reports the count of the whole walk so
    // far at `stage`, with a total of 0 (a tree's size is known only at its
    // end), or the top folder's size in a walk of it alone.
    void entry_done(PassProgress::Stage stage);

private:
    friend class TreeWalk;
    WalkedFolder(TreeWalk& walk, std::size_t depth) : walk_(walk), depth_(depth) {}

    TreeWalk& walk_;
    std::size_t depth_;
};

using TreeVisitor = std::function<void(WalkedFolder& folder)>;

struct TreeWalkOptions {
    // False: the top folder alone is handed over.
    bool subfolders = true;
    // At most this many folder handles open at once (2 at the least). Deeper,
    // an ancestor's handle is closed and opened again later through "..".
    std::size_t open_folders = 64;
};

struct TreeWalkOutcome {
    std::size_t failures = 0;  // error lines the walk logged
    bool stopped = false;      // the user stopped it
    std::size_t done = 0;      // entries the visitor counted as dealt with
};

// Walks the tree below the folder `top`, already opened and listed (by
// list_folder) from `top_text`, and hands every folder to `visit` after all
// that it holds: a folder's entries come before the folder, so renaming a
// folder never changes the path of an entry still to do. Sub-folders come in
// listing order. Hidden folders are walked like any other.
//
// Never follows a symbolic link, and never enters another mount (a mount
// point of another file system, or a bind mount of this one): the entry that
// holds it is handed over like any other entry. Each sub-folder is opened
// through its parent's handle and checked to be the folder just tested.
// Iterative: the depth of a tree costs neither stack nor full paths, and the
// handles open are bounded.
//
// Reports one line to `sink` for each folder it does not enter: a
// note "Not entered: PATH (why)" for a mount, and an error "ERROR: PATH (why)"
// when a test, an open or a listing fails, or when a folder changed while
// the walk ran. PATH is relative to the top. Takes the request's stop
// between entries and reports how many it has tested.
//
// Stays in the tree: at each change of folder, and every 1,000 entries, it
// checks that the folders in hand are still where it found them (each one's
// ".." is its parent, and the parent's entry is that folder). A folder moved
// out meanwhile, or renamed by another program, is left with what it holds:
// a note "Not entered: PATH (moved out of its place in the tree while the
// walk was in it; nothing more is done in it)", it is taken out of its
// parent's listing, so that the parent's visit leaves it alone too, and the
// walk goes on with the rest. Where the folder that held it had its handle closed, the way
// back went with it: an error, and the walk ends.
TreeWalkOutcome walk_tree(const PassRequest& request, PassSink& sink, std::u32string_view top_text,
                          ListedFolder top, const TreeVisitor& visit, TreeWalkOptions options = {});

}  // namespace velmora
