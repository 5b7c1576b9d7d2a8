#pragma once

#include "names/destination.h"
#include "names/destination_reasons.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// One entry's name once the passes have planned it.
struct PlannedName {
    std::u32string name;   // the name the entry will have
    bool changed = false;  // whether that name needs a fix: it differs from the current one
};

// An entry whose planned name Windows takes for another entry's.
struct CaseClash {
    std::size_t index = 0;  // the entry, into the names given
    std::size_t kept = 0;   // the entry that keeps the name
    // For number_case_clashes: the numbered name and its number.
    std::u32string name;
    std::uint64_t number = 0;
};

// Among names that Windows takes for one (fold_case), the entry whose name
// needs no other fix keeps it, the first in code-point order if several (or
// the first of all when each needs a fix); every other entry clashes with it.
// By entry, in code-point order of the names. Pure.
std::vector<CaseClash> find_case_clashes(const std::vector<PlannedName>& names);

// The same, each clashing entry numbered as a taken name is ("README (1)"),
// with the first number whose name Windows takes for no planned name and for
// no name given before it; a name the number would make too long for the
// destination is cut to make room (cut_free_name). Pure.
std::vector<CaseClash> number_case_clashes(const std::vector<PlannedName>& names,
                                           Destination destination);

// The reason a clash gives its entry: case_clash with the kept name, fixed
// with its number when the clash was numbered, else shown. Pure.
DestinationReason case_clash_reason(const CaseClash& clash, const std::vector<PlannedName>& names);

}  // namespace velmora
