#include "passes/file_system.h"

#include <cerrno>

namespace velmora {

int Folder::stat_entry_mount(const std::string& name, MountedStatus& status) {
    status.mount_id = 0;
    return stat_entry(name, status.status);
}

int Folder::stat_folder_mount(MountedStatus& status) {
    status.mount_id = 0;
    status.status.is_directory = true;
    return identity(status.status.identity);
}

OpenedFolder Folder::open_parent() {
    return {ENOSYS, nullptr};
}

}  // namespace velmora
