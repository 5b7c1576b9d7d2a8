#include "passes/free_name.h"

#include "names/candidates.h"
#include "names/entry_name.h"
#include "passes/folded_listing.h"

namespace velmora {

FreeNameChooser::FreeNameChooser(const std::vector<std::string>& names) : names_(names) {}

void FreeNameChooser::fold_names() {
    if (names_folded_) return;
    fold_listing(names_, table_, keys_);
    names_folded_ = true;
}

FreeNameChooser::Choice FreeNameChooser::choose(std::size_t index, CleanedName& cleaned,
                                                std::uint64_t limit,
                                                const TryCandidate& try_candidate) {
    fold_names();
    const FoldedNames::Key own = keys_[index];
    Choice choice;
    const auto attempt = [&](const Candidate& candidate) {
        if (is_dot_or_dot_dot(candidate.name) || table_.clashes(candidate.key, own)) {
            return Answer::taken;
        }
        const Answer answer = try_candidate(candidate);
        if (answer == Answer::used) {
            table_.remove(own);
            table_.add(candidate.key, candidate.exact);
        }
        return answer;
    };
    // Where the walk knows nothing of this clean name, the clean name is tried
    // first, with the bytes and key cleaning made, and mostly settles it.
    bool clean_taken = false;
    if (!walk_.remembers(cleaned.clean)) {
        const Answer answer =
            attempt({cleaned.clean, cleaned.clean_bytes, cleaned.clean_key, cleaned.clean_exact});
        if (answer != Answer::taken) {
            choice.used = answer == Answer::used;
            choice.clean = true;
            choice.name = std::move(cleaned.clean);
        }
        clean_taken = !choice.clean;
    }
    if (!choice.clean) {
        choice.name =
            walk_.walk(cleaned.clean, cleaned.name, limit, [&](const std::u32string& candidate) {
                if (clean_taken && candidate == cleaned.clean) return Answer::taken;
                const std::string bytes = encode_entry_name(candidate);
                const FoldedNames::Hashes hashes = FoldedNames::hashes_of_bytes(bytes);
                const Answer answer = attempt({candidate, bytes, hashes.key, hashes.exact});
                choice.used = answer == Answer::used;
                return answer;
            });
    }
    // Told once the walk has noted where it stopped, so that the name given up
    // frees its candidate also for this very clean name.
    if (choice.used) walk_.freed(cleaned.name);
    return choice;
}

}  // namespace velmora
