// --help, the man page and the README name the same options, and the help's
// hook is the README's.
#include "cli/command_options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace velmora {
namespace {

std::string read(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The options a text lists in its table of options: on lines that begin
// with `line_start`, each option standing between `before` and `after`.
std::set<std::string> options_in(const std::string& text, const std::string& line_start,
                                 const std::string& before, const std::string& after) {
    std::set<std::string> options;
    const std::regex option(before + "(--?[A-Za-z0-9][A-Za-z0-9-]*|--)" + after);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_search(line, std::regex(line_start))) continue;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), option);
             it != std::sregex_iterator(); ++it) {
            options.insert((*it)[1]);
        }
    }
    return options;
}

TEST(Documents, HelpManPageAndReadmeNameTheSameOptions) {
    const std::set<std::string> help =
        options_in(help_text, "^ +--?[A-Za-z0-9-]", "(?:^|[ ,])", "(?=[ ,]|$)");
    const std::set<std::string> man =
        options_in(read(VELMORA_SOURCE_DIR "/data/velmora.1.scd"), "^\\*-", "\\*", "\\*");
    const std::set<std::string> readme =
        options_in(read(VELMORA_SOURCE_DIR "/README.md"), "^\\| `-", "`", "`");
    const std::set<std::string> expected = {
        "-n",     "--check", "--dry-run",   "--apply",  "--undo",    "--list",
        "--pass", "-r",      "--recursive", "--strict", "--json",    "-0",
        "--null", "-h",      "--help",      "-V",       "--version", "--"};
    EXPECT_EQ(help, expected);
    EXPECT_EQ(man, expected);
    EXPECT_EQ(readme, expected);
}

TEST(Documents, TheHookUsesStrictEverywhere) {
    const std::string hook = "velmora --check --strict --recursive .";
    EXPECT_NE(std::string(help_text).find(hook), std::string::npos);
    EXPECT_NE(read(VELMORA_SOURCE_DIR "/data/velmora.1.scd").find(hook), std::string::npos);
    EXPECT_NE(read(VELMORA_SOURCE_DIR "/README.md").find("exec " + hook), std::string::npos);
}

}  // namespace
}  // namespace velmora
