#pragma once

#include "names/destination.h"

#include <string>

namespace velmora {

// Where the entries of a pass are going: the destination, how names change
// for it, and the folder there that they go into.
struct DestinationSetting {
    DestinationChoice choice;
    // As the destination writes it ("D:\Backup\Photos"); empty: "D:\" and
    // the chosen folder's own name.
    std::u32string folder;
};

}  // namespace velmora
