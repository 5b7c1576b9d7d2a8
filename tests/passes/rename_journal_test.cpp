#include "passes/rename_journal.h"
#include "names/entry_name.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The clock the journals of these tests go by.
std::chrono::steady_clock::time_point now_for_test;
std::chrono::steady_clock::time_point test_clock() {
    return now_for_test;
}

std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> journal_files(const std::string& directory) {
    std::vector<std::string> names;
    if (!fs::exists(directory)) return names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A journal in a fresh state folder, and the lines it told.
struct JournalRig {
    TempFolder state;
    std::string directory = state.path() + "/velmora";
    std::vector<std::string> told;
    RenameJournal journal{directory,
                          [this](const velmora::LogLine& line) {
                              told.push_back(encode_entry_name(english_text(line)));
                          },
                          &test_clock};
};

struct Named {
    std::string old_name, new_name;
};

// Names of every kind a file system hands over: quotes and backslashes,
// control characters, characters beyond the BMP, and bytes that are not UTF-8
// (a lone byte, an encoded surrogate, an overlong form).
const std::vector<Named> names_of_every_kind{
    {"a:b", "a-b"},
    {"bad\xFF:x", "bad\xFF-x"},
    {"quote\" back\\slash?", "quote' back-slash-"},
    {"line\nfeed\ttab\x01", "linefeedtab"},
    {"\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80 \xE2\x80\xA8", "ete \xF0\x9F\x98\x80"},
    {"\xED\xA0\x80 surrogate", "\xED\xA0\x80 surrogate-"},
    {"overlong \xC0\xAF", "overlong \xC0\xAF-"},
    // Escapes past whole words of plain bytes, which are read eight at a time.
    {"a long clean name\" then more", "a long clean name' then more"},
    {"exactly8\\", "exactly8-"},
    {"fifteen bytes..\x1f and on", "fifteen bytes.. and on"},
};

TEST(RenameJournal, NamesAndIdentitiesComeBackExactly) {
    JournalRig rig;
    RenameRecord record;
    record.start(U"/data/\U0001F600 in\xDCFEbox", {11, 12}, 100, &rig.journal);
    record.enter_folder({"sub\xFE/dir", {11, 13}, 7, EntryCheck::stamped});
    for (std::size_t i = 0; i < names_of_every_kind.size(); ++i) {
        const EntryStamp stamp =
            i % 2 == 0 ? EntryStamp{EntryStamp::Kind::generation, 4000000000}
                       : EntryStamp{EntryStamp::Kind::change_time, 1'700'000'000'123'456'789};
        record.add(names_of_every_kind[i].old_name, names_of_every_kind[i].new_name, 20 + i, stamp);
    }
    record.enter_folder({"", {11, 12}, std::nullopt, EntryCheck::born_before_pass});
    record.add("top:level", "top-level", UINT64_MAX);
    record.end(200);
    ASSERT_FALSE(record.journal_path().empty());

    RenameRecord back;
    ASSERT_EQ(read_journal(record.journal_path(), back), 0);

    EXPECT_EQ(back.folder_text(), record.folder_text());
    EXPECT_EQ(back.folder(), (EntryIdentity{11, 12}));
    EXPECT_EQ(back.started(), 100);
    EXPECT_EQ(back.ended(), 200);
    EXPECT_EQ(back.journal_path(), record.journal_path());
    ASSERT_EQ(back.size(), record.size());
    for (std::size_t i = 0; i < record.size(); ++i) {
        SCOPED_TRACE(i);
        const RenameRecord::Rename written = record.at(i);
        const RenameRecord::Rename read = back.at(i);
        EXPECT_EQ(read.old_name, written.old_name);
        EXPECT_EQ(read.new_name, written.new_name);
        EXPECT_EQ(read.inode, written.inode);
        EXPECT_EQ(read.stamp, written.stamp);
        EXPECT_EQ(*read.folder, *written.folder);
    }
    EXPECT_TRUE(rig.told.empty());

    // A name that is not UTF-8: its text with U+FFFD, its bytes in base64.
    const std::vector<std::string> lines = lines_of(record.journal_path());
    ASSERT_EQ(lines.size(), 1 + 1 + names_of_every_kind.size() + 1 + 1 + 1 + 1);
    EXPECT_EQ(
        lines[3],
        "{\"old\":\"bad\xEF\xBF\xBD:x\",\"old_base64\":\"YmFk/zp4\",\"new\":\"bad\xEF\xBF\xBD-x\","
        "\"new_base64\":\"YmFk/y14\",\"inode\":\"21\",\"change\":\"1700000000123456789\"}");
    for (const std::string& line : lines) {
        EXPECT_FALSE(QJsonDocument::fromJson(QByteArray::fromStdString(line)).isNull()) << line;
    }
}

TEST(RenameJournal, APassThatRenamesNothingLeavesNoFile) {
    JournalRig rig;
    RenameRecord record;
    record.start(U"/data", {1, 2}, 100, &rig.journal);
    record.enter_folder({"", {1, 2}, 5, EntryCheck::born_before_pass});
    record.end(200);

    EXPECT_TRUE(record.journal_path().empty());
    EXPECT_TRUE(journal_files(rig.directory).empty());
}

TEST(RenameJournal, WritesInBatchesOfFiveHundredRenamesOrATenthOfASecond) {
    JournalRig rig;
    RenameRecord record;
    record.start(U"/data", {1, 2}, 100, &rig.journal);
    record.enter_folder({"", {1, 2}, 5, EntryCheck::born_before_pass});
    const auto add = [&](int count) {
        for (int i = 0; i < count; ++i) record.add("a:" + std::to_string(record.size()), "a", 7);
    };
    const auto written = [&] { return lines_of(rig.journal.path()).size(); };

    add(499);
    EXPECT_EQ(written(), 1u) << "the header alone, made with the file";
    add(1);
    EXPECT_EQ(written(), 1u + 1 + 500 + 1) << "the folder, the whole batch and its mark";

    add(1);
    now_for_test += 99ms;
    add(1);
    EXPECT_EQ(written(), 503u);
    now_for_test += 1ms;
    add(1);
    EXPECT_EQ(written(), 507u);

    add(1);
    record.end(300);
    EXPECT_EQ(written(), 510u) << "the last batch, the end and its mark";
    const std::vector<std::string> lines = lines_of(rig.journal.path());
    EXPECT_EQ(lines[lines.size() - 2], "{\"ended\":\"300\",\"renamed\":504}");
    EXPECT_EQ(lines.back(), "{\"batch\":504}");
}

// A tree whose renames are far apart: the batch is written when the walk
// moves on to another folder once it has waited its time, not only at the
// next rename, which may never come.
TEST(RenameJournal, WritesAWaitingBatchWhenThePassMovesOnToAnotherFolder) {
    JournalRig rig;
    RenameRecord record;
    record.start(U"/data", {1, 2}, 100, &rig.journal);
    record.enter_folder({"", {1, 2}, 5, EntryCheck::born_before_pass});
    record.add("a:b", "a-b", 7);
    const auto written = [&] { return lines_of(rig.journal.path()).size(); };
    EXPECT_EQ(written(), 1u);

    now_for_test += 50ms;
    record.enter_folder({"sub", {1, 3}, 5, EntryCheck::born_before_pass});
    EXPECT_EQ(written(), 1u) << "not yet its time";
    now_for_test += 50ms;
    record.enter_folder({"other", {1, 4}, 5, EntryCheck::born_before_pass});
    EXPECT_EQ(written(), 4u) << "the folder, its rename and the mark";
    record.end(300);
}

// A folder renamed after renames below it reached the file: its rename goes
// there at once, so that no written rename lies under a name that is gone.
// One whose renames below are all in the batch in hand waits with them.
TEST(RenameJournal, WritesAFolderRenameAtOnceWhenRenamesBelowItAreWritten) {
    JournalRig rig;
    RenameRecord record;
    record.start(U"/data", {1, 2}, 100, &rig.journal);
    const auto written = [&] { return lines_of(rig.journal.path()); };
    record.enter_folder({"A/s:x", {1, 3}, 5, EntryCheck::born_before_pass});
    for (int i = 0; i < 600; ++i) record.add("f:" + std::to_string(i), "f-", 7);
    record.enter_folder({"A", {1, 4}, 5, EntryCheck::born_before_pass});
    record.add("s:x", "s-x", 3);
    const std::vector<std::string> after_a = written();
    record.enter_folder({"B/t:y", {1, 5}, 5, EntryCheck::born_before_pass});
    record.add("g:1", "g-1", 8);
    record.enter_folder({"B", {1, 6}, 5, EntryCheck::born_before_pass});
    record.add("t:y", "t-y", 4);

    ASSERT_GE(after_a.size(), 2u);
    EXPECT_EQ(after_a[after_a.size() - 2], "{\"old\":\"s:x\",\"new\":\"s-x\",\"inode\":\"3\"}");
    EXPECT_EQ(after_a.back(), "{\"batch\":601}");
    EXPECT_EQ(written(), after_a) << "B's renames below wait in the batch in hand with it";
    record.end(200);
}

TEST(RenameJournal, KeepsTheLastFiftyPassesOfTheLastThirtyDays) {
    JournalRig rig;
    fs::create_directories(rig.directory);
    // Named as from the future, but not touched for 31 days.
    for (int i = 0; i < 10; ++i) {
        const std::string path =
            rig.directory + "/2099-01-01T00-00-0" + std::to_string(i) + ".000000000Z.jsonl";
        write_file(path, "{}\n");
        const timespec long_ago{::time(nullptr) - 31 * 24 * 3600, 0};
        const timespec times[2] = {long_ago, long_ago};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    std::vector<std::string> older;
    for (int i = 10; i < 70; ++i) {
        older.push_back("2020-01-01T00-00-" + std::to_string(i) + ".000000000Z.jsonl");
        write_file(rig.directory + "/" + older.back(), "{}\n");
    }
    write_file(rig.directory + "/notes.txt", "not a journal");

    RenameRecord record;
    record.start(U"/data", {1, 2}, 100, &rig.journal);
    record.add("a:b", "a-b", 7);
    record.end(200);

    std::vector<std::string> expected(older.end() - 49, older.end());
    expected.push_back(fs::path(record.journal_path()).filename().string());
    expected.push_back("notes.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(journal_files(rig.directory), expected);
}

TEST(RenameJournal, ThatCannotBeWrittenSaysSoOnceAndTheRecordGoesOn) {
    JournalRig rig;
    // A file where the state folder should be: not even root can write there.
    write_file(rig.state.path() + "/file", "");
    RenameJournal journal(rig.state.path() + "/file/velmora", [&rig](const velmora::LogLine& line) {
        rig.told.push_back(encode_entry_name(english_text(line)));
    });
    RenameRecord record;
    record.start(U"/data", {1, 2}, 100, &journal);
    for (int i = 0; i < 3; ++i) record.add("a:" + std::to_string(i), "a-" + std::to_string(i), 7);
    record.end(200);

    EXPECT_EQ(record.size(), 3u);
    EXPECT_TRUE(record.journal_path().empty());
    EXPECT_EQ(rig.told, std::vector<std::string>{
                            "The rename journal cannot be written ([Errno 20] Not a directory: '" +
                            rig.state.path() +
                            "/file/velmora'); undo of this pass will not outlive the window."});
}

TEST(RenameJournal, ThatFillsTheDiskIsRemovedAndSaysSoOnce) {
    JournalRig rig;
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    fs::create_directories(rig.directory);
    if (::mount("tmpfs", rig.directory.c_str(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
    }
    RenameRecord record;
    record.start(U"/data", {1, 2}, 100, &rig.journal);
    const std::string long_name(200, 'x');
    for (int i = 0; i < 1000; ++i) record.add(long_name + std::to_string(i), "new", 7);
    record.end(200);
    const std::vector<std::string> left = journal_files(rig.directory);
    ::umount2(rig.directory.c_str(), MNT_DETACH);

    EXPECT_EQ(record.size(), 1000u);
    EXPECT_TRUE(left.empty()) << "half a journal would undo half a pass";
    ASSERT_EQ(rig.told.size(), 1u);
    EXPECT_TRUE(rig.told.front().starts_with(
        "The rename journal cannot be written ([Errno 28] No space left on device: '"))
        << rig.told.front();
}

// A journal of three renames in the folder "/data", ended.
std::string three_renames(JournalRig& rig) {
    RenameRecord record;
    record.start(U"/data", {1, 2}, 100, &rig.journal);
    record.enter_folder({"", {1, 2}, 5, EntryCheck::born_before_pass});
    for (int i = 0; i < 3; ++i) record.add("a:" + std::to_string(i), "a-" + std::to_string(i), 7);
    record.end(200);
    return record.journal_path();
}

TEST(ReadJournal, LeavesOutALastLineCutShortAndRefusesADamagedOne) {
    JournalRig rig;
    const std::string path = three_renames(rig);
    {
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << "{\"old\":\"a:3\",\"new\":\"a-";
    }
    RenameRecord record;
    ASSERT_EQ(read_journal(path, record), 0);
    EXPECT_EQ(record.size(), 3u);

    std::vector<std::string> lines = lines_of(path);
    lines.pop_back();  // the line cut short
    lines.insert(lines.begin() + 2, "{\"old\":");
    std::ofstream out(path, std::ios::trunc | std::ios::binary);
    for (const std::string& line : lines) out << line << '\n';
    out.close();
    EXPECT_EQ(read_journal(path, record), EILSEQ);
    EXPECT_TRUE(record.empty());
}

TEST(ReadJournal, LeavesOutTheRenamesAnUndoDealtWith) {
    JournalRig rig;
    const std::string path = three_renames(rig);
    EXPECT_EQ(renames_left(path), 3u);

    ASSERT_EQ(mark_undone(path, 1, 300), 0);

    RenameRecord record;
    ASSERT_EQ(read_journal(path, record), 0);
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record.last().old_name, "a:0");
    EXPECT_EQ(renames_left(path), 1u);
    ASSERT_EQ(mark_undone(path, 0, 400), 0);
    EXPECT_EQ(renames_left(path), 0u);
    EXPECT_EQ(lines_of(path).back(), "{\"undone\":\"400\",\"left\":0}");
}

// A crash cut the last line short; an undo's line then stands on a line of
// its own, and the journal still reads back.
TEST(ReadJournal, AnUndoAfterACrashCutsTheBrokenLineOff) {
    JournalRig rig;
    const std::string path = three_renames(rig);
    {
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << "{\"old\":\"a:3\",\"new\":\"a-";
    }
    ASSERT_EQ(mark_undone(path, 1, 300), 0);
    EXPECT_EQ(lines_of(path).back(), "{\"undone\":\"300\",\"left\":1}");
    RenameRecord record;
    ASSERT_EQ(read_journal(path, record), 0);
    EXPECT_EQ(record.size(), 1u);
    EXPECT_EQ(renames_left(path), 1u);
}

// The journal of a pass cut short after it entered a folder where it then
// renamed nothing, undone in part: read back without the empty folder.
TEST(ReadJournal, AFolderWithoutRenamesAtTheEndReadsBack) {
    JournalRig rig;
    const std::string path = three_renames(rig);
    {
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << "{\"path\":\"sub\",\"device\":\"1\",\"inode\":\"9\","
               "\"check\":\"stamped\"}\n";
    }
    ASSERT_EQ(mark_undone(path, 2, 300), 0);
    RenameRecord record;
    ASSERT_EQ(read_journal(path, record), 0);
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record.last().old_name, "a:1");
    EXPECT_EQ(record.last().folder->relative_path, "");
}

TEST(Journals, AFolderIsKeptByOnePathWhateverDotsAndSlashesItWasGivenWith) {
    const struct {
        std::u32string given;
        std::string kept;
    } cases[] = {
        {U"/data/./photos/", "/data/photos"},
        {U"//data//photos", "/data/photos"},
        {U"/data/photos/.", "/data/photos"},
        {U"/data/../photos", "/data/../photos"},  // ".." may lead through a link
        {U"/", "/"},
        {U"/.", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(absolute_folder(c.given), c.kept);
    const std::string current = fs::current_path().string();
    EXPECT_EQ(absolute_folder(U"."), current);
    EXPECT_EQ(absolute_folder(U"./sub/"), current + "/sub");
}

TEST(Journals, TheLastPassInAFolderIsFoundByIdentityOrByPath) {
    TempFolder state;
    const std::string directory = state.path() + "/velmora";
    const auto pass = [&](std::u32string folder, EntryIdentity identity) {
        RenameJournal journal(directory, nullptr);
        RenameRecord record;
        record.start(std::move(folder), identity, 100, &journal);
        record.add("a:b", "a-b", 7);
        record.end(200);
        return record.journal_path();
    };
    const std::string first = pass(U"/x", {1, 2});
    const std::string other = pass(U"/y/", {1, 3});
    const std::string last = pass(U"/x", {1, 2});
    ASSERT_EQ(mark_undone(other, 0, 300), 0);

    EXPECT_EQ(last_pass_in(directory, EntryIdentity{1, 2})->path, last);
    EXPECT_EQ(last_pass_in(directory, U"/x/")->path, last);
    EXPECT_EQ(last_pass_in(directory, U"/y")->path, other);
    EXPECT_FALSE(last_pass_in(directory, EntryIdentity{1, 4}));

    const std::vector<JournalSummary> journals = list_journals(directory);
    ASSERT_EQ(journals.size(), 3u);
    EXPECT_EQ(journals[0].path, last);
    EXPECT_EQ(journals[1].path, other);
    EXPECT_EQ(journals[1].folder_text, U"/y");
    EXPECT_EQ(journals[1].left, 0u);
    EXPECT_EQ(journals[2].path, first);
    EXPECT_EQ(journals[2].renames, 1u);
    EXPECT_EQ(journals[2].left, 1u);
    EXPECT_TRUE(journals[2].ended);
}

}  // namespace
}  // namespace velmora::testing
