#include "tests/passes/test_mounts.h"

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>

namespace velmora::testing {

namespace {

// Once per process: a mount namespace of its own, whose mounts never reach
// the rest of the machine. 0 or the errno.
int own_mount_namespace() {
    static const int error = [] {
        if (::unshare(CLONE_NEWNS) != 0) return errno;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return errno;
        return 0;
    }();
    return error;
}

}  // namespace

TestMount::TestMount(Kind kind, const std::string& target, const std::string& source)
    : target_(target) {
    error_ = own_mount_namespace();
    if (error_ != 0) return;
    const int result = kind == Kind::bind
                           ? ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr)
                           : ::mount("tmpfs", target.c_str(), "tmpfs", 0, "size=1m");
    if (result != 0) error_ = errno;
}

TestMount::~TestMount() {
    if (error_ == 0) ::umount2(target_.c_str(), MNT_DETACH);
}

std::string TestMount::why_not() const {
    return "cannot mount at " + target_ + ": " + std::strerror(error_) +
           " (the test needs root and a mount namespace of its own)";
}

}  // namespace velmora::testing
