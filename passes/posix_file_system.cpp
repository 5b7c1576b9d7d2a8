#include "passes/file_system.h"

#include "passes/posix_mount_id.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace velmora {

namespace {

int result_of(int return_value) {
    return return_value == 0 ? 0 : errno;
}

EntryIdentity identity_of(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

FileTime file_time_of(const statx_timestamp& time) {
    // A file system may give any time at all; those beyond what nanoseconds
    // can count are taken as the first or last that can.
    FileTime nanoseconds = 0;
    if (__builtin_mul_overflow(time.tv_sec, FileTime{1'000'000'000}, &nanoseconds) ||
        __builtin_add_overflow(nanoseconds, FileTime{time.tv_nsec}, &nanoseconds)) {
        return time.tv_sec < 0 ? std::numeric_limits<FileTime>::min()
                               : std::numeric_limits<FileTime>::max();
    }
    return nanoseconds;
}

// File systems whose listings give each entry the inode number a test of it
// gives. FUSE passes on whatever its daemon says, overlayfs may list the
// number of a lower layer: neither is trusted.
bool lists_true_inode_numbers(int fd) {
    struct statfs file_system {};
    if (::fstatfs(fd, &file_system) != 0) return false;
    switch (static_cast<unsigned long>(file_system.f_type)) {
        case EXT4_SUPER_MAGIC:  // also ext2 and ext3
        case XFS_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case TMPFS_MAGIC:
            return true;
        default:
            return false;
    }
}

EntryIdentity identity_of(const struct statx& status) {
    return {static_cast<std::uint64_t>(makedev(status.stx_dev_major, status.stx_dev_minor)),
            static_cast<std::uint64_t>(status.stx_ino)};
}

constexpr unsigned int mount_status_mask = STATX_TYPE | STATX_INO | STATX_MNT_ID;

MountedStatus mounted_status_of(const struct statx& status) {
    MountedStatus mounted;
    mounted.status.identity = identity_of(status);
    mounted.status.is_directory = S_ISDIR(status.stx_mode);
    // Kernels before 5.8 leave the mount id out.
    if ((status.stx_mask & STATX_MNT_ID) != 0) mounted.mount_id = status.stx_mnt_id;
    return mounted;
}

// How many names are listed between two calls of the progress callback.
constexpr std::size_t progress_every = 4096;

OpenedFolder open_posix_folder(int directory_fd, const std::string& path, int extra_flags);

class PosixFolder final : public Folder {
public:
    explicit PosixFolder(int fd) : fd_(fd) {}
    ~PosixFolder() override { ::close(fd_); }
    PosixFolder(const PosixFolder&) = delete;
    PosixFolder& operator=(const PosixFolder&) = delete;

    Listing list(const ListingProgress& progress) override {
        Listing listing;
        // The stream reads a duplicate, which closedir closes; the handle stays.
        const int stream_fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
        if (stream_fd < 0) {
            listing.error = errno;
            return listing;
        }
        DIR* directory = ::fdopendir(stream_fd);
        if (directory == nullptr) {
            listing.error = errno;
            ::close(stream_fd);
            return listing;
        }
        // A duplicate shares the read position: start from the first entry.
        ::rewinddir(directory);
        listing.inodes_trusted = lists_true_inode_numbers(fd_);
        for (;;) {
            // readdir tells the end of the folder from a failure only through errno.
            errno = 0;
            const dirent* entry = ::readdir(directory);
            if (entry == nullptr) {
                listing.error = errno;
                break;
            }
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            listing.names.emplace_back(name);
            listing.inodes.push_back(static_cast<std::uint64_t>(entry->d_ino));
            listing.not_folders.push_back(entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN);
            if (progress && listing.names.size() % progress_every == 0 &&
                !progress(listing.names.size())) {
                listing.stopped = true;
                break;
            }
        }
        ::closedir(directory);
        if (listing.error != 0) {
            listing.names.clear();
            listing.inodes.clear();
            listing.not_folders.clear();
        }
        return listing;
    }

    int stat_entry(const std::string& name, EntryStatus& status) override {
        struct statx entry {};
        if (::statx(fd_, name.c_str(), AT_SYMLINK_NOFOLLOW,
                    STATX_TYPE | STATX_INO | STATX_CTIME | STATX_BTIME | STATX_SIZE, &entry) != 0) {
            return errno;
        }
        status.identity = {
            static_cast<std::uint64_t>(makedev(entry.stx_dev_major, entry.stx_dev_minor)),
            static_cast<std::uint64_t>(entry.stx_ino)};
        status.is_directory = S_ISDIR(entry.stx_mode);
        status.is_regular = S_ISREG(entry.stx_mode);
        status.is_symbolic_link = S_ISLNK(entry.stx_mode);
        status.size = entry.stx_size;
        status.change = file_time_of(entry.stx_ctime);
        status.birth.reset();
        if ((entry.stx_mask & STATX_BTIME) != 0) status.birth = file_time_of(entry.stx_btime);
        return 0;
    }

    int generation(const std::string& name, std::uint32_t& generation) override {
        // Non-blocking, and never the controlling terminal: only regular
        // files and folders are meant, but the entry may have changed since.
        const int fd =
            ::openat(fd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return errno;
        int value = 0;  // the kernel writes an int, whatever the request's size says
        const int error = ::ioctl(fd, FS_IOC_GETVERSION, &value) == 0 ? 0 : errno;
        ::close(fd);
        generation = static_cast<std::uint32_t>(value);
        return error;
    }

    int rename_no_replace(const std::string& from, const std::string& to) override {
        return result_of(::renameat2(fd_, from.c_str(), fd_, to.c_str(), RENAME_NOREPLACE));
    }

    int rename_replacing(const std::string& from, const std::string& to) override {
        return result_of(::renameat(fd_, from.c_str(), fd_, to.c_str()));
    }

    std::size_t name_max_bytes() override {
        const long name_max = ::fpathconf(fd_, _PC_NAME_MAX);
        return name_max > 0 ? static_cast<std::size_t>(name_max) : 0;
    }

    int identity(EntryIdentity& identity) override {
        struct stat folder {};
        if (::fstat(fd_, &folder) != 0) return errno;
        identity = identity_of(folder);
        return 0;
    }

    OpenedFolder open_subfolder(const std::string& name) override {
        return open_posix_folder(fd_, name, O_NOFOLLOW);
    }

    int stat_entry_mount(const std::string& name, MountedStatus& status) override {
        struct statx entry {};
        if (::statx(fd_, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mount_status_mask,
                    &entry) != 0) {
            return errno;
        }
        status = mounted_status_of(entry);
        return 0;
    }

    int stat_folder_mount(MountedStatus& status) override {
        struct statx folder {};
        if (::statx(fd_, "", AT_EMPTY_PATH, mount_status_mask, &folder) != 0) return errno;
        status = mounted_status_of(folder);
        // Where statx has no mount id, the handle's entry in /proc tells it.
        // Without either, a walk compares devices only.
        if (status.mount_id == 0) fdinfo_mount_id(fd_, status.mount_id);
        return 0;
    }

    OpenedFolder open_parent() override { return open_posix_folder(fd_, "..", O_NOFOLLOW); }

private:
    int fd_;
};

class PosixFileSystem final : public FileSystem {
public:
    OpenedFolder open_folder(const std::string& path) override {
        return open_posix_folder(AT_FDCWD, path, 0);
    }
};

// Opens a folder with O_DIRECTORY, relative to `directory_fd`; `extra_flags`
// adds O_NOFOLLOW for a sub-folder.
OpenedFolder open_posix_folder(int directory_fd, const std::string& path, int extra_flags) {
    const int fd =
        ::openat(directory_fd, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | extra_flags);
    if (fd < 0) return {errno, nullptr};
    return {0, std::make_unique<PosixFolder>(fd)};
}

}  // namespace

namespace {

FileTime clock_time(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<FileTime>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

FileTime file_system_now() {
    // The kernel stamps entries from its coarse clock, or with a finer time
    // it has handed out before, never with less than the coarse clock. So the
    // coarse clock once it has passed the fine one now is after every stamp
    // given so far and at or before every later one. That takes at most one
    // tick of the coarse clock; should it take far longer, the coarse clock
    // alone still never lets a later entry pass for an older one.
    const FileTime fine = clock_time(CLOCK_REALTIME);
    FileTime coarse = clock_time(CLOCK_REALTIME_COARSE);
    for (int wait = 0; coarse <= fine && wait < 100; ++wait) {
        const timespec pause{0, 1'000'000};
        ::nanosleep(&pause, nullptr);
        coarse = clock_time(CLOCK_REALTIME_COARSE);
    }
    return coarse;
}

FileSystem& system_file_system() {
    static PosixFileSystem file_system;
    return file_system;
}

}  // namespace velmora
