#include "names/folded_names.h"

#include "names/case_fold.h"
#include "names/entry_name.h"

namespace velmora {

namespace {

std::string folded_key(std::u32string_view name) {
    return encode_entry_name(fold_case(name));
}

}  // namespace

void FoldedNames::add(std::u32string_view name) {
    ++counts_[folded_key(name)];
}

void FoldedNames::remove(std::u32string_view name) {
    const auto found = counts_.find(folded_key(name));
    if (found == counts_.end()) return;
    if (--found->second == 0) counts_.erase(found);
}

bool FoldedNames::clashes(std::u32string_view candidate, std::u32string_view own_name) const {
    const std::string key = folded_key(candidate);
    const auto found = counts_.find(key);
    if (found == counts_.end()) return false;
    const std::uint32_t own = key == folded_key(own_name) ? 1 : 0;
    return found->second > own;
}

}  // namespace velmora
