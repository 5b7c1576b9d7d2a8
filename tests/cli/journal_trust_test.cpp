// --undo against journal folders that hold what no pass wrote: special files,
// links, damaged and crafted journals; and the passes it reaches, older ones
// and those pruning keeps.
#include "names/entry_name.h"
#include "passes/rename_journal.h"
#include "tests/cli/cli_run.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;
using Kind = Entry::Kind;
using Snapshot = std::map<std::string, std::string>;

std::string only_journal(const StateHome& state) {
    std::string found;
    for (const fs::directory_entry& entry : fs::directory_iterator(state.journals())) {
        EXPECT_TRUE(found.empty()) << "more than one journal";
        found = entry.path().string();
    }
    return found;
}

std::string identity_fields(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return "\"device\":\"" + std::to_string(status.st_dev) + "\",\"inode\":\"" +
           std::to_string(status.st_ino) + "\"";
}

// A FIFO and a link to /dev/zero named as the newest journals: --undo and
// --undo --list name them and neither waits on them nor reads them.
TEST(JournalFolder, AFifoAndALinkAreNamedAndNeverRead) {
    StateHome state;
    TempFolder folder;
    create_entries(folder.path(), {"a:b", "c?d"});
    const Snapshot before = snapshot(folder.path());
    ASSERT_EQ(run_cli({"--apply", folder.path()}).status, 0);
    const std::string fifo = state.journals() + "/2099-01-01T00-00-00.000000000Z.jsonl";
    const std::string link = state.journals() + "/2098-01-01T00-00-00.000000000Z.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", link);

    const CliRun list = run_cli({"--undo", "--list"});

    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.out.find("1  The rename journal '" + fifo + "' is not a regular file.\n"),
              std::string::npos)
        << list.out;
    EXPECT_NE(list.out.find("2  The rename journal cannot be read ([Errno 40] Too many levels "
                            "of symbolic links: '" +
                            link + "').\n"),
              std::string::npos)
        << list.out;
    EXPECT_NE(list.out.find("3  "), std::string::npos);

    const CliRun undo = run_cli({"--undo", folder.path()});

    // They may be this folder's: named, and the folder's own pass undone.
    EXPECT_NE(undo.err.find("is not a regular file"), std::string::npos) << undo.err;
    EXPECT_NE(undo.err.find("Too many levels of symbolic links"), std::string::npos) << undo.err;
    EXPECT_TRUE(undo.out.ends_with("--- 2 Files Restored. Errors: 0 ---\n")) << undo.out;
    EXPECT_EQ(snapshot(folder.path()), before);
}

// A journal of the folder with a damaged line: named with its line, and no
// older pass is undone before it.
TEST(JournalFolder, ADamagedJournalIsNamedWithItsLineAndStopsTheUndo) {
    StateHome state;
    TempFolder folder;
    create_entries(folder.path(), {"a:b"});
    ASSERT_EQ(run_cli({"--apply", folder.path()}).status, 0);
    const std::string older = only_journal(state);
    create_entries(folder.path(), {"c?d"});
    ASSERT_EQ(run_cli({"--apply", folder.path()}).status, 0);
    std::string newer;
    for (const fs::directory_entry& entry : fs::directory_iterator(state.journals())) {
        if (entry.path() != older) newer = entry.path().string();
    }
    {
        std::ofstream out(newer, std::ios::app | std::ios::binary);
        out << "garbage\n";
    }
    const Snapshot renamed = snapshot(folder.path());

    const CliRun undo = run_cli({"--undo", folder.path()});
    const CliRun list = run_cli({"--undo", "--list"});

    EXPECT_EQ(undo.status, 2);
    EXPECT_EQ(undo.err, "The rename journal '" + newer + "' cannot be read at line 6.\n");
    EXPECT_EQ(snapshot(folder.path()), renamed);
    EXPECT_TRUE(list.out.starts_with("1  The rename journal '" + newer +
                                     "' cannot be read at line 6.\n2  "))
        << list.out;
}

