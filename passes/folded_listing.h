#pragma once

#include "names/folded_names.h"

#include <string>
#include <vector>

namespace velmora {

// Puts every name of a listing into `table`, which holds none of them yet,
// and each name's key into `keys`, in listing order. Hashing the names is
// most of the work, and nothing can be asked of the table before it holds
// them all: a large listing is hashed in parts, one on this thread and the
// others on helpers, where the machine has processors to spare.
void fold_listing(const std::vector<std::string>& names, FoldedNames& table,
                  FoldedNames::Keys& keys);

}  // namespace velmora
