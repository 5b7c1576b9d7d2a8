#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The candidate names for a clean name: number 0 is the name itself, number n
// is base + " (n)" + extension. Pure.
std::u32string candidate_name(std::u32string_view name, std::uint64_t number);

// What the caller found out about one candidate.
enum class CandidateAnswer {
    taken,    // try the next candidate
    settled,  // stop here: the candidate was used, or trying it failed for good
};

// Tries the candidates of a clean name in order until `try_candidate` settles
// on one, and returns that candidate; returns nothing when `limit` candidates
// were all taken. Pure: whatever touches the disk is the caller's function.
std::optional<std::u32string> walk_candidates(
    std::u32string_view name, std::uint64_t limit,
    const std::function<CandidateAnswer(const std::u32string& candidate)>& try_candidate);

// "." and "..", which name the folder itself and its parent: never free.
bool is_dot_or_dot_dot(std::u32string_view name);

}  // namespace velmora
