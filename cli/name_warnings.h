#pragma once

#include "names/windows_names.h"

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

// Something Windows would still object to in a folder once a rename pass has
// done its work there.
struct NameWarning {
    enum class Kind {
        refused,     // Windows refuses the name itself
        case_clash,  // Windows takes the name for another entry's
    };
    Kind kind = Kind::refused;
    std::size_t index = 0;                 // the entry, into the names given
    std::vector<WindowsRefusal> refusals;  // refused: every rule, in the enum's order
    std::size_t other = 0;                 // case_clash: the first other entry of that name
};

// The warnings for the final names of one folder's entries, by entry in the
// order given, a refusal before a clash. Names that differ only in letter case
// count as one, as Windows compares them. Pure.
std::vector<NameWarning> name_warnings(const std::vector<std::u32string>& final_names);

// The warning line: "WARNING: sub/CON.txt: Windows refuses this name: reserved
// device name", or "WARNING: sub/README: Windows takes it for sub/Readme
// (names differ only in letter case)"; `relative_folder` comes before each name.
std::u32string warning_text(const NameWarning& warning,
                            const std::vector<std::u32string>& final_names,
                            std::u32string_view relative_folder);

// What the warning says after the entry's name: "Windows refuses this name:
// reserved device name", or "Windows takes it for sub/Readme (names differ
// only in letter case)".
std::u32string warning_reason(const NameWarning& warning,
                              const std::vector<std::u32string>& final_names,
                              std::u32string_view relative_folder);

}  // namespace velmora
