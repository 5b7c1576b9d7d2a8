#include "passes/file_system.h"

#include <cerrno>
#include <utility>

namespace velmora {

Folder::Listing Folder::list_in_pieces(const ListingProgress& progress, const ListingPiece& take) {
    Listing whole = list(progress);
    Listing outcome;
    outcome.error = whole.error;
    outcome.stopped = whole.stopped;
    outcome.inodes_trusted = whole.inodes_trusted;
    if (whole.error == 0) take(std::move(whole));
    return outcome;
}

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
