// --json and -0: what scripts read. Records are parsed back (with Qt's own
// JSON reader) and held against the folder itself; names keep their exact
// bytes, line feeds and undecodable bytes included.
#include "cli/command_line.h"
#include "tests/cli/cli_run.h"
#include "tests/passes/pass_doubles.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora::testing {
namespace {

using Kind = Entry::Kind;

std::vector<QJsonObject> parse_lines(const std::string& out) {
    std::vector<QJsonObject> objects;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        EXPECT_NE(end, std::string::npos) << "the last record has no line feed";
        const std::string line = out.substr(start, end - start);
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
        EXPECT_TRUE(document.isObject()) << line;
        objects.push_back(document.object());
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return objects;
}

// Takes off the last record, which must be the summary, and returns it.
QJsonObject take_summary(std::vector<QJsonObject>& records) {
    EXPECT_FALSE(records.empty());
    if (records.empty()) return {};
    QJsonObject summary = records.back();
    records.pop_back();
    EXPECT_EQ(summary.value(QStringLiteral("action")).toString(), QStringLiteral("summary"));
    return summary;
}

QJsonObject check_summary(int errors, int to_rename, int warnings) {
    return {{"action", "summary"},
            {"errors", errors},
            {"to_rename", to_rename},
            {"warnings", warnings}};
}

// A name field's exact bytes: X_base64 where there is one, else X's UTF-8.
std::string exact(const QJsonObject& object, const QString& key) {
    const QJsonValue base64 = object.value(key + QStringLiteral("_base64"));
    if (base64.isString())
        return QByteArray::fromBase64(base64.toString().toLatin1()).toStdString();
    return object.value(key).toString().toStdString();
}

// Dirty names of every hard kind: a line feed, a tab, undecodable bytes, a
// name in a sub-folder.
const std::string line_feed = "line\nfeed:1";
const std::string tab = "tab\there?";
const std::string not_utf8 = "bad\xff\xfe:x";

void make_folder(const TempFolder& folder) {
    create_entries(
        folder.path(),
        {line_feed, tab, not_utf8, "clean.txt", "CON", {"sub", Kind::directory, {"a:b"}}});
}

const std::map<std::string, std::string> clean_of = {
    {line_feed, "linefeed-1"}, {tab, "tabhere-"}, {not_utf8, "bad\xff\xfe-x"}, {"sub/a:b", "a-b"}};

TEST(Json, CheckRecordsEveryRenameExactlyAndChangesNothing) {
    TempFolder folder;
    make_folder(folder);
    const auto before = snapshot(folder.path());

    const CliRun run = run_cli({"--check", "--json", "--recursive", folder.path()});

    EXPECT_EQ(run.status, 1) << ::testing::PrintToString(run);
    EXPECT_EQ(run.err, "");
    std::map<std::string, std::string> renames;
    std::vector<std::string> warned;
    std::vector<QJsonObject> records = parse_lines(run.out);
    // CON and the bytes that are not UTF-8 are warned of.
    EXPECT_EQ(take_summary(records), check_summary(0, 4, 2));
    for (const QJsonObject& object : records) {
        const QString action = object.value(QStringLiteral("action")).toString();
        if (action == QStringLiteral("rename")) {
            const std::string path = exact(object, QStringLiteral("path"));
            ASSERT_TRUE(path.starts_with(folder.path() + "/")) << path;
            // The path names an entry there is.
            EXPECT_TRUE(snapshot(folder.path()).count(path.substr(folder.path().size() + 1)) > 0 ||
                        path.find("/sub/") != std::string::npos)
                << path;
            renames[path.substr(folder.path().size() + 1)] = exact(object, QStringLiteral("new"));
        } else {
            ASSERT_EQ(action, QStringLiteral("warning")) << run.out;
            warned.push_back(exact(object, QStringLiteral("path")));
            EXPECT_EQ(object.value(QStringLiteral("reason")).toString(),
                      warned.back() == folder / "CON"
                          ? QStringLiteral("Windows refuses this name: reserved device name")
                          : QStringLiteral("bytes not UTF-8: Windows refuses them"));
        }
    }
    EXPECT_EQ(renames, clean_of);
    // Windows refuses the device name, and the bytes that are not UTF-8.
    EXPECT_EQ(warned, (std::vector<std::string>{folder / "CON", folder / "bad\xff\xfe-x"}));
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST(Json, NamesThatAreNotUtf8CarryTheirBytesInBase64) {
    TempFolder folder;
    create_entries(folder.path(), {not_utf8});
    const CliRun run = run_cli({"-n", "--json", folder / not_utf8});
    std::vector<QJsonObject> records = parse_lines(run.out);
    EXPECT_EQ(take_summary(records), check_summary(0, 1, 1));
    // The rename, then the warning that Windows refuses such bytes.
    ASSERT_EQ(records.size(), 2u) << run.out;
    EXPECT_EQ(records[1].value(QStringLiteral("action")).toString(), QStringLiteral("warning"));
    EXPECT_EQ(records[1].value(QStringLiteral("refusals")).toArray(),
              QJsonArray({QStringLiteral("not_utf8")}));
    EXPECT_EQ(exact(records[1], QStringLiteral("path")), folder / "bad\xff\xfe-x");
    const QJsonObject& record = records[0];
    EXPECT_EQ(record.value(QStringLiteral("path")).toString().toStdString(),
              folder / "bad\xEF\xBF\xBD\xEF\xBF\xBD:x");
    EXPECT_EQ(record.value(QStringLiteral("path_base64")).toString().toStdString(),
              QByteArray::fromStdString(folder / not_utf8).toBase64().toStdString());
    EXPECT_EQ(record.value(QStringLiteral("new")).toString().toStdString(),
              "bad\xEF\xBF\xBD\xEF\xBF\xBD-x");
    EXPECT_EQ(exact(record, QStringLiteral("new")), "bad\xff\xfe-x");
    // A UTF-8 name has no second field.
    create_entries(folder.path(), {"a:b"});
    std::vector<QJsonObject> utf8 = parse_lines(run_cli({"-n", "--json", folder / "a:b"}).out);
    take_summary(utf8);
    ASSERT_EQ(utf8.size(), 1u);
    EXPECT_EQ(exact(utf8[0], QStringLiteral("path")), folder / "a:b");
    EXPECT_FALSE(utf8[0].contains(QStringLiteral("path_base64")));
    EXPECT_FALSE(utf8[0].contains(QStringLiteral("new_base64")));
}

TEST(Json, ApplyRecordsWhatItDidAndTheFolderAgrees) {
    TempFolder folder;
    make_folder(folder);
    const auto before = snapshot(folder.path());

    const CliRun run = run_cli({"--apply", "--json", "-r", folder.path()});

    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(run);
    EXPECT_EQ(run.err, "");
    const std::vector<QJsonObject> records = parse_lines(run.out);
    ASSERT_FALSE(records.empty());
    std::map<std::string, std::string> renamed;
    std::vector<std::string> warned;
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        const QString action = records[i].value(QStringLiteral("action")).toString();
        const std::string path =
            exact(records[i], QStringLiteral("path")).substr(folder.path().size() + 1);
        // The warnings come after every rename.
        if (action == QStringLiteral("warning")) {
            warned.push_back(path);
            continue;
        }
        EXPECT_TRUE(warned.empty()) << path;
        EXPECT_EQ(action, QStringLiteral("renamed"));
        renamed[path] = exact(records[i], QStringLiteral("new"));
    }
    EXPECT_EQ(renamed, clean_of);
    EXPECT_EQ(warned, (std::vector<std::string>{"CON", "bad\xff\xfe-x"}));
    const QJsonObject summary = records.back();
    EXPECT_EQ(summary.value(QStringLiteral("action")).toString(), QStringLiteral("summary"));
    EXPECT_EQ(summary.value(QStringLiteral("renamed")).toInt(), 4);
    EXPECT_EQ(summary.value(QStringLiteral("errors")).toInt(), 0);

    // Each record's old path is gone and its new name holds what the old one did.
    const auto after = snapshot(folder.path());
    for (const auto& [old_name, new_name] : renamed) {
        if (old_name.starts_with("sub/")) continue;
        EXPECT_EQ(after.count(old_name), 0u) << old_name;
        ASSERT_EQ(after.count(new_name), 1u) << new_name;
        EXPECT_EQ(after.at(new_name), before.at(old_name));
    }
    EXPECT_EQ(snapshot(folder / "sub"),
              (std::map<std::string, std::string>{{"a-b", "file holding a:b"}}));
}

// "why": the rules that change the name, then the number, in English.
TEST(Json, CheckSaysWhyEachNameChanges) {
    TempFolder folder;
    create_entries(folder.path(), {"a:b", "a-b"});
    std::vector<QJsonObject> records = parse_lines(run_cli({"-n", "--json", folder / "a:b"}).out);
    EXPECT_EQ(take_summary(records), check_summary(0, 1, 0));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].value(QStringLiteral("why")).toArray(),
              (QJsonArray{QStringLiteral("\u2018:\u2019 replaced"),
                          QStringLiteral("name taken: numbered (1)")}));
}

