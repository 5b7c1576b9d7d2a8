// What the command line fixes and warns of for each destination: the
// renames, the WARNING lines after them, --strict, and the JSON records.
#include "cli/terminal_text.h"
#include "names/entry_name.h"
#include "tests/cli/cli_run.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::arrow;
using testing::CliRun;
using testing::create_entries;
using testing::Entry;
using testing::in_order;
using testing::run_cli;
using testing::snapshot;
using testing::StateHome;
using testing::TempFolder;

struct WarningCase {
    const char* name;
    std::vector<Entry> entries;
    std::vector<std::string> options;
    // The renames, by entry, in listing order; then the warnings, in listing order.
    std::map<std::string, std::string> renames;
    std::map<std::string, std::string> warnings;
};

class DestinationLines : public ::testing::TestWithParam<WarningCase> {};

TEST_P(DestinationLines, CheckShowsTheFixesThenWhatIsStillRefused) {
    TempFolder folder;
    create_entries(folder.path(), GetParam().entries);
    std::vector<std::string> arguments = {"--check"};
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    arguments.push_back(folder.path());
    const CliRun run = run_cli(arguments);
    // Names as the terminal shows them: bytes that are not UTF-8 as \xNN.
    const auto shown = [](const std::string& name) {
        return terminal_line(decode_entry_name(name));
    };
    std::map<std::string, std::string> renames;
    for (const auto& [name, new_name] : GetParam().renames) {
        renames[name] = shown(name) + arrow + new_name;
    }
    std::map<std::string, std::string> warnings;
    for (const auto& [name, words] : GetParam().warnings) {
        warnings[name] = "WARNING: " + shown(name) + ": " + words;
    }
    EXPECT_EQ(run.out, in_order(folder.path(), renames) + in_order(folder.path(), warnings));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, GetParam().renames.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, DestinationLines,
    ::testing::Values(WarningCase{"rules_only_shows_device_names",
                                  {"CON.txt", "ok.txt"},
                                  {},
                                  {},
                                  {{"CON.txt", "Windows refuses this name: reserved device name"}}},
                      WarningCase{"rules_only_shows_bytes_not_utf8",
                                  {"caf\xE9.txt", "ok.txt"},
                                  {},
                                  {},
                                  {{"caf\xE9.txt", "bytes not UTF-8: Windows refuses them"}}},
                      WarningCase{"windows_fixes_them",
                                  {"CON.txt", "caf\xE9.txt", ".hidden:config", "README", "Readme",
                                   "COM\xC2\xB9.txt"},
                                  {"--for", "windows"},
                                  {{"CON.txt", "CON_.txt"},
                                   {"caf\xE9.txt", "caf\xC3\xA9.txt"},
                                   {".hidden:config", ".hidden-config"},
                                   {"Readme", "Readme (1)"},
                                   {"COM\xC2\xB9.txt", "COM1_.txt"}},
                                  {}},
                      WarningCase{
                          "usb_shows_links",
                          {"notes.txt", Entry("link", Entry::Kind::symlink, {}, "notes.txt")},
                          {"--for", "usb"},
                          {},
                          {{"link", "FAT32 holds no symbolic links"}}},
                      WarningCase{"onedrive_fixes_its_own_and_shows_what_it_never_syncs",
                                  {" lead.txt", "a_vti_b", "desktop.ini", "~$report.docx"},
                                  {"--for", "onedrive"},
                                  {{" lead.txt", "lead.txt"}, {"a_vti_b", "a-vti-b"}},
                                  {{"desktop.ini", "OneDrive never syncs desktop.ini"},
                                   {"~$report.docx", "OneDrive never syncs names beginning ~$"}}},
                      WarningCase{"only_refused_keeps_what_windows_takes",
                                  {"Preis 1,50 EUR.pdf", "\xC2\xBD cup.txt",
                                   "\xE2\x80\x9C"
                                   "final\xE2\x80\x9D",
                                   "a:b", "nul"},
                                  {"--for", "windows", "--only-refused"},
                                  {{"a:b", "a-b"}, {"nul", "nul_"}},
                                  {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DestinationWarnings, ApplyWarnsBeforeItsSummaryAndStrictMakesThemCount) {
    StateHome state;
    TempFolder folder;
    create_entries(folder.path(), {"CON", "a:b"});
    const CliRun apply = run_cli({"--apply", folder.path()});
    EXPECT_EQ(apply.status, 0) << ::testing::PrintToString(apply);
    EXPECT_EQ(apply.out, "Renamed: a:b" + arrow + "a-b\n" +
                             "WARNING: CON: Windows refuses this name: reserved device name\n" +
                             "--- 1 Files Renamed. Errors: 0 ---\n");

    const CliRun strict = run_cli({"--apply", "--strict", folder.path()});
    EXPECT_EQ(strict.status, 1) << ::testing::PrintToString(strict);
    EXPECT_EQ(strict.out,
              "WARNING: CON: Windows refuses this name: reserved device name\n"
              "--- 0 Files Renamed. Errors: 0 ---\n");

    // Fixed for Windows, nothing is left to warn of.
    const CliRun fixed = run_cli({"--apply", "--strict", "--for", "windows", folder.path()});
    EXPECT_EQ(fixed.status, 0) << ::testing::PrintToString(fixed);
    EXPECT_EQ(fixed.out, "Renamed: CON" + arrow + "CON_\n--- 1 Files Renamed. Errors: 0 ---\n");
    EXPECT_EQ(snapshot(folder.path()),
              (std::map<std::string, std::string>{{"CON_", "file holding CON"},
                                                  {"a-b", "file holding a:b"}}));
}

TEST(DestinationWarnings, JsonRecordsCarryTheKindsOfRefusal) {
    TempFolder folder;
    create_entries(folder.path(), {"desktop.ini", "CON.txt"});
    const CliRun run = run_cli({"--check", "--json", "--for", "onedrive", folder.path()});
    std::vector<QJsonObject> warnings;
    std::vector<QJsonObject> renames;
    std::size_t start = 0;
    while (start < run.out.size()) {
        const std::size_t end = run.out.find('\n', start);
        const QJsonObject object =
            QJsonDocument::fromJson(QByteArray::fromStdString(run.out.substr(start, end - start)))
                .object();
        start = end + 1;
        const QString action = object.value(QStringLiteral("action")).toString();
        if (action == QStringLiteral("summary")) continue;
        (action == QStringLiteral("warning") ? warnings : renames).push_back(object);
    }
    ASSERT_EQ(warnings.size(), 1u) << run.out;
    EXPECT_EQ(warnings[0].value(QStringLiteral("path")).toString().toStdString(),
              folder / "desktop.ini");
    EXPECT_EQ(warnings[0].value(QStringLiteral("reason")).toString(),
              QStringLiteral("OneDrive never syncs desktop.ini"));
    EXPECT_EQ(warnings[0].value(QStringLiteral("refusals")).toArray(),
              QJsonArray{QStringLiteral("desktop_ini")});
    ASSERT_EQ(renames.size(), 1u) << run.out;
    EXPECT_EQ(renames[0].value(QStringLiteral("new")).toString(), QStringLiteral("CON_.txt"));
    EXPECT_EQ(renames[0].value(QStringLiteral("why")).toArray(),
              QJsonArray{QString::fromUtf8("Windows takes CON for a device: \u2018_\u2019 added")});
}

}  // namespace
}  // namespace velmora
