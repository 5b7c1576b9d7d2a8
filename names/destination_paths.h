#pragma once

#include "names/destination.h"
#include "names/destination_reasons.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The longest path the destination takes, in UTF-16 units, the destination
// folder included. Windows: MAX_PATH (260) less the terminating NUL for a
// file, and MAX_PATH less 12 (room for an 8.3 name) less the NUL for a folder.
struct PathLimits {
    std::size_t file = 0;
    std::size_t folder = 0;
};
PathLimits path_limits(Destination destination);

// The fewest code points of base that fitting a path leaves to a name.
constexpr std::size_t shortest_cut_base = 8;

// The destination folder when the user names none: "D:\" and the chosen
// folder's own name. Pure.
std::u32string default_destination_folder(std::u32string_view chosen_folder_name);

// The length of `names`, one below the other, below the destination folder
// as the destination writes it ("D:\Backup" and {"a", "b.txt"}:
// "D:\Backup\a\b.txt", 17). Pure.
std::size_t destination_path_length(std::u32string_view destination_folder,
                                    const std::vector<std::u32string>& names);

// One entry's path below the destination folder, to be fitted.
struct PathToFit {
    std::u32string_view destination_folder;
    // From an entry of the chosen folder down to the entry itself.
    std::vector<std::u32string> names;
    // The names before this one are settled (planned above) and never cut.
    std::size_t first_to_cut = 0;
    bool is_folder = false;
    // A folder: how much its longest file path and its longest folder path
    // below it add to its own ("\sub\file.txt": 13); 0 when it holds none.
    std::size_t longest_file_below = 0;
    std::size_t longest_folder_below = 0;
};

// Whether `candidate` is taken in the folder that holds names[index].
using TakenAt = std::function<bool(std::size_t index, std::u32string_view candidate)>;

struct FittedPath {
    std::vector<std::u32string> names;  // as given, with the cut ones replaced
    std::vector<std::size_t> cut;       // the indexes of the names cut, in the order cut
    // The path's units over the limit as given, 0 when it fits; and, when it
    // is over: path_too_long, fixed when the cuts made it fit, shown when even
    // every name cut to 8 code points of base would not (then nothing is cut).
    std::size_t over = 0;
    std::optional<DestinationReason> reason;
};

// Fits a path to the destination's limits: the longest name that may be cut
// is cut first, as far as needed but never below 8 code points of base
// (cut_free_name: the extension kept, numbered when the cut name is taken),
// then the next longest, until the path fits. rules_only cuts nothing and
// shows what is over. Pure: whatever it asks is the
// caller's function.
FittedPath fit_path(const PathToFit& path, Destination destination, const TakenAt& taken);

}  // namespace velmora
