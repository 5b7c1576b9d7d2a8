#include "passes/pass_steps.h"
#include "passes/passes.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {
namespace {

using Kind = Entry::Kind;
using Snapshot = std::map<std::string, std::string>;

// What the folder must hold after a pass: each final name with the name the
// entry had before, so nothing can be lost, doubled or swapped unnoticed.
Snapshot expected_snapshot(const Snapshot& before,
                           const std::vector<std::pair<std::string, std::string>>& final_names) {
    Snapshot expected;
    for (const auto& [final_name, original] : final_names) {
        expected[final_name] = before.at(original);
    }
    return expected;
}

// Log lines keyed by the entry they concern, put in the order of the listing
// the pass saw.
std::vector<LogLine> in_order(const std::vector<std::string>& listing,
                              const std::map<std::string, LogLine>& lines_by_entry) {
    std::vector<LogLine> ordered;
    for (const std::string& name : listing) {
        if (const auto found = lines_by_entry.find(name); found != lines_by_entry.end()) {
            ordered.push_back(found->second);
        }
    }
    return ordered;
}

std::vector<std::string> expected_rows(const std::string& folder,
                                       const std::vector<std::string>& needing_fix) {
    if (needing_fix.empty()) {
        return {"All files OK"};
    }
    return in_listing_order(listing_order(folder), needing_fix);
}

LogLine renamed(const std::string& from, const std::string& to) {
    return {"Renamed: " + from + "  →  " + to, LogTag::success};
}

LogLine summary(int renamed_count, int errors) {
    return {"--- " + std::to_string(renamed_count) +
                " Files Renamed. Errors: " + std::to_string(errors) + " ---",
            LogTag::summary};
}

struct RenameCase {
    const char* label;
    std::vector<Entry> entries;
    std::vector<std::pair<std::string, std::string>> final_names;  // final name, name before
    std::map<std::string, LogLine> lines;                          // by name before
    std::vector<std::string> still_needing_fix;
    int renamed = 0;
    int errors = 0;
    // Entries Windows will still refuse, by their names after the pass: a
    // line each after the renames.
    std::vector<std::string> still_refused = {};
};

void PrintTo(const RenameCase& c, std::ostream* out) {
    *out << c.label;
}

class RenameFolder : public ::testing::TestWithParam<RenameCase> {};

// Every case runs twice: where the file system renames atomically without
// replacing, and where it refuses that and the pass tests before renaming.
TEST_P(RenameFolder, RenamesLogsAndRefreshes) {
    const RenameCase& c = GetParam();
    for (const bool atomic : {true, false}) {
        SCOPED_TRACE(atomic ? "atomic no-replace rename" : "test, then rename");
        TempFolder folder;
        create_entries(folder.path(), c.entries);
        const Snapshot before = snapshot(folder.path());
        const std::vector<std::string> listing = listing_order(folder.path());
        PassRig rig;
        rig.file_system.refuse_atomic_rename = !atomic;
        rig.view.directory = folder.path();
        rig.view.log = {{"line of an earlier pass", LogTag::none}};

        apply_rename(rig.request(), rig.view);

        EXPECT_EQ(snapshot(folder.path()), expected_snapshot(before, c.final_names));
        std::vector<LogLine> expected_log = in_order(listing, c.lines);
        for (const std::string& refused : c.still_refused) {
            expected_log.push_back(
                {"WARNING: " + refused + ": the destination still refuses it", LogTag::note});
        }
        expected_log.push_back(summary(c.renamed, c.errors));
        EXPECT_EQ(rig.view.log, expected_log);
        EXPECT_EQ(rig.view.rows, expected_rows(folder.path(), c.still_needing_fix));
        EXPECT_EQ(rig.view.status, expected_log.back().text);
        EXPECT_TRUE(rig.view.boxes.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenameFolder,
    ::testing::Values(
        RenameCase{"only_clean_names",
                   {{"notes.txt"}, {"photo 1.jpg"}},
                   {{"notes.txt", "notes.txt"}, {"photo 1.jpg", "photo 1.jpg"}},
                   {},
                   {},
                   0,
                   0},
        RenameCase{"typical_folder",
                   {{"Invoice: March?.pdf"}, {"notes.txt"}, {"My:File?.txt"}},
                   {{"Invoice- March-.pdf", "Invoice: March?.pdf"},
                    {"notes.txt", "notes.txt"},
                    {"My-File-.txt", "My:File?.txt"}},
                   {{"Invoice: March?.pdf", renamed("Invoice: March?.pdf", "Invoice- March-.pdf")},
                    {"My:File?.txt", renamed("My:File?.txt", "My-File-.txt")}},
                   {},
                   2,
                   0},
        RenameCase{"clean_name_taken",
                   {{"a:b"}, {"a-b"}},
                   {{"a-b", "a-b"}, {"a-b (1)", "a:b"}},
                   {{"a:b", renamed("a:b", "a-b (1)")}},
                   {},
                   1,
                   0},
        RenameCase{"numbered_family_taken",
                   {{"report.pdf"}, {"report (1).pdf"}, {"report (2).pdf"}, {"report.pdf."}},
                   {{"report.pdf", "report.pdf"},
                    {"report (1).pdf", "report (1).pdf"},
                    {"report (2).pdf", "report (2).pdf"},
                    {"report (3).pdf", "report.pdf."}},
                   {{"report.pdf.", renamed("report.pdf.", "report (3).pdf")}},
                   {},
                   1,
                   0},
        RenameCase{"dangling_link_never_replaced",
                   {{"link:x"}, {"link-x", Kind::symlink, {}, "nowhere"}},
                   {{"link-x", "link-x"}, {"link-x (1)", "link:x"}},
                   {{"link:x", renamed("link:x", "link-x (1)")}},
                   {},
                   1,
                   0},
        RenameCase{"clean_name_dot_is_taken",
                   {{"．"}},
                   {{". (1)", "．"}},
                   {{"．", renamed("．", ". (1)")}},
                   {},
                   1,
                   0},
        RenameCase{"hidden_name_normalized",
                   {{".ｃｏｎｆｉｇ"}, {".hidden:file"}},
                   {{".config", ".ｃｏｎｆｉｇ"}, {".hidden:file", ".hidden:file"}},
                   {{".ｃｏｎｆｉｇ", renamed(".ｃｏｎｆｉｇ", ".config")}},
                   // Windows refuses ':' in a hidden name too.
                   {".hidden:file"},
                   1,
                   0,
                   {".hidden:file"}},
        RenameCase{
            "hidden_name_normalized_to_slash",
            {{".a／b"}},
            {{".a／b", ".a／b"}},
            {{".a／b", {"SANITIZE ERROR: .a／b (clean name '.a/b' contains '/')", LogTag::error}}},
            {".a／b"},
            0,
            1},
        RenameCase{"sub_folder_renamed_content_untouched",
                   {{"Sub:dir", Kind::directory, {"in:side?.txt"}}},
                   {{"Sub-dir", "Sub:dir"}},
                   {{"Sub:dir", renamed("Sub:dir", "Sub-dir")}},
                   {},
                   1,
                   0},
        RenameCase{"link_renamed_itself",
                   {{"to:notes", Kind::symlink, {}, "notes.txt"}, {"notes.txt"}},
                   {{"to-notes", "to:notes"}, {"notes.txt", "notes.txt"}},
                   {{"to:notes", renamed("to:notes", "to-notes")}},
                   {},
                   1,
                   0},
        RenameCase{"cleaning_not_idempotent",
                   {{"a---b"}},
                   {{"a - -b", "a---b"}},
                   {{"a---b", renamed("a---b", "a - -b")}},
                   {"a - -b"},
                   1,
                   0},
        RenameCase{"control_character",
                   {{"a\tb.txt"}},
                   {{"ab.txt", "a\tb.txt"}},
                   {{"a\tb.txt", renamed("a\tb.txt", "ab.txt")}},
                   {},
                   1,
                   0},
        RenameCase{"name_that_differs_only_in_case_is_taken",
                   {{"Été："}, {"été-"}},
                   {{"Été- (1)", "Été："}, {"été-", "été-"}},
                   {{"Été：", renamed("Été：", "Été- (1)")}},
                   {},
                   1,
                   0},
        RenameCase{"undecodable_bytes_survive",
                   {{"bad\xff:name"}, {"ok\xfe"}},
                   {{"bad\xff-name", "bad\xff:name"}, {"ok\xfe", "ok\xfe"}},
                   {{"bad\xff:name", renamed("bad\xff:name", "bad\xff-name")}},
                   // Windows refuses bytes that are not UTF-8.
                   {"bad\xff-name", "ok\xfe"},
                   1,
                   0,
                   {"bad\xff-name", "ok\xfe"}}),
    [](const ::testing::TestParamInfo<RenameCase>& row) { return row.param.label; });

TEST(Rename, CollidingCleanNamesGetSuffixInListingOrder) {
    TempFolder folder;
    create_entries(folder.path(), {{"x?"}, {"x*"}});
    const Snapshot before = snapshot(folder.path());
    const std::vector<std::string> listing = listing_order(folder.path());
    PassRig rig;
    rig.view.directory = folder.path();

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(snapshot(folder.path()),
              expected_snapshot(before, {{"x-", listing[0]}, {"x- (1)", listing[1]}}));
    EXPECT_EQ(rig.view.log, (std::vector<LogLine>{renamed(listing[0], "x-"),
                                                  renamed(listing[1], "x- (1)"), summary(2, 0)}));
}

// Windows compares names without regard to case: names that clash there get
// a suffix, whether the clash is with an entry or with a rename of the pass.
TEST(Rename, CleanNamesThatDifferOnlyInCaseGetSuffixInListingOrder) {
    for (const std::vector<std::string>& pair :
         {std::vector<std::string>{"Ａｕｘ：", "aux:"}, std::vector<std::string>{"A:b", "a?b"}}) {
        TempFolder folder;
        create_entries(folder.path(), {{pair[0]}, {pair[1]}});
        const std::vector<std::string> listing = listing_order(folder.path());
        const std::map<std::string, std::string> clean{
            {"Ａｕｘ：", "Aux-"}, {"aux:", "aux-"}, {"A:b", "A-b"}, {"a?b", "a-b"}};
        PassRig rig;
        rig.view.directory = folder.path();

        apply_rename(rig.request(), rig.view);

        const std::string first = clean.at(listing[0]);
        const std::string second = clean.at(listing[1]) + " (1)";
        EXPECT_EQ(rig.view.log, (std::vector<LogLine>{renamed(listing[0], first),
                                                      renamed(listing[1], second), summary(2, 0)}));
        EXPECT_EQ(snapshot(folder.path()), (Snapshot{{first, "file holding " + listing[0]},
                                                     {second, "file holding " + listing[1]}}));
    }
}

TEST(Rename, FolderTextEndingInSlash) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}});
    PassRig rig;
    rig.view.directory = folder.path() + "/";
    rig.file_system.faults.push_back({FaultyFileSystem::Call::rename, folder / "a:b", EACCES});

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(rig.view.log.front().text, "ERROR: a:b ([Errno 13] Permission denied: '" +
                                             folder.path() + "/a:b' -> '" + folder.path() +
                                             "/a-b')");
}