TEST(Json, ErrorsAreRecordsToo) {
    TempFolder folder;
    const CliRun run = run_cli({"--check", "--json", folder / "missing"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "");
    std::vector<QJsonObject> records = parse_lines(run.out);
    EXPECT_EQ(take_summary(records), check_summary(1, 0, 0));
    ASSERT_EQ(records.size(), 1u) << run.out;
    EXPECT_EQ(records[0].value(QStringLiteral("action")).toString(), QStringLiteral("error"));
    EXPECT_EQ(exact(records[0], QStringLiteral("path")), folder / "missing");
    EXPECT_EQ(records[0].value(QStringLiteral("reason")).toString().toStdString(),
              "[Errno 2] No such file or directory: '" + folder / "missing" + "'");
}

// A folder the walk cannot read is an error record with its own path, and
// the walk goes on: entries below the PATH are named by PATH and their path
// inside it.
TEST(Json, AFolderTheWalkCannotReadIsAnErrorRecordWithItsPath) {
    for (const std::string command : {"--check", "--apply"}) {
        SCOPED_TRACE(command);
        TempFolder folder;
        create_entries(folder.path(),
                       {{"locked", Kind::directory, {"a:b"}}, {"open", Kind::directory, {"c:d"}}});
        FaultyFileSystem file_system;
        file_system.faults.push_back(
            {FaultyFileSystem::Call::list_directory, folder / "locked", EACCES});

        const CliRun run = run_cli({command, "--json", "-r", folder.path()}, file_system);

        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "");
        const bool apply = command == "--apply";
        QJsonObject rename{{"action", apply ? "renamed" : "rename"},
                           {"path", QString::fromStdString(folder / "open/c:d")},
                           {"new", "c-d"}};
        if (!apply) rename.insert("why", QJsonArray{"\u2018:\u2019 replaced"});
        const QJsonObject error{
            {"action", "error"},
            {"path", QString::fromStdString(folder / "locked")},
            {"reason",
             QString::fromStdString("[Errno 13] Permission denied: '" + folder / "locked" + "'")}};
        // The two folders come in listing order; the summary comes last.
        std::vector<QJsonObject> records = parse_lines(run.out);
        EXPECT_EQ(take_summary(records),
                  (apply ? QJsonObject{{"action", "summary"}, {"renamed", 1}, {"errors", 1}}
                         : check_summary(1, 1, 0)))
            << run.out;
        ASSERT_EQ(records.size(), 2u) << run.out;
        const bool error_first = records[0].value("action") == "error";
        EXPECT_EQ(records[error_first ? 0 : 1], error) << run.out;
        EXPECT_EQ(records[error_first ? 1 : 0], rename) << run.out;
    }
}

