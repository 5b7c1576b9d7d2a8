#include "passes/folded_listing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// A listing in threes (of a size divisible by three): two names that differ only in case (ASCII, or
// letters that are not), then one of undecodable bytes that no other name folds to.
std::vector<std::string> listing(std::size_t count) {
    static const char* const patterns[] = {"Report %zu.txt",   "REPORT %zu.TXT",   "\xff%zu",
                                           "\xC3\x84rger %zu", "\xC3\xA4RGER %zu", "\xfe%zu"};
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, patterns[i % std::size(patterns)], i / 3);
        names.emplace_back(buffer);
    }
    return names;
}

class FoldListing : public ::testing::TestWithParam<std::size_t> {};

// Each name has its own key, and the table answers as one filled name by
// name, whatever the listing's size.
TEST_P(FoldListing, KeysEveryNameAndHoldsThemAllAsAddedOneByOne) {
    const std::vector<std::string> names = listing(GetParam());
    FoldedNames table;
    FoldedNames::Keys keys;
    fold_listing(names, table, keys);

    FoldedNames one_by_one;
    for (const std::string& name : names) {
        one_by_one.add(FoldedNames::key_of_bytes(name), FoldedNames::exact_of_bytes(name));
    }
    ASSERT_EQ(keys.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_EQ(keys[i], FoldedNames::key_of_bytes(names[i])) << i;
        const bool has_case_twin = i % 3 != 2;
        ASSERT_EQ(table.clashes(keys[i], keys[i]), has_case_twin) << i;
        ASSERT_EQ(one_by_one.clashes(keys[i], keys[i]), has_case_twin) << i;
        // Twins differ in their bytes: neither is known to be held exactly.
        const std::uint32_t exact = FoldedNames::exact_of_bytes(names[i]);
        ASSERT_EQ(table.may_hold_exactly(keys[i], exact),
                  one_by_one.may_hold_exactly(keys[i], exact))
            << i;
    }
    const FoldedNames::Key absent = FoldedNames::key_of_bytes("not listed");
    EXPECT_FALSE(table.clashes(absent, absent));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FoldListing,
                         ::testing::Values(std::size_t{0}, std::size_t{300},
                                           std::size_t{(1 << 14) + 5}, std::size_t{60000}));

}  // namespace
}  // namespace velmora::testing
