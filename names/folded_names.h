#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmora {

// The names of one folder as Windows compares them, without regard to letter
// case, so that no name is chosen that a Windows file system would take for
// another entry's. Pure: built from names the caller lists.
class FoldedNames {
public:
    void add(std::u32string_view name);
    void remove(std::u32string_view name);

    // Whether `candidate` differs only in letter case from an entry other than
    // the one named `own_name` (or is such an entry's name exactly).
    bool clashes(std::u32string_view candidate, std::u32string_view own_name) const;

private:
    // Folded names as UTF-8, each with the number of entries that fold to it.
    std::unordered_map<std::string, std::uint32_t> counts_;
};

}  // namespace velmora
