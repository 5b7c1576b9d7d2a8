#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// What a destination refuses in an entry. The front ends word each value; the
// fields of DestinationReason say which of them a value uses.
enum class Refusal : std::uint8_t {
    not_utf8,               // text: each byte that is not UTF-8, as U+DC80..U+DCFF, once
    reserved_character,     // text: each of \ / : * ? " < > | in the name, once
    control_character,      // text: each of U+0001..U+001F in the name, once
    trailing_dot_or_space,  // the name ends with '.' or ' '
    leading_space,          // onedrive: the name begins with ' '
    nothing_left,           // nothing but dots and spaces was left: named "untitled"
    vti,                    // onedrive: "_vti_" anywhere in the name
    too_long,               // count: the name's UTF-16 units, more than 255
    device_name,            // text: the device name as the name writes it ("nul", "COM1")
    case_clash,             // text: the name Windows takes it for; count: its number, when fixed
    path_too_long,          // count: UTF-16 units over the limit at the destination
    lock_file,              // onedrive: ".lock", never synced
    desktop_ini,            // onedrive: "desktop.ini", never synced
    owner_file,             // onedrive: a name beginning "~$", never synced
    file_too_large,         // usb: count: the file's size in bytes, 4 GiB or more
    symbolic_link,          // usb: FAT32 holds no links
};

// One thing a destination refuses, and whether the new name was made to avoid it.
struct DestinationReason {
    Refusal refusal = Refusal::not_utf8;
    // True: the new name no longer has it. False: shown, left as it is.
    bool fixed = false;
    std::u32string text;
    std::uint64_t count = 0;

    bool operator==(const DestinationReason&) const = default;
};

using DestinationReasons = std::vector<DestinationReason>;

// The kind of a refusal as records and tests name it: "device_name",
// "case_clash", ... Pure.
std::string_view refusal_key(Refusal refusal);

}  // namespace velmora