TEST(Rename, ApplyTwice) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}, {"a---b"}, {"notes.txt"}});
    const Snapshot before = snapshot(folder.path());
    PassRig rig;
    rig.view.directory = folder.path();

    apply_rename(rig.request(), rig.view);
    apply_rename(rig.request(), rig.view);

    // The second pass cleans the once-cleaned name again.
    EXPECT_EQ(snapshot(folder.path()),
              expected_snapshot(before,
                                {{"a-b", "a:b"}, {"a - b", "a---b"}, {"notes.txt", "notes.txt"}}));
    EXPECT_EQ(rig.view.log, (std::vector<LogLine>{renamed("a - -b", "a - b"), summary(1, 0)}));
    EXPECT_EQ(rig.view.rows, std::vector<std::string>{"All files OK"});

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(rig.view.log, std::vector<LogLine>{summary(0, 0)});
    EXPECT_EQ(rig.view.status, summary(0, 0).text);
}

TEST(Rename, NoFolderWarns) {
    PassRig rig;
    rig.view.log = {{"kept", LogTag::success}};
    rig.view.rows = {"kept row"};

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(rig.view.boxes,
              (std::vector<MessageBox>{{"warning", "No folder", "Please select a folder first."}}));
    EXPECT_EQ(rig.journal, Journal{"show_warning"});
    EXPECT_EQ(rig.view.log, (std::vector<LogLine>{{"kept", LogTag::success}}));
    EXPECT_EQ(rig.view.rows, std::vector<std::string>{"kept row"});
    EXPECT_EQ(rig.view.status, "Idle");
}

