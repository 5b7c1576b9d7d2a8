#include "names/upcase_tables.h"

namespace velmora {

namespace {

#include "names/upcase_tables.inc"

}  // namespace

std::span<const UpcasePair> ntfs_upcase() {
    return ntfs_upcase_pairs;
}

std::span<const UpcasePair> exfat_upcase() {
    return exfat_upcase_pairs;
}

}  // namespace velmora
