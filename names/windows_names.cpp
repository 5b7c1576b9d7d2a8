#include "names/windows_names.h"

#include "names/destination_refusals.h"
#include "names/device_names.h"
#include "names/utf16_length.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr bool is_forbidden_character(char32_t c) {
    return c == 0 || is_control_character(c) || is_reserved_character(c);
}

}  // namespace

std::vector<WindowsRefusal> windows_refusals(std::u32string_view name) {
    std::vector<WindowsRefusal> refusals;
    if (device_name_length(name, Destination::windows) > 0) {
        refusals.push_back(WindowsRefusal::reserved_device_name);
    }
    if (std::any_of(name.begin(), name.end(), is_forbidden_character)) {
        refusals.push_back(WindowsRefusal::forbidden_character);
    }
    if (!name.empty() && (name.back() == U'.' || name.back() == U' ')) {
        refusals.push_back(WindowsRefusal::trailing_dot_or_space);
    }
    if (utf16_length(name) > destination_name_limit) {
        refusals.push_back(WindowsRefusal::too_long);
    }
    return refusals;
}

std::u32string_view describe(WindowsRefusal refusal) {
    switch (refusal) {
        case WindowsRefusal::reserved_device_name:
            return U"reserved device name";
        case WindowsRefusal::forbidden_character:
            return U"forbidden character";
        case WindowsRefusal::trailing_dot_or_space:
            return U"ends with a dot or space";
        case WindowsRefusal::too_long:
            return U"longer than 255 UTF-16 units";
    }
    return U"unknown refusal";
}

}  // namespace velmora
