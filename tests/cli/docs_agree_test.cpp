// --help, the man page, the README and the shell completions name the same
// options, and the help's hook is the README's.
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

// An option's name: "-n", "--dry-run", or "--" alone.
const std::string option_name = "(--?[A-Za-z0-9][A-Za-z0-9-]*|--)";

std::set<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        found.insert((*it)[1]);
    }
    return found;
}

// The options a text lists in its table of options: on lines that begin
// with `line_start`, each option standing between `before` and `after`.
std::set<std::string> options_in(const std::string& text, const std::string& line_start,
                                 const std::string& before, const std::string& after) {
    std::set<std::string> options;
    const std::regex option(before + option_name + after);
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

// The options of --help's table, an option that takes a value included
// ("--color=WHEN", "--color[=WHEN]").
std::set<std::string> help_options() {
    return options_in(help_text, "^ +--?[A-Za-z0-9-]", "(?:^|[ ,])", "(?=[ ,=\\[]|$)");
}

std::set<std::string> without_dashes(std::set<std::string> options) {
    options.erase("--");
    return options;
}

TEST(Documents, HelpManPageAndReadmeNameTheSameOptions) {
    const std::set<std::string> help = help_options();
    const std::set<std::string> man =
        options_in(read(VELMORA_SOURCE_DIR "/data/velmora.1.scd"), "^\\*-", "\\*", "\\*");
    const std::set<std::string> readme =
        options_in(read(VELMORA_SOURCE_DIR "/README.md"), "^\\| `-", "`", "`");
    const std::set<std::string> expected = {
        "-n",     "--check", "--dry-run",      "--apply",  "--undo",    "--list",
        "--pass", "-r",      "--recursive",    "--strict", "--json",    "-0",
        "--null", "-h",      "--help",         "-V",       "--version", "--color",
        "--for",  "--under", "--only-refused", "--"};
    EXPECT_EQ(help, expected);
    EXPECT_EQ(man, expected);
    EXPECT_EQ(readme, expected);
}

// Each shell's completion offers exactly the options of --help: one that
// --help gains and a completion lacks fails here.
TEST(Documents, CompletionsOfferEveryOptionOfTheHelp) {
    const std::set<std::string> help = help_options();
    ASSERT_GT(help.size(), 10U);

    // bash: the words handed to `compgen -W`.
    const std::string bash = read(VELMORA_SOURCE_DIR "/data/completions/velmora.bash");
    std::smatch words;
    ASSERT_TRUE(std::regex_search(bash, words, std::regex("options='([^']*)'")));
    EXPECT_EQ(matches(words[1].str(), std::regex("(?:^|\\s)" + option_name + "(?==?(?:\\s|$))")),
              help);

    // zsh: each option of an _arguments line, alone ('--apply[...]'), after its
    // exclusion group ('(...)--json[...]') or in a brace list ({-n,--check}).
    const std::string zsh = read(VELMORA_SOURCE_DIR "/data/completions/_velmora");
    EXPECT_EQ(matches(zsh, std::regex("[{,')]" + option_name + "(?=[,}\\[=])")),
              without_dashes(help));

    // fish: `-s X` and `-l NAME` of each `complete` line.
    const std::string fish = read(VELMORA_SOURCE_DIR "/data/completions/velmora.fish");
    std::set<std::string> fish_options;
    for (const std::string& letter : matches(fish, std::regex(" -s ([A-Za-z0-9])"))) {
        fish_options.insert("-" + letter);
    }
    for (const std::string& name : matches(fish, std::regex(" -l ([A-Za-z0-9][A-Za-z0-9-]*)"))) {
        fish_options.insert("--" + name);
    }
    EXPECT_EQ(fish_options, without_dashes(help));
}

TEST(Documents, TheHookUsesStrictEverywhere) {
    const std::string hook = "velmora --check --strict --recursive .";
    EXPECT_NE(std::string(help_text).find(hook), std::string::npos);
    EXPECT_NE(read(VELMORA_SOURCE_DIR "/data/velmora.1.scd").find(hook), std::string::npos);
    EXPECT_NE(read(VELMORA_SOURCE_DIR "/README.md").find("exec " + hook), std::string::npos);
}

}  // namespace
}  // namespace velmora
