#include "names/candidates.h"

#include "names/name_parts.h"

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

std::optional<std::u32string> walk_candidates(
    std::u32string_view name, std::uint64_t limit,
    const std::function<CandidateAnswer(const std::u32string& candidate)>& try_candidate) {
    for (std::uint64_t number = 0; number < limit; ++number) {
        std::u32string candidate = candidate_name(name, number);
        if (try_candidate(candidate) == CandidateAnswer::settled) return candidate;
    }
    return std::nullopt;
}

bool is_dot_or_dot_dot(std::u32string_view name) {
    return name == U"." || name == U"..";
}

}  // namespace velmora