// Faults: after each, the folder holds the same entries with the same content,
// apart from the renames the log reports as done.

struct RenameFault {
    const char* label;
    int error;
    std::string error_text;
};

void PrintTo(const RenameFault& c, std::ostream* out) {
    *out << c.label;
}

class RenameRefused : public ::testing::TestWithParam<RenameFault> {};

TEST_P(RenameRefused, IsReportedAndOthersAreStillRenamed) {
    const RenameFault& c = GetParam();
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}, {"c?d"}, {"e*f"}});
    const Snapshot before = snapshot(folder.path());
    const std::vector<std::string> listing = listing_order(folder.path());
    PassRig rig;
    rig.view.directory = folder.path();
    rig.file_system.faults.push_back({FaultyFileSystem::Call::rename, folder / "c?d", c.error});

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(snapshot(folder.path()),
              expected_snapshot(before, {{"a-b", "a:b"}, {"c?d", "c?d"}, {"e-f", "e*f"}}));
    const LogLine error_line{"ERROR: c?d (" + c.error_text + ": '" + folder.path() + "/c?d' -> '" +
                                 folder.path() + "/c-d')",
                             LogTag::error};
    std::vector<LogLine> expected_log = in_order(
        listing,
        {{"a:b", renamed("a:b", "a-b")}, {"c?d", error_line}, {"e*f", renamed("e*f", "e-f")}});
    expected_log.push_back(summary(2, 1));
    EXPECT_EQ(rig.view.log, expected_log);
    EXPECT_EQ(rig.view.rows, std::vector<std::string>{"c?d"});
    EXPECT_EQ(rig.view.status, summary(2, 1).text);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RenameRefused,
    ::testing::Values(RenameFault{"permission_denied", EACCES, "[Errno 13] Permission denied"},
                      RenameFault{"read_only_file_system", EROFS,
                                  "[Errno 30] Read-only file system"},
                      RenameFault{"entry_vanished", ENOENT, "[Errno 2] No such file or directory"}),
    [](const ::testing::TestParamInfo<RenameFault>& row) { return row.param.label; });

