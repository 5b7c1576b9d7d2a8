#include "cli/window_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

struct Case {
    const char* label;
    std::vector<std::string> arguments;  // after the program name
    DisplayEnvironment environment;
    bool has_display;
};

TEST(WindowHasDisplay, OnlyWhenQtHasAPlatformToShowOn) {
    const Case cases[] = {
        {"nothing set", {}, {}, false},
        {"empty values", {}, {"", "", ""}, false},
        {"x11", {}, {":0", nullptr, nullptr}, true},
        {"wayland", {}, {nullptr, "wayland-0", nullptr}, true},
        {"offscreen needs none", {}, {nullptr, nullptr, "offscreen"}, true},
        {"minimal needs none", {}, {nullptr, nullptr, "minimal"}, true},
        {"xcb without DISPLAY", {}, {nullptr, "wayland-0", "xcb"}, false},
        {"xcb with options", {}, {":1", nullptr, "xcb:nograb"}, true},
        {"wayland without WAYLAND_DISPLAY", {}, {":0", nullptr, "wayland"}, false},
        {"a list tried in turn", {}, {":0", nullptr, "wayland;xcb"}, true},
        {"a list with none usable", {}, {nullptr, nullptr, "wayland;xcb"}, false},
        {"-platform wins over the variable",
         {"-platform", "offscreen"},
         {nullptr, nullptr, "xcb"},
         true},
        {"--platform too", {"--platform", "xcb"}, {nullptr, nullptr, "offscreen"}, false},
        {"-display for xcb", {"-display", ":2"}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> texts{"velmora"};
        texts.insert(texts.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> arguments;
        for (std::string& text : texts) arguments.push_back(text.data());
        EXPECT_EQ(window_has_display(arguments, c.environment), c.has_display);
    }
}

}  // namespace
}  // namespace velmora
