#pragma once

#include "names/destination.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// `name` cut to at most `max_units` UTF-16 units for the destination: its base
// (extension split) cut at a code point, the trailing dots and spaces of what
// is left removed, the extension kept, and '_' after a device name the cut
// uncovers. The base keeps at least `min_base` code points, so the result may
// be longer than `max_units` (0 asks for the shortest cut). An extension that
// alone is too long for a name is cut as part of the base. Pure.
std::u32string cut_name(std::u32string_view name, std::size_t max_units, std::size_t min_base,
                        Destination destination);

// Whether a name is already taken where the cut name goes.
using NameTaken = std::function<bool(std::u32string_view candidate)>;

struct FreeName {
    std::u32string name;
    std::uint64_t number = 0;  // 0: not numbered
};

// The first of the cut name and its numbered forms (as a taken name is
// numbered: "base (1).ext", ...) that `taken` lets through, each cut to at most
// `max_units` with the number included, the base never below `min_base` code
// points. Pure: whatever it asks is the caller's function.
FreeName cut_free_name(std::u32string_view name, std::size_t max_units, std::size_t min_base,
                       Destination destination, const NameTaken& taken);

}  // namespace velmora
