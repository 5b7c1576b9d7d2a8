#pragma once

#include "passes/file_system.h"
#include "passes/pass_events.h"

#include <string>
#include <string_view>

namespace velmora {

// Renames within one opened folder without ever replacing an entry.
//
// Where the file system renames atomically with RENAME_NOREPLACE, the rename
// itself is the existence test. Where it refuses the flag (FUSE drives such as
// ntfs-3g and exfat-fuse, some network shares), the refusal is remembered for
// the rest of the pass and every rename is preceded by a test of the target:
// only "no such entry" lets the plain rename go ahead. Hard links are never
// used: a second name can outlive a crash or a pulled drive, and unlinking the
// old name could delete a file that another program has just saved there.
class NoReplaceRename {
public:
    explicit NoReplaceRename(Folder& folder) : folder_(folder) {}

    struct Result {
        int error = 0;  // 0, EEXIST when the target is taken, or the errno of the failure
        bool in_existence_test = false;  // the failure came from testing the target

        // Why it failed: a system error on the tested path alone when the
        // test failed, on both paths when the rename did.
        Why why(std::u32string_view from_path, std::u32string_view to_path) const;
    };
    Result rename(const std::string& from, const std::string& to);

    // False once the file system has refused the atomic form.
    bool atomic() const { return atomic_; }

private:
    Folder& folder_;
    bool atomic_ = true;
};

}  // namespace velmora
