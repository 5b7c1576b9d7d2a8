#include "tests/passes/fuse_mount.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/magic.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmora::testing {

namespace {

namespace fs = std::filesystem;

// Sparse: only what is written takes room. xfs and btrfs want this much.
std::uintmax_t image_size(ImageKind kind) {
    const bool large = kind == ImageKind::xfs || kind == ImageKind::btrfs;
    return (large ? 320 : 16) * std::uintmax_t{1024 * 1024};
}

// How to format an image of that kind; empty for tmpfs.
std::vector<std::string> format_command(ImageKind kind, const std::string& image_path) {
    switch (kind) {
        case ImageKind::ntfs:
            return {"mkntfs", "-F", "-Q", image_path};
        case ImageKind::exfat:
            return {"mkfs.exfat", image_path};
        case ImageKind::ext4:
            return {"mkfs.ext4", "-q", "-F", image_path};
        case ImageKind::ext4_without_birth_times:
            return {"mkfs.ext4", "-q", "-F", "-I", "128", image_path};
        case ImageKind::xfs:
            return {"mkfs.xfs", "-q", image_path};
        case ImageKind::btrfs:
            return {"mkfs.btrfs", "-q", image_path};
        case ImageKind::tmpfs:
            break;
    }
    return {};
}

// Mount and format tools live in sbin, which is not on every PATH.
std::string find_tool(const std::string& name) {
    std::string directories = "/usr/sbin:/sbin";
    if (const char* path = std::getenv("PATH"); path != nullptr) {
        directories = std::string(path) + ":" + directories;
    }
    std::string_view rest = directories;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view directory = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        const std::string candidate = std::string(directory) + "/" + name;
        if (!directory.empty() && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

int wait_for(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

struct ToolRun {
    bool succeeded = false;
    std::string output;  // what the tool printed, or why it could not run
};

// The output goes to a file, not a pipe: a FUSE daemon started by the tool
// keeps the tool's output open, so a pipe would never reach its end.
ToolRun run_tool(std::vector<std::string> arguments, const std::string& output_path) {
    const std::string program = find_tool(arguments.front());
    if (program.empty()) {
        return {false, arguments.front() + " is not installed"};
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_path.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int spawn_error =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawn_error != 0) {
        return {false, program + ": " + std::strerror(spawn_error)};
    }
    const int status = wait_for(pid);

    std::ifstream in(output_path, std::ios::binary);
    std::string output(std::istreambuf_iterator<char>(in), {});
    while (!output.empty() && std::isspace(static_cast<unsigned char>(output.back()))) {
        output.pop_back();
    }
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, output};
}

std::string why_unavailable(ImageKind kind) {
    if (::geteuid() != 0) {
        return "mounting images needs root";
    }
    if (!kernel_mounted(kind) && ::access("/dev/fuse", R_OK | W_OK) != 0) {
        return std::string("/dev/fuse cannot be used: ") + std::strerror(errno);
    }
    if (kind != ImageKind::ntfs && kind != ImageKind::tmpfs &&
        ::access("/dev/loop-control", R_OK | W_OK) != 0) {
        return std::string("loop devices cannot be used: ") + std::strerror(errno);
    }
    std::vector<std::string> tools{"mount"};
    if (kind == ImageKind::ntfs) tools = {"mkntfs", "ntfs-3g"};
    if (kind == ImageKind::exfat) tools = {"mkfs.exfat", "losetup", "mount.exfat-fuse"};
    if (const std::vector<std::string> format = format_command(kind, "");
        kernel_mounted(kind) && !format.empty()) {
        tools.push_back(format.front());
    }
    for (const std::string& tool : tools) {
        if (find_tool(tool).empty()) {
            return tool + " is not installed";
        }
    }
    return {};
}

// Another program may still hold the mount for a moment, e.g. a process that
// has just closed a file on it.
void unmount(const std::string& mount_point) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (::umount2(mount_point.c_str(), 0) == 0) {
            return;
        }
        if (errno != EBUSY) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Never leave a mount behind: the kernel ends a detached one once it is idle.
    if (::umount2(mount_point.c_str(), MNT_DETACH) != 0) {
        std::cerr << "cannot unmount " << mount_point << ": " << std::strerror(errno) << '\n';
    }
}

}  // namespace

bool kernel_mounted(ImageKind kind) {
    return kind != ImageKind::ntfs && kind != ImageKind::exfat;
}

std::unique_ptr<MountedImage> MountedImage::make(ImageKind kind, const std::string& folder,
                                                 std::string& why_not, const std::string& options) {
    why_not = why_unavailable(kind);
    if (!why_not.empty()) {
        return nullptr;
    }
    // Owned from the start, so that a failure at any step undoes the earlier ones.
    std::unique_ptr<MountedImage> image(new MountedImage(folder));
    const std::string image_path = folder + "/image";
    const std::string output_path = folder + "/tool-output";
    const std::string mount_point = folder + "/mount";
    fs::create_directory(mount_point);
    if (kind == ImageKind::tmpfs) {
        const ToolRun mounted =
            run_tool({"mount", "-t", "tmpfs", "-o", "size=16m", "tmpfs", mount_point}, output_path);
        if (!mounted.succeeded) {
            why_not = "cannot mount a tmpfs: " + mounted.output;
            return nullptr;
        }
        image->mount_point_ = mount_point;
        return image;
    }
    std::ofstream(image_path, std::ios::binary).close();
    fs::resize_file(image_path, image_size(kind));

    const ToolRun formatted = run_tool(format_command(kind, image_path), output_path);
    if (!formatted.succeeded) {
        why_not = "cannot format the image: " + formatted.output;
        return nullptr;
    }
    if (kernel_mounted(kind)) {
        // The loop device goes with the mount.
        const ToolRun mounted =
            run_tool({"mount", "-o", "loop", image_path, mount_point}, output_path);
        if (!mounted.succeeded) {
            why_not = "cannot mount the image: " + mounted.output;
            return nullptr;
        }
        image->mount_point_ = mount_point;
        return image;
    }

    std::string device = image_path;
    if (kind == ImageKind::exfat) {
        // Run as root, exfat-fuse takes only a block device.
        const ToolRun attached = run_tool({"losetup", "-f", "--show", image_path}, output_path);
        if (!attached.succeeded) {
            why_not = "cannot attach a loop device: " + attached.output;
            return nullptr;
        }
        image->loop_device_ = attached.output;
        device = image->loop_device_;
    }

    std::vector<std::string> mount_command{kind == ImageKind::ntfs ? "ntfs-3g" : "mount.exfat-fuse",
                                           device, mount_point};
    if (!options.empty()) mount_command.insert(mount_command.end(), {"-o", options});
    const ToolRun mounted = run_tool(mount_command, output_path);
    if (!mounted.succeeded) {
        why_not = "cannot mount the image: " + mounted.output;
        return nullptr;
    }
    image->mount_point_ = mount_point;

    // A kernel driver in place of the FUSE one would test something else.
    struct statfs status {};
    if (::statfs(mount_point.c_str(), &status) != 0 || status.f_type != FUSE_SUPER_MAGIC) {
        throw std::runtime_error(mount_point + " is not a FUSE mount");
    }
    return image;
}

MountedImage::~MountedImage() {
    if (!mount_point_.empty()) {
        unmount(mount_point_);
    }
    if (!loop_device_.empty()) {
        const ToolRun detached =
            run_tool({"losetup", "-d", loop_device_}, folder_ + "/tool-output");
        if (!detached.succeeded) {
            std::cerr << "cannot detach " << loop_device_ << ": " << detached.output << '\n';
        }
    }
}

OpenFileHolder::OpenFileHolder(const std::string& path) {
    int ready_pipe[2];
    int release_pipe[2];
    if (::pipe2(ready_pipe, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
    if (::pipe2(release_pipe, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(ready_pipe[0]);
        ::close(ready_pipe[1]);
        throw std::system_error(error, std::generic_category(), "pipe2");
    }
    pid_ = ::fork();
    if (pid_ < 0) {
        const int error = errno;
        for (const int fd : {ready_pipe[0], ready_pipe[1], release_pipe[0], release_pipe[1]}) {
            ::close(fd);
        }
        throw std::system_error(error, std::generic_category(), "fork");
    }
    if (pid_ == 0) {
        // Only async-signal-safe calls from here: open, say whether that worked,
        // then wait until the test closes its end of the release pipe.
        ::close(ready_pipe[0]);
        ::close(release_pipe[1]);
        const char opened = ::open(path.c_str(), O_RDONLY) >= 0 ? 'y' : 'n';
        if (::write(ready_pipe[1], &opened, 1) != 1) {
            ::_exit(1);
        }
        char ignored = 0;
        while (::read(release_pipe[0], &ignored, 1) < 0 && errno == EINTR) {
        }
        ::_exit(0);
    }
    ::close(ready_pipe[1]);
    ::close(release_pipe[0]);
    release_fd_ = release_pipe[1];
    char opened = 'n';
    ssize_t got = 0;
    do {
        got = ::read(ready_pipe[0], &opened, 1);
    } while (got < 0 && errno == EINTR);
    ::close(ready_pipe[0]);
    if (got != 1 || opened != 'y') {
        release();
        throw std::runtime_error("another process cannot open " + path);
    }
}

void OpenFileHolder::release() {
    if (release_fd_ >= 0) {
        ::close(release_fd_);
        release_fd_ = -1;
    }
    if (pid_ > 0) {
        wait_for(pid_);
        pid_ = -1;
    }
}

OpenFileHolder::~OpenFileHolder() {
    release();
}

}  // namespace velmora::testing
