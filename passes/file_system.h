#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Device and inode: two names with equal identities are one file-system object.
struct EntryIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const EntryIdentity&) const = default;
};

// For sets and maps of identities.
struct EntryIdentityHash {
    std::size_t operator()(const EntryIdentity& identity) const {
        return std::hash<std::uint64_t>()(identity.inode * 0x9E3779B97F4A7C15ULL ^ identity.device);
    }
};

// A time as file systems stamp entries: nanoseconds since 1970.
using FileTime = std::int64_t;

// A time after the stamps of every entry the kernel's file systems hold now,
// and at or before those of every entry they stamp from now on. Waits for
// the kernel's coarse clock to tick, a few milliseconds at most.
FileTime file_system_now();

struct EntryStatus {
    EntryIdentity identity;
    bool is_directory = false;
    bool is_regular = false;
    bool is_symbolic_link = false;
    std::uint64_t size = 0;  // in bytes
    // What tells an entry from a later one that got its inode number: its
    // last status change, and its birth where the file system keeps one.
    FileTime change = 0;
    std::optional<FileTime> birth;
};

// An entry or an opened folder with the mount it lies on, for a walk that
// must never leave its mount: a bind mount has the device of its source, so
// only the mount id tells it apart. `mount_id` 0: the system could not tell.
struct MountedStatus {
    EntryStatus status;
    std::uint64_t mount_id = 0;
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
        // Each name's inode number as the listing gives it, where it gives one.
        std::vector<std::uint64_t> inodes;
        // Whether those are the numbers a test of each entry gives: true on
        // the file systems known to list them so (ext4, xfs, btrfs, tmpfs),
        // never through FUSE or overlayfs.
        bool inodes_trusted = false;
        // Whether each name's entry is shown by the listing as anything but a
        // folder (a file, a link, ...): a walk of sub-folders need not test
        // it. Empty where the listing tells no types; false where it cannot
        // tell one.
        std::vector<bool> not_folders;
    };
    virtual Listing list(const ListingProgress& progress = {}) = 0;

    // Without following links: 0, ENOENT when no entry has that name, or the
    // errno of a test that could not be made. "." is the folder itself.
    virtual int stat_entry(const std::string& name, EntryStatus& status) = 0;

    // The inode generation of a regular file or a folder, which an entry
    // created later under the same inode number does not share: 0, or the
    // errno; ENOTTY where the file system keeps none. Opens the entry for a
    // moment, never through a link. "." is the folder itself.
    virtual int generation(const std::string& /*name*/, std::uint32_t& /*generation*/) {
        return ENOTTY;
    }

    // Renames atomically unless the target exists: 0, EEXIST when it does, or
    // the errno of the failure; EINVAL or ENOSYS where the file system cannot
    // promise not to replace.
    virtual int rename_no_replace(const std::string& from, const std::string& to) = 0;

    // A plain rename, which replaces an existing target. Only for file systems
    // that refuse the atomic form, after a test has found the target free.
    virtual int rename_replacing(const std::string& from, const std::string& to) = 0;

    // The longest name in bytes that the folder's file system takes, or 0
    // when it cannot tell.
    virtual std::size_t name_max_bytes() { return 0; }

    // The identity of the opened folder itself.
    virtual int identity(EntryIdentity& identity) = 0;

    // Opens one of its sub-folders, never through a symbolic link.
    virtual OpenedFolder open_subfolder(const std::string& name) = 0;

    // For walking a tree. By default without the mount id, for doubles that
    // only play the calls above.
    //
    // Tests an entry without following links or triggering an automount.
    virtual int stat_entry_mount(const std::string& name, MountedStatus& status);
    // The opened folder itself.
    virtual int stat_folder_mount(MountedStatus& status);
    // Opens the folder that holds this one, through "..", so that a walk can
    // close an ancestor's handle and open it again later; the caller checks
    // that it is still the same folder. ENOSYS by default.
    virtual OpenedFolder open_parent();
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
