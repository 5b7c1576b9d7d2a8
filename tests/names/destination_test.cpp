#include "names/destination.h"
#include "names/destination_refusals.h"
#include "names/device_names.h"
#include "names/windows_1252.h"

#include "tests/names/printable.h"
#include "tests/names/reason_text.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using enum Destination;

TEST(ParseDestination, ReadsTheForValuesAndNothingElse) {
    for (const Destination destination : {windows, usb, onedrive}) {
        EXPECT_EQ(parse_destination(destination_value(destination)), destination);
    }
    EXPECT_EQ(destination_value(windows), "windows");
    EXPECT_EQ(destination_value(usb), "usb");
    EXPECT_EQ(destination_value(onedrive), "onedrive");
    EXPECT_EQ(destination_value(rules_only), "");
    for (const char* other : {"", "Windows", "fat32", "rules_only", "usb ", "onedrive2"}) {
        EXPECT_EQ(parse_destination(other), std::nullopt) << other;
    }
}

TEST(ReadAsWindows1252, GivesEachByteItsCharacter) {
    std::u32string bytes;
    for (char32_t byte = 0x80; byte <= 0xFF; ++byte) bytes.push_back(0xDC00 + byte);
    const std::u32string read = read_as_windows_1252(U"a" + bytes + U"\u00E9");
    ASSERT_EQ(read.size(), 130u);
    EXPECT_EQ(read[0], U'a');
    EXPECT_EQ(read[1 + 0x00], U'\u20AC');  // 0x80
    EXPECT_EQ(read[1 + 0x05], U'\u2026');  // 0x85
    EXPECT_EQ(read[1 + 0x13], U'\u201C');  // 0x93
    EXPECT_EQ(read[1 + 0x1F], U'\u0178');  // 0x9F
    for (const std::size_t undefined : {0x81u, 0x8Du, 0x8Fu, 0x90u, 0x9Du}) {
        EXPECT_EQ(read[1 + undefined - 0x80], U'-') << undefined;
    }
    for (char32_t byte = 0xA0; byte <= 0xFF; ++byte) EXPECT_EQ(read[1 + byte - 0x80], byte);
    EXPECT_EQ(read.back(), U'\u00E9');
    EXPECT_FALSE(has_escaped_bytes(read));
    EXPECT_TRUE(has_escaped_bytes(bytes));
}

struct DeviceCase {
    std::u32string name;
    Destination destination;
    std::u32string marked;
};

class MarkDeviceName : public testing::TestWithParam<DeviceCase> {};

TEST_P(MarkDeviceName, PutsAnUnderscoreAfterTheDeviceName) {
    const DeviceCase& c = GetParam();
    EXPECT_EQ(printable(mark_device_name(c.name, c.destination)), printable(c.marked));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MarkDeviceName,
    testing::Values(
        DeviceCase{U"PRN", windows, U"PRN_"}, DeviceCase{U"aux.c", windows, U"aux_.c"},
        DeviceCase{U"Com9.log", usb, U"Com9_.log"},
        DeviceCase{U"LPT\u00B3", windows, U"LPT\u00B3_"},
        DeviceCase{U"CON  .a.b", windows, U"CON_  .a.b"},
        DeviceCase{U"CONIN$.txt", onedrive, U"CONIN$_.txt"}, DeviceCase{U"COM0", windows, U"COM0"},
        DeviceCase{U"COM0", onedrive, U"COM0_"}, DeviceCase{U"LPT0.txt", onedrive, U"LPT0_.txt"},
        DeviceCase{U"COM10", onedrive, U"COM10"}, DeviceCase{U" CON", windows, U" CON"},
        DeviceCase{U".CON", windows, U".CON"}, DeviceCase{U"CONSOLE", windows, U"CONSOLE"},
        DeviceCase{U"CONIN", windows, U"CONIN"}, DeviceCase{U"COM\u2074", windows, U"COM\u2074"},
        DeviceCase{U"notes.nul", windows, U"notes.nul"}));

TEST(NameRefusals, ListsEachRefusalOnceInOrder) {
    EXPECT_EQ(reason_text(name_refusals(U"notes.txt", windows)), "none");
    EXPECT_EQ(reason_text(name_refusals(U"nul:\xDCE9\u0001:.", rules_only)),
              "shown not_utf8 <U+DCE9>; shown reserved_character :; shown control_character "
              "<U+0001>; shown trailing_dot_or_space");
    EXPECT_EQ(reason_text(name_refusals(U" a_VTI_b", windows)), "none");
    EXPECT_EQ(reason_text(name_refusals(U" a_VTI_b", onedrive)), "shown leading_space; shown vti");
    EXPECT_EQ(reason_text(name_refusals(U"COM0.txt", onedrive)), "shown device_name COM0");
    EXPECT_EQ(reason_text(name_refusals(std::u32string(256, U'x'), usb)), "shown too_long 256");
    EXPECT_EQ(reason_text(name_refusals(std::u32string(255, U'x'), usb)), "none");
    EXPECT_EQ(reason_text(name_refusals(U"~$x", onedrive)), "shown owner_file");
    EXPECT_EQ(reason_text(name_refusals(U"x~$", onedrive)), "none");
    EXPECT_EQ(reason_text(name_refusals(U".LOCK", onedrive)), "shown lock_file");
    EXPECT_EQ(reason_text(name_refusals(U"a.lock", onedrive)), "none");
    EXPECT_EQ(reason_text(name_refusals(U"desktop.ini", windows)), "none");
}

// The quick scan and the full list agree, character by character.
TEST(NameRefusals, RefusesExactlyTheRefusedCharacters) {
    for (const Destination destination : {rules_only, windows, onedrive}) {
        for (char32_t c = 1; c < 0xDD00; c = c == 0x2FF ? 0xDC00 : c + 1) {
            const std::u32string name = U"a" + std::u32string(1, c) + U"b";
            const bool refused =
                c < 0x20 ||
                std::u32string_view(U"\\/:*?\"<>|").find(c) != std::u32string_view::npos ||
                (c >= 0xDC80 && c <= 0xDCFF);
            EXPECT_EQ(refuses(name, destination), refused) << static_cast<unsigned>(c);
            EXPECT_EQ(name_refusals(name, destination).empty(), !refused);
        }
    }
    EXPECT_TRUE(refuses(U"a_vTi_", onedrive));
    EXPECT_FALSE(refuses(U"a_vti", onedrive));
    EXPECT_FALSE(refuses(U"a_vti_", windows));
}

TEST(MetadataRefusal, RefusesBigFilesAndLinksOnFat32Only) {
    constexpr std::uint64_t four_gib = std::uint64_t{1} << 32;
    const auto text = [](std::optional<DestinationReason> reason) {
        return reason ? reason_text({*reason}) : "none";
    };
    EXPECT_EQ(text(metadata_refusal(usb, EntryType::file, four_gib)),
              "shown file_too_large 4294967296");
    EXPECT_EQ(text(metadata_refusal(usb, EntryType::file, four_gib - 1)), "none");
    EXPECT_EQ(text(metadata_refusal(usb, EntryType::folder, four_gib)), "none");
    EXPECT_EQ(text(metadata_refusal(usb, EntryType::symbolic_link, 0)), "shown symbolic_link");
    for (const Destination destination : {rules_only, windows, onedrive}) {
        EXPECT_EQ(text(metadata_refusal(destination, EntryType::file, 2 * four_gib)), "none");
        EXPECT_EQ(text(metadata_refusal(destination, EntryType::symbolic_link, 0)), "none");
    }
}

}  // namespace
}  // namespace velmora
