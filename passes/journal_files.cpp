#include "passes/journal_files.h"

#include "passes/journal_lines.h"
#include "passes/pass_lock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <set>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

int make_folders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (slash == std::string::npos) return 0;
    }
}

bool is_journal_name(std::string_view name) {
    return name.size() > 6 && name.ends_with(".jsonl") && name[0] >= '0' && name[0] <= '9';
}

std::string journal_name(int attempt) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm utc{};
    ::gmtime_r(&now.tv_sec, &utc);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &utc);
    std::string name(text, length);
    std::snprintf(text, sizeof text, ".%09ldZ", static_cast<long>(now.tv_nsec));
    name += text;
    if (attempt > 0) {
        name.push_back('-');
        name += std::to_string(attempt);
    }
    name += ".jsonl";
    return name;
}

std::vector<std::string> journal_names(const std::string& directory) {
    std::vector<std::string> names;
    DIR* folder = ::opendir(directory.c_str());
    if (folder == nullptr) return names;
    while (const dirent* entry = ::readdir(folder)) {
        if (is_journal_name(entry->d_name)) names.emplace_back(entry->d_name);
    }
    ::closedir(folder);
    std::sort(names.rbegin(), names.rend());
    return names;
}

std::size_t prune(const std::string& directory, std::size_t keep, EntryIdentity own) {
    const std::vector<std::string> names = journal_names(directory);
    const std::time_t oldest =
        std::time(nullptr) -
        std::chrono::duration_cast<std::chrono::seconds>(journals_kept_for).count();
    // Folders whose newest journal, young enough, has been seen: by identity.
    std::set<std::pair<std::uint64_t, std::uint64_t>> newest_seen;
    std::size_t kept = 0;
    std::size_t removed = 0;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string path = directory + "/" + names[index];
        struct stat status {};
        const bool too_old = ::lstat(path.c_str(), &status) == 0 && status.st_mtime < oldest;
        const bool among_newest = kept < keep && !too_old;
        if (among_newest) ++kept;
        // Headers are read only where the journals run past the newest.
        if (among_newest && names.size() <= keep) continue;
        JournalLine header;
        const bool known = !read_journal_header(path, header);
        const bool newest_of_folder =
            known && newest_seen.insert({header.identity.device, header.identity.inode}).second;
        if (among_newest) continue;
        if (known && ((newest_of_folder && !too_old) ||
                      (header.identity != own && PassLock::in_use(directory, header.identity)))) {
            continue;
        }
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

int sync_folder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace velmora
