// --undo and --undo --list on real folders, from the journal --apply writes.
#include "cli/command_line.h"
#include "tests/cli/cli_run.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;
using Kind = Entry::Kind;
using Snapshot = std::map<std::string, std::string>;

struct Tree {
    const char* label;
    std::vector<Entry> entries;
    bool recursive;
    int renames;
};

void PrintTo(const Tree& tree, std::ostream* out) {
    *out << tree.label;
}

class UndoOfApply : public ::testing::TestWithParam<Tree> {
protected:
    StateHome state;
    TempFolder folder;
};

TEST_P(UndoOfApply, GivesTheFolderBackAndDoesNothingTheSecondTime) {
    const Tree& tree = GetParam();
    create_entries(folder.path(), tree.entries);
    const Snapshot before = snapshot(folder.path());
    std::vector<std::string> apply{"--apply", folder.path()};
    if (tree.recursive) apply.insert(apply.begin() + 1, "--recursive");
    ASSERT_EQ(run_cli(apply).status, 0);
    ASSERT_NE(snapshot(folder.path()), before);

    const CliRun undo = run_cli({"--undo", folder.path()});

    EXPECT_EQ(undo.status, 0) << ::testing::PrintToString(undo);
    EXPECT_EQ(undo.err, "");
    EXPECT_TRUE(undo.out.ends_with("--- " + std::to_string(tree.renames) +
                                   " Files Restored. Errors: 0 ---\n"))
        << undo.out;
    EXPECT_EQ(snapshot(folder.path()), before);

    const CliRun again = run_cli({"--undo", folder.path()});

    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "The last rename pass in '" + folder.path() + "' is undone already.\n");
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, UndoOfApply,
    ::testing::Values(
        Tree{"one_folder", {{"a:b"}, {"x?"}, {"x*"}, {"clean"}}, false, 3},
        Tree{"names_that_are_not_utf8",
             {{"bad\xFF:name"}, {"\xED\xA0\x80?"}, {"\xC0\xAF|"}, {"ok\xFE"}},
             false,
             3},
        Tree{"a_tree", {{"Sub:1", Kind::directory, {"c:d", "e?f"}}, {"g|h"}}, true, 4}),
    [](const ::testing::TestParamInfo<Tree>& tree) { return tree.param.label; });

// An entry whose old name was taken stays in the journal: once the name is
// free, another undo gives it back and leaves the entries already back alone.
TEST(Undo, TriesAgainWhatItCouldNotUndo) {
    StateHome state;
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}, {"c:d"}});
    const Snapshot before = snapshot(folder.path());
    ASSERT_EQ(run_cli({"--apply", folder.path()}).status, 0);
    write_file(folder / "a:b", "in the way");

    const CliRun first = run_cli({"--undo", folder.path()});

    EXPECT_EQ(first.status, 2);
    EXPECT_NE(first.err.find("the old name 'a:b' is taken now"), std::string::npos) << first.err;
    EXPECT_TRUE(first.out.ends_with("--- 1 Files Restored. Errors: 1 ---\n")) << first.out;
    fs::remove(folder / "a:b");

    const CliRun second = run_cli({"--undo", folder.path()});

    EXPECT_EQ(second.status, 0) << ::testing::PrintToString(second);
    EXPECT_EQ(second.err, "");
    EXPECT_TRUE(second.out.ends_with("--- 1 Files Restored. Errors: 0 ---\n")) << second.out;
    EXPECT_EQ(snapshot(folder.path()), before);
    const CliRun third = run_cli({"--undo", folder.path()});
    EXPECT_EQ(third.out, "The last rename pass in '" + folder.path() + "' is undone already.\n");
}

TEST(Undo, FindsThePassByTheFolderItselfWhereverItIsNow) {
    StateHome state;
    TempFolder root;
    create_entries(root.path(), {{"inbox", Kind::directory, {"a:b"}}});
    ASSERT_EQ(run_cli({"--apply", root / "inbox"}).status, 0);
    fs::rename(root / "inbox", root / "moved");

    const CliRun undo = run_cli({"--undo", root / "moved"});

    EXPECT_EQ(undo.status, 0) << ::testing::PrintToString(undo);
    EXPECT_EQ(undo.out, "Restored: a-b" + arrow + "a:b\n--- 1 Files Restored. Errors: 0 ---\n");
    EXPECT_EQ(snapshot(root / "moved"), (Snapshot{{"a:b", "file holding a:b"}}));
}

