#include "cli/start_arguments.h"

#include "cli/command_options.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

namespace {

// The options QApplication and its platform plugins take out of argv, without
// their leading '-'; Qt reads "--name" as "-name" too.
constexpr std::array<std::string_view, 17> qt_options_with_value = {"platform",
                                                                    "platformpluginpath",
                                                                    "platformtheme",
                                                                    "plugin",
                                                                    "qwindowgeometry",
                                                                    "geometry",
                                                                    "qwindowtitle",
                                                                    "title",
                                                                    "qwindowicon",
                                                                    "icon",
                                                                    "session",
                                                                    "style",
                                                                    "stylesheet",
                                                                    "display",
                                                                    "name",
                                                                    "visual",
                                                                    "qmljsdebugger"};
constexpr std::array<std::string_view, 6> qt_flags = {"reverse", "widgetcount", "testability",
                                                      "sync",    "nograb",      "dograb"};
// Options that also come as one argument with their value after '='.
constexpr std::array<std::string_view, 3> qt_options_with_equals = {
    "style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t n>
bool contains(const std::array<std::string_view, n>& options, std::string_view option) {
    return std::find(options.begin(), options.end(), option) != options.end();
}

// How many arguments a Qt option takes up, itself included, or 0 when
// `argument` is not one of Qt's options.
int qt_option_length(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') return 0;
    std::string_view option = argument.substr(argument[1] == '-' ? 2 : 1);
    if (contains(qt_flags, option)) return 1;
    if (contains(qt_options_with_value, option)) return 2;
    for (const std::string_view prefix : qt_options_with_equals) {
        if (option.starts_with(prefix)) return 1;
    }
    return 0;
}

StartArguments usage_error(std::string text) {
    StartArguments start;
    start.usage_error = std::move(text);
    return start;
}

}  // namespace

StartArguments parse_start_arguments(int argc, char** argv) {
    int separator = argc;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            separator = i;
            break;
        }
        if (is_command_line_option(argument)) {
            StartArguments start;
            start.command_line = true;
            return start;
        }
    }

    StartArguments start;
    if (argc > 0) start.qt_arguments.push_back(argv[0]);

    if (separator < argc) {
        for (int i = 1; i < separator; ++i) start.qt_arguments.push_back(argv[i]);
        start.paths.assign(argv + separator + 1, argv + argc);
        return start;
    }

    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (const int length = qt_option_length(argument)) {
            for (int k = 0; k < length && i < argc; ++k) start.qt_arguments.push_back(argv[i++]);
            --i;
        } else if (argument.size() > 1 && argument[0] == '-') {
            return usage_error("unknown option '" + unknown_option_in(argument) +
                               "'; a path whose name begins with '-' goes after \"--\"");
        } else {
            start.paths.emplace_back(argument);
        }
    }
    return start;
}

}  // namespace velmora
