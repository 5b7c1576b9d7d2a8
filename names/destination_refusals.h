#pragma once

#include "names/destination.h"
#include "names/destination_reasons.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

// The longest name Windows, FAT32 and OneDrive take, in UTF-16 units.
constexpr std::size_t destination_name_limit = 255;

// Everything the destination refuses in the name itself, each once, in the
// order of Refusal, all shown (not fixed); empty when it takes the name.
// rules_only refuses what windows does. Pure: never touches the disk.
DestinationReasons name_refusals(std::u32string_view name, Destination destination);

// Whether name_refusals would find anything, worked out in one quick scan.
bool refuses(std::u32string_view name, Destination destination);

// Whether the destination refuses one of these characters in a name: the
// reserved characters \ / : * ? " < > | and the controls U+0001..U+001F.
constexpr bool is_reserved_character(char32_t c) {
    return c == U'\\' || c == U'/' || c == U':' || c == U'*' || c == U'?' || c == U'"' ||
           c == U'<' || c == U'>' || c == U'|';
}
constexpr bool is_control_character(char32_t c) {
    return c >= 0x01 && c <= 0x1F;
}

// Where "_vti_", which OneDrive refuses anywhere in a name, begins in `name`
// at or after `from`, in any letter case; npos when it does not. Pure.
std::size_t find_vti(std::u32string_view name, std::size_t from = 0);

// The OneDrive names that are other programs' files and are never synced
// (".lock", "desktop.ini", a name beginning "~$", in any letter case):
// lock_file, desktop_ini or owner_file, or nothing. They are shown, never
// renamed. Pure.
std::optional<Refusal> never_synced(std::u32string_view name, Destination destination);

// The kind of an entry, as far as a destination cares.
enum class EntryType : std::uint8_t { file, folder, symbolic_link, other };

// What the destination refuses in an entry's kind and size, shown: on usb
// (FAT32), a symbolic link, or a file of 4 GiB or more (count: its size).
// Pure: the caller gives what it read from the disk.
std::optional<DestinationReason> metadata_refusal(Destination destination, EntryType type,
                                                  std::uint64_t size);

}  // namespace velmora