// --undo --json: one record per entry given back, the new name being the
// one restored, then the summary; the folder is as before the pass.
TEST(Json, UndoRecordsEachRestoredEntryThenItsSummary) {
    StateHome state;
    TempFolder folder;
    create_entries(folder.path(), {not_utf8, "x?", "clean"});
    const auto before = snapshot(folder.path());
    ASSERT_EQ(run_cli({"--apply", folder.path()}).status, 0);

    const CliRun undo = run_cli({"--undo", "--json", folder.path()});

    EXPECT_EQ(undo.status, 0) << ::testing::PrintToString(undo);
    EXPECT_EQ(undo.err, "");
    std::vector<QJsonObject> records = parse_lines(undo.out);
    EXPECT_EQ(take_summary(records),
              (QJsonObject{{"action", "summary"}, {"errors", 0}, {"restored", 2}}));
    std::map<std::string, std::string> restored;
    for (const QJsonObject& record : records) {
        EXPECT_EQ(record.value("action").toString(), QStringLiteral("restored")) << undo.out;
        restored[exact(record, QStringLiteral("path"))] = exact(record, QStringLiteral("new"));
    }
    EXPECT_EQ(restored, (std::map<std::string, std::string>{{folder / "bad\xff\xfe-x", not_utf8},
                                                            {folder / "x-", "x?"}}));
    EXPECT_EQ(snapshot(folder.path()), before);

    // Nothing left to undo: a summary of nothing, the note as text on standard error.
    const CliRun again = run_cli({"--undo", "--json", folder.path()});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(parse_lines(again.out),
              (std::vector<QJsonObject>{{{"action", "summary"}, {"errors", 0}, {"restored", 0}}}));
    EXPECT_EQ(again.err, "The last rename pass in '" + folder.path() + "' is undone already.\n");
}

