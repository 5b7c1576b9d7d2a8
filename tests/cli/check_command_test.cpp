// --check on real folders: what it prints, what it returns, and that it
// changes nothing.
#include "tests/cli/cli_run.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {
namespace {

using Kind = Entry::Kind;

TEST(Check, CleanFolderPrintsNothingAndReturnsZero) {
    TempFolder folder;
    create_entries(folder.path(), {"notes.txt", {"photos", Kind::directory, {"a.jpg"}}});
    const CliRun run = run_cli({"--check", folder.path()});
    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST(Check, PrintsEachRenameAndReturnsOneWithoutChangingAnything) {
    TempFolder folder;
    create_entries(folder.path(), {"a:b", "Invoice 123: March?.pdf", "clean.txt"});
    const auto before = snapshot(folder.path());

    const CliRun run = run_cli({"--check", folder.path()});

    EXPECT_EQ(run.status, 1) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out, in_order(folder.path(),
                                {{"a:b", "a:b" + arrow + "a-b"},
                                 {"Invoice 123: March?.pdf",
                                  "Invoice 123: March?.pdf" + arrow + "Invoice 123- March-.pdf"}}));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(snapshot(folder.path()), before);
}

// A clean name longer in bytes than the file system takes would fail in
// --apply: --check reports it as an entry that cannot be renamed.
TEST(Check, ANewNameTooLongForTheFileSystemIsAnError) {
    std::string commas;
    for (int i = 0; i < 100; ++i) commas += "a,";
    TempFolder folder;
    create_entries(folder.path(), {{commas}, {"a:b"}});

    const CliRun check = run_cli({"--check", folder.path()});
    const CliRun apply = run_cli({"--apply", folder.path()});

    EXPECT_EQ(check.status, 2) << ::testing::PrintToString(check);
    EXPECT_EQ(check.out, "a:b" + arrow + "a-b\n");
    EXPECT_TRUE(check.err.starts_with("ERROR: " + commas + " (new name '")) << check.err;
    EXPECT_NE(check.err.find("' would be 299 bytes long; this file system takes at most 255)\n"),
              std::string::npos)
        << check.err;
    EXPECT_EQ(apply.status, 2);
    EXPECT_TRUE(apply.err.starts_with("ERROR: " + commas + " ([Errno 36] File name too long"));
}

TEST(Check, MissingFolderIsAnErrorInTheWindowsWords) {
    TempFolder folder;
    const std::string missing = folder / "missing";
    const CliRun run = run_cli({"--check", missing});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Cannot read directory:\n" + missing +
                           "\n\n[Errno 2] No such file or directory: '" + missing + "'\n");
}

