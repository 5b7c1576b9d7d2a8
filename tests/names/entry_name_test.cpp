#include "names/entry_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace velmora {
namespace {

struct DecodeCase {
    const char* label;
    std::string bytes;
    std::u32string name;
};

class DecodeEntryName : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeEntryName, DecodesStrictUtf8AndEscapesEveryOtherByte) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(decode_entry_name(c.bytes), c.name);
    EXPECT_EQ(encode_entry_name(c.name), c.bytes);
    EXPECT_EQ(encoded_size(c.name), c.bytes.size());
    EXPECT_EQ(is_valid_utf8(c.bytes), std::none_of(c.name.begin(), c.name.end(), is_escaped_byte));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecodeEntryName,
    testing::Values(DecodeCase{"ascii", "notes.txt", U"notes.txt"},
                    DecodeCase{"two bytes", "caf\xC3\xA9", U"caf\u00E9"},
                    DecodeCase{"three bytes", "\xE2\x80\x9Cq\xE2\x80\x9D", U"\u201Cq\u201D"},
                    DecodeCase{"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                    DecodeCase{"latin-1 byte", "caf\xE9", U"caf\xDCE9"},
                    DecodeCase{"lone continuation", "\x80", U"\xDC80"},
                    DecodeCase{"overlong slash", "\xC0\xAF", U"\xDCC0\xDCAF"},
                    DecodeCase{"overlong three bytes", "\xE0\x80\xAF", U"\xDCE0\xDC80\xDCAF"},
                    DecodeCase{"encoded surrogate", "\xED\xB2\x80", U"\xDCED\xDCB2\xDC80"},
                    DecodeCase{"above U+10FFFF", "\xF4\x90\x80\x80", U"\xDCF4\xDC90\xDC80\xDC80"},
                    DecodeCase{"truncated at end", "a\xE2\x82", U"a\xDCE2\xDC82"},
                    DecodeCase{"bad continuation then ascii", "\xE2\x28\xA1", U"\xDCE2(\xDCA1"},
                    DecodeCase{"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                    DecodeCase{"invalid lead bytes", "\xF5\xFF\xFE", U"\xDCF5\xDCFF\xDCFE"},
                    // Runs of eight ASCII bytes and more are decoded a word at a time.
                    DecodeCase{"ascii past two words", "0123456789abcdefXY", U"0123456789abcdefXY"},
                    DecodeCase{"three bytes between ascii runs",
                               "invoice 2026 \xE2\x80\x9Cmarch\xE2\x80\x9D final copy.pdf",
                               U"invoice 2026 \u201Cmarch\u201D final copy.pdf"},
                    DecodeCase{"bad byte after a word of ascii", "12345678\xFFrest of it",
                               U"12345678\xDCFFrest of it"},
                    DecodeCase{"two bytes at the end of a word", "1234567\xC3\xA9",
                               U"1234567\u00E9"},
                    // Encoding takes ASCII four code points at a time.
                    DecodeCase{"bad byte among four, ascii after",
                               "ab\xFF"
                               "cdefgh",
                               U"ab\xDCFF"
                               "cdefgh"}),
    [](const testing::TestParamInfo<DecodeCase>& param_info) {
        std::string label = param_info.param.label;
        for (char& ch : label) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return label;
    });

TEST(EntryNameRoundTrip, EveryOneAndTwoByteString) {
    for (int first = 0; first < 256; ++first) {
        const std::string one(1, static_cast<char>(first));
        ASSERT_EQ(encode_entry_name(decode_entry_name(one)), one) << first;
        for (int second = 0; second < 256; ++second) {
            const std::string two{static_cast<char>(first), static_cast<char>(second)};
            ASSERT_EQ(encode_entry_name(decode_entry_name(two)), two) << first << ' ' << second;
        }
    }
}

TEST(EntryNameRoundTrip, RandomLongerStrings) {
    std::mt19937 random(20261215);
    // Past 128 code points too, which are encoded on the heap rather than the stack.
    std::uniform_int_distribution<int> length(3, 300);
    std::uniform_int_distribution<int> byte(0, 255);
    // Bias towards bytes that start or continue multi-byte sequences.
    std::uniform_int_distribution<int> high_byte(0x80, 0xF7);
    for (int round = 0; round < 200000; ++round) {
        std::string bytes(static_cast<std::size_t>(length(random)), '\0');
        for (char& b : bytes) b = static_cast<char>(round % 2 ? byte(random) : high_byte(random));
        const std::u32string name = decode_entry_name(bytes);
        ASSERT_EQ(encode_entry_name(name), bytes);
        ASSERT_EQ(encoded_size(name), bytes.size());
        std::string appended = "x";
        append_entry_name(appended, name);
        ASSERT_EQ(appended, "x" + bytes);
    }
}

// Rows of the list are written into a buffer sized for them: appending must
// not make it grow.
TEST(EntryNameRoundTrip, AppendingIntoExactRoomKeepsTheRoom) {
    const std::u32string name = U"caf\u00E9 \U0001F600 \xDCFF.txt";
    std::string bytes = "old name";
    bytes.reserve(bytes.size() + encoded_size(name));
    const std::size_t room = bytes.capacity();
    append_entry_name(bytes, name);
    EXPECT_EQ(bytes, "old name" + encode_entry_name(name));
    EXPECT_EQ(bytes.capacity(), room);
}

// A value above U+10FFFF is no code point and has no byte form of its own.
TEST(EntryNameRoundTrip, WritesNoCodePointAsReplacementCharacter) {
    const std::u32string name{U'a', static_cast<char32_t>(0x110000), U'b'};
    EXPECT_EQ(encode_entry_name(name),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(encoded_size(name), 5u);
}

TEST(EntryNameRoundTrip, DecodingIntoALongerNameLeavesNothingOfIt) {
    std::u32string name = U"a much longer name held before, with \u00E9 in it";
    decode_entry_name("short \xC3\xA9", name);
    EXPECT_EQ(name, U"short \u00E9");
    decode_entry_name("", name);
    EXPECT_EQ(name, U"");
}

TEST(EntryNameRoundTrip, DecodedValidTextHoldsNoEscapedBytes) {
    const std::u32string name = decode_entry_name("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(name, U"\u00E9\u20AC\U0001F600");
    for (const char32_t c : name) EXPECT_FALSE(is_escaped_byte(c));
}

}  // namespace
}  // namespace velmora
