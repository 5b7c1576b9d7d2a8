// Entries named as PATHs: --check and --apply clean those alone, each in its
// folder, with the same candidates as a pass over the whole folder.
#include "tests/cli/cli_run.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace velmora::testing {
namespace {

using Kind = Entry::Kind;

TEST(EntryArguments, CheckCleansTheNamedFileAloneAgainstItsFolder) {
    TempFolder folder;
    create_entries(folder.path(), {"a:b", "a-b", "c:d", "CON"});
    const auto before = snapshot(folder.path());

    const CliRun run = run_cli({"--check", "--strict", folder / "a:b"});

    // "a-b" is taken; "c:d" and the warning about "CON" are no business of this run.
    EXPECT_EQ(run.status, 1) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out, folder / "a:b" + arrow + "a-b (1)\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST(EntryArguments, DryRunOfACleanFileSaysNothing) {
    TempFolder folder;
    create_entries(folder.path(), {"notes.txt", "a:b"});
    const CliRun run = run_cli({"-n", folder / "notes.txt"});
    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out, "");
}

TEST(EntryArguments, ApplyRenamesTheNamedFileAlone) {
    TempFolder folder;
    create_entries(folder.path(), {"a:b", "a-b", "c:d"});
    const auto before = snapshot(folder.path());

    const CliRun run = run_cli({"--apply", folder / "a:b"});

    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out, "Renamed: " + folder / "a:b" + arrow +
                           "a-b (1)\n--- 1 Files Renamed. Errors: 0 ---\n");
    EXPECT_EQ(
        snapshot(folder.path()),
        (std::map<std::string, std::string>{
            {"a-b (1)", before.at("a:b")}, {"a-b", before.at("a-b")}, {"c:d", before.at("c:d")}}));
}

// Several entries of one folder are planned together, as one pass renames them.
TEST(EntryArguments, EntriesOfOneFolderTakeTheirNamesInListingOrder) {
    TempFolder folder;
    create_entries(folder.path(), {"x?", "x*", "y:z"});
    const std::vector<std::string> order =
        in_listing_order(listing_order(folder.path()), {"x?", "x*"});

    const CliRun check = run_cli({"--check", folder / "x*", folder / "x?"});
    EXPECT_EQ(check.status, 1) << ::testing::PrintToString(check);
    EXPECT_EQ(check.out,
              folder / order[0] + arrow + "x-\n" + folder / order[1] + arrow + "x- (1)\n");

    const CliRun apply = run_cli({"--apply", folder / "x*", folder / "x?"});
    EXPECT_EQ(apply.status, 0) << ::testing::PrintToString(apply);
    EXPECT_EQ(apply.out, "Renamed: " + folder / order[0] + arrow +
                             "x-\nRenamed: " + folder / order[1] + arrow +
                             "x- (1)\n--- 2 Files Renamed. Errors: 0 ---\n");
    const std::vector<std::string> after = listing_order(folder.path());
    EXPECT_EQ(std::set<std::string>(after.begin(), after.end()),
              (std::set<std::string>{"x-", "x- (1)", "y:z"}));
}

// A file named without a folder is one of the working folder's; a dangling
// link is an entry too.
TEST(EntryArguments, ABareNameAndADanglingLink) {
    TempFolder folder;
    create_entries(folder.path(), {"a:b", {"l:k", Kind::symlink, {}, "missing"}});
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const CliRun run = run_cli({"--check", "a:b", "l:k"});
    std::filesystem::current_path(was);

    EXPECT_EQ(run.status, 1) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out, in_order(folder.path(),
                                {{"a:b", "a:b" + arrow + "a-b"}, {"l:k", "l:k" + arrow + "l-k"}}));
}

// Folders keep their headings beside named entries.
TEST(EntryArguments, AFolderAndAFileTogether) {
    TempFolder folder;
    create_entries(folder.path(), {{"sub", Kind::directory, {"p:q"}}, "a:b"});
    const CliRun run = run_cli({"-n", folder / "sub", folder / "a:b"});
    EXPECT_EQ(run.status, 1) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out,
              folder / "sub" + ":\np:q" + arrow + "p-q\n\n" + folder / "a:b" + arrow + "a-b\n");
}

// One folder written two ways is still one folder: its entries are planned
// together, so that --check foretells what --apply does, and both name them
// with the first PATH's way of writing it.
TEST(EntryArguments, OneFolderWrittenTwoWaysIsPlannedOnce) {
    TempFolder folder;
    create_entries(folder.path(), {"a:b", "a?b", "c:d"});
    const std::vector<std::string> order =
        in_listing_order(listing_order(folder.path()), {"a:b", "a?b"});
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const CliRun check = run_cli({"--check", "a:b", "./a?b", folder / "a?b"});
    const CliRun apply = run_cli({"--apply", "./a?b", "a:b"});
    std::filesystem::current_path(was);

    const std::string foretold = order[0] + arrow + "a-b\n" + order[1] + arrow + "a-b (1)\n";
    EXPECT_EQ(check.status, 1) << ::testing::PrintToString(check);
    EXPECT_EQ(check.out, foretold);
    EXPECT_EQ(apply.status, 0) << ::testing::PrintToString(apply);
    EXPECT_EQ(apply.out, "Renamed: ./" + order[0] + arrow + "a-b\nRenamed: ./" + order[1] + arrow +
                             "a-b (1)\n--- 2 Files Renamed. Errors: 0 ---\n");
    const std::vector<std::string> after = listing_order(folder.path());
    EXPECT_EQ(std::set<std::string>(after.begin(), after.end()),
              (std::set<std::string>{"a-b", "a-b (1)", "c:d"}));
}

// Thousands of PATHs in a folder of more entries still: each named entry is
// planned once however often it is named, and warned about only when named.
TEST(EntryArguments, ManyNamedEntriesAreEachPlannedOnceAndWarnedAboutAlone) {
    TempFolder folder;
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i) {
        names.push_back(i % 2 == 0 ? "e" + std::to_string(i) + ":x" : "AUX." + std::to_string(i));
    }
    for (const std::string& name : names) create_entries(folder.path(), {name});
    const auto before = snapshot(folder.path());
    std::vector<std::string> arguments{"--check", "--strict"};
    std::set<std::string> named;
    for (std::size_t i = 0; i < names.size(); i += 3) {
        named.insert(names[i]);
        arguments.push_back(folder / names[i]);
        // The same entry again, and once more written another way.
        if (i % 2 == 0) arguments.push_back(folder / names[i]);
        if (i % 5 == 0) arguments.push_back(folder.path() + "/./" + names[i]);
    }

    const CliRun run = run_cli(arguments);

    std::string renames;
    std::string warnings;
    for (const std::string& name : listing_order(folder.path())) {
        if (!named.contains(name)) continue;
        if (name.starts_with("e")) {
            renames += folder / name + arrow + name.substr(0, name.size() - 2) + "-x\n";
        } else {
            warnings +=
                "WARNING: " + folder / name + ": Windows refuses this name: reserved device name\n";
        }
    }
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, renames + warnings);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(snapshot(folder.path()), before);
}

}  // namespace
}  // namespace velmora::testing
