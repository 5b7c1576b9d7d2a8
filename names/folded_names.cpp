#include "names/folded_names.h"

#include "names/case_fold.h"
#include "names/entry_name.h"

#include <algorithm>

namespace velmora {

std::string FoldedNames::key(std::u32string_view name) {
    return encode_entry_name(fold_case(name));
}

std::string FoldedNames::key_of_bytes(std::string_view bytes) {
    // Most names are ASCII, whose folding is A-Z to a-z: no decoding needed.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
        std::string folded(bytes);
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return folded;
    }
    return key(decode_entry_name(bytes));
}

void FoldedNames::add(std::string key) {
    ++counts_[std::move(key)];
}

void FoldedNames::remove(const std::string& key) {
    const auto found = counts_.find(key);
    if (found == counts_.end()) return;
    if (--found->second == 0) counts_.erase(found);
}

bool FoldedNames::clashes(const std::string& candidate_key, const std::string& own_key) const {
    const auto found = counts_.find(candidate_key);
    if (found == counts_.end()) return false;
    const std::uint32_t own = candidate_key == own_key ? 1 : 0;
    return found->second > own;
}

}  // namespace velmora
