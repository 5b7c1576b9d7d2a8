#include "cli/window_display.h"

#include <cstdlib>
#include <string>

namespace velmora {

namespace {

bool is_set(const char* value) {
    return value != nullptr && *value != '\0';
}

// The value of Qt's option `name` ("platform" for -platform or --platform),
// or null when it is not given.
const char* qt_option(const std::vector<char*>& arguments, std::string_view name) {
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument.size() == name.size() + 1 && argument[0] == '-' &&
            argument.substr(1) == name) {
            return arguments[i + 1];
        }
    }
    return nullptr;
}

}  // namespace

DisplayEnvironment display_environment() {
    return {std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM")};
}

bool window_has_display(const std::vector<char*>& qt_arguments,
                        const DisplayEnvironment& environment) {
    const bool x11 = is_set(environment.display) || is_set(qt_option(qt_arguments, "display"));
    const bool wayland = is_set(environment.wayland_display);
    const char* platforms = qt_option(qt_arguments, "platform");
    if (!is_set(platforms)) platforms = environment.qt_qpa_platform;
    if (!is_set(platforms)) return x11 || wayland;

    std::string_view rest = platforms;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        std::string_view platform = rest.substr(0, semicolon);
        rest =
            semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
        // A platform may carry options after a colon: "xcb:…".
        platform = platform.substr(0, platform.find(':'));
        if (platform.empty()) continue;
        if (platform == "xcb") {
            if (x11) return true;
        } else if (platform.starts_with("wayland")) {
            if (wayland) return true;
        } else {
            return true;
        }
    }
    return false;
}

const std::string_view no_display_text =
    "velmora: the window needs a display and none was found; use --check or --apply to work "
    "without one\n";

}  // namespace velmora
