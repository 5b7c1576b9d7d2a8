#include "names/destination.h"

namespace velmora {

std::optional<Destination> parse_destination(std::string_view value) {
    if (value == "windows") return Destination::windows;
    if (value == "usb") return Destination::usb;
    if (value == "onedrive") return Destination::onedrive;
    return std::nullopt;
}

std::string_view destination_value(Destination destination) {
    switch (destination) {
        case Destination::rules_only:
            return {};
        case Destination::windows:
            return "windows";
        case Destination::usb:
            return "usb";
        case Destination::onedrive:
            return "onedrive";
    }
    return {};
}

}  // namespace velmora
