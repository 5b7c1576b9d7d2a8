#pragma once

#include <string_view>
#include <vector>

namespace velmora {

// What the environment says about where a window could show.
struct DisplayEnvironment {
    const char* display = nullptr;          // DISPLAY, or null when not set
    const char* wayland_display = nullptr;  // WAYLAND_DISPLAY
    const char* qt_qpa_platform = nullptr;  // QT_QPA_PLATFORM
};

// The process's own environment.
DisplayEnvironment display_environment();

// Whether Qt has a platform to open the window on, so that a missing display
// is reported in one line instead of by Qt's abort. The platform is Qt's
// -platform argument, else QT_QPA_PLATFORM, a list tried in turn ("wayland;xcb");
// without either, X11 or Wayland. X11 ("xcb") needs DISPLAY or Qt's -display
// argument, Wayland needs WAYLAND_DISPLAY; other platforms, such as offscreen,
// need no display. `qt_arguments` are those the window hands to Qt. Pure.
bool window_has_display(const std::vector<char*>& qt_arguments,
                        const DisplayEnvironment& environment);

// The line printed when it has none.
extern const std::string_view no_display_text;

}  // namespace velmora
