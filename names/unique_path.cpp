#include "names/unique_path.h"

#include "names/entry_name.h"
#include "names/name_parts.h"

#include <sys/stat.h>

namespace velmora {

std::u32string candidate_name(std::u32string_view name, std::uint64_t number) {
    if (number == 0) return std::u32string(name);
    const ExtensionSplit split = split_extension(name);
    const std::string digits = std::to_string(number);
    std::u32string candidate(split.base);
    candidate.append(U" (");
    candidate.append(digits.begin(), digits.end());
    candidate.push_back(U')');
    candidate.append(split.extension);
    return candidate;
}

bool entry_exists(const std::string& path_bytes) {
    struct stat status {};
    return ::lstat(path_bytes.c_str(), &status) == 0;
}

std::u32string unique_path(std::u32string_view directory, std::u32string_view name,
                           const EntryExists& exists) {
    for (std::uint64_t number = 0;; ++number) {
        std::u32string path = join_path(directory, candidate_name(name, number));
        if (!exists(encode_entry_name(path))) return path;
    }
}

std::u32string unique_path(std::u32string_view directory, std::u32string_view name) {
    return unique_path(directory, name, entry_exists);
}

}  // namespace velmora
