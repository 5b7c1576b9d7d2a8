#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// Where the cleaned files are going, which decides what else a name must
// avoid: the cleaning rules alone, or what Windows, a FAT32 stick or OneDrive
// refuses on top of them.
enum class Destination {
    rules_only,  // the cleaning rules; what Windows still refuses is only shown
    windows,     // NTFS or exFAT, through Windows
    usb,         // FAT32: as windows, and no files of 4 GiB or more, no links
    onedrive,    // OneDrive or SharePoint: as windows, and their own names and limits
};

// The destination a `--for` value names ("windows", "usb", "onedrive"), or
// nothing for any other text. Pure.
std::optional<Destination> parse_destination(std::string_view value);

// The `--for` value of a destination; empty for rules_only, which has none.
std::string_view destination_value(Destination destination);

// How the user asked names to change for a destination.
struct DestinationChoice {
    Destination destination = Destination::rules_only;
    // Instead of the cleaning rules, change only what the destination refuses.
    // Means nothing for rules_only.
    bool only_refused = false;
};

}  // namespace velmora
