#include "names/destination_paths.h"

#include "tests/names/printable.h"
#include "tests/names/reason_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

using enum Destination;

std::u32string repeat(char32_t c, std::size_t count) {
    return std::u32string(count, c);
}

TEST(DestinationPaths, MeasureAsWindowsDoes) {
    EXPECT_EQ(path_limits(windows).file, 259u);
    EXPECT_EQ(path_limits(usb).folder, 247u);
    EXPECT_EQ(path_limits(rules_only).file, 259u);
    EXPECT_EQ(path_limits(onedrive).file, 400u);
    EXPECT_EQ(path_limits(onedrive).folder, 400u);
    EXPECT_EQ(default_destination_folder(U"Photos"), U"D:\\Photos");
    EXPECT_EQ(destination_path_length(U"D:\\Backup", {U"a", U"b.txt"}), 17u);
    EXPECT_EQ(destination_path_length(U"D:\\", {U"a", U"b.txt"}), 10u);
    // Above U+FFFF a code point takes two units.
    EXPECT_EQ(destination_path_length(U"D:\\", {U"\U0001F600"}), 5u);
}

struct Case {
    const char* label;
    PathToFit path;
    Destination destination;
    std::set<std::u32string> taken;  // in every folder
    std::vector<std::u32string> names;
    std::vector<std::size_t> cut;
    std::string reason;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.label;
}

class FitPath : public testing::TestWithParam<Case> {};

TEST_P(FitPath, CutsTheLongestNamesFirst) {
    const Case& c = GetParam();
    const FittedPath fitted =
        fit_path(c.path, c.destination, [&](std::size_t, std::u32string_view candidate) {
            return c.taken.contains(std::u32string(candidate));
        });
    ASSERT_EQ(fitted.names.size(), c.names.size());
    for (std::size_t i = 0; i < c.names.size(); ++i) {
        EXPECT_EQ(printable(fitted.names[i]), printable(c.names[i])) << i;
    }
    EXPECT_EQ(fitted.cut, c.cut);
    EXPECT_EQ(fitted.reason ? reason_text({*fitted.reason}) : "none", c.reason);
    if (fitted.reason && fitted.reason->fixed) {
        EXPECT_LE(
            destination_path_length(c.path.destination_folder, fitted.names),
            c.path.is_folder ? path_limits(c.destination).folder : path_limits(c.destination).file);
    }
}

const std::u32string photos = U"D:\\Photos";

// 26 folders of 8 characters, and a file in the last.
std::vector<std::u32string> folders_and(std::u32string file) {
    std::vector<std::u32string> names(26, U"abcdefgh");
    names.push_back(std::move(file));
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FitPath,
    testing::Values(
        Case{"fits", {photos, {U"a", U"b.txt"}}, windows, {}, {U"a", U"b.txt"}, {}, "none"},
        // 9 + 1 + 100 + 1 + 150 + 1 + 10 = 272: 13 over.
        Case{"the longest name is cut",
             {photos, {repeat(U'f', 100), repeat(U'g', 150), U"report.pdf"}},
             windows,
             {},
             {repeat(U'f', 100), repeat(U'g', 137), U"report.pdf"},
             {1},
             "fixed path_too_long 13"},
        Case{"shown with the cleaning rules alone",
             {photos, {repeat(U'f', 100), repeat(U'g', 150), U"report.pdf"}},
             rules_only,
             {},
             {repeat(U'f', 100), repeat(U'g', 150), U"report.pdf"},
             {},
             "shown path_too_long 13"},
        Case{"OneDrive takes 400",
             {photos, {repeat(U'f', 100), repeat(U'g', 150), U"report.pdf"}},
             onedrive,
             {},
             {repeat(U'f', 100), repeat(U'g', 150), U"report.pdf"},
             {},
             "none"},
        Case{"the extension is kept",
             {photos, {U"short", repeat(U'n', 240) + U".txt"}},
             usb,
             {},
             {U"short", repeat(U'n', 239) + U".txt"},
             {1},
             "fixed path_too_long 1"},
        Case{"a cut name taken is numbered",
             {photos, {repeat(U'f', 100), repeat(U'g', 150), U"report.pdf"}},
             windows,
             {repeat(U'g', 137)},
             {repeat(U'f', 100), repeat(U'g', 133) + U" (1)", U"report.pdf"},
             {1},
             "fixed path_too_long 13"},
        Case{"trailing dots and spaces go with the cut",
             {photos, {repeat(U'f', 227), U"abcdefghij. . . .klmnopqrstuvwxyz.txt"}, 1},
             windows,
             {},
             {repeat(U'f', 227), U"abcdefghij.txt"},
             {1},
             "fixed path_too_long 16"},
        // 9 + 101 + 151 + 141 + 9 = 411: 152 over, more than the longest can give.
        Case{"then the next longest",
             {photos, {repeat(U'p', 100), repeat(U'q', 150), repeat(U'r', 140), U"file.txt"}, 1},
             windows,
             {},
             {repeat(U'p', 100), repeat(U'q', 8), repeat(U'r', 130), U"file.txt"},
             {1, 2},
             "fixed path_too_long 152"},
        // 9 + 30 * 9 + 11 = 290, and no name can be cut below 8.
        Case{"a path that cannot be fixed",
             {photos,
              [] {
                  std::vector<std::u32string> names(30, U"abcdefgh");
                  names.push_back(U"report.pdf");
                  return names;
              }()},
             windows,
             {},
             [] {
                 std::vector<std::u32string> names(30, U"abcdefgh");
                 names.push_back(U"report.pdf");
                 return names;
             }(),
             {},
             "shown path_too_long 31"},
        // 12 + 26 * 9 + 1 + 36 = 283: 24 over; the file cut to 8 + ".txt" just fits.
        Case{"the shortest cut keeps the extension",
             {U"D:\\Photos\\ab", folders_and(repeat(U'n', 32) + U".txt")},
             windows,
             {},
             folders_and(repeat(U'n', 8) + U".txt"),
             {26},
             "fixed path_too_long 24"},
        Case{"one unit more cannot fit",
             {U"D:\\Photos\\abc", folders_and(repeat(U'n', 32) + U".txt")},
             windows,
             {},
             folders_and(repeat(U'n', 32) + U".txt"),
             {},
             "shown path_too_long 25"},
        Case{"settled names are never cut",
             {photos, {repeat(U'f', 250), U"report.pdf"}, 1},
             windows,
             {},
             {repeat(U'f', 250), U"report.pdf"},
             {},
             "shown path_too_long 12"},
        // A folder of 9 + 201 = 210 fits 247, but a file below it adds 80: 31 over 259.
        Case{"a folder is cut for what lies below it",
             {photos, {repeat(U'f', 200)}, 0, true, 80, 20},
             windows,
             {},
             {repeat(U'f', 169)},
             {0},
             "fixed path_too_long 31"},
        Case{"a folder's own limit is 247",
             {photos, {repeat(U'f', 240)}, 0, true},
             windows,
             {},
             {repeat(U'f', 237)},
             {0},
             "fixed path_too_long 3"},
        Case{"a cut that uncovers a device name",
             {photos, {repeat(U'f', 236), U"CON" + repeat(U' ', 10) + repeat(U'x', 240)}, 1},
             windows,
             {},
             {repeat(U'f', 236), U"CON_"},
             {1},
             "fixed path_too_long 241"}));

}  // namespace
}  // namespace velmora