TEST(RenameRace, TargetCreatedMeanwhileSurvivesAndNextSuffixIsUsed) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}});
    PassRig rig;
    rig.view.directory = folder.path();
    // Another program takes each of the first two free names just before the rename.
    int created = 0;
    rig.file_system.before_rename = [&](const std::string&, const std::string& to) {
        if (created < 2) {
            write_file(to, "written by another program " + std::to_string(++created));
        }
    };

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(snapshot(folder.path()),
              (Snapshot{{"a-b", "file holding written by another program 1"},
                        {"a-b (1)", "file holding written by another program 2"},
                        {"a-b (2)", "file holding a:b"}}));
    EXPECT_EQ(rig.view.log, (std::vector<LogLine>{renamed("a:b", "a-b (2)"), summary(1, 0)}));
}

TEST(RenameRace, FailedExistenceTestIsAnErrorAndNeverLeadsToReplacing) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}, {"c:d"}});
    const std::vector<std::string> listing = listing_order(folder.path());
    PassRig rig;
    rig.view.directory = folder.path();
    rig.file_system.refuse_atomic_rename = true;
    rig.file_system.faults.push_back({FaultyFileSystem::Call::entry_exists, folder / "a-b", EIO});

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(snapshot(folder.path()),
              (Snapshot{{"a:b", "file holding a:b"}, {"c-d", "file holding c:d"}}));
    std::vector<LogLine> expected_log = in_order(
        listing, {{"a:b",
                   {"ERROR: a:b ([Errno 5] Input/output error: '" + folder.path() + "/a-b')",
                    LogTag::error}},
                  {"c:d", renamed("c:d", "c-d")}});
    expected_log.push_back(summary(1, 1));
    EXPECT_EQ(rig.view.log, expected_log);
}

