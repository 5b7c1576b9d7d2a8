#pragma once

#include "names/destination.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// The length of the device name that `name` begins with, or 0 when Windows
// does not take the name for a device. Windows looks at the part before the
// first '.', with its trailing spaces removed, in any letter case: "CON",
// "nul.txt", "Aux.tar.gz" and "CON .txt" all name a device. The devices are
// CON PRN AUX NUL COM1-9 COM¹²³ LPT1-9 LPT¹²³ CONIN$ CONOUT$, and for OneDrive
// also COM0 and LPT0. Pure.
std::size_t device_name_length(std::u32string_view name, Destination destination);

// `name` with '_' after the device name it begins with ("CON.txt" gives
// "CON_.txt", "nul" gives "nul_"), or unchanged when it names no device. Pure.
std::u32string mark_device_name(std::u32string_view name, Destination destination);

}  // namespace velmora
