#include "names/candidate_memo.h"

#include "names/candidates.h"

#include "tests/names/printable.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(CandidateOf, FindsTheCleanNameAndNumber) {
    struct Case {
        std::u32string name;
        std::vector<std::pair<std::u32string, std::uint64_t>> of;
    };
    const std::vector<Case> cases{
        {U"x", {{U"x", 0}}},
        {U"x (1)", {{U"x (1)", 0}, {U"x", 1}}},
        {U"report (12).pdf", {{U"report (12).pdf", 0}, {U"report.pdf", 12}}},
        {U"archive.tar (3).gz", {{U"archive.tar (3).gz", 0}, {U"archive.tar.gz", 3}}},
        {U".config (1)", {{U".config (1)", 0}, {U".config", 1}}},
        {U"x -  (1).txt", {{U"x -  (1).txt", 0}, {U"x - .txt", 1}}},
        // Not what a suffix writes: no leading zero, no zero, digits only.
        {U"x (01)", {{U"x (01)", 0}}},
        {U"x (0)", {{U"x (0)", 0}}},
        {U"x (1a)", {{U"x (1a)", 0}}},
        {U"x(1)", {{U"x(1)", 0}}},
        // " (1).txt" would be the hidden name ".txt" numbered, which is ".txt (1)".
        {U" (1).txt", {{U" (1).txt", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(printable(c.name));
        std::vector<std::pair<std::u32string, std::uint64_t>> found;
        for (const CandidateOf& of : candidate_of(c.name)) found.emplace_back(of.clean, of.number);
        EXPECT_EQ(found, c.of);
    }
}

// A folder played in memory: each entry in turn gives up its name for the
// first free candidate of its clean name, as a rename pass does.
struct Rename {
    std::u32string own;
    std::u32string clean;
    bool fails = false;  // trying its free candidate fails
};

// The walk from the first candidate for every entry, as it was done before.
std::vector<std::u32string> walk_from_the_start(std::set<std::u32string> folder,
                                                const std::vector<Rename>& renames) {
    std::vector<std::u32string> chosen;
    for (const Rename& rename : renames) {
        const auto found = walk_candidates(rename.clean, 10000, [&](const std::u32string& c) {
            const bool taken = is_dot_or_dot_dot(c) || (folder.count(c) > 0 && c != rename.own);
            return taken ? CandidateAnswer::taken : CandidateAnswer::settled;
        });
        chosen.push_back(found.value_or(U"-"));
        if (found && !rename.fails) {
            folder.erase(rename.own);
            folder.insert(*found);
        }
    }
    return chosen;
}

std::vector<std::u32string> walk_remembering(std::set<std::u32string> folder,
                                             const std::vector<Rename>& renames,
                                             std::size_t* tries = nullptr) {
    CandidateWalk walk;
    std::vector<std::u32string> chosen;
    for (const Rename& rename : renames) {
        const auto found = walk.walk(rename.clean, rename.own, 10000, [&](const std::u32string& c) {
            if (tries != nullptr) ++*tries;
            if (is_dot_or_dot_dot(c) || (folder.count(c) > 0 && c != rename.own)) {
                return CandidateWalk::Answer::taken;
            }
            return rename.fails ? CandidateWalk::Answer::failed : CandidateWalk::Answer::used;
        });
        chosen.push_back(found.value_or(U"-"));
        if (found && !rename.fails) {
            folder.erase(rename.own);
            folder.insert(*found);
            walk.freed(rename.own);
        }
    }
    return chosen;
}

// Random folders whose entries clean to few names, some of them numbered
// names of others, so that names given up free candidates again.
TEST(CandidateWalk, ChoosesWhatAWalkFromTheStartChooses) {
    const std::vector<std::u32string> cleans{U"x", U"x.txt", U"y (1)", U"."};
    std::mt19937 random(42);
    for (int round = 0; round < 300; ++round) {
        std::set<std::u32string> folder;
        std::vector<Rename> renames;
        const int entries = std::uniform_int_distribution<int>(1, 40)(random);
        for (int i = 0; i < entries; ++i) {
            const std::u32string& clean = cleans[random() % cleans.size()];
            // Own names are mostly numbered names of the clean names, so that
            // renaming them away frees candidates.
            std::u32string own = candidate_name(clean, random() % 6) +
                                 std::u32string(static_cast<std::size_t>(i % 3), U'?');
            if (random() % 4 == 0) own = clean + U"?";
            if (!folder.insert(own).second) continue;
            renames.push_back({own, clean, random() % 10 == 0});
        }
        for (int i = 0; i < 5; ++i) folder.insert(candidate_name(U"x", random() % 8));
        SCOPED_TRACE(round);
        ASSERT_EQ(walk_remembering(folder, renames), walk_from_the_start(folder, renames));
    }
}

TEST(CandidateWalk, EntriesWithOneCleanNameCostLinearTime) {
    std::set<std::u32string> folder;
    std::vector<Rename> renames;
    // "x." , "x..", ...: every one cleans to "x", which is taken.
    folder.insert(U"x");
    for (std::size_t i = 1; i <= 500; ++i) {
        std::u32string own = U"x" + std::u32string(i, U'.');
        folder.insert(own);
        renames.push_back({own, U"x"});
    }
    std::size_t tries = 0;
    const std::vector<std::u32string> chosen = walk_remembering(folder, renames, &tries);
    EXPECT_EQ(chosen.front(), U"x (1)");
    EXPECT_EQ(chosen.back(), U"x (500)");
    EXPECT_EQ(chosen, walk_from_the_start(folder, renames));
    EXPECT_LE(tries, 3 * renames.size());
}

}  // namespace
}  // namespace velmora
