#pragma once

#include "names/cleaning_reasons.h"
#include "passes/cleaned_names.h"
#include "passes/free_name.h"
#include "passes/pass_steps.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One entry that a rename pass would rename, or fail on, right now.
struct PlannedRename {
    std::size_t index = 0;         // into the listing
    std::u32string new_name;       // the name the pass would use, suffix included
    std::optional<Why> error;      // when the pass would fail on it instead: the reason
    bool sanitize_error = false;   // the failure is in cleaning or choosing the name
    bool cleaning_failed = false;  // the cleaning rules or the walk raised an error
    CleaningReasons reasons;       // why the name changes, when asked for
    std::uint64_t number = 0;      // of the candidate chosen: 0 for the clean name itself
    bool taken_by_case = false;    // the clean name was taken only by a name differing in case
    bool left_out = false;         // the user left it out: it keeps its name, which stays taken
};

// Works out from one listing what a rename pass would do, entry by entry in
// listing order, without renaming anything: the same candidates, tried
// against the listed names and the renames before them instead of against the
// disk. Pure.
class RenamePlanner {
public:
    struct Options {
        // The longest name in bytes the folder's file system takes; a longer
        // new name is a failure, as the rename would be. 0: no limit known.
        std::size_t name_max_bytes = 0;
        // Whether to work out the reasons of each planned rename.
        bool explain = false;
        // Whether each plan holds its new name as code points; without,
        // new_name_bytes() alone tells it.
        bool new_names = true;
    };

    RenamePlanner(const std::vector<std::string>& names, const CleanName& clean_name,
                  Options options);

    // The plan of entry `index`, or null when its name needs no fix. Asked
    // for every entry in listing order, as the pass visits them. The caller
    // leaves the names as listed until the first plan is returned; from then
    // on it may take the name of each planned entry. The cleaning rules see
    // each name once, a few hundred names or more ahead of the plan.
    // The plan is good until the next one, and the caller may take what it
    // holds: its strings keep their memory from one entry to the next.
    PlannedRename* plan(std::size_t index);
    // The same for an entry the user left out of the pass: a plan without a
    // new name when its name needs a fix; its name stays taken, as on the disk.
    PlannedRename* leave_out(std::size_t index);
    // The new name of the last plan in bytes, as the entry will have it;
    // empty when it has none. Good until the next plan.
    std::string_view new_name_bytes() const { return new_name_bytes_; }

private:
    const std::vector<std::string>& names_;
    CleanedNames cleaned_;
    Options options_;
    std::uint64_t limit_;
    FreeNameChooser chooser_;
    PlannedRename planned_;
    std::string new_name_bytes_;
};

// The whole plan of one listing: every entry whose name needs a fix.
std::vector<PlannedRename> plan_renames(const std::vector<std::string>& names,
                                        const CleanName& clean_name,
                                        RenamePlanner::Options options = {});

// Why a planned rename has a numbered name, in plain English ("name taken:
// numbered (1)"), or nothing when it has the clean name itself.
std::optional<std::u32string> describe_numbering(const PlannedRename& planned);

// The reason given for a new name longer than the file system takes.
Why name_too_long(std::u32string_view new_name, std::size_t bytes, std::size_t name_max_bytes);

}  // namespace velmora
