#pragma once

#include "cli/folder_walk.h"
#include "cli/terminal.h"
#include "passes/file_system.h"
#include "passes/pass_steps.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// PATHs that name entries rather than folders: "velmora --check d/a:b" cleans
// that one entry in its folder, with the same candidates as a pass over the
// folder, the folder's other names counting as taken.
struct NamedEntries {
    std::string folder;              // the folder that holds them, raw bytes ("." for "a:b")
    std::string given_prefix;        // what comes before each name in its PATH: "d/" for "d/a:b"
    std::vector<std::string> names;  // raw bytes, each once
    std::optional<EntryIdentity> identity;  // the folder's, where it could be opened
};

// One PATH to work on, or the named entries of one folder together.
struct Target {
    std::string folder_path;              // a folder, raw bytes; empty for named entries
    std::optional<NamedEntries> entries;  // set for named entries
};

// The PATHs in order: a folder on its own, the entries named in one folder
// together at the place of the first of them, however their PATHs write the
// folder; they are then all named with the first one's prefix. A PATH names
// an entry when it cannot be opened as a folder because it is not one (a
// file, a link to one, a dangling link). Other PATHs count as folders, so
// that one that cannot be read is reported as a folder. Only reads the file
// system.
std::vector<Target> targets_of(FileSystem& file_system, const std::vector<std::string>& paths);

// The cleaning rules for `names` alone: any other name is left as it is, so
// that a pass over the folder renames only those.
CleanName only_entries(const std::vector<std::string>& names, CleanName clean_name);

// Opens and lists the folder of `entries` once and hands it to `visit` as
// the top of a walk that enters no sub-folder. Lines and records name each
// entry as its PATH did: the entries' given prefix, then the name. A named
// entry that the folder no longer holds is reported as an error. Returns how
// many failures it showed. Takes `stop` between entries.
std::size_t walk_named_entries(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                               const NamedEntries& entries, const PathVisitor& visit);

}  // namespace velmora
