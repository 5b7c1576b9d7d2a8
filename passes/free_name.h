#pragma once

#include "names/candidate_memo.h"
#include "names/folded_names.h"
#include "passes/cleaned_names.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Chooses the new names of one folder's entries in listing order, for a
// rename pass and for its plan alike: the clean name first, then its numbered
// candidates, passing over "." and "..", the names Windows would take for
// another entry's, and the candidates an earlier entry of the same clean name
// found taken, until a name given up since frees them. Pure: whether a
// candidate is free on the disk, or in a plan, is the caller's to try.
class FreeNameChooser {
public:
    using Answer = CandidateWalk::Answer;
    // One candidate as it is tried.
    struct Candidate {
        const std::u32string& name;
        const std::string& bytes;
        FoldedNames::Key key;
        std::uint32_t exact = 0;  // FoldedNames::exact_of_bytes of `bytes`
    };
    // Answers `used` once the entry has the candidate's name.
    using TryCandidate = std::function<Answer(const Candidate& candidate)>;

    // `names`: the folder's listing, which the chooser reads until the first
    // entry that needs a new name has been given one.
    explicit FreeNameChooser(const std::vector<std::string>& names);

    // Builds the table of every listed name, once: to be called before the
    // first rename, so that the table holds the folder as listed.
    void fold_names();
    bool names_folded() const { return names_folded_; }

    struct Choice {
        std::optional<std::u32string> name;  // the candidate that settled it; nothing: all taken
        bool used = false;                   // the entry now has it; else trying it failed
        bool clean = false;                  // it is the clean name, taken over from `cleaned`
    };
    // Chooses for entry `index` of the listing, cleaned as `cleaned`, among
    // the first `limit` candidates. A used name replaces the entry's in the
    // table, and the entry's own name may serve a later entry. Once the clean
    // name is used, `cleaned.clean` has given its memory to the choice.
    Choice choose(std::size_t index, CleanedName& cleaned, std::uint64_t limit,
                  const TryCandidate& try_candidate);

    // The folder's names as Windows compares them, as they are now.
    const FoldedNames& table() const { return table_; }
    const FoldedNames::Keys& keys() const { return keys_; }

private:
    const std::vector<std::string>& names_;
    bool names_folded_ = false;
    FoldedNames table_;
    FoldedNames::Keys keys_;  // each listed name's, in listing order
    CandidateWalk walk_;
};

}  // namespace velmora
