#pragma once

#include <span>

namespace velmora {

// A UTF-16 unit and its upper case in a file system's up-case table.
struct UpcasePair {
    char16_t unit = 0;
    char16_t upper = 0;
};

// The up-case tables that mkntfs and mkfs.exfat write into a new NTFS or
// exFAT volume (NTFS's is Windows' own), as the units that are not their own
// upper case. Both file systems take two names for one when the upper cases
// of their UTF-16 units are equal; units above U+FFFF are never mapped.
std::span<const UpcasePair> ntfs_upcase();
std::span<const UpcasePair> exfat_upcase();

}  // namespace velmora