// Journals that would lead out of the pass's folder: names with '/' or "..",
// a folder's path through a link. Nothing outside is touched.
TEST(JournalFolder, ACraftedJournalNeverRenamesOutsideThePassFolder) {
    StateHome state;
    TempFolder root;
    create_entries(root.path(),
                   {{"tree", Kind::directory, {"a:b"}}, {"outside", Kind::directory, {"victim"}}});
    fs::create_directory_symlink("../outside", root / "tree/link");
    const std::string tree = root / "tree";
    const std::string victim = root / "outside/victim";
    struct stat status {};
    ASSERT_EQ(::stat(victim.c_str(), &status), 0);
    const std::string inode = std::to_string(status.st_ino);
    const std::string header = "{\"velmora_journal\":2,\"folder\":\"" + tree + "\"," +
                               identity_fields(tree) + ",\"started\":\"100\"}\n";
    const std::string top = "{\"path\":\"\"," + identity_fields(tree) + ",\"check\":\"stamped\"}\n";
    const struct {
        const char* label;
        std::string lines;
    } journals[] = {
        {"a name with '/'",
         top + "{\"old\":\"../MOVED-victim\",\"new\":\"link/victim\",\"inode\":\"" + inode +
             "\"}\n"},
        {"a name of '..'", top + "{\"old\":\"..\",\"new\":\"link\",\"inode\":\"" + inode + "\"}\n"},
        {"a NUL in base64", top +
                                "{\"old\":\"x\",\"old_base64\":\"AA==\",\"new\":\"link\","
                                "\"inode\":\"" +
                                inode + "\"}\n"},
        {"a path through a link",
         "{\"path\":\"link\"," + identity_fields(root / "outside") +
             ",\"check\":\"stamped\"}\n{\"old\":\"MOVED\",\"new\":\"victim\",\"inode\":\"" + inode +
             "\"}\n"},
        {"a path with '..'", "{\"path\":\"link/..\"," + identity_fields(tree) +
                                 ",\"check\":\"stamped\"}\n{\"old\":\"MOVED\",\"new\":\"a:b\","
                                 "\"inode\":\"1\"}\n"},
    };
    for (const auto& journal : journals) {
        SCOPED_TRACE(journal.label);
        fs::remove_all(state.journals());
        fs::create_directories(state.journals());
        const std::string path = state.journals() + "/2026-01-01T00-00-00.000000000Z.jsonl";
        // Read through a link, as a journal folder may be one.
        write_file(root / "crafted.jsonl", header + journal.lines + "{\"batch\":1}\n");
        fs::create_symlink(root / "crafted.jsonl", path);
        const CliRun through_link = run_cli({"--undo", tree});
        fs::remove(path);
        fs::copy_file(root / "crafted.jsonl", path);

        const CliRun undo = run_cli({"--undo", tree});

        EXPECT_EQ(through_link.status, 2);
        EXPECT_NE(through_link.err.find("Too many levels of symbolic links"), std::string::npos)
            << through_link.err;
        EXPECT_NE(undo.status, 0);
        EXPECT_EQ(snapshot(root / "outside"), (Snapshot{{"victim", "file holding victim"}}));
        EXPECT_EQ(snapshot(tree),
                  (Snapshot{{"a:b", "file holding a:b"}, {"link", "link to ../outside"}}));
    }
}

// Each --undo undoes the newest pass not undone yet, so that repeating it
// walks back through the older ones.
TEST(Undo, WalksBackThroughTheOlderPasses) {
    StateHome state;
    TempFolder folder;
    create_entries(folder.path(), {"a:b"});
    const Snapshot first = snapshot(folder.path());
    ASSERT_EQ(run_cli({"--apply", folder.path()}).status, 0);
    create_entries(folder.path(), {"c?d"});
    const Snapshot second = snapshot(folder.path());
    ASSERT_EQ(run_cli({"--apply", folder.path()}).status, 0);

    const CliRun newest = run_cli({"--undo", folder.path()});
    EXPECT_EQ(newest.out, "Restored: c-d" + arrow + "c?d\n--- 1 Files Restored. Errors: 0 ---\n");
    EXPECT_EQ(snapshot(folder.path()), second);
    const CliRun older = run_cli({"--undo", folder.path()});
    EXPECT_EQ(older.out, "Restored: a-b" + arrow + "a:b\n--- 1 Files Restored. Errors: 0 ---\n");
    Snapshot both = first;
    both.emplace("c?d", "file holding c?d");
    EXPECT_EQ(snapshot(folder.path()), both);
    const CliRun none = run_cli({"--undo", folder.path()});
    EXPECT_EQ(none.out, "The last rename pass in '" + folder.path() + "' is undone already.\n");
    EXPECT_EQ(snapshot(folder.path()), both);
}

// --undo --pass N undoes the pass --list numbers N, wherever the command runs,
// and only in the folder it ran in.
TEST(Undo, OfAPassByItsNumberUndoesThatOneInItsFolder) {
    StateHome state;
    TempFolder first;
    TempFolder second;
    create_entries(first.path(), {"a:b"});
    create_entries(second.path(), {"c?d"});
    ASSERT_EQ(run_cli({"--apply", first.path()}).status, 0);
    ASSERT_EQ(run_cli({"--apply", second.path()}).status, 0);

    // Number 2: the older pass, in the first folder.
    const CliRun undo = run_cli({"--undo", "--pass", "2"});
    const CliRun again = run_cli({"--undo", "--pass", "2"});
    const CliRun none = run_cli({"--undo", "--pass", "3"});

    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(undo.out, "Restored: a-b" + arrow + "a:b\n--- 1 Files Restored. Errors: 0 ---\n");
    EXPECT_EQ(snapshot(first.path()), (Snapshot{{"a:b", "file holding a:b"}}));
    EXPECT_EQ(snapshot(second.path()), (Snapshot{{"c-d", "file holding c?d"}}));
    EXPECT_EQ(again.out, "Rename pass 2 is undone already.\n");
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, "No rename pass numbered 3 is kept in the journal (see --undo --list).\n");

    // A folder that is another one now is left alone.
    fs::rename(second.path(), first / "moved");
    fs::create_directory(second.path());
    create_entries(second.path(), {"c-d"});
    const CliRun replaced = run_cli({"--undo", "--pass", "1"});
    EXPECT_EQ(replaced.status, 2);
    EXPECT_NE(replaced.err.find("ran in a folder that is no longer at"), std::string::npos)
        << replaced.err;
    EXPECT_EQ(snapshot(second.path()), (Snapshot{{"c-d", "file holding c-d"}}));
}

