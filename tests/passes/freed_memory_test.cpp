#include "passes/freed_memory.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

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

// The heaps the allocator has, as it reports them.
int heap_count() {
    char* report = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&report, &size);
    if (stream == nullptr || malloc_info(0, stream) != 0) return -1;
    std::fclose(stream);
    int heaps = 0;
    for (const char* at = report; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at) ++heaps;
    std::free(report);
    return heaps;
}

// Threads that allocate at the same time would each get a heap of their own.
TEST(FreedMemory, ThreadsShareOneHeap) {
    if (!velmora::keep_freed_memory_for_next_pass()) {
        GTEST_SKIP() << "the allocator in use (a sanitizer's) does not take glibc's settings";
    }
    constexpr int thread_count = 6;
    std::barrier all_allocated(thread_count + 1);
    std::barrier checked(thread_count + 1);
    std::vector<std::thread> threads;
    for (int i = 0; i < thread_count; ++i) {
        threads.emplace_back([&] {
            void* block = std::malloc(64 << 10);
            all_allocated.arrive_and_wait();
            checked.arrive_and_wait();
            std::free(block);
        });
    }
    all_allocated.arrive_and_wait();
    const int heaps = heap_count();
    checked.arrive_and_wait();
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(heaps, 1);
}

}  // namespace
