#pragma once

#include "passes/file_system.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// Hands a pass a folder that is already open and listed, so that the pass
// works on that very handle and looks nothing up by path. Whatever path the
// pass asks for, it gets the folder; its first listing is the one given, later
// ones are read afresh.
class HandedFileSystem final : public FileSystem {
public:
    // `inodes` and `inodes_trusted`: as the listing gave them, see Folder::Listing.
    HandedFileSystem(Folder& folder, std::vector<std::string> names,
                     std::vector<std::uint64_t> inodes = {}, bool inodes_trusted = false);

    OpenedFolder open_folder(const std::string& path) override;

private:
    Folder& folder_;
    Folder::Listing listing_;
    bool listed_ = false;
};

}  // namespace velmora
