#include "cli/command_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace velmora {

namespace {

using Command = CommandOptions::Command;

// One option: its long name, its short letter (0 when it has none), what it
// sets, and whether it takes a value: after '=' only ("--color=never"), or
// after '=' or as the next argument ("--for windows").
struct Option {
    std::string_view long_name;
    char short_name;
    enum class Does {
        help,
        version,
        check,
        apply,
        undo,
        list,
        pass,
        recursive,
        strict,
        json,
        null,
        color,
        destination,
        under,
        only_refused,
    } does;
    enum class Value { none, after_equals, required } value = Value::none;
};

constexpr std::array<Option, 16> option_table = {{
    {"--help", 'h', Option::Does::help},
    {"--version", 'V', Option::Does::version},
    {"--check", 0, Option::Does::check},
    {"--dry-run", 'n', Option::Does::check},
    {"--apply", 0, Option::Does::apply},
    {"--undo", 0, Option::Does::undo},
    {"--list", 0, Option::Does::list},
    {"--pass", 0, Option::Does::pass, Option::Value::required},
    {"--recursive", 'r', Option::Does::recursive},
    {"--strict", 0, Option::Does::strict},
    {"--json", 0, Option::Does::json},
    {"--null", '0', Option::Does::null},
    {"--color", 0, Option::Does::color, Option::Value::after_equals},
    {"--for", 0, Option::Does::destination, Option::Value::required},
    {"--under", 0, Option::Does::under, Option::Value::required},
    {"--only-refused", 0, Option::Does::only_refused},
}};

bool takes_value(const Option& option) {
    return option.value != Option::Value::none;
}

const Option* long_option(std::string_view argument) {
    const auto found = std::find_if(option_table.begin(), option_table.end(),
                                    [&](const Option& o) { return o.long_name == argument; });
    return found == option_table.end() ? nullptr : &*found;
}

const Option* short_option(char letter) {
    const auto found = std::find_if(option_table.begin(), option_table.end(),
                                    [&](const Option& o) { return o.short_name == letter; });
    return letter == 0 || found == option_table.end() ? nullptr : &*found;
}

bool is_bundle(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-' && argument[1] != '-';
}

// The options an argument stands for, in order, or the unknown option it
// holds: "-rx" holds "-x"; and the value given after '=', if any.
struct Reading {
    std::vector<const Option*> options;
    std::optional<std::string> unknown;
    std::optional<std::string_view> value{};
};

Reading read_option(std::string_view argument) {
    if (const std::size_t equals = argument.find('=');
        argument.starts_with("--") && equals != std::string_view::npos) {
        const Option* option = long_option(argument.substr(0, equals));
        if (option != nullptr && takes_value(*option)) {
            return {{option}, std::nullopt, argument.substr(equals + 1)};
        }
        return {{}, std::string(argument)};
    }
    if (!is_bundle(argument)) {
        if (const Option* option = long_option(argument)) return {{option}, std::nullopt};
        return {{}, std::string(argument)};
    }
    Reading reading;
    for (const char letter : argument.substr(1)) {
        const Option* option = short_option(letter);
        if (option == nullptr) {
            // A lone unknown letter is named as given; in a bundle, by itself.
            reading.unknown =
                argument.size() == 2 ? std::string(argument) : std::string("-") + letter;
            return reading;
        }
        reading.options.push_back(option);
    }
    return reading;
}

bool is_option_argument(std::string_view argument) {
    return argument.size() > 1 && argument[0] == '-';
}

CommandOptions usage_error(std::string text) {
    CommandOptions options;
    options.usage_error = std::move(text);
    return options;
}

CommandOptions only(Command command) {
    CommandOptions options;
    options.command = command;
    return options;
}

std::optional<Colors> colors_named(std::string_view value) {
    if (value == "auto") return Colors::automatic;
    if (value == "always") return Colors::always;
    if (value == "never") return Colors::never;
    return std::nullopt;
}

// Sets what one option does, with its value if it was given one; returns a
// usage error when the value is wrong or the option conflicts with one before it.
std::optional<std::string> take(const Option& option, std::optional<std::string_view> value,
                                CommandOptions& into) {
    const auto set_command = [&](Command command) -> std::optional<std::string> {
        if (into.command != Command::none && into.command != command) {
            return "only one of --check (-n, --dry-run), --apply and --undo can be given";
        }
        into.command = command;
        return std::nullopt;
    };
    const auto set_form = [&](OutputForm form) -> std::optional<std::string> {
        if (into.form != OutputForm::text && into.form != form) {
            return "--json and --null (-0) cannot be given together";
        }
        into.form = form;
        return std::nullopt;
    };
    switch (option.does) {
        case Option::Does::check:
            return set_command(Command::check);
        case Option::Does::apply:
            return set_command(Command::apply);
        case Option::Does::undo:
            return set_command(Command::undo);
        case Option::Does::list:
            into.list = true;
            return std::nullopt;
        case Option::Does::recursive:
            into.recursive = true;
            return std::nullopt;
        case Option::Does::strict:
            into.strict = true;
            return std::nullopt;
        case Option::Does::json:
            return set_form(OutputForm::json);
        case Option::Does::null:
            return set_form(OutputForm::null);
        case Option::Does::color: {
            const std::optional<Colors> colors = value ? colors_named(*value) : Colors::always;
            if (!colors) {
                return "--color takes auto, always or never, not '" + std::string(*value) + "'";
            }
            into.colors = *colors;
            return std::nullopt;
        }
        case Option::Does::pass: {
            const std::string_view number = value.value_or("");
            std::size_t pass = 0;
            const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), pass);
            if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
                pass == 0) {
                return "--pass takes the number --undo --list gives a pass";
            }
            into.pass = pass;
            return std::nullopt;
        }
        case Option::Does::destination: {
            const std::optional<Destination> destination = parse_destination(value.value_or(""));
            if (!destination) {
                return "--for takes windows, usb or onedrive, not '" +
                       std::string(value.value_or("")) + "'";
            }
            into.destination.destination = *destination;
            return std::nullopt;
        }
        case Option::Does::under:
            if (value.value_or("").empty()) {
                return "--under takes the destination folder, such as 'D:\\Backup'";
            }
            into.destination_folder = *value;
            return std::nullopt;
        case Option::Does::only_refused:
            into.destination.only_refused = true;
            return std::nullopt;
        case Option::Does::help:
        case Option::Does::version:
            break;
    }
    return std::nullopt;
}

}  // namespace

