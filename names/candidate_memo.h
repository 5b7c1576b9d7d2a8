#pragma once

#include "names/candidates.h"
#include "names/folded_names.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// The candidate walk of one pass, remembering per clean name where its search
// stopped. Entries that clean to one name then go on from there instead of
// trying every taken candidate again from the start: n such entries cost O(n)
// candidates in all, not O(n²). The names chosen are the ones a walk from the
// first candidate would choose, provided every name the pass gives up is
// reported through `freed`: a candidate found taken stays taken until then.
// Names are compared as FoldedNames compares them. Pure.
class CandidateWalk {
public:
    // What `try_candidate` found out about one candidate.
    enum class Answer {
        taken,   // try the next one
        used,    // the entry now has this name: stop
        failed,  // trying it failed for good; it may still be free: stop
    };
    using TryCandidate = std::function<Answer(const std::u32string& candidate)>;

    // Tries the candidates of `clean` for the entry now named `own`, in
    // ascending order, skipping those known to be taken, among the first
    // `limit`; returns the one that settled it, or nothing when all were taken.
    std::optional<std::u32string> walk(std::u32string_view clean, std::u32string_view own,
                                       std::uint64_t limit, const TryCandidate& try_candidate);

    // Whether the walk of `clean` would start anywhere but at its first
    // candidate, the clean name itself.
    bool remembers(std::u32string_view clean) const;

    // An entry gave up `name`: candidates of that name may be free again.
    void freed(std::u32string_view name);

private:
    struct Stop {
        std::uint64_t next = 0;            // every candidate before it was taken...
        std::vector<std::uint64_t> retry;  // ...but these, given up since (ascending)
    };
    std::unordered_map<FoldedNames::Key, Stop, FoldedNames::KeyHash> stops_;
};

// The clean name and number whose candidate `name` is: itself as number 0,
// and, when it ends in " (n)" before its extension, the name without it as
// number n. Pure.
struct CandidateOf {
    std::u32string clean;
    std::uint64_t number = 0;
};
std::vector<CandidateOf> candidate_of(std::u32string_view name);

}  // namespace velmora