TEST(Json, UndoWithoutAPassIsAnErrorRecord) {
    StateHome state;
    TempFolder folder;
    const CliRun undo = run_cli({"--undo", "--json", folder.path()});
    EXPECT_EQ(undo.status, 2);
    EXPECT_EQ(undo.err, "");
    EXPECT_EQ(parse_lines(undo.out),
              (std::vector<QJsonObject>{
                  {{"action", "error"},
                   {"path", QString::fromStdString(folder.path())},
                   {"reason", QString::fromStdString("No rename pass in '" + folder.path() +
                                                     "' is kept in the journal.")}},
                  {{"action", "summary"}, {"errors", 1}, {"restored", 0}}}));
}

// --undo --list --json: one record per pass the journal keeps, newest first,
// with its number, start, renames, state and folder.
TEST(Json, UndoListRecordsEachPass) {
    StateHome state;
    TempFolder older;
    TempFolder newer;
    create_entries(older.path(), {"a:b", "c?"});
    create_entries(newer.path(), {not_utf8});
    ASSERT_EQ(run_cli({"--apply", older.path()}).status, 0);
    ASSERT_EQ(run_cli({"--apply", newer.path()}).status, 0);
    ASSERT_EQ(run_cli({"--undo", older.path()}).status, 0);

    const CliRun list = run_cli({"--undo", "--list", "--json"});

    EXPECT_EQ(list.status, 0) << ::testing::PrintToString(list);
    EXPECT_EQ(list.err, "");
    const std::vector<QJsonObject> records = parse_lines(list.out);
    ASSERT_EQ(records.size(), 2u) << list.out;
    const struct {
        const TempFolder& folder;
        int renames;
        int left;
        const char* state;
    } expected[] = {{newer, 1, 1, "can be undone"}, {older, 2, 0, "undone"}};
    const QRegularExpression utc(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"));
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        QJsonObject record = records[i];
        EXPECT_TRUE(utc.match(record.take("started").toString()).hasMatch()) << list.out;
        EXPECT_EQ(exact(record, QStringLiteral("folder")), expected[i].folder.path());
        record.remove("folder");
        EXPECT_EQ(record, (QJsonObject{{"action", "pass"},
                                       {"number", static_cast<int>(i + 1)},
                                       {"renames", expected[i].renames},
                                       {"left", expected[i].left},
                                       {"state", expected[i].state},
                                       {"cut_short", false}}))
            << list.out;
    }
}

// A journal that cannot be read is an error record, with its system error
// number and that number's name where a call failed.
TEST(Json, AJournalThatCannotBeReadIsAnErrorRecordWithItsErrno) {
    StateHome state;
    TempFolder folder;
    create_entries(folder.path(), {"a:b"});
    ASSERT_EQ(run_cli({"--apply", folder.path()}).status, 0);
    const std::string fifo = state.journals() + "/2099-01-01T00-00-00.000000000Z.jsonl";
    const std::string link = state.journals() + "/2098-01-01T00-00-00.000000000Z.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", link.c_str()), 0);
    const QJsonObject not_regular{{"action", "error"},
                                  {"path", QString::fromStdString(fifo)},
                                  {"reason", QString::fromStdString("The rename journal '" + fifo +
                                                                    "' is not a regular file.")}};
    QJsonObject looping{
        {"action", "error"},
        {"path", QString::fromStdString(link)},
        {"reason", QString::fromStdString("The rename journal cannot be read ([Errno 40] Too "
                                          "many levels of symbolic links: '" +
                                          link + "').")},
        {"errno", ELOOP},
        {"error", "ELOOP"}};

    std::vector<QJsonObject> listed = parse_lines(run_cli({"--undo", "--list", "--json"}).out);
    ASSERT_EQ(listed.size(), 3u);
    QJsonObject numbered = not_regular;
    numbered.insert("number", 1);
    EXPECT_EQ(listed[0], numbered);
    numbered = looping;
    numbered.insert("number", 2);
    EXPECT_EQ(listed[1], numbered);
    EXPECT_EQ(listed[2].value("action"), QStringLiteral("pass"));

    // They may be this folder's: named, and the folder's own pass undone.
    const CliRun undo = run_cli({"--undo", "--json", folder.path()});
    EXPECT_EQ(undo.status, 0) << ::testing::PrintToString(undo);
    EXPECT_EQ(parse_lines(undo.out),
              (std::vector<QJsonObject>{not_regular,
                                        looping,
                                        {{"action", "restored"},
                                         {"path", QString::fromStdString(folder / "a-b")},
                                         {"new", "a:b"}},
                                        {{"action", "summary"}, {"errors", 0}, {"restored", 1}}}));
}

