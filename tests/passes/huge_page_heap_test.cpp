#include "passes/freed_memory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string huge_page_setting() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(setting, modes);
    return modes;
}

// The flags of the mapping that holds `address`, as /proc/self/smaps lists them.
std::string mapping_flags(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &start, &end) == 2 &&
            line.find(':') > line.find(' ')) {
            inside = start <= at && at < end;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line + " ";
        }
    }
    return {};
}

// Whether the restart can act here; else the reason it cannot.
std::string why_not_testable() {
    if (!velmora::keep_freed_memory_for_next_pass()) {
        return "the allocator in use (a sanitizer's) does not take glibc's settings";
    }
    const std::string modes = huge_page_setting();
    if (modes.find("[madvise]") == std::string::npos) {
        return "the kernel gives huge pages to all memory or to none: \"" + modes + "\"";
    }
    return {};
}

TEST(HugePageHeap, TheHeapAsksForHugePagesOnceStartedAgain) {
    const std::string reason = why_not_testable();
    if (!reason.empty()) GTEST_SKIP() << reason;
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    std::printf("tunables: %s\n", tunables != nullptr ? tunables : "(none)");
    // A block from the heap, in memory taken from the system for it.
    constexpr std::size_t size = 8 << 20;
    void* block = std::malloc(size);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, size);
    EXPECT_NE(mapping_flags(block).find(" hg "), std::string::npos)
        << "the heap does not ask for huge pages: " << mapping_flags(block);
    std::free(block);
}

TEST(HugePageHeap, StartsAgainOnceWithItsArgumentsAndTheUsersTunables) {
    const std::string reason = why_not_testable();
    if (!reason.empty()) GTEST_SKIP() << reason;
    // This program again, from its start, with a tunable of the user's.
    const std::string command =
        "GLIBC_TUNABLES=glibc.malloc.tcache_count=5 '" +
        std::filesystem::read_symlink("/proc/self/exe").string() +
        "' --gtest_filter=HugePageHeap.TheHeapAsksForHugePagesOnceStartedAgain 2>&1";
    FILE* child = ::popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::ostringstream output;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, child)) {
        output.write(buffer, static_cast<std::streamsize>(read));
    }
    const int status = ::pclose(child);
    const std::string text = output.str();
    EXPECT_EQ(status, 0) << text;
    EXPECT_NE(text.find("tunables: glibc.malloc.tcache_count=5:glibc.malloc.hugetlb=1\n"),
              std::string::npos)
        << text;
    // Its arguments came through: the one test asked for ran, and ran once.
    EXPECT_NE(text.find("[  PASSED  ] 1 test."), std::string::npos) << text;
    EXPECT_EQ(text.find("tunables:"), text.rfind("tunables:")) << text;
}

}  // namespace

int main(int argc, char** argv) {
    // As the program does, before anything else.
    velmora::restart_with_huge_page_heap(argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
