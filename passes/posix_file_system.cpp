#include "passes/file_system.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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
            if (progress && listing.names.size() % progress_every == 0 &&
                !progress(listing.names.size())) {
                listing.stopped = true;
                break;
            }
        }
        ::closedir(directory);
        if (listing.error != 0) listing.names.clear();
        return listing;
    }

    int stat_entry(const std::string& name, EntryStatus& status) override {
        struct stat entry {};
        if (::fstatat(fd_, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return errno;
        status.identity = identity_of(entry);
        status.is_directory = S_ISDIR(entry.st_mode);
        return 0;
    }

    int rename_no_replace(const std::string& from, const std::string& to) override {
        return result_of(::renameat2(fd_, from.c_str(), fd_, to.c_str(), RENAME_NOREPLACE));
    }

    int rename_replacing(const std::string& from, const std::string& to) override {
        return result_of(::renameat(fd_, from.c_str(), fd_, to.c_str()));
    }

    int known_identity(const std::string& name, EntryIdentity& identity) override {
        struct statx entry {};
        if (::statx(fd_, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_INO,
                    &entry) != 0) {
            return errno;
        }
        identity = {static_cast<std::uint64_t>(makedev(entry.stx_dev_major, entry.stx_dev_minor)),
                    static_cast<std::uint64_t>(entry.stx_ino)};
        return 0;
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

FileSystem& system_file_system() {
    static PosixFileSystem file_system;
    return file_system;
}

}  // namespace velmora
