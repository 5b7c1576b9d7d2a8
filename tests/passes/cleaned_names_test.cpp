#include "passes/cleaned_names.h"

#include "names/entry_name.h"
#include "names/sanitize.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// Names of every kind the rules meet, numbered so that all differ: clean
// ones, ones to fix, undecodable bytes, and ones the rules below fail on.
std::vector<std::string> mixed_listing(std::size_t count) {
    static const char* const patterns[] = {"plain %zu.txt",      "a:%zu?",
                                           "\xff%zu:x",          "boom %zu",
                                           "\xEF\xAC\x81le %zu",  // the ligature "fi"
                                           "bang %zu",           "trailing %zu. "};
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, patterns[i % std::size(patterns)], i);
        names.emplace_back(buffer);
    }
    return names;
}

// The rules, failing with a std::exception on "boom" and with something
// else on "bang", and noting every name they see.
struct NotingRules {
    std::vector<std::u32string> seen;

    CleanName rules() {
        return [this](std::u32string_view name) {
            seen.emplace_back(name);
            if (name.find(U"boom") != std::u32string_view::npos) {
                throw std::runtime_error("normalization failed");
            }
            if (name.find(U"bang") != std::u32string_view::npos) throw 42;
            return sanitize_filename(name);
        };
    }
};

// What entry `index` must come out as, worked out here one name at a time.
void expect_cleaned(const std::vector<std::string>& listing, std::size_t index,
                    CleanedNames& cleaned) {
    SCOPED_TRACE(listing[index]);
    const std::u32string name = decode_entry_name(listing[index]);
    if (name.find(U"bang") != std::u32string::npos) {
        EXPECT_THROW(cleaned.at(index), int);
        return;
    }
    const CleanedName& got = cleaned.at(index);
    if (name.find(U"boom") != std::u32string::npos) {
        EXPECT_TRUE(got.changed);
        EXPECT_TRUE(got.failed);
        EXPECT_EQ(got.name, name);
        EXPECT_EQ(english_text(got.error), U"normalization failed");
        return;
    }
    const std::u32string clean = sanitize_filename(name);
    EXPECT_FALSE(got.failed);
    EXPECT_EQ(got.changed, clean != name);
    if (clean == name) return;
    EXPECT_EQ(got.name, name);
    EXPECT_EQ(got.clean, clean);
    EXPECT_EQ(got.clean_bytes, encode_entry_name(clean));
    const FoldedNames::Hashes hashes = FoldedNames::hashes_of_bytes(got.clean_bytes);
    EXPECT_EQ(got.clean_key, hashes.key);
    EXPECT_EQ(got.clean_exact, hashes.exact);
}

// Listings shorter than one piece cleaned at a time, and longer.
class CleanedNamesTest : public ::testing::TestWithParam<std::size_t> {};

// In listing order, on the caller's thread.
TEST_P(CleanedNamesTest, EveryNameComesOutAsTheRulesMakeItOncePerName) {
    std::vector<std::string> listing = mixed_listing(GetParam());
    NotingRules rules;
    {
        CleanedNames cleaned(listing, rules.rules(), false);
        for (std::size_t index = 0; index < listing.size(); ++index) {
            expect_cleaned(listing, index, cleaned);
            // As a preview does: the name of an entry dealt with is given up
            // while the names after it are still being cleaned.
            std::string().swap(listing[index]);
        }
    }
    std::vector<std::u32string> as_listed;
    for (const std::string& name : mixed_listing(GetParam())) {
        as_listed.push_back(decode_entry_name(name));
    }
    ASSERT_EQ(rules.seen.size(), as_listed.size());
    for (std::size_t index = 0; index < as_listed.size(); ++index) {
        EXPECT_EQ(rules.seen[index], as_listed[index]) << index;
    }
}

TEST_P(CleanedNamesTest, EntriesAskedForWithGapsComeOutRight) {
    const std::vector<std::string> listing = mixed_listing(GetParam());
    NotingRules rules;
    CleanedNames cleaned(listing, rules.rules(), false);
    for (std::size_t index = 3; index < listing.size(); index += 700) {
        expect_cleaned(listing, index, cleaned);
        if (index + 1 < listing.size()) expect_cleaned(listing, index + 1, cleaned);
    }
    expect_cleaned(listing, listing.size() - 1, cleaned);
}

INSTANTIATE_TEST_SUITE_P(Listings, CleanedNamesTest,
                         ::testing::Values(std::size_t{300}, std::size_t{5000},
                                           std::size_t{1024 * 40 + 17}));

TEST(CleanedNames, ExplainingNotesTheReasons) {
    const std::vector<std::string> listing = mixed_listing(5000);
    NotingRules rules;
    CleanedNames cleaned(listing, rules.rules(), true);
    const CleanedName& got = cleaned.at(1);  // "a:1?"
    EXPECT_TRUE(got.reasons.has(CleaningRule::replaced));
}

}  // namespace
}  // namespace velmora::testing
