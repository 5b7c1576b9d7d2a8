#pragma once

#include "passes/file_system.h"

#include <string>
#include <vector>

namespace velmora {

// Hands a pass a folder that is already open and listed, so that the pass
// works on that very handle and looks nothing up by path. Whatever path the
// pass asks for, it gets the folder; its first listing is the one given, later
// ones are read afresh.
class HandedFileSystem final : public FileSystem {
public:
    HandedFileSystem(Folder& folder, std::vector<std::string> names);

    OpenedFolder open_folder(const std::string& path) override;

private:
    Folder& folder_;
    std::vector<std::string> names_;
    bool listed_ = false;
};

}  // namespace velmora
