#include "names/folded_names.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(FoldedNames, ANameClashesWithEntriesThatDifferOnlyInCase) {
    FoldedNames names;
    names.add(U"aux-");
    names.add(U"Été-");

    EXPECT_TRUE(names.clashes(U"Aux-", U"Ａｕｘ："));
    EXPECT_TRUE(names.clashes(U"aux-", U"aux:"));
    EXPECT_TRUE(names.clashes(U"éTÉ-", U"x"));
    EXPECT_FALSE(names.clashes(U"aux", U"aux:"));
    EXPECT_FALSE(names.clashes(U"aux-\xDCC9", U"x"));  // an undecodable byte is no letter
}

TEST(FoldedNames, TheEntrysOwnNameDoesNotCount) {
    FoldedNames names;
    names.add(U"Readme");
    EXPECT_FALSE(names.clashes(U"README", U"Readme"));

    // Two entries that fold alike on a case-sensitive file system.
    names.add(U"readme");
    EXPECT_TRUE(names.clashes(U"README", U"Readme"));

    names.remove(U"readme");
    EXPECT_FALSE(names.clashes(U"README", U"Readme"));
    names.remove(U"Readme");
    EXPECT_FALSE(names.clashes(U"README", U"x"));
}

}  // namespace
}  // namespace velmora
