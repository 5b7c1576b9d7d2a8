#pragma once

#include <cstdint>

namespace velmora {

// The mount id of an open file as /proc/self/fdinfo gives it, where statx
// cannot (kernels before 5.8): the same id as the first field of the mount's
// line in /proc/self/mountinfo. 0, or the errno of the failure (ENODATA when
// the kernel does not give it there either).
int fdinfo_mount_id(int fd, std::uint64_t& mount_id);

}  // namespace velmora
