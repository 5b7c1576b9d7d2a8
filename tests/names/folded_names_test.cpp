#include "names/folded_names.h"

#include "names/entry_name.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

std::string key(std::u32string_view name) {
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

}  // namespace
}  // namespace velmora
