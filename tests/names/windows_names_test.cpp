#include "names/windows_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace velmora {
namespace {

using enum WindowsRefusal;

std::string texts(const std::vector<WindowsRefusal>& refusals) {
    std::string out;
    for (const WindowsRefusal refusal : refusals) {
        if (!out.empty()) out += ", ";
        for (const char32_t c : describe(refusal)) out.push_back(static_cast<char>(c));
    }
    return out.empty() ? "none" : out;
}

struct Case {
    const char* label;
    std::u32string name;
    std::vector<WindowsRefusal> refusals;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

class WindowsRefusals : public testing::TestWithParam<Case> {};

TEST_P(WindowsRefusals, NamesWhatWindowsRefuses) {
    const Case& c = GetParam();
    EXPECT_EQ(texts(windows_refusals(c.name)), texts(c.refusals));
}

std::u32string repeat(char32_t c, std::size_t count) {
    return std::u32string(count, c);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowsRefusals,
    testing::Values(
        Case{"ordinary", U"notes.txt", {}},
        Case{"ordinary non ascii", U"\u00C9t\u00E9 \U0001F600.txt", {}}, Case{"empty", U"", {}},
        Case{"hidden", U".config", {}},
        // Device names, and the closest names Windows allows.
        Case{"CON", U"CON", {reserved_device_name}},
        Case{"prn lower case", U"prn", {reserved_device_name}},
        Case{"Aux mixed case", U"Aux", {reserved_device_name}},
        Case{"NUL with extension", U"NUL.txt", {reserved_device_name}},
        Case{"nul with two extensions", U"nul.tar.gz", {reserved_device_name}},
        Case{"COM1", U"COM1", {reserved_device_name}},
        Case{"com9 with extension", U"com9.log", {reserved_device_name}},
        Case{"lpt1 with extension", U"lpt1.txt", {reserved_device_name}},
        Case{"LPT9", U"LPT9", {reserved_device_name}},
        Case{"COM superscript one", U"COM\u00B9", {reserved_device_name}},
        Case{"com superscript two", U"com\u00B2.txt", {reserved_device_name}},
        Case{"LPT superscript three", U"LPT\u00B3", {reserved_device_name}},
        Case{"spaces before the extension", U"CON .txt", {reserved_device_name}},
        Case{"trailing spaces", U"CON  ", {reserved_device_name, trailing_dot_or_space}},
        Case{"trailing dot", U"nul.", {reserved_device_name, trailing_dot_or_space}},
        // Not reserved since Microsoft's fix of April 2025.
        Case{"COM0", U"COM0", {}}, Case{"com0 with extension", U"com0.txt", {}},
        Case{"LPT0 with extension", U"LPT0.log", {}}, Case{"lpt0", U"lpt0", {}},
        Case{"CONSOLE", U"CONSOLE", {}}, Case{"COM10", U"COM10", {}}, Case{"LPT10", U"LPT10", {}},
        Case{"CON1", U"CON1", {}}, Case{"xCON", U"xCON", {}}, Case{"COM", U"COM", {}},
        Case{"LPT", U"LPT", {}}, Case{"COM superscript four", U"COM\u2074", {}},
        Case{"leading space", U" CON", {}}, Case{"device name as extension", U"notes.con", {}},
        Case{"device name after a first dot", U".CON", {}},
        Case{"full width CON", U"\uFF23\uFF2F\uFF2E", {}},
        // Forbidden characters.
        Case{"colon", U"a:b", {forbidden_character}},
        Case{"every reserved character", U"<>:\"/\\|?*", {forbidden_character}},
        Case{"less than", U"a<b", {forbidden_character}},
        Case{"greater than", U"a>b", {forbidden_character}},
        Case{"double quote", U"a\"b", {forbidden_character}},
        Case{"backslash", U"a\\b", {forbidden_character}},
        Case{"vertical bar", U"a|b", {forbidden_character}},
        Case{"question mark", U"a?b", {forbidden_character}},
        Case{"asterisk", U"a*b", {forbidden_character}},
        Case{"slash", U"a/b", {forbidden_character}},
        Case{"nul character", std::u32string(U"a\0b", 3), {forbidden_character}},
        Case{"unit separator",
             U"a\x1F"
             U"b",
             {forbidden_character}},
        Case{"tab", U"a\tb", {forbidden_character}},
        Case{"delete is allowed",
             U"a\x7F"
             U"b",
             {}},
        Case{"full width colon is allowed", U"a\uFF1Ab", {}},
        Case{"escaped byte is allowed", U"caf\xDCE9", {}},
        // Trailing dots and spaces.
        Case{"trailing dot on a name", U"notes.", {trailing_dot_or_space}},
        Case{"trailing space on a name", U"notes ", {trailing_dot_or_space}},
        Case{"dot dot", U"..", {trailing_dot_or_space}},
        Case{"trailing no break space is allowed", U"notes\u00A0", {}},
        Case{"leading dot and space", U". notes", {}},
        // Length, in UTF-16 units.
        Case{"255 units", repeat(U'a', 255), {}}, Case{"256 units", repeat(U'a', 256), {too_long}},
        Case{"255 escaped bytes", repeat(U'\xDCE9', 255), {}},
        Case{"256 escaped bytes", repeat(U'\xDCE9', 256), {too_long}},
        Case{"127 astral and one", repeat(U'\U0001F600', 127) + U"a", {}},
        Case{"128 astral", repeat(U'\U0001F600', 128), {too_long}},
        Case{"every refusal",
             U"CON." + repeat(U'a', 300) + U":.",
             {reserved_device_name, forbidden_character, trailing_dot_or_space, too_long}}),
    [](const testing::TestParamInfo<Case>& param_info) {
        std::string label = param_info.param.label;
        for (char& ch : label) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return label;
    });

TEST(DescribeWindowsRefusal, GivesTheWarningTexts) {
    EXPECT_EQ(describe(reserved_device_name), U"reserved device name");
    EXPECT_EQ(describe(forbidden_character), U"forbidden character");
    EXPECT_EQ(describe(trailing_dot_or_space), U"ends with a dot or space");
    EXPECT_EQ(describe(too_long), U"longer than 255 UTF-16 units");
}

}  // namespace
}  // namespace velmora
