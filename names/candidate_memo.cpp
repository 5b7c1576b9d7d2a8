#include "names/candidate_memo.h"

#include "names/name_parts.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// The number written in `digits`, as a suffix writes it: no leading zero,
// at least 1, and small enough to hold.
std::optional<std::uint64_t> suffix_number(std::u32string_view digits) {
    if (digits.empty() || digits.front() == U'0' || digits.size() > 19) return std::nullopt;
    std::uint64_t number = 0;
    for (const char32_t c : digits) {
        if (c < U'0' || c > U'9') return std::nullopt;
        number = number * 10 + (c - U'0');
    }
    return number;
}

void insert_sorted(std::vector<std::uint64_t>& numbers, std::uint64_t number) {
    const auto at = std::lower_bound(numbers.begin(), numbers.end(), number);
    if (at == numbers.end() || *at != number) numbers.insert(at, number);
}

}  // namespace

std::vector<CandidateOf> candidate_of(std::u32string_view name) {
    std::vector<CandidateOf> found{{std::u32string(name), 0}};
    const ExtensionSplit split = split_extension(name);
    const std::u32string_view base = split.base;
    if (base.empty() || base.back() != U')') return found;
    const std::size_t open = base.rfind(U" (");
    if (open == std::u32string_view::npos) return found;
    const std::optional<std::uint64_t> number =
        suffix_number(base.substr(open + 2, base.size() - open - 3));
    if (!number) return found;
    std::u32string clean(base.substr(0, open));
    clean += split.extension;
    // Only when that name's own candidate of this number is `name` again.
    if (candidate_name(clean, *number) == name) found.push_back({std::move(clean), *number});
    return found;
}

std::optional<std::u32string> CandidateWalk::walk(std::u32string_view clean,
                                                  std::u32string_view own, std::uint64_t limit,
                                                  const TryCandidate& try_candidate) {
    // Most clean names are walked once: no key is worked out until needed.
    std::optional<FoldedNames::Key> key;
    auto found = stops_.end();
    if (!stops_.empty()) {
        key = FoldedNames::key(clean);
        found = stops_.find(*key);
    }
    Stop stop = found != stops_.end() ? found->second : Stop{};

    // The entry's own name is no other entry's: its candidate is free for it.
    std::vector<std::uint64_t> retry = stop.retry;
    if (stop.next > 0) {
        for (const CandidateOf& of : candidate_of(own)) {
            if (of.number < stop.next && FoldedNames::key(of.clean) == *key) {
                insert_sorted(retry, of.number);
            }
        }
    }

    std::optional<std::u32string> settled;
    std::optional<std::uint64_t> settled_number;
    bool used = false;
    const auto attempt = [&](std::uint64_t number) {
        std::u32string candidate = candidate_name(clean, number);
        const Answer answer = try_candidate(candidate);
        if (answer == Answer::taken) return false;
        used = answer == Answer::used;
        settled = std::move(candidate);
        settled_number = number;
        return true;
    };

    for (const std::uint64_t number : retry) {
        if (number >= limit) break;
        std::erase(stop.retry, number);  // tried now: taken, used, or to be tried again below
        if (attempt(number)) {
            if (!used) insert_sorted(stop.retry, number);
            break;
        }
    }
    if (!settled) {
        std::uint64_t number = stop.next;
        while (number < limit && !attempt(number)) ++number;
        stop.next = settled_number ? *settled_number + (used ? 1 : 0) : std::max(number, stop.next);
    }

    // A name used at its first candidate needs no memory: the next entry of
    // that clean name finds it taken at once.
    const bool trivial = stop.next <= 1 && stop.retry.empty() && found == stops_.end();
    if (!trivial) stops_[key ? *key : FoldedNames::key(clean)] = std::move(stop);
    return settled;
}

bool CandidateWalk::remembers(std::u32string_view clean) const {
    return !stops_.empty() && stops_.contains(FoldedNames::key(clean));
}

void CandidateWalk::freed(std::u32string_view name) {
    if (stops_.empty()) return;
    for (const CandidateOf& of : candidate_of(name)) {
        const auto found = stops_.find(FoldedNames::key(of.clean));
        if (found != stops_.end() && of.number < found->second.next) {
            insert_sorted(found->second.retry, of.number);
        }
    }
}

}  // namespace velmora
