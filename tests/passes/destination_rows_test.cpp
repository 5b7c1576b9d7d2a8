// The passes with a destination: the rows carry its reasons and whether the
// entry is renamed at all, the rename pass fixes what it refuses, and a tree
// pass fits long paths.
#include "names/destination.h"
#include "passes/passes.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::create_entries;
using testing::Entry;
using testing::PassRig;
using testing::snapshot;
using testing::TempFolder;

std::map<std::string, NeedsFixRow> rows_by_name(const std::vector<NeedsFixRow>& rows) {
    std::map<std::string, NeedsFixRow> by_name;
    for (const NeedsFixRow& row : rows) by_name[row.name] = row;
    return by_name;
}

TEST(DestinationRows, WithoutADestinationRefusedEntriesAreShownAndNotRenamed) {
    TempFolder folder;
    create_entries(folder.path(), {"CON.txt", "README", "Readme", "ok.txt"});
    PassRig rig;
    rig.view.directory = folder.path();
    preview(rig.request(), rig.view);

    const std::map<std::string, NeedsFixRow> rows = rows_by_name(rig.view.details);
    ASSERT_EQ(rows.size(), 2u) << ::testing::PrintToString(rig.view.rows);
    const NeedsFixRow& device = rows.at("CON.txt");
    EXPECT_FALSE(device.renamed);
    EXPECT_EQ(device.new_name, U"");
    EXPECT_EQ(device.destination, (DestinationReasons{{Refusal::device_name, false, U"CON", 0}}));
    // The first in code-point order keeps the name; the other is shown.
    const NeedsFixRow& clash = rows.at("Readme");
    EXPECT_FALSE(clash.renamed);
    EXPECT_EQ(clash.destination, (DestinationReasons{{Refusal::case_clash, false, U"README", 0}}));
    EXPECT_EQ(rig.view.needing_fix, 0);
}

TEST(DestinationRows, ForWindowsTheRenamePassFixesWhatItRefuses) {
    TempFolder folder;
    create_entries(folder.path(), {"CON.txt", "README", "Readme", "ok.txt", ".hidden:config"});
    PassRig rig;
    rig.view.directory = folder.path();
    PassRequest request = rig.request();
    request.destination.destination = Destination::windows;

    preview(request, rig.view);
    const std::map<std::string, NeedsFixRow> rows = rows_by_name(rig.view.details);
    ASSERT_EQ(rows.size(), 3u) << ::testing::PrintToString(rig.view.rows);
    EXPECT_TRUE(rows.at("CON.txt").renamed);
    EXPECT_EQ(rows.at("CON.txt").new_name, U"CON_.txt");
    EXPECT_EQ(rows.at("Readme").new_name, U"Readme (1)");
    EXPECT_EQ(rows.at("Readme").destination,
              (DestinationReasons{{Refusal::case_clash, true, U"README", 1}}));
    EXPECT_EQ(rows.at(".hidden:config").new_name, U".hidden-config");

    apply_rename(request, rig.view);
    EXPECT_EQ(snapshot(folder.path()), (std::map<std::string, std::string>{
                                           {"CON_.txt", "file holding CON.txt"},
                                           {"README", "file holding README"},
                                           {"Readme (1)", "file holding Readme"},
                                           {"ok.txt", "file holding ok.txt"},
                                           {".hidden-config", "file holding .hidden:config"}}));
    // Nothing is left that Windows refuses.
    EXPECT_EQ(rig.view.rows, std::vector<std::string>{"All files OK"});
}

TEST(DestinationRows, ATreePassFitsEveryPathAtTheDestination) {
    TempFolder folder;
    std::string deep = folder.path();
    for (int level = 0; level < 5; ++level) {
        deep += "/" + std::string(60, static_cast<char>('a' + level));
        fs::create_directory(deep);
    }
    const std::string file = std::string(40, 'f') + ".txt";
    create_entries(deep, {file.c_str()});
    PassRig rig;
    rig.view.directory = folder.path();
    PassRequest request = rig.request(true);
    request.destination = {Destination::windows, false};
    request.destination_folder = U"D:\\Backup";

    apply_rename(request, rig.view);

    // "D:\Backup\" and the path below: a file's at most 259 units, a folder's 247.
    std::size_t files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
        const std::size_t length = 10 + fs::relative(entry.path(), folder.path()).native().size();
        if (entry.is_directory()) {
            EXPECT_LE(length, 247u) << entry.path();
        } else {
            ++files;
            EXPECT_LE(length, 259u) << entry.path();
            EXPECT_EQ(entry.path().extension(), ".txt");
        }
    }
    EXPECT_EQ(files, 1u);
    EXPECT_EQ(rig.view.rows, std::vector<std::string>{"All files OK"});
}

}  // namespace
}  // namespace velmora
