#include "names/large_table_allocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr std::size_t mib = std::size_t{1} << 20;

// The kernel's setting for transparent huge pages: "always", "madvise",
// "never", or "" where it has none.
std::string huge_page_mode() {
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string word;
    while (file >> word) {
        if (word.size() > 2 && word.front() == '[') return word.substr(1, word.size() - 2);
    }
    return {};
}

// How many kB of huge pages back the mapping that holds `address`.
std::size_t huge_page_kb_at(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> begin >> dash >> end && dash == '-') {
            inside = begin <= at && at < end;
            continue;
        }
        if (inside && line.starts_with("AnonHugePages:")) {
            return std::stoul(line.substr(line.find(':') + 1));
        }
    }
    return 0;
}

TEST(LargeTable, GrowsFromTheHeapIntoItsOwnMappingKeepingEveryValue) {
    std::vector<std::uint64_t, LargeTableAllocator<std::uint64_t>> table;
    for (std::uint64_t i = 0; i < 3 * mib / sizeof(std::uint64_t); ++i) table.push_back(i * 7);

    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table.data()) % (2 * mib), 0u);
    for (std::size_t i = 0; i < table.size(); ++i) ASSERT_EQ(table[i], i * 7) << "at " << i;
    table.resize(100);
    table.shrink_to_fit();  // back to the heap
    EXPECT_EQ(table.back(), 99u * 7);
}

TEST(LargeTable, IsBackedByHugePagesWhereTheKernelOffersThem) {
    const std::string mode = huge_page_mode();
    if (mode.empty() || mode == "never") {
        GTEST_SKIP() << "transparent huge pages are off here (" << (mode.empty() ? "none" : mode)
                     << ")";
    }
    std::vector<std::uint64_t, LargeTableAllocator<std::uint64_t>> table(8 * mib /
                                                                         sizeof(std::uint64_t));
    for (std::size_t i = 0; i < table.size(); i += 512) table[i] = i;

    EXPECT_GT(huge_page_kb_at(table.data()), 0u) << "mode " << mode;
}

}  // namespace
}  // namespace velmora
