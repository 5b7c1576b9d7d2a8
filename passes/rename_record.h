#pragma once

#include "passes/file_system.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// What a rename pass did, kept in memory so that it can be undone: the folder
// and, in order, each successful rename with the identity of the entry.
class RenameRecord {
public:
    struct Rename {
        std::string_view old_name;  // exact bytes
        std::string_view new_name;
        EntryIdentity entry;
    };

    std::u32string folder_text;  // the folder field's text during the pass
    EntryIdentity folder;

    void add(std::string_view old_name, std::string_view new_name, EntryIdentity entry);
    // Forgets the last rename, once it has been dealt with.
    void remove_last();
    // Gives back the room kept for more renames, once the pass has ended.
    void shrink_to_fit();
    bool empty() const { return renames_.empty(); }
    std::size_t size() const { return renames_.size(); }
    Rename at(std::size_t index) const;
    Rename last() const { return at(renames_.size() - 1); }

private:
    // The names of all renames back to back in one buffer, each old name and
    // each new name ended by a null byte, which no name holds: a pass over a
    // million entries keeps no million small strings.
    struct Stored {
        std::size_t begin;  // of the old name
        EntryIdentity entry;
    };
    std::string names_;
    std::vector<Stored> renames_;
};

}  // namespace velmora
