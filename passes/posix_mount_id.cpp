#include "passes/posix_mount_id.h"

#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace velmora {

int fdinfo_mount_id(int fd, std::uint64_t& mount_id) {
    const std::string path = "/proc/self/fdinfo/" + std::to_string(fd);
    const int info = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (info < 0) return errno;
    // A few short lines: "pos:", "flags:", "mnt_id:", "ino:".
    char buffer[512];
    const ssize_t size = ::read(info, buffer, sizeof buffer);
    const int read_error = size < 0 ? errno : 0;
    ::close(info);
    if (read_error != 0) return read_error;

    const std::string_view text(buffer, static_cast<std::size_t>(size));
    constexpr std::string_view key = "\nmnt_id:";
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos) return ENODATA;
    std::size_t digits = at + key.size();
    while (digits < text.size() && (text[digits] == ' ' || text[digits] == '\t')) ++digits;
    const auto [end, error] =
        std::from_chars(text.data() + digits, text.data() + text.size(), mount_id);
    return error == std::errc() && end != text.data() + digits ? 0 : ENODATA;
}

}  // namespace velmora
