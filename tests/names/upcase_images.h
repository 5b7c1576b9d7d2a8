#pragma once

#include <string>
#include <vector>

namespace velmora::testing {

// An up-case table read from a freshly formatted image: entry u is the
// upper case of the UTF-16 unit u, 65,536 entries. Empty when this machine
// cannot make the image, with the reason in `why_not`.
struct ReadUpcase {
    std::vector<char16_t> table;
    std::string why_not;
};

// The $UpCase file of an NTFS image made by mkntfs, read with ntfscat.
ReadUpcase upcase_from_mkntfs(const std::string& scratch_folder);

// The up-case table of an exFAT image made by mkfs.exfat, read from the
// image's bytes (boot sector, root folder, then the table, expanded).
ReadUpcase upcase_from_mkfs_exfat(const std::string& scratch_folder);

}  // namespace velmora::testing
