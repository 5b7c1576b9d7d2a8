#pragma once

#include "passes/pass_steps.h"

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

// One entry that a rename pass would rename, or fail on, right now.
struct PlannedRename {
    std::size_t index = 0;        // into the listing
    std::u32string new_name;      // the name the pass would use, suffix included
    std::u32string error;         // when the pass would fail on it instead: the reason
    bool sanitize_error = false;  // the failure is in cleaning or choosing the name
};

// Works out from one listing what a rename pass would do, in listing order,
// without renaming anything: the same candidates, tried against the listed
// names and the renames before them instead of against the disk. Pure.
std::vector<PlannedRename> plan_renames(const std::vector<std::string>& names,
                                        const CleanName& clean_name);

}  // namespace velmora
