#pragma once

#include "passes/file_system.h"

#include <functional>
#include <string>

namespace velmora {

// The system calls behind a rename that never replaces, on raw byte paths,
// each returning 0 or the errno of its failure. Held as replaceable calls so
// that tests can play a file system that lacks some of them.
struct RenameCalls {
    // renameat2 with RENAME_NOREPLACE.
    std::function<int(const std::string& from, const std::string& to)> rename_noreplace;
    // linkat without following a final symbolic link.
    std::function<int(const std::string& from, const std::string& to)> link;
    // unlinkat of a non-directory.
    std::function<int(const std::string& path)> unlink;
    // lstat; tells whether the entry is a directory.
    std::function<int(const std::string& path, bool& is_directory)> lstat;
    // Plain rename, which replaces a target that exists.
    std::function<int(const std::string& from, const std::string& to)> rename;
};

// The real system calls.
RenameCalls system_rename_calls();

// Renames `from` to `to` unless `to` exists. Returns 0, EEXIST when the target
// is taken, or the errno of another failure. Falls back to other forms where
// the file system does not support RENAME_NOREPLACE.
int rename_without_replacing(const std::string& from, const std::string& to,
                             const RenameCalls& calls);

}  // namespace velmora
