#include "names/name_parts.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct SplitCase {
    std::u32string name, base, extension;
};

class SplitExtension : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitExtension, SplitsAtTheLastDotAfterANonDot) {
    const SplitCase& c = GetParam();
    const ExtensionSplit split = split_extension(c.name);
    EXPECT_EQ(split.base, c.base);
    EXPECT_EQ(split.extension, c.extension);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitExtension,
    testing::Values(SplitCase{U"archive.tar.gz", U"archive.tar", U".gz"},
                    SplitCase{U".config", U".config", U""}, SplitCase{U"notes", U"notes", U""},
                    SplitCase{U"..a.b", U"..a", U".b"}, SplitCase{U"...", U"...", U""},
                    SplitCase{U"a.", U"a", U"."}, SplitCase{U"Mr . Smith", U"Mr ", U". Smith"},
                    SplitCase{U"", U"", U""}));

TEST(Whitespace, HoldsExactlyTheTwentyNineCodePoints) {
    int count = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) count += is_whitespace(c) ? 1 : 0;
    EXPECT_EQ(count, 29);
    for (const char32_t c :
         {U'\t', U'\r', U'\x1C', U'\x1F', U' ', U'\x85', U'\xA0', U'\u1680', U'\u2000', U'\u200A',
          U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'}) {
        EXPECT_TRUE(is_whitespace(c)) << static_cast<unsigned>(c);
    }
    for (const char32_t c : {U'\x08', U'\x0E', U'\x1B', U'\u200B', U'\uFEFF', U'\u180E'}) {
        EXPECT_FALSE(is_whitespace(c)) << static_cast<unsigned>(c);
    }
}

TEST(Whitespace, CollapseAndStrip) {
    EXPECT_EQ(collapse(U" a\t\n b\u3000\u00A0c "), U" a b c ");
    EXPECT_EQ(strip(U"\u2028 a b\t"), U"a b");
    EXPECT_EQ(strip(U" \t "), U"");
}

TEST(JoinPath, AddsOneSlashOnlyWhenNeeded) {
    EXPECT_EQ(join_path(U"/data/inbox", U"a-b"), U"/data/inbox/a-b");
    EXPECT_EQ(join_path(U"/data/inbox/", U"a-b"), U"/data/inbox/a-b");
    EXPECT_EQ(join_path(U"/", U"a"), U"/a");
}

}  // namespace
}  // namespace velmora
