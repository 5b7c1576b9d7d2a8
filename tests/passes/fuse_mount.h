#pragma once

#include <memory>
#include <string>
#include <utility>

#include <sys/types.h>

namespace velmora::testing {

enum class ImageKind {
    ntfs,
    exfat,
    // Mounted by the kernel.
    ext4,
    ext4_without_birth_times,  // 128-byte inodes, as ext2 and ext3 made them
    xfs,
    btrfs,
    tmpfs,
};

// Whether the kernel itself mounts that kind, rather than a FUSE daemon.
bool kernel_mounted(ImageKind kind);

// A fresh NTFS or exFAT image mounted through FUSE: NTFS with ntfs-3g, exFAT
// with exfat-fuse on a loop device; or an ext4, xfs or btrfs image the kernel
// mounts from a loop device, or a tmpfs. Unmounts and detaches whatever it
// set up when destroyed, whatever happened in between.
class MountedImage {
public:
    // Makes the image inside `folder` and mounts it at folder/mount, with
    // the FUSE driver's `options` ("windows_names") when given. Returns
    // nothing when this machine cannot, with the reason in `why_not`.
    static std::unique_ptr<MountedImage> make(ImageKind kind, const std::string& folder,
                                              std::string& why_not,
                                              const std::string& options = {});
    ~MountedImage();
    MountedImage(const MountedImage&) = delete;
    MountedImage& operator=(const MountedImage&) = delete;

    const std::string& mount_point() const { return mount_point_; }

private:
    explicit MountedImage(std::string folder) : folder_(std::move(folder)) {}

    std::string folder_;
    std::string loop_device_;  // empty until attached
    std::string mount_point_;  // empty until mounted
};

// A separate process that holds a file open, read-only, until destroyed.
class OpenFileHolder {
public:
    explicit OpenFileHolder(const std::string& path);
    ~OpenFileHolder();
    OpenFileHolder(const OpenFileHolder&) = delete;
    OpenFileHolder& operator=(const OpenFileHolder&) = delete;

private:
    void release();

    pid_t pid_ = -1;
    int release_fd_ = -1;  // closing it tells the holder to exit
};

}  // namespace velmora::testing