TEST(RenameCalls, WhereTheRenameIsAtomicItIsTheOnlyTest) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}, {"a-b"}, {"．"}});
    const std::vector<std::string> listing = listing_order(folder.path());
    PassRig rig;
    rig.view.directory = folder.path();

    apply_rename(rig.request(), rig.view);

    std::vector<std::string> renames;
    std::copy_if(rig.file_system.calls.begin(), rig.file_system.calls.end(),
                 std::back_inserter(renames),
                 [](const std::string& call) { return call.rfind("list", 0) != 0; });
    // "." is never tried: it names the folder itself; nor is "a-b", which the
    // listing holds.
    const std::vector<std::string> a_b{"rename_no_replace a:b -> a-b (1)"};
    const std::vector<std::string> dot{"rename_no_replace ． -> . (1)"};
    std::vector<std::string> expected;
    for (const std::string& name : listing) {
        if (name == "a:b") expected.insert(expected.end(), a_b.begin(), a_b.end());
        if (name == "．") expected.insert(expected.end(), dot.begin(), dot.end());
    }
    EXPECT_EQ(renames, expected);
}

TEST(RenameRace, FolderReplacedByALinkMidPassIsNotFollowed) {
    TempFolder root;
    create_entries(root.path(), {{"inbox", Kind::directory, {"a:b", "c:d"}},
                                 {"elsewhere", Kind::directory, {"a:b", "c:d"}}});
    PassRig rig;
    rig.view.directory = root / "inbox";
    bool swapped = false;
    rig.file_system.before_rename = [&](const std::string&, const std::string&) {
        if (!swapped) {
            swapped = true;
            std::filesystem::rename(root / "inbox", root / "moved");
            std::filesystem::create_directory_symlink("elsewhere", root / "inbox");
        }
    };

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(snapshot(root / "moved"),
              (Snapshot{{"a-b", "file holding a:b"}, {"c-d", "file holding c:d"}}));
    EXPECT_EQ(snapshot(root / "elsewhere"),
              (Snapshot{{"a:b", "file holding a:b"}, {"c:d", "file holding c:d"}}));
}

TEST(RenameBounds, AFileSystemThatNeverSaysFreeEndsTheSearch) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}, {"c:d"}});
    const std::vector<std::string> listing = listing_order(folder.path());
    PassRig rig;
    rig.view.directory = folder.path();
    rig.file_system.faults.push_back({FaultyFileSystem::Call::rename, folder / "a:b", EEXIST});

    apply_rename(rig.request(), rig.view);

    // Two entries listed: the search gives up after 2 + 1000 candidates.
    EXPECT_EQ(rig.file_system.rename_calls, 1002 + 1);
    const std::vector<LogLine> expected_log = in_order(
        listing,
        {{"a:b",
          {"ERROR: a:b (no free name among the first 1002 candidates for 'a-b')", LogTag::error}},
         {"c:d", renamed("c:d", "c-d")}});
    std::vector<LogLine> with_summary = expected_log;
    with_summary.push_back(summary(1, 1));
    EXPECT_EQ(rig.view.log, with_summary);
    EXPECT_EQ(snapshot(folder.path()),
              (Snapshot{{"a:b", "file holding a:b"}, {"c-d", "file holding c:d"}}));
}

