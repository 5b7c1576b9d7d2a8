#include "cli/command_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Command = CommandOptions::Command;

struct OptionsCase {
    std::vector<std::string> arguments;
    Command command;
    bool recursive = false;
    bool strict = false;
    OutputForm form = OutputForm::text;
    std::vector<std::string> paths = {"."};
};

TEST(CommandOptions, ShortOptionsBundlesAndDryRun) {
    const OptionsCase cases[] = {
        {{"-n", "."}, Command::check},
        {{"--dry-run", "."}, Command::check},
        {{"--check", "--dry-run", "-n", "."}, Command::check},
        {{"-rn", "."}, Command::check, true},
        {{"-r", "-n", "."}, Command::check, true},
        {{"-nr0", "."}, Command::check, true, false, OutputForm::null},
        {{"--null", "--apply", "."}, Command::apply, false, false, OutputForm::null},
        {{"--json", "-n", "--strict", "."}, Command::check, false, true, OutputForm::json},
        {{"-n", "--json", "--json", "."}, Command::check, false, false, OutputForm::json},
        {{"--apply", "-r", "a", "b"}, Command::apply, true, false, OutputForm::text, {"a", "b"}},
        {{"-n", "--", "-r", "--json"},
         Command::check,
         false,
         false,
         OutputForm::text,
         {"-r", "--json"}},
        {{"-n", "-"}, Command::check, false, false, OutputForm::text, {"-"}},
    };
    for (const OptionsCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CommandOptions options = parse_command_options(c.arguments);
        EXPECT_EQ(options.usage_error, "");
        EXPECT_EQ(options.command, c.command);
        EXPECT_EQ(options.recursive, c.recursive);
        EXPECT_EQ(options.strict, c.strict);
        EXPECT_EQ(options.form, c.form);
        EXPECT_EQ(options.paths, c.paths);
    }
}

TEST(CommandOptions, ColorTakesItsValueAfterAnEqualsSign) {
    const std::vector<std::pair<std::vector<std::string>, Colors>> cases = {
        {{"-n", "."}, Colors::automatic},
        {{"-n", "--color=auto", "."}, Colors::automatic},
        {{"-n", "--color=always", "."}, Colors::always},
        {{"-n", "--color=never", "."}, Colors::never},
        {{"--color", "-n", "."}, Colors::always},
        {{"--color=never", "--color", "--apply", "."}, Colors::always},
        {{"--undo", "--list", "--color=never"}, Colors::never},
    };
    for (const auto& [arguments, colors] : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const CommandOptions options = parse_command_options(arguments);
        EXPECT_EQ(options.usage_error, "");
        EXPECT_EQ(options.colors, colors);
    }
    // The value never comes as an argument of its own: "never" is a path.
    const CommandOptions apart = parse_command_options({"-n", "--color", "never"});
    EXPECT_EQ(apart.colors, Colors::always);
    EXPECT_EQ(apart.paths, std::vector<std::string>{"never"});
}

TEST(CommandOptions, HelpAndVersionWinAlsoInABundle) {
    const std::vector<std::pair<std::vector<std::string>, Command>> cases = {
        {{"-h"}, Command::help},
        {{"-V"}, Command::version},
        {{"-rh"}, Command::help},
        {{"-n", "-h", "--bogus"}, Command::help},
        {{"--apply", "-V", "-n"}, Command::version},
        {{"-nV", "."}, Command::version},
    };
    for (const auto& [arguments, command] : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_EQ(parse_command_options(arguments).command, command);
    }
    // After "--", "-h" is a path.
    const CommandOptions after = parse_command_options({"-n", "--", "-h"});
    EXPECT_EQ(after.command, Command::check);
    EXPECT_EQ(after.paths, std::vector<std::string>{"-h"});
}

TEST(CommandOptions, ConflictsAndUnknownLettersAreUsageErrors) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"-n", "--apply", "."},
         "only one of --check (-n, --dry-run), --apply and --undo can be given"},
        {{"--json", "-0", "-n", "."}, "--json and --null (-0) cannot be given together"},
        {{"-x", "."}, "unknown option '-x'"},
        {{"-n", "-rx", "."}, "unknown option '-x'"},
        {{"-r", "."}, "give --check (-n), --apply or --undo"},
        {{"--undo", "-0"}, "--null (-0) goes with --check or --apply"},
        {{"--undo", "--list", "--null"}, "--null (-0) goes with --check or --apply"},
        {{"-n"}, "no folder or file given"},
        {{"--undo", "--strict", "."}, "--strict goes with --check or --apply"},
        {{"-n", "--color=yes", "."}, "--color takes auto, always or never, not 'yes'"},
        {{"-n", "--color=", "."}, "--color takes auto, always or never, not ''"},
        {{"-n", "--json=x", "."}, "unknown option '--json=x'"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_EQ(parse_command_options(arguments).usage_error, error);
    }
}

TEST(CommandOptions, TheDestinationAndItsFolder) {
    struct Case {
        std::vector<std::string> arguments;
        Destination destination;
        bool only_refused;
        std::string folder;
    };
    const std::vector<Case> cases = {
        {{"-n", "."}, Destination::rules_only, false, ""},
        {{"-n", "--for", "windows", "."}, Destination::windows, false, ""},
        {{"--apply", "--for=usb", "--only-refused", "."}, Destination::usb, true, ""},
        {{"-n", "--under", "D:\\Backup\\Photos", "--for", "onedrive", "."},
         Destination::onedrive,
         false,
         "D:\\Backup\\Photos"},
        {{"-n", "--under=E:\\", "."}, Destination::rules_only, false, "E:\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CommandOptions options = parse_command_options(c.arguments);
        EXPECT_EQ(options.usage_error, "");
        EXPECT_EQ(options.destination.destination, c.destination);
        EXPECT_EQ(options.destination.only_refused, c.only_refused);
        EXPECT_EQ(options.destination_folder, c.folder);
        EXPECT_EQ(options.paths, std::vector<std::string>{"."});
    }
    const std::vector<std::pair<std::vector<std::string>, std::string>> errors = {
        {{"-n", "--for", "mac", "."}, "--for takes windows, usb or onedrive, not 'mac'"},
        {{"-n", ".", "--for"}, "--for takes a value"},
        {{"-n", "--only-refused", "."}, "--only-refused goes with --for"},
        {{"--undo", "--for", "windows"},
         "--for, --under and --only-refused go with --check or --apply"},
    };
    for (const auto& [arguments, error] : errors) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_EQ(parse_command_options(arguments).usage_error, error);
    }
    EXPECT_TRUE(is_command_line_option("--for=windows"));
    EXPECT_TRUE(is_command_line_option("--only-refused"));
    EXPECT_FALSE(is_command_line_option("--for-all"));
}

TEST(CommandOptions, WhatMakesARunACommandLineRun) {
    for (const char* option : {"-n", "-h", "-V", "-r", "-0", "-rn0", "--dry-run", "--json",
                               "--null", "--check", "--apply", "--undo", "--list", "--strict",
                               "--recursive", "--color", "--color=never", "--color=bogus"}) {
        EXPECT_TRUE(is_command_line_option(option)) << option;
    }
    for (const char* other : {"-x", "-rx", "-", "--", "-reverse", "-platform", "--bogus", "photos",
                              "", "--n", "--colour", "--color-always"}) {
        EXPECT_FALSE(is_command_line_option(other)) << other;
    }
}

}  // namespace
}  // namespace velmora
