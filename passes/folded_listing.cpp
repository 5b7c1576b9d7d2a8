#include "passes/folded_listing.h"

#include <cstdint>

namespace velmora {

void fold_listing(const std::vector<std::string>& names, FoldedNames& table,
                  FoldedNames::Keys& keys) {
    keys.resize(names.size());
    std::vector<std::uint32_t> exacts(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const FoldedNames::Hashes hashes = FoldedNames::hashes_of_bytes(names[i]);
        keys[i] = hashes.key;
        exacts[i] = hashes.exact;
    }
    table.add_all(keys, exacts);
}

}  // namespace velmora