bool is_command_line_option(std::string_view argument) {
    const Reading reading = read_option(argument);
    return !reading.unknown && !reading.options.empty();
}

std::string unknown_option_in(std::string_view argument) {
    // "-reverse" or "-weird" may be a misspelt Qt option or a folder: named whole.
    if (is_bundle(argument) && short_option(argument[1]) != nullptr) {
        if (std::optional<std::string> unknown = read_option(argument).unknown) return *unknown;
    }
    return std::string(argument);
}

CommandOptions parse_command_options(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") break;
        if (!is_option_argument(argument)) continue;
        for (const Option* option : read_option(argument).options) {
            if (option->does == Option::Does::help) return only(Command::help);
            if (option->does == Option::Does::version) return only(Command::version);
        }
    }

    CommandOptions options;
    bool only_paths = false;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (only_paths || !is_option_argument(argument)) {
            if (argument.empty()) return usage_error("a path argument is empty");
            options.paths.push_back(argument);
            continue;
        }
        if (argument == "--") {
            only_paths = true;
            continue;
        }
        const Reading reading = read_option(argument);
        if (reading.unknown) return usage_error("unknown option '" + *reading.unknown + "'");
        for (const Option* option : reading.options) {
            std::optional<std::string_view> value = reading.value;
            if (!value && option->value == Option::Value::required) {
                if (index + 1 < arguments.size()) {
                    value = arguments[++index];
                } else if (option->does != Option::Does::pass) {  // --pass says what it takes
                    return usage_error(std::string(option->long_name) + " takes a value");
                }
            }
            if (auto error = take(*option, value, options)) return usage_error(std::move(*error));
        }
    }
    if (options.list && options.command != Command::undo) {
        return usage_error("--list goes with --undo only");
    }
    if (options.pass != 0 && options.command != Command::undo) {
        return usage_error("--pass goes with --undo only");
    }
    if (options.command == Command::none)
        return usage_error("give --check (-n), --apply or --undo");
    if (options.strict && options.command != Command::check && options.command != Command::apply) {
        return usage_error("--strict goes with --check or --apply");
    }
    const bool for_destination = options.destination.destination != Destination::rules_only;
    if (options.destination.only_refused && !for_destination) {
        return usage_error("--only-refused goes with --for");
    }
    if (options.command == Command::undo) {
        if (for_destination || options.destination.only_refused ||
            !options.destination_folder.empty()) {
            return usage_error("--for, --under and --only-refused go with --check or --apply");
        }
        if (options.recursive) return usage_error("--recursive goes with --check or --apply");
        if (options.form == OutputForm::null) {
            return usage_error("--null (-0) goes with --check or --apply");
        }
        if (options.list && !options.paths.empty()) {
            return usage_error("--undo --list takes no folder");
        }
        if (options.pass != 0 && options.list) {
            return usage_error("--list and --pass cannot be given together");
        }
        if (options.pass != 0 && !options.paths.empty()) {
            return usage_error("--undo --pass takes no folder");
        }
        if (options.paths.size() > 1) return usage_error("--undo takes one folder");
        // The current folder by default.
        if (options.paths.empty() && !options.list && options.pass == 0) {
            options.paths.push_back(".");
        }
        return options;
    }
    if (options.paths.empty()) return usage_error("no folder or file given");
    return options;
}

const char* const version_text = "velmora " VELMORA_VERSION "\n";

}  // namespace velmora