TEST(RenameFolderText, ANullByteIsAListingFailure) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}});
    const Snapshot before = snapshot(folder.path());
    PassRig rig;
    const std::string text = folder.path() + std::string(1, '\0') + "/more";
    rig.view.directory = text;

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(
        rig.view.boxes,
        (std::vector<MessageBox>{
            {"error", "Error", "Cannot read directory:\n" + text + "\n\nembedded null byte"}}));
    EXPECT_EQ(rig.file_system.rename_calls, 0);
    EXPECT_TRUE(rig.file_system.calls.empty());
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST(RenameRace, EntryRemovedMeanwhileIsReported) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}});
    PassRig rig;
    rig.view.directory = folder.path();
    rig.file_system.before_rename = [](const std::string& from, const std::string&) {
        std::remove(from.c_str());
    };

    apply_rename(rig.request(), rig.view);

    EXPECT_TRUE(snapshot(folder.path()).empty());
    EXPECT_EQ(rig.view.log,
              (std::vector<LogLine>{{"ERROR: a:b ([Errno 2] No such file or directory: '" +
                                         folder.path() + "/a:b' -> '" + folder.path() + "/a-b')",
                                     LogTag::error},
                                    summary(0, 1)}));
    EXPECT_EQ(rig.view.rows, std::vector<std::string>{"All files OK"});
}

TEST(RenameFolderUnreadable, MissingFolderShowsErrorBoxAfterEmptyingLog) {
    TempFolder folder;
    const std::string missing = folder / "missing";
    PassRig rig;
    rig.view.directory = missing;
    rig.view.rows = {"kept row"};
    rig.view.log = {{"line of an earlier pass", LogTag::none}};

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(rig.view.boxes,
              (std::vector<MessageBox>{{"error", "Error",
                                        "Cannot read directory:\n" + missing +
                                            "\n\n[Errno 2] No such file or directory: '" + missing +
                                            "'"}}));
    EXPECT_EQ(rig.journal, (Journal{"clear_log", "show_error"}));
    EXPECT_TRUE(rig.view.log.empty());
    EXPECT_EQ(rig.view.rows, std::vector<std::string>{"kept row"});
    EXPECT_EQ(rig.view.status, "Idle");
}

TEST(RenameFolderUnreadable, ListingFailureChangesNothingOnDisk) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}});
    const Snapshot before = snapshot(folder.path());
    PassRig rig;
    rig.view.directory = folder.path();
    rig.file_system.faults.push_back(
        {FaultyFileSystem::Call::list_directory, folder.path(), EACCES});

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(snapshot(folder.path()), before);
    EXPECT_EQ(rig.view.boxes, (std::vector<MessageBox>{{"error", "Error",
                                                        "Cannot read directory:\n" + folder.path() +
                                                            "\n\n[Errno 13] Permission denied: '" +
                                                            folder.path() + "'"}}));
    EXPECT_EQ(rig.file_system.rename_calls, 0);
}

TEST(RenameFolderUnreadable, RefreshFailingShowsBoxBeforeSummary) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:b"}});
    PassRig rig;
    rig.view.directory = folder.path();
    rig.file_system.faults.push_back(
        {FaultyFileSystem::Call::list_directory, folder.path(), EIO, 1});

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(snapshot(folder.path()), (Snapshot{{"a-b", "file holding a:b"}}));
    EXPECT_EQ(rig.journal, (Journal{"clear_log", "log_message", "clear_list", "show_error",
                                    "set_status", "log_message"}));
    EXPECT_EQ(rig.view.boxes.at(0).message, "Cannot read directory:\n" + folder.path() +
                                                "\n\n[Errno 5] Input/output error: '" +
                                                folder.path() + "'");
    EXPECT_TRUE(rig.view.rows.empty());
    EXPECT_EQ(rig.view.log, (std::vector<LogLine>{renamed("a:b", "a-b"), summary(1, 0)}));
}

