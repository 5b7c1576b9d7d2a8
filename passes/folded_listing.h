#pragma once

#include "names/folded_names.h"

#include <string>
#include <vector>

namespace velmora {

// Puts every name of a listing into `table`, which holds none of them yet,
// and each name's key into `keys`, in listing order.
void fold_listing(const std::vector<std::string>& names, FoldedNames& table,
                  FoldedNames::Keys& keys);

}  // namespace velmora
