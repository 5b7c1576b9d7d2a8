#include "bench/tree_floor.h"

#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/sanitize.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace bench {

int open_below(int folder, const char* name) {
    return ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

std::string make_temporary_folder(const char* pattern_name) {
    std::string pattern = (std::filesystem::temp_directory_path() / pattern_name).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

HandleListing list_handle(int fd) {
    DIR* directory = ::fdopendir(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (directory == nullptr) std::abort();
    ::rewinddir(directory);
    HandleListing listing;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        listing.names.emplace_back(name);
        listing.not_folders.push_back(entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN);
    }
    ::closedir(directory);
    return listing;
}

namespace {

constexpr unsigned int mount_mask = STATX_TYPE | STATX_INO | STATX_MNT_ID;

}  // namespace

// The floor of a recursive pass: the calls the walk and the pass make, in a
// plain loop with no window, log or output. For each folder: a test of each
// entry the listing may show as a folder, with its mount id; for a sub-folder, an open through its
// parent, a test of the handle and a listing; 64 folders open at most, the others opened again
// through ".." on the way up. Then every name of the folder cleaned and, with `rename`, each that
// needs a fix renamed without replacing.
std::size_t tree_floor(const std::string& top, bool rename) {
    struct Level {
        int fd;
        HandleListing listed;
        std::size_t next = 0;
    };
    struct statx status {};
    std::vector<Level> levels;
    const int top_fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::statx(top_fd, "", AT_EMPTY_PATH, mount_mask, &status);
    levels.push_back({top_fd, list_handle(top_fd)});
    std::size_t first_open = 0;
    std::size_t needing_fix = 0;
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next < level.listed.names.size()) {
            const std::size_t index = level.next++;
            const std::string& name = level.listed.names[index];
            if (level.listed.not_folders[index] ||
                ::statx(level.fd, name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mount_mask,
                        &status) != 0 ||
                !S_ISDIR(status.stx_mode)) {
                continue;
            }
            if (levels.size() - first_open >= 64) {
                ::close(levels[first_open].fd);
                levels[first_open].fd = -1;
                ++first_open;
            }
            const int sub = open_below(level.fd, name.c_str());
            ::statx(sub, "", AT_EMPTY_PATH, mount_mask, &status);
            levels.push_back({sub, list_handle(sub)});
            continue;
        }
        for (const std::string& bytes : level.listed.names) {
            const std::u32string name = velmora::decode_entry_name(bytes);
            const std::u32string clean = velmora::sanitize_filename(name);
            if (clean == name) continue;
            ++needing_fix;
            if (!rename) continue;
            velmora::walk_candidates(clean, UINT64_MAX, [&](const std::u32string& candidate) {
                const std::string to = velmora::encode_entry_name(candidate);
                if (::renameat2(level.fd, bytes.c_str(), level.fd, to.c_str(), RENAME_NOREPLACE) !=
                        0 &&
                    errno == EEXIST) {
                    return velmora::CandidateAnswer::taken;
                }
                return velmora::CandidateAnswer::settled;
            });
        }
        if (levels.size() > 1 && levels[levels.size() - 2].fd < 0) {
            const int parent = open_below(level.fd, "..");
            ::statx(parent, "", AT_EMPTY_PATH, mount_mask, &status);
            levels[levels.size() - 2].fd = parent;
            first_open = levels.size() - 2;
        }
        ::close(level.fd);
        levels.pop_back();
    }
    return needing_fix;
}

}  // namespace bench