TEST(RenameTooLong, CleanNameLongerThanFileSystemAllowsIsReported) {
    // NFKC expands each U+FDFA (3 bytes) to 18 code points (33 bytes), so eight
    // of them make a clean name of 264 bytes: within 240 code points, past 255 bytes.
    std::string name;
    std::string clean;
    for (int i = 0; i < 8; ++i) {
        name += "\uFDFA";
        clean += "صلى الله عليه وسلم";
    }
    TempFolder folder;
    create_entries(folder.path(), {{name}, {"a:b"}});
    const Snapshot before = snapshot(folder.path());
    const std::vector<std::string> listing = listing_order(folder.path());
    PassRig rig;
    rig.view.directory = folder.path();

    apply_rename(rig.request(), rig.view);

    EXPECT_EQ(snapshot(folder.path()), expected_snapshot(before, {{name, name}, {"a-b", "a:b"}}));
    const LogLine error_line{"ERROR: " + name + " ([Errno 36] File name too long: '" +
                                 folder.path() + "/" + name + "' -> '" + folder.path() + "/" +
                                 clean + "')",
                             LogTag::error};
    std::vector<LogLine> expected_log =
        in_order(listing, {{name, error_line}, {"a:b", renamed("a:b", "a-b")}});
    expected_log.push_back(summary(1, 1));
    EXPECT_EQ(rig.view.log, expected_log);
    EXPECT_EQ(rig.view.rows, std::vector<std::string>{name});
}

// Cleaning rules that fail on names holding "boom".
std::u32string failing_clean(std::u32string_view name) {
    if (name.find(U"boom") != std::u32string_view::npos) {
        throw std::runtime_error("normalization failed");
    }
    return std::u32string(name);
}

TEST(RenameSanitizeFailure, IsLoggedBeforeTheRefreshLines) {
    TempFolder folder;
    create_entries(folder.path(), {{"boom"}});
    PassRig rig;
    rig.view.directory = folder.path();

    apply_rename(rig.request(), rig.view, failing_clean);

    EXPECT_EQ(snapshot(folder.path()), (Snapshot{{"boom", "file holding boom"}}));
    EXPECT_EQ(rig.view.log,
              (std::vector<LogLine>{{"SANITIZE ERROR: boom (normalization failed)", LogTag::error},
                                    {"PREVIEW ERROR on boom: normalization failed", LogTag::error},
                                    summary(0, 1)}));
    EXPECT_EQ(rig.view.rows, (std::vector<std::string>{"[UNREADABLE] boom", "All files OK"}));
}

TEST(RenameStop, EndsAfterTheEntryInHandThenRefreshesAndSummarises) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:1"}, {"a:2"}, {"a:3"}, {"a:4"}, {"a:5"}});
    const std::vector<std::string> listing = listing_order(folder.path());
    PassRig rig;
    rig.view.directory = folder.path();
    rig.progress.stop_at_report = 2;

    apply_rename(rig.request(), rig.view);

    // The first two entries listed are renamed, the others keep their names.
    Snapshot expected;
    std::vector<LogLine> expected_log;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        std::string clean = listing[i];
        clean[1] = '-';
        const std::string& final_name = i < 2 ? clean : listing[i];
        expected[final_name] = "file holding " + listing[i];
        if (i < 2) expected_log.push_back(renamed(listing[i], clean));
    }
    EXPECT_EQ(snapshot(folder.path()), expected);
    expected_log.push_back({"Stopped after 2 of 5 entries.", LogTag::summary});
    expected_log.push_back(summary(2, 0));
    EXPECT_EQ(rig.view.log, expected_log);
    EXPECT_EQ(rig.view.rows, std::vector<std::string>(listing.begin() + 2, listing.end()));
    EXPECT_EQ(rig.view.status, summary(2, 0).text);
}

TEST(RenameProgress, ReportsEachEntryOfTheListing) {
    TempFolder folder;
    create_entries(folder.path(), {{"a:1"}, {"ok"}, {"a:3"}});
    PassRig rig;
    rig.view.directory = folder.path();

    apply_rename(rig.request(), rig.view);

    using Stage = PassProgress::Stage;
    EXPECT_EQ(rig.progress.reports, (std::vector<FakeProgress::Report>{{Stage::renaming, 1, 3},
                                                                       {Stage::renaming, 2, 3},
                                                                       {Stage::renaming, 3, 3},
                                                                       {Stage::scanning, 1, 3},
                                                                       {Stage::scanning, 2, 3},
                                                                       {Stage::scanning, 3, 3}}));
}

}  // namespace
}  // namespace velmora::testing
