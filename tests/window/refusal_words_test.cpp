// The window's words for what a destination refuses, with no translation
// loaded: the command line's English, each refusal fixed and shown.
#include "window/refusal_words.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

struct Case {
    DestinationReason reason;
    const char16_t* words;
};

// English's own plural forms, as the window loads them when no other
// language is: "1 character", "2 characters".
class RefusalWordsTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_TRUE(english_.load(QStringLiteral(":/i18n/velmora_en")));
        ASSERT_TRUE(QCoreApplication::installTranslator(&english_));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&english_); }

private:
    int argc_ = 1;
    char name_[8] = "test";
    char* argv_[1] = {name_};
    QCoreApplication application_{argc_, argv_};
    QTranslator english_;
};

TEST_P(RefusalWordsTest, WordsEachRefusal) {
    EXPECT_EQ(refusal_words(GetParam().reason), QString::fromUtf16(GetParam().words));
}

constexpr std::uint64_t gib = 1024ULL * 1024 * 1024;

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalWordsTest,
    ::testing::Values(
        Case{{Refusal::not_utf8, true, U"\xDCE9", 0}, u"bytes not UTF-8, read as Windows-1252"},
        Case{{Refusal::not_utf8, false, U"\xDCE9", 0}, u"bytes not UTF-8: Windows refuses them"},
        Case{{Refusal::reserved_character, true, U":", 0}, u"‘:’ replaced: Windows refuses it"},
        Case{{Refusal::reserved_character, true, U":?", 0},
             u"‘:’, ‘?’ replaced: Windows refuses them"},
        Case{{Refusal::reserved_character, false, U":?", 0}, u"Windows refuses ‘:’, ‘?’"},
        Case{{Refusal::control_character, true, U"\t", 0}, u"control character U+0009 removed"},
        Case{{Refusal::control_character, false, U"\t\n", 0},
             u"Windows refuses control characters U+0009, U+000A"},
        Case{{Refusal::trailing_dot_or_space, true, U"", 0},
             u"trailing dots and spaces removed: Windows refuses them"},
        Case{{Refusal::trailing_dot_or_space, false, U"", 0},
             u"Windows refuses a name ending with a dot or space"},
        Case{{Refusal::leading_space, true, U"", 0},
             u"leading spaces removed: OneDrive refuses them"},
        Case{{Refusal::leading_space, false, U"", 0},
             u"OneDrive refuses a name beginning with a space"},
        Case{{Refusal::nothing_left, true, U"", 0}, u"nothing left: named ‘untitled’"},
        Case{{Refusal::vti, true, U"", 0}, u"‘_vti_’ made ‘-vti-’: OneDrive refuses it"},
        Case{{Refusal::vti, false, U"", 0}, u"OneDrive refuses ‘_vti_’ in a name"},
        Case{{Refusal::too_long, true, U"", 300},
             u"shortened: 300 UTF-16 units, Windows takes 255"},
        Case{{Refusal::too_long, false, U"", 300}, u"longer than 255 UTF-16 units (300)"},
        Case{{Refusal::device_name, true, U"CON", 0}, u"Windows takes CON for a device: ‘_’ added"},
        Case{{Refusal::device_name, false, U"nul", 0}, u"Windows takes nul for a device"},
        Case{{Refusal::case_clash, true, U"README", 1},
             u"Windows takes it for README: numbered (1)"},
        Case{{Refusal::case_clash, false, U"README", 0}, u"Windows takes it for README"},
        Case{{Refusal::path_too_long, true, U"", 41},
             u"path 41 characters too long at the destination: names on it shortened"},
        Case{{Refusal::path_too_long, false, U"", 41},
             u"path 41 characters too long at the destination: shorten a folder above it"},
        Case{{Refusal::lock_file, false, U"", 0}, u"OneDrive never syncs .lock"},
        Case{{Refusal::desktop_ini, false, U"", 0}, u"OneDrive never syncs desktop.ini"},
        Case{{Refusal::owner_file, false, U"", 0}, u"OneDrive never syncs names beginning ~$"},
        Case{{Refusal::file_too_large, false, U"", 9 * gib / 2},
             u"FAT32 holds no file of 4 GiB or more (4.5 GiB)"},
        Case{{Refusal::symbolic_link, false, U"", 0}, u"FAT32 holds no symbolic links"}));

TEST(RefusalWords, JoinsTheReasonsOfAnEntry) {
    const DestinationReasons reasons{{Refusal::device_name, false, U"CON", 0},
                                     {Refusal::case_clash, false, U"con.txt", 0}};
    EXPECT_EQ(refusal_words(reasons),
              QStringLiteral("Windows takes CON for a device; Windows takes it for con.txt"));
}

}  // namespace
}  // namespace velmora
