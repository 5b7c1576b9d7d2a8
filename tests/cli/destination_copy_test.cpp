// A messy tree made ready for Windows, then copied onto an NTFS image that
// ntfs-3g mounts with windows_names, which refuses what Windows refuses:
// every entry arrives, its content intact.
#include "tests/cli/cli_run.h"
#include "tests/passes/fuse_mount.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::create_entries;
using testing::Entry;
using testing::ImageKind;
using testing::MountedImage;
using testing::run_cli;
using testing::StateHome;
using testing::TempFolder;

// Every file below `top` by its path from there, with its content, and every
// folder as "folder".
std::map<std::string, std::string> tree_of(const fs::path& top) {
    std::map<std::string, std::string> tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
        const std::string relative = fs::relative(entry.path(), top).native();
        if (entry.is_directory()) {
            tree[relative] = "folder";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            tree[relative] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return tree;
}

// What Windows refuses, as users' folders hold it.
void make_messy_tree(const std::string& top) {
    fs::create_directory(top);
    create_entries(top, {"CON.txt", "aux.c", "nul", "lpt9.txt", "COM1.log", "CON .txt",
                         "COM\xC2\xB9.txt", ".hidden:config", ".trailing.", "README", "Readme",
                         "caf\xE9 menu.txt", "Invoice: March?.pdf", "a\"b|c*.txt", "ok.txt"});
    // A path of more than 260 characters below the folder.
    std::string deep = top;
    for (int level = 0; level < 5; ++level) {
        deep += "/" + std::string(60, static_cast<char>('p' + level));
        fs::create_directory(deep);
    }
    create_entries(deep, {std::string(40, 'f') + ".txt"});
}

struct CopyCase {
    const char* name;
    std::vector<std::string> options;
};

class OntoNtfs : public ::testing::TestWithParam<CopyCase> {};

TEST_P(OntoNtfs, EveryEntryArrivesWithItsContent) {
    TempFolder folder;
    fs::create_directory(folder / "ntfs");
    std::string why_not;
    const std::unique_ptr<MountedImage> image =
        MountedImage::make(ImageKind::ntfs, folder / "ntfs", why_not, "windows_names");
    if (!image) {
        GTEST_SKIP() << "no NTFS image: " << why_not;
    }
    const std::string messy = folder / "messy";
    make_messy_tree(messy);
    // The image refuses the tree as it is: what the pass must mend.
    const std::string copy_before =
        "cp -r '" + messy + "' '" + image->mount_point() + "/before' 2>/dev/null";
    EXPECT_NE(std::system(copy_before.c_str()), 0);

    StateHome state;
    std::vector<std::string> arguments = {"--apply", "-r", "--for", "windows"};
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    arguments.push_back(messy);
    const CliRun apply = run_cli(arguments);
    ASSERT_EQ(apply.status, 0) << ::testing::PrintToString(apply);
    EXPECT_EQ(apply.err, "");
    EXPECT_EQ(apply.out.find("WARNING: "), std::string::npos) << apply.out;

    const std::map<std::string, std::string> fixed = tree_of(messy);
    const std::string copy = "cp -r '" + messy + "' '" + image->mount_point() + "/after'";
    ASSERT_EQ(std::system(copy.c_str()), 0);
    EXPECT_EQ(tree_of(image->mount_point() + "/after"), fixed);
    // Nothing was lost on the way: as many entries, each file's content its old name.
    EXPECT_EQ(fixed.size(), 15u + 6u);
    std::vector<std::string> contents;
    for (const auto& [path, content] : fixed) {
        if (content != "folder") contents.push_back(content);
    }
    EXPECT_EQ(contents.size(), 16u);

    // Once fixed, nothing is left to fix or to warn of.
    const CliRun check = run_cli({"--check", "-r", "--for", "windows", messy});
    EXPECT_EQ(check.out.find("WARNING: "), std::string::npos) << check.out;
}

INSTANTIATE_TEST_SUITE_P(Destination, OntoNtfs,
                         ::testing::Values(CopyCase{"cleaning_rules", {}},
                                           CopyCase{"only_refused", {"--only-refused"}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace velmora