TEST(Undo, TakesTheCurrentFolderByDefault) {
    StateHome state;
    TempFolder folder;
    create_entries(folder.path(), {"a:b"});
    ASSERT_EQ(run_cli({"--apply", folder.path()}).status, 0);
    const fs::path was = fs::current_path();
    fs::current_path(folder.path());

    const CliRun undo = run_cli({"--undo"});

    fs::current_path(was);
    EXPECT_EQ(undo.status, 0) << ::testing::PrintToString(undo);
    EXPECT_EQ(snapshot(folder.path()), (Snapshot{{"a:b", "file holding a:b"}}));
}

TEST(Undo, OfAFolderWithoutAPassIsAnError) {
    StateHome state;
    TempFolder folder;
    create_entries(folder.path(), {"a:b"});

    const CliRun undo = run_cli({"--undo", folder.path()});

    EXPECT_EQ(undo.status, 2);
    EXPECT_EQ(undo.out, "");
    EXPECT_EQ(undo.err, "No rename pass in '" + folder.path() + "' is kept in the journal.\n");
}

TEST(Undo, ListShowsThePassesNewestFirstAndWhatIsLeftToUndo) {
    StateHome state;
    TempFolder first;
    TempFolder second;
    create_entries(first.path(), {"a:b", "c:d"});
    create_entries(second.path(), {"e:f"});
    ASSERT_EQ(run_cli({"--apply", first.path()}).status, 0);
    ASSERT_EQ(run_cli({"--apply", second.path()}).status, 0);
    ASSERT_EQ(run_cli({"--undo", second.path()}).status, 0);

    const CliRun list = run_cli({"--undo", "--list"});

    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.err, "");
    // Each line begins with the pass's local time, "2026-05-14 10:32:07  ".
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < list.out.size();) {
        const std::size_t end = list.out.find('\n', start);
        lines.push_back(list.out.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 2u) << list.out;
    // Numbered newest first: "1  ", "2  ".
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string number = std::to_string(i + 1) + "  ";
        EXPECT_TRUE(lines[i].starts_with(number)) << lines[i];
        lines[i].erase(0, number.size());
    }
    for (std::string& line : lines) {
        EXPECT_EQ(line[4], '-');
        EXPECT_EQ(line[13], ':');
        line.erase(0, 21);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"1 rename  undone  " + second.path(),
                                               "2 renames  can be undone  " + first.path()}));
}

TEST(Undo, ListWithNothingKeptSaysSo) {
    StateHome state;
    const CliRun list = run_cli({"--undo", "--list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out, "No rename pass is kept in '" + state.journals() + "'.\n");
}

TEST(Apply, WithAStateFolderThatCannotBeWrittenRenamesAllAndSaysSoOnce) {
    TempFolder scratch;
    write_file(scratch / "file", "");
    StateHome state(scratch / "file");
    TempFolder folder;
    create_entries(folder.path(), {"a:b", "c:d", "e:f"});

    const CliRun apply = run_cli({"--apply", folder.path()});

    EXPECT_EQ(apply.status, 0) << ::testing::PrintToString(apply);
    EXPECT_TRUE(apply.out.ends_with("--- 3 Files Renamed. Errors: 0 ---\n"));
    EXPECT_EQ(apply.err, "The rename journal cannot be written ([Errno 20] Not a directory: '" +
                             scratch.path() +
                             "/file/velmora'); this pass cannot be undone with --undo.\n");
    EXPECT_EQ(snapshot(folder.path()), (Snapshot{{"a-b", "file holding a:b"},
                                                 {"c-d", "file holding c:d"},
                                                 {"e-f", "file holding e:f"}}));
}

TEST(Undo, UsageErrors) {
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--list"}, "--list goes with --undo only"},
        {{"--undo", "a", "b"}, "--undo takes one folder"},
        {{"--undo", "--recursive", "a"}, "--recursive goes with --check or --apply"},
        {{"--undo", "--list", "a"}, "--undo --list takes no folder"},
        {{"--undo", "--apply", "a"},
         "only one of --check (-n, --dry-run), --apply and --undo can be given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const CliRun run = run_cli(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "velmora: " + c.error + " (see 'velmora --help')\n");
    }
}

}  // namespace
}  // namespace velmora::testing
