#include "passes/rename_plan.h"

#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/folded_names.h"
#include "names/system_error_text.h"

#include <exception>
#include <unordered_set>

namespace velmora {

std::vector<PlannedRename> plan_renames(const std::vector<std::string>& names,
                                        const CleanName& clean_name) {
    std::unordered_set<std::string> taken(names.begin(), names.end());
    FoldedNames folded;
    folded.reserve(names.size());
    for (const std::string& bytes : names) folded.add(FoldedNames::key_of_bytes(bytes));

    const std::uint64_t limit = candidate_limit(names.size());
    std::vector<PlannedRename> plan;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::u32string name = decode_entry_name(names[index]);
        const FoldedNames::Key own_key = FoldedNames::key_of_bytes(names[index]);
        PlannedRename planned{index, {}, {}, true};
        try {
            const std::u32string clean = clean_name(name);
            if (clean == name) continue;
            if (clean.find(U'/') != std::u32string::npos) {
                planned.error = slash_refusal(clean);
                plan.push_back(std::move(planned));
                continue;
            }
            const auto chosen = walk_candidates(clean, limit, [&](const std::u32string& candidate) {
                const std::string bytes = encode_entry_name(candidate);
                const bool is_taken = is_dot_or_dot_dot(candidate) ||
                                      folded.clashes(FoldedNames::key_of_bytes(bytes), own_key) ||
                                      taken.count(bytes) > 0;
                return is_taken ? CandidateAnswer::taken : CandidateAnswer::settled;
            });
            if (!chosen) {
                planned.sanitize_error = false;
                planned.error = no_free_name(limit, clean);
                plan.push_back(std::move(planned));
                continue;
            }
            taken.erase(names[index]);
            taken.insert(encode_entry_name(*chosen));
            folded.remove(own_key);
            folded.add(FoldedNames::key(*chosen));
            planned.new_name = *chosen;
            planned.sanitize_error = false;
        } catch (const std::exception& exception) {
            planned.error = exception_text(exception);
        }
        plan.push_back(std::move(planned));
    }
    return plan;
}

}  // namespace velmora
