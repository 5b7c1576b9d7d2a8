#include "passes/posix_file_system.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

int result_of(int return_value) {
    return return_value == 0 ? 0 : errno;
}

// Errors by which linkat says the file system cannot hard-link this entry at all.
bool hard_links_unsupported(int error) {
    switch (error) {
        case EPERM:
        case EOPNOTSUPP:
        case EMLINK:
        case EXDEV:
        case EINVAL:
        case ENOSYS:
            return true;
        default:
            return false;
    }
}

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

class PosixFileSystem final : public FileSystem {
public:
    Listing list_directory(const std::string& path) override {
        Listing listing;
        const std::unique_ptr<DIR, DirectoryCloser> directory(::opendir(path.c_str()));
        if (!directory) {
            listing.error = errno;
            return listing;
        }
        for (;;) {
            // readdir tells the end of the folder from a failure only through errno.
            errno = 0;
            const dirent* entry = ::readdir(directory.get());
            if (entry == nullptr) {
                listing.error = errno;
                break;
            }
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                listing.names.emplace_back(name);
            }
        }
        if (listing.error != 0) {
            listing.names.clear();
        }
        return listing;
    }

    bool entry_exists(const std::string& path) override {
        struct stat status {};
        return ::lstat(path.c_str(), &status) == 0;
    }

    int rename_no_replace(const std::string& from, const std::string& to) override {
        return rename_without_replacing(from, to, calls_);
    }

private:
    RenameCalls calls_ = system_rename_calls();
};

}  // namespace

RenameCalls system_rename_calls() {
    RenameCalls calls;
    calls.rename_noreplace = [](const std::string& from, const std::string& to) {
        return result_of(
            ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
    };
    calls.link = [](const std::string& from, const std::string& to) {
        return result_of(::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0));
    };
    calls.unlink = [](const std::string& path) {
        return result_of(::unlinkat(AT_FDCWD, path.c_str(), 0));
    };
    calls.lstat = [](const std::string& path, bool& is_directory) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            return errno;
        }
        is_directory = S_ISDIR(status.st_mode);
        return 0;
    };
    calls.rename = [](const std::string& from, const std::string& to) {
        return result_of(::rename(from.c_str(), to.c_str()));
    };
    return calls;
}

int rename_without_replacing(const std::string& from, const std::string& to,
                             const RenameCalls& calls) {
    // The kernel refuses atomically when the target exists: nothing created
    // meanwhile by another program can be replaced.
    const int error = calls.rename_noreplace(from, to);
    if (error != EINVAL && error != ENOSYS) {
        return error;
    }

    // Some network and FUSE file systems reject the flag; fall back to forms
    // that still keep an existing target.
    bool is_directory = false;
    if (const int stat_error = calls.lstat(from, is_directory); stat_error != 0) {
        return stat_error;
    }
    if (!is_directory) {
        // linkat never replaces, so the entry gets its new name only when that
        // name is free; then the old name goes.
        const int link_error = calls.link(from, to);
        if (link_error == 0) {
            const int unlink_error = calls.unlink(from);
            if (unlink_error == 0) {
                return 0;
            }
            // Undo the new name so the entry is left as it was, not doubled.
            calls.unlink(to);
            return unlink_error;
        }
        if (!hard_links_unsupported(link_error)) {
            return link_error;
        }
    }

    // Directories cannot be hard-linked and some file systems have no hard
    // links: check, then rename, which leaves only a short window for a race.
    bool target_is_directory = false;
    if (calls.lstat(to, target_is_directory) == 0) {
        return EEXIST;
    }
    return calls.rename(from, to);
}

FileSystem& system_file_system() {
    static PosixFileSystem file_system;
    return file_system;
}

}  // namespace velmora
