#pragma once

#include "names/cleaning_reasons.h"
#include "names/destination.h"
#include "names/destination_reasons.h"

#include <string>
#include <string_view>

namespace velmora {

// What "change only what it refuses" does instead of the cleaning rules: each
// of \ / : * ? " < > | becomes '-', the controls U+0001..U+001F are deleted,
// trailing dots and spaces are removed, and a name left empty or made only of
// dots and spaces becomes "untitled". Nothing else changes. Each change is
// added to `reasons`, fixed. Pure: never touches the disk.
std::u32string remove_refused_characters(std::u32string name, DestinationReasons& reasons);

// What the destination needs changed in a name that the cleaning rules (or
// remove_refused_characters) gave: what a hidden name still holds of the
// above, for OneDrive leading spaces and "_vti_" (made "-vti-"), a name longer
// than 255 UTF-16 units, and '_' after a device name. Each change is added to
// `reasons`, fixed. rules_only changes nothing. Pure.
std::u32string fix_for_destination(std::u32string cleaned, Destination destination,
                                   DestinationReasons& reasons);

// A name made ready for a destination, and why it differs.
struct DestinationName {
    std::u32string name;
    // Why the cleaning rules changed it; only from explain_for_destination,
    // and empty when only what the destination refuses was changed.
    CleaningReasons cleaning;
    // Each fix made for the destination (fixed), then everything the
    // destination still refuses in `name` (shown).
    DestinationReasons reasons;
};

// The whole road of one entry name: bytes that are not UTF-8 read as
// Windows-1252 (any destination but rules_only), then the cleaning rules or,
// when asked, remove_refused_characters, then fix_for_destination. OneDrive's
// never-synced names (".lock", "desktop.ini", "~$...") keep their name, shown.
// Pure; throws NormalizationError as sanitize_filename does.
DestinationName name_for_destination(std::u32string_view name, DestinationChoice choice);

// The same, with the cleaning rules' reasons (slower; for the names a preview
// lists).
DestinationName explain_for_destination(std::u32string_view name, DestinationChoice choice);

}  // namespace velmora
