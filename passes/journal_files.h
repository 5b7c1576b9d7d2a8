#pragma once

#include "passes/file_system.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The files of the journal folder, for the journal's writer and reader.

// Makes a folder and those above it that are missing, for the user alone.
// 0, or the errno of the failure.
int make_folders(const std::string& path);

// Journal files are named by the time their pass made them, in UTC, so that
// their names sort as the passes ran: 2026-05-14T10-32-07.123456789Z.jsonl.
bool is_journal_name(std::string_view name);
std::string journal_name(int attempt);

// The journals of a folder, by name, newest first.
std::vector<std::string> journal_names(const std::string& directory);

// Removes the journals beyond the newest `keep` and those older than
// journals_kept_for, but never the newest journal of a folder while it is
// younger than that, nor one whose folder a pass or an undo holds now, other
// than the pass's own folder `own`, which it holds itself. Failures are left
// for the next time. How many it removed.
std::size_t prune(const std::string& directory, std::size_t keep, EntryIdentity own);

// Syncs a folder's entries to the disk: 0, or the errno of the failure.
int sync_folder(const std::string& path);

}  // namespace velmora
