#include "names/folded_names.h"

#include "names/entry_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

FoldedNames::Key key(std::u32string_view name) {
    return FoldedNames::key(name);
}

TEST(FoldedNames, ANameClashesWithEntriesThatDifferOnlyInCase) {
    FoldedNames names;
    names.add(key(U"aux-"));
    names.add(key(U"Été-"));

    EXPECT_TRUE(names.clashes(key(U"Aux-"), key(U"Ａｕｘ：")));
    EXPECT_TRUE(names.clashes(key(U"aux-"), key(U"aux:")));
    EXPECT_TRUE(names.clashes(key(U"éTÉ-"), key(U"x")));
    EXPECT_FALSE(names.clashes(key(U"aux"), key(U"aux:")));
    EXPECT_FALSE(names.clashes(key(U"aux-\xDCC9"), key(U"x")));  // an undecodable byte is no letter
}

// Pairs that NTFS and exFAT keep apart, beside pairs they merge, each name
// in the folder with the other asked about, both ways round.
TEST(FoldedNames, ClashesExactlyWhereTheDriveMergesTheNames) {
    struct Pair {
        std::u32string first;
        std::u32string second;
        bool clash;
    };
    const Pair pairs[] = {
        {U"STRA\u00DFE.txt", U"STRA\u1E9EE.txt", false},  // ß, ẞ
        {U"\u03C2.txt", U"\u03C3.txt", true},             // ς, σ: one on exFAT
        {U"\u00B5", U"\u03BC", false},                    // micro sign, mu
        {U"\u017Fun", U"sun", false},                     // long s, s
        {U"\u212Aelvin", U"kelvin", false},               // kelvin sign, k
        {U"\U00010400", U"\U00010428", false},            // deseret, above U+FFFF
        {U"a.txt", U"A.TXT", true},
        {U"\u00E9t\u00E9", U"\u00C9T\u00C9", true},  // é, É
    };
    for (const Pair& pair : pairs) {
        for (const bool swapped : {false, true}) {
            const std::u32string& in_folder = swapped ? pair.second : pair.first;
            const std::u32string& asked = swapped ? pair.first : pair.second;
            SCOPED_TRACE(encode_entry_name(in_folder) + " / " + encode_entry_name(asked));
            FoldedNames names;
            names.add(key(in_folder));
            EXPECT_EQ(names.clashes(key(asked), key(U"x")), pair.clash);
            // The same through the listing's bytes.
            EXPECT_EQ(names.clashes(FoldedNames::key_of_bytes(encode_entry_name(asked)), key(U"x")),
                      pair.clash);
        }
    }
}

TEST(FoldedNames, TheEntrysOwnNameDoesNotCount) {
    FoldedNames names;
    names.add(key(U"Readme"));
    EXPECT_FALSE(names.clashes(key(U"README"), key(U"Readme")));

    // Two entries that fold alike on a case-sensitive file system.
    names.add(key(U"readme"));
    EXPECT_TRUE(names.clashes(key(U"README"), key(U"Readme")));

    names.remove(key(U"readme"));
    EXPECT_FALSE(names.clashes(key(U"README"), key(U"Readme")));
    names.remove(key(U"Readme"));
    EXPECT_FALSE(names.clashes(key(U"README"), key(U"x")));
}

// The key of raw bytes skips decoding for ASCII; it must agree with the key
// of the decoded name everywhere.
TEST(FoldedNames, KeyOfBytesAgreesWithKeyOfTheName) {
    for (const std::string bytes : {"", "Invoice 12: March?.pdf", "ABCXYZ@[`{", "\xC3\x89t\xC3\xA9",
                                    "bad\xFF\xFEName", "\xEF\xBC\xA1ux", "\xE2\x84\xAA"}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(FoldedNames::key_of_bytes(bytes), key(decode_entry_name(bytes)));
    }
}

// Both hashes worked out in one pass are those worked out one by one, for
// names of every length around a word's and with non-ASCII bytes anywhere.
TEST(FoldedNames, HashesInOnePassAgreeWithEachHashAlone) {
    std::vector<std::string> names{"",
                                   "Invoice 12: March?.pdf",
                                   "\xC3\x89t\xC3\xA9",
                                   "bad\xFF\xFEName",
                                   "\xEF\xBC\xA1ux",
                                   "\xE2\x84\xAA"};
    for (std::size_t length = 1; length <= 17; ++length) {
        names.push_back(std::string(length, 'a'));
        names.push_back(std::string(length - 1, 'B') + "\xC3");
        names.push_back("\xC3\xA9" + std::string(length, 'z'));
    }
    for (const std::string& bytes : names) {
        SCOPED_TRACE(bytes);
        const FoldedNames::Hashes hashes = FoldedNames::hashes_of_bytes(bytes);
        EXPECT_EQ(hashes.key, FoldedNames::key_of_bytes(bytes));
        EXPECT_EQ(hashes.exact, FoldedNames::exact_of_bytes(bytes));
    }
}

// ASCII bytes fold eight at a time: every byte, at every place in a word
// and in the last, partial one, folds as the name's own letters do.
TEST(FoldedNames, KeyOfAsciiBytesFoldsEachByteWherever) {
    for (int byte = 1; byte < 0x80; ++byte) {
        for (const std::size_t length : {1u, 7u, 8u, 9u, 16u, 23u}) {
            for (std::size_t place = 0; place < length; ++place) {
                std::string bytes(length, 'q');
                bytes[place] = static_cast<char>(byte);
                SCOPED_TRACE(testing::Message() << "byte " << byte << " at " << place);
                ASSERT_EQ(FoldedNames::key_of_bytes(bytes), key(decode_entry_name(bytes)));
            }
        }
    }
}

// Keys that share their place in the table, added and removed in a random
// order, must be found exactly as a plain count says.
TEST(FoldedNames, AgreesWithACountUnderHeavyAddingAndRemoving) {
    std::mt19937_64 random(7);
    std::map<std::pair<std::uint64_t, std::uint64_t>, int> expected;
    FoldedNames names;
    const auto agrees = [&] {
        for (const auto& [pair, count] : expected) {
            const FoldedNames::Key probe{pair.first, pair.second};
            if (names.clashes(probe, FoldedNames::Key{1, 1}) != (count > 0)) return false;
            if (names.clashes(probe, probe) != (count > 1)) return false;
        }
        return true;
    };
    for (int step = 0; step < 5000; ++step) {
        // Few first halves: long runs of keys that want the same slot.
        const FoldedNames::Key k{random() % 4 * 1024, random() % 40};
        const auto pair = std::make_pair(k.first, k.second);
        if (random() % 2 == 0) {
            names.add(k);
            ++expected[pair];
        } else if (expected[pair] > 0) {
            names.remove(k);
            --expected[pair];
        }
        ASSERT_TRUE(agrees()) << "after step " << step;
    }
}

}  // namespace
}  // namespace velmora
