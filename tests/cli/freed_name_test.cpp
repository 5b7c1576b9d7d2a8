// A numbered name that a rename of the pass gives up serves a later entry of
// the same clean name: the preview, --check and the rename pass agree on it,
// and on what the folder's state at each rename says the free name is.
#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/passes.h"
#include "tests/cli/cli_run.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

// The clean name of "a---b", and of that name with any of its hyphens written
// as a character the rules replace with one. Cleaning is not idempotent: its
// first numbered name "a - -b (1)" itself needs a fix, to "a - b (1)".
const std::string shared_clean = "a - -b";
const std::string numbered_entry = "a - -b (1)";

std::string clean_of(const std::string& bytes) {
    return encode_entry_name(sanitize_filename(decode_entry_name(bytes)));
}

// Each entry's new name, worked out from the folder's state at each rename in
// listing order: the first candidate that no entry has at that moment.
std::map<std::string, std::string> renames_one_by_one(const std::vector<std::string>& listing) {
    std::set<std::string> present(listing.begin(), listing.end());
    std::map<std::string, std::string> renames;
    for (const std::string& name : listing) {
        const std::u32string clean = decode_entry_name(clean_of(name));
        if (encode_entry_name(clean) == name) continue;
        for (std::uint64_t number = 0;; ++number) {
            const std::string candidate = encode_entry_name(candidate_name(clean, number));
            if (present.contains(candidate)) continue;
            present.erase(name);
            present.insert(candidate);
            renames[name] = candidate;
            break;
        }
    }
    return renames;
}

// Whether, in `listing`, two entries of the shared clean name come before the
// numbered entry (the second finds its name taken) and one after it.
bool frees_a_name_found_taken(const std::vector<std::string>& listing) {
    const auto numbered = std::find(listing.begin(), listing.end(), numbered_entry);
    const auto shared = [](const std::string& name) {
        return name != numbered_entry && clean_of(name) == shared_clean;
    };
    return std::count_if(listing.begin(), numbered, shared) >= 2 &&
           std::count_if(numbered, listing.end(), shared) >= 1;
}

// "old  →  new" per line, read back from --check's output.
std::map<std::string, std::string> checked(const std::string& out) {
    std::map<std::string, std::string> renames;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(arrow);
        if (at != std::string::npos) renames[line.substr(0, at)] = line.substr(at + arrow.size());
    }
    return renames;
}

TEST(FreedName, ANumberedNameGivenUpServesALaterEntryOfTheSameCleanName) {
    // The listing's order is the file system's: fixtures are made until one
    // lists the entries in an order that reaches the case.
    const std::string hyphens = "-:?*|<>#";
    for (std::size_t attempt = 0; attempt < 40; ++attempt) {
        TempFolder folder;
        std::vector<Entry> entries{numbered_entry};
        for (std::size_t variant = 6 * attempt; variant < 6 * attempt + 6; ++variant) {
            entries.emplace_back(std::string("a") + hyphens[variant % 8] +
                                 hyphens[variant / 8 % 8] + hyphens[variant / 64 % 8] + "b");
        }
        create_entries(folder.path(), entries);
        const std::vector<std::string> listing = listing_order(folder.path());
        if (!frees_a_name_found_taken(listing)) continue;
        const std::map<std::string, std::string> expected = renames_one_by_one(listing);
        ASSERT_EQ(std::count_if(expected.begin(), expected.end(),
                                [](const auto& rename) { return rename.second == numbered_entry; }),
                  1);

        PassRig previewed_rig;
        previewed_rig.view.directory = folder.path();
        preview(previewed_rig.request(), previewed_rig.view);
        std::map<std::string, std::string> previewed;
        for (const NeedsFixRow& row : previewed_rig.view.details) {
            previewed[row.name] = encode_entry_name(row.new_name);
        }
        EXPECT_EQ(previewed, expected);

        EXPECT_EQ(checked(run_cli({"--check", folder.path()}).out), expected);

        PassRig pass;
        pass.view.directory = folder.path();
        apply_rename(pass.request(), pass.view);
        std::map<std::string, std::string> after;
        for (const auto& [old_name, new_name] : expected) {
            after[new_name] = "file holding " + old_name;
        }
        EXPECT_EQ(snapshot(folder.path()), after);
        return;
    }
    GTEST_SKIP() << "no fixture was listed in an order that reaches the case";
}

}  // namespace
}  // namespace velmora::testing
