#include "cli/start_arguments.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct StartCase {
    const char* label;
    std::vector<std::string> arguments;  // argv[0] included
    bool command_line;
    std::vector<std::string> qt_arguments;
    std::vector<std::string> paths;
    bool usage_error = false;
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.label;
}

const StartCase start_cases[] = {
    {"no arguments", {"velmora"}, false, {"velmora"}, {}},
    {"one folder", {"velmora", "photos"}, false, {"velmora"}, {"photos"}},
    {"check", {"velmora", "--check", "."}, true, {}, {}},
    {"apply", {"velmora", "--apply", "--recursive", "."}, true, {}, {}},
    {"help", {"velmora", "--help"}, true, {}, {}},
    {"version", {"velmora", "--version"}, true, {}, {}},
    {"check after another option", {"velmora", "--recursive", "--check", "."}, true, {}, {}},
    {"check after a folder", {"velmora", "photos", "--check"}, true, {}, {}},
    {"check after -- is a path", {"velmora", "--", "--check"}, false, {"velmora"}, {"--check"}},
    {"help after -- is a path", {"velmora", "--", "--help"}, false, {"velmora"}, {"--help"}},
    {"a Qt flag's name after -- is a folder",
     {"velmora", "--", "-reverse"},
     false,
     {"velmora"},
     {"-reverse"}},
    {"everything before -- goes to Qt",
     {"velmora", "-reverse", "-style", "fusion", "--", "-style"},
     false,
     {"velmora", "-reverse", "-style", "fusion"},
     {"-style"}},
    {"nothing after --", {"velmora", "-reverse", "--"}, false, {"velmora", "-reverse"}, {}},
    {"Qt flag", {"velmora", "-reverse"}, false, {"velmora", "-reverse"}, {}},
    {"Qt option with its value",
     {"velmora", "-style", "fusion", "photos"},
     false,
     {"velmora", "-style", "fusion"},
     {"photos"}},
    {"Qt option with =",
     {"velmora", "-style=fusion", "photos"},
     false,
     {"velmora", "-style=fusion"},
     {"photos"}},
    {"Qt option with two dashes",
     {"velmora", "--platform", "offscreen", "photos"},
     false,
     {"velmora", "--platform", "offscreen"},
     {"photos"}},
    {"Qt option after the folder",
     {"velmora", "photos", "-name", "other"},
     false,
     {"velmora", "-name", "other"},
     {"photos"}},
    {"Qt option missing its value", {"velmora", "-platform"}, false, {"velmora", "-platform"}, {}},
    {"a lone dash is a path", {"velmora", "-"}, false, {"velmora"}, {"-"}},
    {"raw bytes", {"velmora", "caf\xe9 \xff"}, false, {"velmora"}, {"caf\xe9 \xff"}},
    {"two folders", {"velmora", "a", "b"}, false, {"velmora"}, {"a", "b"}},
    {"files and folders in order",
     {"velmora", "d/a:b", "photos", "d/c?", "e"},
     false,
     {"velmora"},
     {"d/a:b", "photos", "d/c?", "e"}},
    {"the same path twice", {"velmora", "a", "a"}, false, {"velmora"}, {"a", "a"}},
    {"two folders after --", {"velmora", "--", "a", "b"}, false, {"velmora"}, {"a", "b"}},
    {"Qt options between paths",
     {"velmora", "a", "-style", "fusion", "b", "-reverse", "c"},
     false,
     {"velmora", "-style", "fusion", "-reverse"},
     {"a", "b", "c"}},
    {"a check option after -- is a second path",
     {"velmora", "--", "a", "--check"},
     false,
     {"velmora"},
     {"a", "--check"}},
    {"an unknown option after two paths", {"velmora", "a", "b", "-x"}, false, {}, {}, true},
    {"unknown option", {"velmora", "-x"}, false, {}, {}, true},
    {"unknown long option", {"velmora", "--bogus", "photos"}, false, {}, {}, true},
    {"a command-line option without its command",
     {"velmora", "--recursive", "photos"},
     true,
     {},
     {}},
    {"short help", {"velmora", "-h"}, true, {}, {}},
    {"short version", {"velmora", "-V"}, true, {}, {}},
    {"dry run", {"velmora", "-n", "."}, true, {}, {}},
    {"a bundle", {"velmora", "-rn", "."}, true, {}, {}},
    {"json", {"velmora", "--json", "--check", "."}, true, {}, {}},
    {"a bundle with an unknown letter", {"velmora", "-rq"}, false, {}, {}, true},
    {"short option after -- is a path", {"velmora", "--", "-n"}, false, {"velmora"}, {"-n"}},
};

class StartArgumentsTable : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartArgumentsTable, SplitsBetweenQtThePathsAndTheCommandLine) {
    const StartCase& c = GetParam();
    std::vector<std::string> storage = c.arguments;
    std::vector<char*> argv;
    for (std::string& argument : storage) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const StartArguments start =
        parse_start_arguments(static_cast<int>(storage.size()), argv.data());

    EXPECT_EQ(start.command_line, c.command_line);
    EXPECT_EQ(!start.usage_error.empty(), c.usage_error) << start.usage_error;
    if (c.command_line || c.usage_error) return;
    std::vector<std::string> qt_arguments;
    for (char* argument : start.qt_arguments) {
        // Qt gets the very strings of argv, which live as long as the program.
        EXPECT_NE(std::find(argv.begin(), argv.end(), argument), argv.end());
        qt_arguments.emplace_back(argument);
    }
    EXPECT_EQ(qt_arguments, c.qt_arguments);
    EXPECT_EQ(start.paths, c.paths);
}

std::string case_name(const ::testing::TestParamInfo<StartCase>& row) {
    std::string name = row.param.label;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, StartArgumentsTable, ::testing::ValuesIn(start_cases), case_name);

TEST(StartArguments, UsageErrorSaysHowToNameAFolderThatLooksLikeAnOption) {
    char program[] = "velmora";
    char option[] = "-weird";
    char* argv[] = {program, option, nullptr};
    EXPECT_NE(parse_start_arguments(2, argv).usage_error.find("--"), std::string::npos);
}

// The usage error names the option that is wrong: in a bundle that begins
// with short options, the letter no option has.
TEST(StartArguments, UsageErrorNamesTheUnknownOption) {
    const struct {
        const char* argument;
        const char* named;
    } cases[] = {
        {"-rz", "unknown option '-z';"},        {"-nrz", "unknown option '-z';"},
        {"-rzn", "unknown option '-z';"},       {"-x", "unknown option '-x';"},
        {"-weird", "unknown option '-weird';"}, {"--bogus", "unknown option '--bogus';"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        std::string program = "velmora";
        std::string argument = c.argument;
        char* argv[] = {program.data(), argument.data(), nullptr};
        const StartArguments start = parse_start_arguments(2, argv);
        EXPECT_FALSE(start.command_line);
        EXPECT_TRUE(start.usage_error.starts_with(c.named)) << start.usage_error;
    }
}

}  // namespace
}  // namespace velmora
