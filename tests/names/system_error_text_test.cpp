#include "names/system_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>

namespace velmora {
namespace {

std::string narrow(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        EXPECT_LT(c, 0x80u) << "unexpected non-ASCII output";
        out.push_back(static_cast<char>(c));
    }
    return out;
}

struct QuoteCase {
    const char* label;
    std::u32string path;
    std::string quoted;
};

void PrintTo(const QuoteCase& c, std::ostream* os) {
    *os << c.label;
}

class QuotePath : public testing::TestWithParam<QuoteCase> {};

TEST_P(QuotePath, QuotesAndEscapes) {
    EXPECT_EQ(narrow(quote_path(GetParam().path)), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuotePath,
    testing::Values(QuoteCase{"plain", U"/data/inbox/a:b", "'/data/inbox/a:b'"},
                    QuoteCase{"single quote", U"it's", "\"it's\""},
                    QuoteCase{"both quotes", U"it's \"x\"", "'it\\'s \"x\"'"},
                    QuoteCase{"double quote only", U"say \"hi\"", "'say \"hi\"'"},
                    QuoteCase{"backslash", U"a\\b", "'a\\\\b'"},
                    QuoteCase{"tab newline return", U"a\tb\nc\rd", "'a\\tb\\nc\\rd'"},
                    QuoteCase{"other control", U"a\u0001b\u007F", "'a\\x01b\\x7f'"},
                    QuoteCase{"no-break space", U"a\u00A0b", "'a\\xa0b'"},
                    QuoteCase{"format character", U"a\u200Bb", "'a\\u200bb'"},
                    QuoteCase{"line separator", U"a\u2028b", "'a\\u2028b'"},
                    QuoteCase{"escaped byte", U"caf\xDCE9", "'caf\\udce9'"},
                    QuoteCase{"private use", U"\uE000", "'\\ue000'"},
                    QuoteCase{"astral private use", U"\U000F0000", "'\\U000f0000'"},
                    QuoteCase{"unassigned", U"\U0001FFFE", "'\\U0001fffe'"}));

TEST(QuotePath, KeepsPrintableTextAsItIs) {
    EXPECT_EQ(quote_path(U"caf\u00E9 \U0001F600\u2014"), U"'caf\u00E9 \U0001F600\u2014'");
}

TEST(SystemErrorText, OnePathAndTwoPaths) {
    EXPECT_EQ(narrow(system_error_text(ENOENT, U"/data/missing")),
              "[Errno 2] No such file or directory: '/data/missing'");
    EXPECT_EQ(narrow(system_error_text(ENOTDIR, U"/data/notes.txt")),
              "[Errno 20] Not a directory: '/data/notes.txt'");
    EXPECT_EQ(narrow(system_error_text(EACCES, U"/data/inbox/a:b", U"/data/inbox/a-b")),
              "[Errno 13] Permission denied: '/data/inbox/a:b' -> '/data/inbox/a-b'");
    EXPECT_EQ(narrow(system_error_text(ENAMETOOLONG, U"a", U"b")),
              "[Errno 36] File name too long: 'a' -> 'b'");
}

TEST(SystemErrorText, MessageIsEnglishWhateverTheLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    // Any installed locale will do; the text must not follow it.
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, locale) == nullptr) continue;
        EXPECT_EQ(narrow(error_message(EROFS)), "Read-only file system") << locale;
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(SystemErrorText, UnknownNumber) {
    EXPECT_EQ(narrow(error_message(9999)), "Unknown error 9999");
}

}  // namespace
}  // namespace velmora
