#include "passes/no_replace_rename.h"

#include <cerrno>

namespace velmora {

NoReplaceRename::Result NoReplaceRename::rename(const std::string& from, const std::string& to) {
    if (atomic_) {
        const int error = folder_.rename_no_replace(from, to);
        if (error != EINVAL && error != ENOSYS) return {error};
        atomic_ = false;
    }
    EntryStatus target;
    const int test = folder_.stat_entry(to, target);
    if (test == 0) return {EEXIST};
    // An entry the test could not see may still be there: never rename onto it.
    if (test != ENOENT) return {test, true};
    // A tiny window remains between the test and the rename.
    return {folder_.rename_replacing(from, to)};
}

Why NoReplaceRename::Result::why(std::u32string_view from_path, std::u32string_view to_path) const {
    if (in_existence_test) return {.error = error, .path = std::u32string(to_path)};
    return {.error = error, .path = std::u32string(from_path), .other = std::u32string(to_path)};
}

}  // namespace velmora
