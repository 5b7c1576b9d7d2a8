#include "names/case_clashes.h"

#include "names/destination_refusals.h"
#include "names/folded_names.h"
#include "names/name_cut.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace velmora {
std::vector<CaseClash> find_case_clashes(const std::vector<PlannedName>& names) {
    using Key = FoldedNames::Key;
    std::vector<Key> keys;
    keys.reserve(names.size());
    std::unordered_map<Key, std::size_t, FoldedNames::KeyHash> count_of;
    count_of.reserve(names.size());
    for (const PlannedName& planned : names) {
        keys.push_back(FoldedNames::key(planned.name));
        ++count_of[keys.back()];
    }
    std::vector<std::size_t> clashing;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (count_of[keys[index]] > 1) clashing.push_back(index);
    }
    // Each group together, its keeper first: unchanged before changed, then
    // in code-point order.
    std::sort(clashing.begin(), clashing.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(keys[a].first, keys[a].second, names[a].changed, names[a].name, a) <
               std::tie(keys[b].first, keys[b].second, names[b].changed, names[b].name, b);
    });
    std::vector<CaseClash> clashes;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < clashing.size(); ++i) {
        const std::size_t index = clashing[i];
        if (i == 0 || !(keys[index] == keys[clashing[i - 1]])) {
            kept = index;
        } else {
            clashes.push_back({index, kept, {}, 0});
        }
    }
    std::sort(clashes.begin(), clashes.end(), [&](const CaseClash& a, const CaseClash& b) {
        return std::tie(names[a.index].name, a.index) < std::tie(names[b.index].name, b.index);
    });
    return clashes;
}

std::vector<CaseClash> number_case_clashes(const std::vector<PlannedName>& names,
                                           Destination destination) {
    std::vector<CaseClash> clashes = find_case_clashes(names);
    if (clashes.empty()) return clashes;
    std::unordered_set<FoldedNames::Key, FoldedNames::KeyHash> taken;
    taken.reserve(names.size() + clashes.size());
    for (const PlannedName& planned : names) taken.insert(FoldedNames::key(planned.name));
    for (CaseClash& clash : clashes) {
        // The name itself is the kept entry's, so the first free one is numbered.
        FreeName chosen = cut_free_name(names[clash.index].name, destination_name_limit, 1,
                                        destination, [&](std::u32string_view candidate) {
                                            return taken.contains(FoldedNames::key(candidate));
                                        });
        taken.insert(FoldedNames::key(chosen.name));
        clash.name = std::move(chosen.name);
        clash.number = chosen.number;
    }
    return clashes;
}

DestinationReason case_clash_reason(const CaseClash& clash, const std::vector<PlannedName>& names) {
    return {Refusal::case_clash, clash.number != 0, names[clash.kept].name, clash.number};
}

}  // namespace velmora
