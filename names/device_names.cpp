#include "names/device_names.h"

namespace velmora {
namespace {

constexpr char32_t ascii_upper(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
}

// Device names are ASCII, so ASCII case folding is all it takes.
bool equals_upper(std::u32string_view text, std::u32string_view upper) {
    if (text.size() != upper.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ascii_upper(text[i]) != upper[i]) return false;
    }
    return true;
}

// Windows numbers its ports from 1 (COM0 and LPT0 are ordinary names since
// Microsoft's correction of April 2025); OneDrive still refuses COM0 and LPT0.
constexpr bool is_port_digit(char32_t c, Destination destination) {
    return (c >= U'1' && c <= U'9') || c == U'\u00B9' || c == U'\u00B2' || c == U'\u00B3' ||
           (c == U'0' && destination == Destination::onedrive);
}

bool is_device(std::u32string_view stem, Destination destination) {
    switch (stem.size()) {
        case 3:
            return equals_upper(stem, U"CON") || equals_upper(stem, U"PRN") ||
                   equals_upper(stem, U"AUX") || equals_upper(stem, U"NUL");
        case 4:
            return is_port_digit(stem[3], destination) &&
                   (equals_upper(stem.substr(0, 3), U"COM") ||
                    equals_upper(stem.substr(0, 3), U"LPT"));
        case 6:
            return equals_upper(stem, U"CONIN$");
        case 7:
            return equals_upper(stem, U"CONOUT$");
        default:
            return false;
    }
}

}  // namespace

std::size_t device_name_length(std::u32string_view name, Destination destination) {
    // Every device name begins with one of these; most names are over here.
    if (name.empty()) return 0;
    switch (ascii_upper(name.front())) {
        case U'A':
        case U'C':
        case U'L':
        case U'N':
        case U'P':
            break;
        default:
            return 0;
    }
    std::u32string_view stem = name.substr(0, name.find(U'.'));
    while (!stem.empty() && stem.back() == U' ') stem.remove_suffix(1);
    return is_device(stem, destination) ? stem.size() : 0;
}

std::u32string mark_device_name(std::u32string_view name, Destination destination) {
    std::u32string marked(name);
    if (const std::size_t device = device_name_length(name, destination); device > 0) {
        marked.insert(device, 1, U'_');
    }
    return marked;
}

}  // namespace velmora
