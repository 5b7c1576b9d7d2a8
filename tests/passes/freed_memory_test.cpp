#include "passes/freed_memory.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace {

// Without the settings, glibc maps a block this large on its own and hands
// it back when it is freed: the next pass touches fresh pages again.
constexpr std::size_t block_size = 8 << 20;

TEST(FreedMemory, LargeBlocksComeFromTheHeapAndStayThereWhenFreed) {
    if (!velmora::keep_freed_memory_for_next_pass()) {
        GTEST_SKIP() << "the allocator in use (a sanitizer's) does not take glibc's settings";
    }
    const std::size_t mapped_before = mallinfo2().hblks;
    void* block = std::malloc(block_size);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, block_size);
    EXPECT_EQ(mallinfo2().hblks, mapped_before) << "the block was mapped on its own";
    std::free(block);
    // What could be handed back from the heap's top: the freed block, kept.
    EXPECT_GE(mallinfo2().keepcost, block_size);
}

}  // namespace
