#include "names/destination_paths.h"

#include "names/name_cut.h"
#include "names/name_parts.h"
#include "names/utf16_length.h"

#include <algorithm>

namespace velmora {
namespace {

// OneDrive and SharePoint take paths of up to 400 characters.
constexpr std::size_t onedrive_path_limit = 400;
constexpr std::size_t max_path = 260;

bool ends_with_separator(std::u32string_view folder) {
    return !folder.empty() && (folder.back() == U'\\' || folder.back() == U'/');
}

// How far the path and what lies below it go over the limits; 0 when they fit.
std::size_t units_over(std::size_t length, const PathToFit& path, PathLimits limits) {
    const auto over = [](std::size_t units, std::size_t limit) {
        return units > limit ? units - limit : 0;
    };
    if (!path.is_folder) return over(length, limits.file);
    std::size_t most = over(length, limits.folder);
    if (path.longest_file_below > 0) {
        most = std::max(most, over(length + path.longest_file_below, limits.file));
    }
    if (path.longest_folder_below > 0) {
        most = std::max(most, over(length + path.longest_folder_below, limits.folder));
    }
    return most;
}

// The name as short as a cut may make it.
std::size_t shortest_units(std::u32string_view name, Destination destination) {
    return std::min(utf16_length(name),
                    utf16_length(cut_name(name, 0, shortest_cut_base, destination)));
}

}  // namespace

PathLimits path_limits(Destination destination) {
    if (destination == Destination::onedrive) return {onedrive_path_limit, onedrive_path_limit};
    return {max_path - 1, max_path - 12 - 1};
}

std::u32string default_destination_folder(std::u32string_view chosen_folder_name) {
    std::u32string folder = U"D:\\";
    folder.append(chosen_folder_name);
    return folder;
}

std::size_t destination_path_length(std::u32string_view destination_folder,
                                    const std::vector<std::u32string>& names) {
    std::size_t length = utf16_length(destination_folder);
    bool separated = ends_with_separator(destination_folder);
    for (const std::u32string& name : names) {
        length += (separated ? 0 : 1) + utf16_length(name);
        separated = false;
    }
    return length;
}

FittedPath fit_path(const PathToFit& path, Destination destination, const TakenAt& taken) {
    const PathLimits limits = path_limits(destination);
    FittedPath fitted;
    fitted.names = path.names;
    const std::size_t length = destination_path_length(path.destination_folder, path.names);
    fitted.over = units_over(length, path, limits);
    if (fitted.over == 0) return fitted;
    fitted.reason = DestinationReason{Refusal::path_too_long, false, {}, fitted.over};
    // The cleaning rules alone only show what Windows would refuse.
    if (destination == Destination::rules_only) return fitted;

    std::size_t shortest = length;
    for (std::size_t i = path.first_to_cut; i < path.names.size(); ++i) {
        shortest -= utf16_length(path.names[i]) - shortest_units(path.names[i], destination);
    }
    if (units_over(shortest, path, limits) > 0) return fitted;

    std::vector<bool> done(path.names.size(), false);
    std::size_t over = fitted.over;
    while (over > 0) {
        // The longest name that can still be cut.
        std::size_t longest = path.names.size();
        for (std::size_t i = path.first_to_cut; i < path.names.size(); ++i) {
            if (done[i]) continue;
            if (longest == path.names.size() ||
                utf16_length(fitted.names[i]) > utf16_length(fitted.names[longest])) {
                longest = i;
            }
        }
        if (longest == path.names.size()) break;
        done[longest] = true;
        const std::u32string& name = fitted.names[longest];
        const std::size_t units = utf16_length(name);
        const std::size_t target = units > over ? units - over : 0;
        std::u32string cut =
            cut_free_name(name, target, shortest_cut_base, destination,
                          [&](std::u32string_view candidate) { return taken(longest, candidate); })
                .name;
        if (utf16_length(cut) >= units) continue;
        fitted.names[longest] = std::move(cut);
        fitted.cut.push_back(longest);
        over = units_over(destination_path_length(path.destination_folder, fitted.names), path,
                          limits);
    }
    if (over > 0) {
        // Numbering took back what the cuts gave: leave the path as it was.
        fitted.names = path.names;
        fitted.cut.clear();
        return fitted;
    }
    fitted.reason->fixed = true;
    return fitted;
}

}  // namespace velmora
