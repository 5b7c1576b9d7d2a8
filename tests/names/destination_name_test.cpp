#include "names/destination_fixes.h"

#include "names/destination_refusals.h"

#include "tests/names/printable.h"
#include "tests/names/reason_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using enum Destination;
using enum Refusal;

constexpr bool rules = false;
constexpr bool only_refused = true;

struct Case {
    const char* label;
    std::u32string name;
    Destination destination;
    bool only_refused;
    std::u32string ready;
    DestinationReasons reasons;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

DestinationReason fixed(Refusal refusal, std::u32string text = {}, std::uint64_t count = 0) {
    return {refusal, true, std::move(text), count};
}

DestinationReason shown(Refusal refusal, std::u32string text = {}, std::uint64_t count = 0) {
    return {refusal, false, std::move(text), count};
}

class NameForDestination : public testing::TestWithParam<Case> {};

TEST_P(NameForDestination, GivesTheNewNameAndWhy) {
    const Case& c = GetParam();
    const DestinationName ready = name_for_destination(c.name, {c.destination, c.only_refused});
    EXPECT_EQ(printable(ready.name), printable(c.ready));
    EXPECT_EQ(reason_text(ready.reasons), reason_text(c.reasons));
}

// Explaining changes nothing in the name and the destination's reasons.
TEST_P(NameForDestination, ExplainingGivesTheSame) {
    const Case& c = GetParam();
    const DestinationName ready = explain_for_destination(c.name, {c.destination, c.only_refused});
    EXPECT_EQ(printable(ready.name), printable(c.ready));
    EXPECT_EQ(reason_text(ready.reasons), reason_text(c.reasons));
}

std::u32string repeat(std::u32string_view text, std::size_t count) {
    std::u32string repeated;
    for (std::size_t i = 0; i < count; ++i) repeated += text;
    return repeated;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameForDestination,
    testing::Values(
        // Device names, after the cleaning rules.
        Case{"device name", U"CON.txt", windows, rules, U"CON_.txt", {fixed(device_name, U"CON")}},
        Case{"device name alone", U"nul", windows, rules, U"nul_", {fixed(device_name, U"nul")}},
        Case{"device name, two extensions",
             U"Aux.tar.gz",
             windows,
             rules,
             U"Aux_.tar.gz",
             {fixed(device_name, U"Aux")}},
        Case{"device name after NFKC",
             U"COM\u00B9.txt",
             windows,
             rules,
             U"COM1_.txt",
             {fixed(device_name, U"COM1")}},
        Case{"device name before spaces",
             U"CON .txt",
             usb,
             rules,
             U"CON_ .txt",
             {fixed(device_name, U"CON")}},
        Case{"printer port", U"lpt9.txt", usb, rules, U"lpt9_.txt", {fixed(device_name, U"lpt9")}},
        Case{"console input",
             U"CONIN$",
             windows,
             rules,
             U"CONIN$_",
             {fixed(device_name, U"CONIN$")}},
        Case{"console output",
             U"conout$.log",
             windows,
             rules,
             U"conout$_.log",
             {fixed(device_name, U"conout$")}},
        Case{"COM0 on Windows", U"COM0.txt", windows, rules, U"COM0.txt", {}},
        Case{"COM0 on OneDrive",
             U"COM0.txt",
             onedrive,
             rules,
             U"COM0_.txt",
             {fixed(device_name, U"COM0")}},
        Case{"LPT0 on OneDrive",
             U"lpt0",
             onedrive,
             only_refused,
             U"lpt0_",
             {fixed(device_name, U"lpt0")}},
        Case{"device name shown",
             U"CON.txt",
             rules_only,
             rules,
             U"CON.txt",
             {shown(device_name, U"CON")}},
        // Hidden names keep all the rules leave them, but what Windows refuses.
        Case{"hidden with colon",
             U".hidden:config",
             windows,
             rules,
             U".hidden-config",
             {fixed(reserved_character, U":")}},
        Case{"hidden with trailing dot",
             U".trailing.",
             windows,
             rules,
             U".trailing",
             {fixed(trailing_dot_or_space)}},
        Case{"hidden with control",
             U".a\u0001b  c",
             windows,
             rules,
             U".ab  c",
             {fixed(control_character, U"\u0001")}},
        Case{"hidden made a path by NFKC",
             U".a\uFF0Fb",
             windows,
             rules,
             U".a-b",
             {fixed(reserved_character, U"/")}},
        Case{"full-width dot alone", U"\uFF0E", windows, rules, U"untitled", {fixed(nothing_left)}},
        Case{"hidden shown",
             U".hidden:config",
             rules_only,
             rules,
             U".hidden:config",
             {shown(reserved_character, U":")}},
        // Bytes that are not UTF-8, read as Windows-1252, then cleaned.
        Case{"Windows-1252 byte",
             U"caf\xDCE9 menu.txt",
             windows,
             rules,
             U"caf\u00E9 menu.txt",
             {fixed(not_utf8, U"\xDCE9")}},
        Case{"Windows-1252 quotes, then the rules",
             U"\xDC93Hi\xDC94.txt",
             windows,
             rules,
             U"'Hi'.txt",
             {fixed(not_utf8, U"\xDC93\xDC94")}},
        Case{"Windows-1252 quotes, only refused",
             U"\xDC93Hi\xDC94.txt",
             windows,
             only_refused,
             U"\u201CHi\u201D.txt",
             {fixed(not_utf8, U"\xDC93\xDC94")}},
        Case{"undefined Windows-1252 byte",
             U"a\xDC81\xDC81"
             U"b",
             windows,
             rules,
             U"a - b",
             {fixed(not_utf8, U"\xDC81")}},
        Case{"bytes shown",
             U"caf\xDCE9.txt",
             rules_only,
             rules,
             U"caf\xDCE9.txt",
             {shown(not_utf8, U"\xDCE9")}},
        // Too long for a name: the rules cap code points, Windows counts UTF-16 units.
        Case{"too long in UTF-16",
             repeat(U"\U0001F600", 240),
             windows,
             rules,
             repeat(U"\U0001F600", 127),
             {fixed(too_long, {}, 480)}},
        Case{"too long, only refused",
             repeat(U"a", 300) + U".txt",
             windows,
             only_refused,
             repeat(U"a", 251) + U".txt",
             {fixed(too_long, {}, 304)}},
        Case{"too long shown",
             repeat(U"\U0001F600", 200),
             rules_only,
             rules,
             repeat(U"\U0001F600", 200),
             {shown(too_long, {}, 400)}},
        Case{"a cut that uncovers a device name",
             U"CONx." + repeat(U"a", 251),
             windows,
             only_refused,
             U"CO." + repeat(U"a", 251),
             {fixed(too_long, {}, 256)}},
        // OneDrive's own.
        Case{"leading spaces",
             U"  notes.txt",
             onedrive,
             only_refused,
             U"notes.txt",
             {fixed(leading_space)}},
        Case{
            "leading spaces on Windows", U"  notes.txt", windows, only_refused, U"  notes.txt", {}},
        Case{"_vti_", U"my_vti_file_VTI_x", onedrive, rules, U"my-vti-file-VTI-x", {fixed(vti)}},
        Case{"_vti_ on Windows", U"my_vti_file", windows, rules, U"my_vti_file", {}},
        Case{"lock file", U".lock", onedrive, rules, U".lock", {shown(lock_file)}},
        Case{"desktop.ini", U"Desktop.ini", onedrive, rules, U"Desktop.ini", {shown(desktop_ini)}},
        Case{"owner file never renamed",
             U"~$a:b.docx",
             onedrive,
             rules,
             U"~$a:b.docx",
             {shown(reserved_character, U":"), shown(owner_file)}},
        Case{"owner file on Windows", U"~$ab.docx", windows, rules, U"~$ab.docx", {}},
        // Only what the destination refuses.
        Case{"reserved characters",
             U"My:File?.txt",
             windows,
             only_refused,
             U"My-File-.txt",
             {fixed(reserved_character, U":?")}},
        Case{"every reserved character",
             U"a\\/:*?\"<>|b",
             windows,
             only_refused,
             U"a---------b",
             {fixed(reserved_character, U"\\/:*?\"<>|")}},
        Case{"control characters",
             U"a\tb\u001F",
             windows,
             only_refused,
             U"ab",
             {fixed(control_character, U"\t\u001F")}},
        Case{"trailing dots and spaces",
             U"name. . ",
             windows,
             only_refused,
             U"name",
             {fixed(trailing_dot_or_space)}},
        Case{"only dots and spaces",
             U". . .",
             windows,
             only_refused,
             U"untitled",
             {fixed(nothing_left)}},
        Case{"device name, no NFKC",
             U"COM\u00B9.txt",
             windows,
             only_refused,
             U"COM\u00B9_.txt",
             {fixed(device_name, U"COM\u00B9")}},
        Case{"device name after the trailing dot",
             U"nul.",
             windows,
             only_refused,
             U"nul_",
             {fixed(trailing_dot_or_space), fixed(device_name, U"nul")}},
        Case{"comma kept", U"Preis 1,50 EUR.pdf", windows, only_refused, U"Preis 1,50 EUR.pdf", {}},
        Case{"fraction kept", U"\u00BD cup.txt", windows, only_refused, U"\u00BD cup.txt", {}},
        Case{"full width kept",
             U"\uFF32\uFF45\uFF50\uFF4F\uFF52\uFF54.pdf",
             windows,
             only_refused,
             U"\uFF32\uFF45\uFF50\uFF4F\uFF52\uFF54.pdf",
             {}},
        Case{"quotes kept", U"\u201Cfinal\u201D", windows, only_refused, U"\u201Cfinal\u201D", {}},
        Case{"hash and spacing kept", U"a#b  --c", usb, only_refused, U"a#b  --c", {}},
        // Together.
        Case{"byte, NFKC and device name",
             U"CON\xDCA0.txt",
             windows,
             rules,
             U"CON_ .txt",
             {fixed(not_utf8, U"\xDCA0"), fixed(device_name, U"CON")}},
        Case{"everything OneDrive fixes",
             U" _vti_:\xDCE9.",
             onedrive,
             only_refused,
             U"-vti--\u00E9",
             {fixed(not_utf8, U"\xDCE9"), fixed(reserved_character, U":"),
              fixed(trailing_dot_or_space), fixed(leading_space), fixed(vti)}},
        Case{"the rules alone", U"My:File?.txt", windows, rules, U"My-File-.txt", {}},
        Case{"rules only ignores only refused", U"a#b", rules_only, only_refused, U"a-b", {}}));

TEST(ExplainForDestination, KeepsTheCleaningRulesReasons) {
    const DestinationName ready = explain_for_destination(U"COM\u00B9.txt", {windows, false});
    EXPECT_EQ(printable(ready.name), "COM1_.txt");
    EXPECT_TRUE(ready.cleaning.has(CleaningRule::compatibility_folded));
    EXPECT_TRUE(explain_for_destination(U"a:b", {windows, true}).cleaning.rules.empty());
}

TEST(NameForDestination, LeavesNothingWindowsRefuses) {
    for (const Destination destination : {windows, usb, onedrive}) {
        for (const bool only : {false, true}) {
            for (const std::u32string& name : std::vector<std::u32string>{
                     U".x\u0001:.", U"COM\u00B2 .a", U"\xDC81\xDC90 ", U" _vti_ ", U"a<>|",
                     repeat(U"\U0001F600 ", 200), U"CON......          x"}) {
                SCOPED_TRACE(printable(name));
                const std::u32string ready = name_for_destination(name, {destination, only}).name;
                EXPECT_EQ(reason_text(name_refusals(ready, destination)), "none");
            }
        }
    }
}

}  // namespace
}  // namespace velmora
