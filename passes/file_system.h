#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

// Device and inode: two names with equal identities are one file-system object.
struct EntryIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const EntryIdentity&) const = default;
};

struct EntryStatus {
    EntryIdentity identity;
    bool is_directory = false;
};

// Told the number of names listed so far, now and then; returns false to stop.
using ListingProgress = std::function<bool(std::size_t names_so_far)>;

// One opened folder. Every call works relative to the open handle, so a pass
// keeps working on the same folder even if its path is changed meanwhile.
// Names are the exact bytes of one entry, without '/'. Calls to the system go
// through this interface so that tests can make them fail or race.
class Folder;

struct OpenedFolder {
    int error = 0;  // errno of a failed open, 0 on success
    std::unique_ptr<Folder> folder;
};

class Folder {
public:
    virtual ~Folder() = default;

    struct Listing {
        int error = 0;                   // errno of a failed listing, 0 on success
        bool stopped = false;            // the progress callback asked to stop
        std::vector<std::string> names;  // file-system order, no "." and ".."
    };
    virtual Listing list(const ListingProgress& progress = {}) = 0;

    // Without following links: 0, ENOENT when no entry has that name, or the
    // errno of a test that could not be made.
    virtual int stat_entry(const std::string& name, EntryStatus& status) = 0;

    // Renames atomically unless the target exists: 0, EEXIST when it does, or
    // the errno of the failure; EINVAL or ENOSYS where the file system cannot
    // promise not to replace.
    virtual int rename_no_replace(const std::string& from, const std::string& to) = 0;

    // A plain rename, which replaces an existing target. Only for file systems
    // that refuse the atomic form, after a test has found the target free.
    virtual int rename_replacing(const std::string& from, const std::string& to) = 0;

    // The identity of an entry as the system already knows it, e.g. right after
    // renaming it: where the file system runs in another process (FUSE), the
    // system answers from what it holds instead of asking that process again.
    // Links are not followed. 0 or the errno of the failure. By default, a test.
    virtual int known_identity(const std::string& name, EntryIdentity& identity) {
        EntryStatus status;
        const int error = stat_entry(name, status);
        identity = status.identity;
        return error;
    }

    // The longest name in bytes that the folder's file system takes, or 0
    // when it cannot tell.
    virtual std::size_t name_max_bytes() { return 0; }

    // The identity of the opened folder itself.
    virtual int identity(EntryIdentity& identity) = 0;

    // Opens one of its sub-folders, never through a symbolic link.
    virtual OpenedFolder open_subfolder(const std::string& name) = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Opens a folder by its path, following links as a typed path does.
    virtual OpenedFolder open_folder(const std::string& path) = 0;
};

// The real file system.
FileSystem& system_file_system();

}  // namespace velmora