TEST(Undo, PassUsageErrors) {
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--apply", "--pass", "1", "a"}, "--pass goes with --undo only"},
        {{"--undo", "--pass"}, "--pass takes the number --undo --list gives a pass"},
        {{"--undo", "--pass", "0"}, "--pass takes the number --undo --list gives a pass"},
        {{"--undo", "--pass", "x1"}, "--pass takes the number --undo --list gives a pass"},
        {{"--undo", "--pass", "1", "a"}, "--undo --pass takes no folder"},
        {{"--undo", "--list", "--pass", "1"}, "--list and --pass cannot be given together"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const CliRun run = run_cli(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "velmora: " + c.error + " (see 'velmora --help')\n");
    }
}

// One --apply over more folders than the journals kept: each folder's only
// journal stays, and --undo of the first still finds its pass. What is
// removed is told once, at the first removal.
TEST(Pruning, KeepsTheOnlyJournalOfEachFolderAndSaysOnceWhatItRemoved) {
    StateHome state;
    // Sixty older passes over one folder that no longer exists.
    fs::create_directories(state.journals());
    for (int i = 10; i < 70; ++i) {
        write_file(
            state.journals() + "/2020-01-01T00-00-" + std::to_string(i) + ".000000000Z.jsonl",
            "{\"velmora_journal\":2,\"folder\":\"/gone\",\"device\":\"1\",\"inode\":"
            "\"2\",\"started\":\"100\"}\n");
    }
    TempFolder root;
    std::vector<std::string> arguments{"--apply"};
    for (int i = 0; i < 55; ++i) {
        const std::string folder = root / ("d" + std::to_string(i));
        fs::create_directory(folder);
        create_entries(folder, {"a:b"});
        arguments.push_back(folder);
    }

    const CliRun apply = run_cli(arguments);

    EXPECT_EQ(apply.status, 0) << apply.err;
    // The older folder's newest journal and the 55 new ones.
    std::size_t kept = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(state.journals())) {
        (void)entry;
        ++kept;
    }
    EXPECT_EQ(kept, 56u);
    EXPECT_TRUE(fs::exists(state.journals() + "/2020-01-01T00-00-69.000000000Z.jsonl"));
    EXPECT_EQ(apply.err,
              "Old rename journals removed: 11. The journal keeps the newest pass of each folder "
              "and the 50 newest of the last 30 days.\n");
    const CliRun undo = run_cli({"--undo", root / "d0"});
    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(snapshot(root / "d0"), (Snapshot{{"a:b", "file holding a:b"}}));
}

// Many passes over one folder: its older journals go, though its pass runs.
TEST(Pruning, RemovesTheOlderJournalsOfTheFolderThePassRunsIn) {
    StateHome state;
    TempFolder folder;
    create_entries(folder.path(), {"a:b"});
    fs::create_directories(state.journals());
    for (int i = 10; i < 70; ++i) {
        write_file(
            state.journals() + "/2020-01-01T00-00-" + std::to_string(i) + ".000000000Z.jsonl",
            "{\"velmora_journal\":2,\"folder\":\"" + folder.path() + "\"," +
                identity_fields(folder.path()) + ",\"started\":\"100\"}\n");
    }

    const CliRun apply = run_cli({"--apply", folder.path()});

    EXPECT_EQ(apply.status, 0) << apply.err;
    std::size_t kept = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(state.journals())) {
        (void)entry;
        ++kept;
    }
    EXPECT_EQ(kept, journals_kept);
    EXPECT_EQ(snapshot(folder.path()), (Snapshot{{"a-b", "file holding a:b"}}));
}

// A line longer than any journal writes: named, never held whole.
TEST(JournalFolder, ALineTooLongIsNamedWithItsLine) {
    StateHome state;
    TempFolder folder;
    create_entries(folder.path(), {"a:b"});
    ASSERT_EQ(run_cli({"--apply", folder.path()}).status, 0);
    const std::string journal = only_journal(state);
    {
        std::ofstream out(journal, std::ios::app | std::ios::binary);
        out << "{\"old\":\"" << std::string((std::size_t{17} << 20), 'x') << "\"}\n";
    }

    const CliRun undo = run_cli({"--undo", folder.path()});

    EXPECT_EQ(undo.status, 2);
    EXPECT_EQ(undo.err, "The rename journal '" + journal + "' cannot be read at line 6.\n");
    EXPECT_EQ(snapshot(folder.path()), (Snapshot{{"a-b", "file holding a:b"}}));
}

}  // namespace
}  // namespace velmora::testing