// Splits -0 output into its records: path and new name, each ended by NUL.
std::vector<std::pair<std::string, std::string>> null_records(std::string_view out) {
    std::vector<std::string> fields;
    while (!out.empty()) {
        const std::size_t end = out.find('\0');
        EXPECT_NE(end, std::string_view::npos) << "a field without its NUL";
        fields.emplace_back(out.substr(0, end));
        out.remove_prefix(end == std::string_view::npos ? out.size() : end + 1);
    }
    EXPECT_EQ(fields.size() % 2, 0u);
    std::vector<std::pair<std::string, std::string>> records;
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
        records.emplace_back(fields[i], fields[i + 1]);
    return records;
}

TEST(Null, ALineFeedAndUndecodableBytesSurviveExactly) {
    TempFolder folder;
    create_entries(folder.path(), {line_feed, not_utf8, "CON", "clean.txt"});
    const std::string expected_check = [&] {
        std::string text;
        for (const std::string& name : listing_order(folder.path())) {
            const auto clean = clean_of.find(name);
            if (clean != clean_of.end()) text += folder / name + '\0' + clean->second + '\0';
        }
        return text;
    }();

    const CliRun check = run_cli({"-n0", folder.path()});
    EXPECT_EQ(check.status, 1) << ::testing::PrintToString(check);
    EXPECT_EQ(check.out, expected_check);
    EXPECT_EQ(null_records(check.out).size(), 2u);
    // Warnings go to standard error, as text.
    const std::string warnings =
        "WARNING: CON: Windows refuses this name: reserved device name\n"
        "WARNING: bad\\xFF\\xFE-x: bytes not UTF-8: Windows refuses them\n";
    EXPECT_EQ(check.err, warnings);

    const auto before = snapshot(folder.path());
    const CliRun apply = run_cli({"--apply", "--null", folder.path()});
    EXPECT_EQ(apply.status, 0) << ::testing::PrintToString(apply);
    EXPECT_EQ(apply.out, expected_check);
    // --apply warns of the same, after its renames and before its summary.
    EXPECT_EQ(apply.err, warnings + "--- 2 Files Renamed. Errors: 0 ---\n");
    const auto after = snapshot(folder.path());
    for (const auto& [path, new_name] : null_records(apply.out)) {
        EXPECT_EQ(after.at(new_name), before.at(path.substr(folder.path().size() + 1)));
    }
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// An output that takes `room` bytes and then refuses more, as a full disk does.
class FullDisk : public std::streambuf {
public:
    explicit FullDisk(std::streamsize room) : room_(room) {}

protected:
    std::streamsize xsputn(const char*, std::streamsize count) override {
        const std::streamsize taken = std::min(count, room_);
        room_ -= taken;
        return taken;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (room_ == 0) return traits_type::eof();
        --room_;
        return c;
    }

private:
    std::streamsize room_;
};

// Records or lines that could not be written leave a script without its
// account of what was done: that is an error, said on standard error, even
// where every rename was made.
TEST(Output, ThatCannotBeWrittenIsAnError) {
    const std::vector<std::vector<std::string>> commands{
        {"--apply", "--json"}, {"--apply", "-0"}, {"--apply"}, {"--check"}, {"--help"}};
    for (const std::streamsize room : {0, 10}) {
        for (const std::vector<std::string>& command : commands) {
            TempFolder folder;
            create_entries(folder.path(), {"a:b", "c?d"});
            std::vector<std::string> arguments = command;
            arguments.push_back(folder.path());
            if (command.front() == "--help") arguments.pop_back();
            FullDisk disk(room);
            std::ostream out(&disk);
            std::ostringstream err;
            const int status = run_command_line(arguments, out, err, {}, system_file_system());
            const std::string what = command.front() + " " + command.back() + ", room " +
                                     std::to_string(room) + ": " + err.str();
            EXPECT_EQ(status, 2) << what;
            EXPECT_NE(err.str().find("velmora: standard output could not be written"),
                      std::string::npos)
                << what;
            if (command.front() == "--apply") {
                EXPECT_EQ(::access((folder / "a-b").c_str(), F_OK), 0) << what;
            }
        }
    }
}

// With room for all of it, the same runs end as usual.
TEST(Output, WrittenWholeKeepsTheUsualStatus) {
    TempFolder folder;
    create_entries(folder.path(), {"a:b"});
    FullDisk disk(1 << 20);
    std::ostream out(&disk);
    std::ostringstream err;
    EXPECT_EQ(run_command_line({"--check", folder.path()}, out, err, {}, system_file_system()), 1);
    EXPECT_EQ(run_command_line({"--apply", folder.path()}, out, err, {}, system_file_system()), 0);
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace velmora::testing
