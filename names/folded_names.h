#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora {

// The names of one folder as Windows compares them, without regard to letter
// case, so that no name is chosen that a Windows file system would take for
// another entry's. Names go in and are asked about by their key, worked out
// once per name. Pure: built from names the caller lists.
class FoldedNames {
public:
    // The key of a name: its simple case folding, as UTF-8.
    static std::string key(std::u32string_view name);
    // The same for an entry name as the listing gives it, in raw bytes.
    static std::string key_of_bytes(std::string_view bytes);

    void add(std::string key);
    void remove(const std::string& key);

    // Whether the name of `candidate_key` differs only in letter case from an
    // entry other than the one of `own_key` (or is such an entry's name).
    bool clashes(const std::string& candidate_key, const std::string& own_key) const;

private:
    // Each key with the number of entries that have it.
    std::unordered_map<std::string, std::uint32_t> counts_;
};

}  // namespace velmora
