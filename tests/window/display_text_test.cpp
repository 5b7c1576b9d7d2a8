#include "window/display_text.h"

#include <QString>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace velmora {
namespace {

std::string utf8(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// Test names from the rows' labels.
template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& row) {
    std::string name = row.param.label;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

struct FilterCase {
    const char* label;
    std::u32string in;
    std::u32string shown;
};

void PrintTo(const FilterCase& c, std::ostream* out) {
    *out << c.label;
}

class TkSafe : public ::testing::TestWithParam<FilterCase> {};

TEST_P(TkSafe, ReplacesAstralCodePointsAndDeletesControls) {
    EXPECT_EQ(tk_safe(GetParam().in), GetParam().shown) << utf8(tk_safe(GetParam().in));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TkSafe,
    ::testing::Values(FilterCase{"empty", U"", U""},
                      FilterCase{"plain", U"notes.txt", U"notes.txt"},
                      FilterCase{"tab and newline", U"a\tb\nc\rd", U"abcd"},
                      FilterCase{"every C0 control",
                                 std::u32string(U"x") + U'\0' + U"\x01\x1f" + U"y", U"xy"},
                      FilterCase{"delete",
                                 U"a\x7f"
                                 U"b",
                                 U"ab"},
                      FilterCase{"C1 controls stay", U"a\u0085\u009fb", U"a\u0085\u009fb"},
                      FilterCase{"space stays", U" a b ", U" a b "},
                      FilterCase{"emoji", U"smile\U0001F600.txt", U"smile\uFFFD.txt"},
                      FilterCase{"last code point", U"\U0010FFFF", U"\uFFFD"},
                      FilterCase{"BMP edge stays", U"\uFFFF\uFFFD\u3000", U"\uFFFF\uFFFD\u3000"},
                      FilterCase{"undecodable byte stays for the view", U"a\xdcff", U"a\xdcff"},
                      FilterCase{"astral then control", U"\U0001F600\t", U"\uFFFD"}),
    case_name<FilterCase>);

struct QtCase {
    const char* label;
    std::u32string in;
    QString shown;
};

void PrintTo(const QtCase& c, std::ostream* out) {
    *out << c.label;
}

class ToQString : public ::testing::TestWithParam<QtCase> {};

TEST_P(ToQString, ShowsTextUnfilteredWithBytesEscaped) {
    EXPECT_EQ(to_qstring(GetParam().in), GetParam().shown)
        << to_qstring(GetParam().in).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToQString,
    ::testing::Values(QtCase{"plain", U"/data/inbox", QStringLiteral("/data/inbox")},
                      QtCase{"tab kept", U"a\tb", QStringLiteral("a\tb")},
                      QtCase{"emoji kept", U"\U0001F600", QString::fromUtf8("\xF0\x9F\x98\x80")},
                      QtCase{"undecodable bytes", U"bad\xdcff\xdc80.txt",
                             QStringLiteral("bad\\xFF\\x80.txt")},
                      QtCase{"other surrogate",
                             U"a\xd800"
                             U"b",
                             QStringLiteral("a\uFFFDb")},
                      QtCase{"line separator kept", U"a\u2029b", QStringLiteral("a\u2029b")}),
    case_name<QtCase>);

class DisplayText : public ::testing::TestWithParam<QtCase> {};

TEST_P(DisplayText, FiltersThenEscapes) {
    EXPECT_EQ(display_text(GetParam().in), GetParam().shown)
        << display_text(GetParam().in).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayText,
    ::testing::Values(QtCase{"tab removed", U"ab\t.txt", QStringLiteral("ab.txt")},
                      QtCase{"emoji replaced", U"x\U0001F600?", QStringLiteral("x\uFFFD?")},
                      QtCase{"undecodable byte", U"bad\xdcff:x", QStringLiteral("bad\\xFF:x")},
                      QtCase{"paragraph separator", U"a\u2029b", QStringLiteral("a\uFFFDb")},
                      QtCase{"line separator", U"a\u2028b", QStringLiteral("a\uFFFDb")},
                      QtCase{"text document markers", U"\uFDD0\uFDD1\uFFFC",
                             QStringLiteral("\uFFFD\uFFFD\uFFFD")},
                      QtCase{"no-break space kept", U"a\u00A0b", QStringLiteral("a\u00A0b")}),
    case_name<QtCase>);

TEST(FromQString, TakesCodePointsBackWhole) {
    EXPECT_EQ(from_qstring(QString::fromUtf8("a\xF0\x9F\x98\x80\tb")), U"a\U0001F600\tb");
    EXPECT_EQ(from_qstring(QString()), U"");
}

}  // namespace
}  // namespace velmora