// A file is an entry to clean, but not under a path that makes it a folder.
TEST(Check, AFileWithATrailingSlashIsNotAFolder) {
    TempFolder folder;
    create_entries(folder.path(), {"notes.txt"});
    const CliRun run = run_cli({"--check", folder / "notes.txt/"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("[Errno 20] Not a directory"), std::string::npos) << run.err;
}

TEST(Check, GoesOnWithTheNextFolderAfterOneFails) {
    TempFolder folder;
    create_entries(folder.path(), {{"good", Kind::directory, {"a:b"}}});
    const CliRun run = run_cli({"--check", folder / "missing", folder / "good"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, folder / "missing" + ":\n\n" + folder / "good" + ":\na:b" + arrow + "a-b\n");
}

TEST(CommandLine, BadArgumentsAreAUsageError) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--check"},
        {"--bogus", "--check", "."},
        {"--check", "-x", "."},
        {"--check", "-rx", "."},
        {"-n", "--apply", "."},
        {"--check", "--json", "-0", "."},
        {"--check", "--apply", "."},
        {"--undo", "--strict", "."},
        {"--check", "--for", "linux", "."},
        {"--recursive", "."},
        {"--check", ""},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const CliRun run = run_cli(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // One line.
        EXPECT_TRUE(run.err.starts_with("velmora: ")) << run.err;
        EXPECT_TRUE(run.err.ends_with(" (see 'velmora --help')\n")) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

TEST(CommandLine, UnknownOptionIsNamed) {
    EXPECT_EQ(run_cli({"--check", "--bogus", "."}).err,
              "velmora: unknown option '--bogus' (see 'velmora --help')\n");
    // A bundle names the letter it does not know.
    EXPECT_EQ(run_cli({"--check", "-rx", "."}).err,
              "velmora: unknown option '-x' (see 'velmora --help')\n");
}

// An argument that holds a terminal's escape sequences (a window title and a
// screen clear) reaches standard error without them.
TEST(CommandLine, AUsageErrorQuotesAnArgumentWithoutItsEscapes) {
    const CliRun run = run_cli({"--check", "--\x1b]0;PWNED\a\x1b[2J", "."});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmora: unknown option '--]0;PWNED[2J' (see 'velmora --help')\n");
}

TEST(CommandLine, HelpDocumentsTheOutputAndTheExitStatuses) {
    const CliRun run = run_cli({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> parts = {"Usage: velmora",
                                            "--check",
                                            "--apply",
                                            "--recursive",
                                            "--strict",
                                            "OLD" + arrow + "NEW",
                                            "Renamed: OLD" + arrow + "NEW",
                                            "--- N Files Renamed. Errors: M ---",
                                            "WARNING: NAME",
                                            "\\xNN",
                                            "Exit status",
                                            "NO_COLOR",
                                            "-n, --check, --dry-run",
                                            "-r, --recursive",
                                            "--json",
                                            "-0, --null",
                                            "-h, --help",
                                            "-V, --version",
                                            "velmora --check --strict --recursive ."};
    for (const std::string& part : parts) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

// A short usage comes first, with every command and a pointer to the manual,
// within 15 lines; the whole help follows.
TEST(CommandLine, HelpOpensWithAShortUsage) {
    const std::string out = run_cli({"--help"}).out;
    std::vector<std::string> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    ASSERT_GT(lines.size(), 15u);
    std::string opening;
    for (std::size_t i = 0; i < 15; ++i) opening += lines[i] + "\n";
    for (const std::string part :
         {"Usage: velmora [FOLDER]\n", "       velmora --check ", "       velmora --apply ",
          "       velmora --undo [", "       velmora --undo --list", "man velmora"}) {
        EXPECT_NE(opening.find(part), std::string::npos) << part << "\n" << opening;
    }
    // The options' own table comes after it.
    EXPECT_EQ(opening.find("  -n, --check, --dry-run"), std::string::npos) << opening;
    EXPECT_NE(out.find("  -n, --check, --dry-run"), std::string::npos);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 90u) << line;
}

TEST(CommandLine, HelpAndVersionWinOverOtherArguments) {
    EXPECT_EQ(run_cli({"--check", "--help", "--bogus"}).status, 0);
    EXPECT_EQ(run_cli({"--apply", "--version"}).out, "velmora 0.1.0\n");
    // After "--" they are folders.
    EXPECT_EQ(run_cli({"--check", "--", "--help"}).status, 2);
}

TEST(CommandLine, VersionComesFromTheProject) {
    const CliRun run = run_cli({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "velmora 0.1.0\n");
    EXPECT_EQ(run.err, "");
}

TEST(Check, AFolderNamedLikeAnOptionAfterTheSeparator) {
    TempFolder folder;
    create_entries(folder.path(), {{"-reverse", Kind::directory, {"a:b"}}});
    const CliRun run = run_cli({"--check", "--", folder / "-reverse"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "a:b" + arrow + "a-b\n");
}

TEST(Check, RecursiveShowsAFoldersEntriesBeforeTheFolder) {
    TempFolder folder;
    create_entries(folder.path(), {{"sub:dir", Kind::directory, {"a:b", "clean"}}, "top?"});
    create_entries(folder / "sub:dir", {{"in ner", Kind::directory, {"c|d"}}});

    const CliRun run = run_cli({"--check", "--recursive", folder.path()});

    EXPECT_EQ(run.status, 1) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out, "sub:dir/in ner/c|d" + arrow + "c-d\n" +
                           in_order(folder / "sub:dir", {{"a:b", "sub:dir/a:b" + arrow + "a-b"}}) +
                           in_order(folder.path(), {{"sub:dir", "sub:dir" + arrow + "sub-dir"},
                                                    {"top?", "top?" + arrow + "top-"}}));
    EXPECT_EQ(run.err, "");
}

TEST(Check, WithoutRecursiveLeavesSubFoldersAlone) {
    TempFolder folder;
    create_entries(folder.path(), {{"sub", Kind::directory, {"a:b"}}});
    const CliRun run = run_cli({"--check", folder.path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

TEST(Check, NeverFollowsASymbolicLinkToAFolder) {
    TempFolder folder;
    TempFolder elsewhere;
    create_entries(elsewhere.path(), {"x:y"});
    create_entries(folder.path(), {{"lin:k", Kind::symlink, {}, elsewhere.path()},
                                   {"link", Kind::symlink, {}, elsewhere.path()}});

    const CliRun run = run_cli({"--check", "--recursive", folder.path()});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "lin:k" + arrow + "lin-k\n");
    EXPECT_EQ(run.err, "");
}

TEST(Check, ShowsUndecodableBytesAsHex) {
    TempFolder folder;
    create_entries(folder.path(), {"bad\xff\xfe:"});
    const CliRun run = run_cli({"--check", folder.path()});
    EXPECT_EQ(run.status, 1);
    // Windows refuses such bytes: a warning after the rename.
    EXPECT_EQ(run.out, "bad\\xFF\\xFE:" + arrow + "bad\\xFF\\xFE-\n" +
                           "WARNING: bad\\xFF\\xFE-: bytes not UTF-8: Windows refuses them\n");
}

TEST(Check, ANameWithALineFeedTakesOneLine) {
    TempFolder folder;
    create_entries(folder.path(), {"line\nfeed:", "esc\x1b[31m:"});
    const CliRun run = run_cli({"--check", folder.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              in_order(folder.path(), {{"line\nfeed:", "linefeed:" + arrow + "linefeed-"},
                                       {"esc\x1b[31m:", "esc[31m:" + arrow + "esc[31m-"}}));
}

TEST(Check, ANameThatDiffersOnlyInCaseFromAnotherIsTaken) {
    TempFolder folder;
    const std::string fullwidth = "\xEF\xBC\xA1\xEF\xBD\x95\xEF\xBD\x98\xEF\xBC\x9A";  // Ａｕｘ：
    create_entries(folder.path(), {fullwidth, "aux:"});
    const std::vector<std::string> order = listing_order(folder.path());

    const CliRun run = run_cli({"--check", folder.path()});

    const bool fullwidth_first = order.front() == fullwidth;
    const std::string fullwidth_line = fullwidth + arrow + (fullwidth_first ? "Aux-" : "Aux- (1)");
    const std::string ascii_line = "aux:" + arrow + (fullwidth_first ? "aux- (1)" : "aux-");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, fullwidth_first ? fullwidth_line + "\n" + ascii_line + "\n"
                                       : ascii_line + "\n" + fullwidth_line + "\n");
    EXPECT_EQ(run.err, "");
}

TEST(Check, WarnsAboutNamesWindowsStillRefusesAfterTheRenames) {
    TempFolder folder;
    create_entries(folder.path(), {"CON.txt", "COM\xC2\xB9.txt", ".a:b", "README", "Readme",
                                   "CONSOLE", "COM10", "notes"});

    const CliRun run = run_cli({"--check", folder.path()});

    EXPECT_EQ(run.status, 1) << ::testing::PrintToString(run);
    const std::string clash = " (names differ only in letter case)";
    EXPECT_EQ(
        run.out,
        "COM\xC2\xB9.txt" + arrow + "COM1.txt\n" +
            in_order(folder.path(),
                     {{"CON.txt",
                       "WARNING: CON.txt: Windows refuses this name: reserved "
                       "device name"},
                      {"COM\xC2\xB9.txt",
                       "WARNING: COM1.txt: Windows refuses this name: reserved device name"},
                      {".a:b", "WARNING: .a:b: Windows refuses this name: forbidden character"},
                      {"README", "WARNING: README: Windows takes it for Readme" + clash},
                      {"Readme", "WARNING: Readme: Windows takes it for README" + clash}}));
    EXPECT_EQ(run.err, "");
}

TEST(Check, WarningsNameTheEntryByItsPathAndFollowAllRenames) {
    TempFolder folder;
    create_entries(folder.path(), {{"sub", Kind::directory, {"CON", "a:b"}}, "top:"});
    const CliRun run = run_cli({"--check", "--recursive", folder.path()});
    EXPECT_EQ(run.out, "sub/a:b" + arrow + "a-b\n" + "top:" + arrow + "top-\n" +
                           "WARNING: sub/CON: Windows refuses this name: reserved device name\n");
}

TEST(Check, WarningsCountOnlyUnderStrict) {
    TempFolder folder;
    create_entries(folder.path(), {"CON.txt", "notes"});
    const std::string warning =
        "WARNING: CON.txt: Windows refuses this name: reserved device name\n";

    const CliRun plain = run_cli({"--check", folder.path()});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, warning);

    const CliRun strict = run_cli({"--check", "--strict", folder.path()});
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(strict.out, warning);
}

TEST(Check, StrictOnAFolderWithoutWarningsReturnsZero) {
    TempFolder folder;
    // COM0 and LPT0 have not been reserved since April 2025.
    create_entries(folder.path(), {"CONSOLE", "COM10", "notes", "COM0", "com0.txt", "LPT0.log"});
    const CliRun run = run_cli({"--check", "--strict", folder.path()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

TEST(Check, ColoursRenamesAndWarningsWhenAsked) {
    TempFolder folder;
    create_entries(folder.path(), {"CON:"});
    const CliRun run = run_cli({"--check", folder.path()}, system_file_system(), {true, true});
    EXPECT_EQ(run.out, "CON:" + arrow + "CON-\n");
    const CliRun missing = run_cli({"--check", folder / "x"}, system_file_system(), {true, true});
    EXPECT_TRUE(missing.err.starts_with("\x1b[31mCannot read directory:\x1b[0m\n")) << missing.err;
}

// A folder that exists only in memory, for names that no Linux file system
// can hold: more than 255 bytes.
class MemoryFileSystem final : public FileSystem {
public:
    explicit MemoryFileSystem(std::vector<std::string> names) : names_(std::move(names)) {}

    OpenedFolder open_folder(const std::string&) override {
        return {0, std::make_unique<MemoryFolder>(names_)};
    }

private:
    class MemoryFolder final : public Folder {
    public:
        explicit MemoryFolder(const std::vector<std::string>& names) : names_(names) {}
        Listing list(const ListingProgress&) override {
            Listing listing;
            listing.names = names_;
            return listing;
        }
        int stat_entry(const std::string&, EntryStatus&) override { return ENOENT; }
        int rename_no_replace(const std::string&, const std::string&) override { return EROFS; }
        int rename_replacing(const std::string&, const std::string&) override { return EROFS; }
        int identity(EntryIdentity& identity) override {
            identity = {1, 1};
            return 0;
        }
        OpenedFolder open_subfolder(const std::string&) override { return {ENOTDIR, nullptr}; }

    private:
        const std::vector<std::string>& names_;
    };

    std::vector<std::string> names_;
};

TEST(Check, WarnsAboutANameTooLongForWindows) {
    const std::string hidden = "." + std::string(299, 'x');
    std::string astral;
    for (int i = 0; i < 128; ++i) astral += "\xF0\x9F\x98\x80";
    MemoryFileSystem file_system({hidden, astral, std::string(200, 'y')});

    const CliRun run = run_cli({"--check", "/memory"}, file_system);

    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(run);
    std::string shown_astral;
    for (int i = 0; i < 128; ++i) shown_astral += "\xEF\xBF\xBD";
    EXPECT_EQ(run.out, "WARNING: " + hidden +
                           ": Windows refuses this name: longer than 255 UTF-16 units\n" +
                           "WARNING: " + shown_astral +
                           ": Windows refuses this name: longer than 255 UTF-16 units\n");
}

}  // namespace
}  // namespace velmora::testing
