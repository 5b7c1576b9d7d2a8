#include "names/unique_path.h"

#include "names/entry_name.h"
#include "names/name_parts.h"

#include <sys/stat.h>

#include <limits>

namespace velmora {

bool entry_exists(const std::string& path_bytes) {
    struct stat status {};
    return ::lstat(path_bytes.c_str(), &status) == 0;
}

std::u32string unique_path(std::u32string_view directory, std::u32string_view name,
                           const EntryExists& exists) {
    std::u32string path;
    walk_candidates(name, std::numeric_limits<std::uint64_t>::max(),
                    [&](const std::u32string& candidate) {
                        path = join_path(directory, candidate);
                        return exists(encode_entry_name(path)) ? CandidateAnswer::taken
                                                               : CandidateAnswer::settled;
                    });
    return path;
}

std::u32string unique_path(std::u32string_view directory, std::u32string_view name) {
    return unique_path(directory, name, entry_exists);
}

}  // namespace velmora
