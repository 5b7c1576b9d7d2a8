// The up-case tables in names/upcase_tables.inc against those that mkntfs and
// mkfs.exfat write into fresh images now. Skipped where the tools are missing.
#include "names/upcase_tables.h"
#include "tests/names/upcase_images.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        char pattern[] = "/tmp/velmora-upcase-test-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::vector<char16_t> expanded(std::span<const UpcasePair> pairs) {
    std::vector<char16_t> table(0x10000);
    for (std::size_t unit = 0; unit < table.size(); ++unit)
        table[unit] = static_cast<char16_t>(unit);
    for (const UpcasePair& pair : pairs) table[pair.unit] = pair.upper;
    return table;
}

void expect_same_table(const ReadUpcase& fresh, std::span<const UpcasePair> committed) {
    if (fresh.table.empty()) GTEST_SKIP() << fresh.why_not;
    const std::vector<char16_t> table = expanded(committed);
    int differences = 0;
    for (std::size_t unit = 0; unit < table.size(); ++unit) {
        if (fresh.table[unit] == table[unit]) continue;
        if (++differences <= 10) {
            ADD_FAILURE() << std::hex << "U+" << unit << ": the image says U+"
                          << unsigned{fresh.table[unit]} << ", the committed table U+"
                          << unsigned{table[unit]};
        }
    }
    EXPECT_EQ(differences, 0) << "make names/upcase_tables.inc again with make_upcase_tables";
}

TEST(UpcaseTables, NtfsIsWhatMkntfsWrites) {
    const ScratchFolder scratch;
    ASSERT_FALSE(scratch.path().empty());
    expect_same_table(upcase_from_mkntfs(scratch.path()), ntfs_upcase());
}

TEST(UpcaseTables, ExfatIsWhatMkfsExfatWrites) {
    const ScratchFolder scratch;
    ASSERT_FALSE(scratch.path().empty());
    expect_same_table(upcase_from_mkfs_exfat(scratch.path()), exfat_upcase());
}

}  // namespace
}  // namespace velmora::testing
