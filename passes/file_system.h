#pragma once

#include <string>
#include <vector>

namespace velmora {

// The file-system calls of the passes, on raw byte paths. Calls to the system
// go through this interface so that tests can make them fail or race.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    struct Listing {
        int error = 0;                   // errno of a failed listing, 0 on success
        std::vector<std::string> names;  // file-system order, no "." and ".."
    };
    virtual Listing list_directory(const std::string& path) = 0;

    // lstat-based: links are not followed; a failed test counts as free.
    virtual bool entry_exists(const std::string& path) = 0;

    // Renames without ever replacing an existing entry. Returns 0, or the errno
    // of the failure (EEXIST when the target is taken).
    virtual int rename_no_replace(const std::string& from, const std::string& to) = 0;
};

// The real file system.
FileSystem& system_file_system();

}  // namespace velmora
