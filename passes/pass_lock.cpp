#include "passes/pass_lock.h"

#include <cerrno>
#include <functional>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace velmora {

namespace {

// The byte of a folder: a hash of its identity below 2^62, so that two folders
// share one only by a chance too small to matter, and then only wait alike.
off_t byte_of(EntryIdentity folder) {
    std::uint64_t hash = 1469598103934665603u;
    for (const std::uint64_t part : {folder.device, folder.inode}) {
        hash = (hash ^ part) * 1099511628211u;
        hash ^= hash >> 29;
    }
    return static_cast<off_t>(hash >> 2);
}

int open_lock_file(const std::string& journal_directory) {
    // Beside the journal folder, not in it: nothing there but journals.
    const std::string path = journal_directory + ".lock";
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

struct flock lock_of(EntryIdentity folder, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte_of(folder);
    lock.l_len = 1;
    return lock;
}

}  // namespace

PassLock::PassLock(PassLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), refused_(other.refused_) {}

PassLock& PassLock::operator=(PassLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        refused_ = other.refused_;
    }
    return *this;
}

void PassLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

PassLock PassLock::take(const std::string& journal_directory, EntryIdentity folder, Kind kind) {
    PassLock taken;
    if (folder == EntryIdentity{}) return taken;
    const int fd = open_lock_file(journal_directory);
    if (fd < 0) return taken;
    struct flock lock = lock_of(folder, kind == Kind::pass ? F_RDLCK : F_WRLCK);
    for (;;) {
        if (::fcntl(fd, kind == Kind::pass ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0) {
            taken.fd_ = fd;
            return taken;
        }
        if (errno != EINTR) break;
    }
    taken.refused_ = errno == EAGAIN || errno == EACCES;
    ::close(fd);
    return taken;
}

bool PassLock::in_use(const std::string& journal_directory, EntryIdentity folder) {
    const int fd = open_lock_file(journal_directory);
    if (fd < 0) return false;
    struct flock lock = lock_of(folder, F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

}  // namespace velmora
