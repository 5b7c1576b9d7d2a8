#include "passes/freed_memory.h"

#include <malloc.h>

namespace velmora {

bool keep_freed_memory_for_next_pass() {
    // Either setting alone also stops glibc from raising the thresholds as it
    // sees large blocks freed; the mapping threshold of 32 MB is the highest
    // it would raise it to by itself. The 32 MB kept at a heap's top hold
    // what a pass of 100,000 entries frees; beyond them, freed memory still
    // goes back to the system.
    constexpr int largest_heap_block = 32 << 20;
    constexpr int kept_at_top = 32 << 20;
    const bool mapped = mallopt(M_MMAP_THRESHOLD, largest_heap_block) == 1;
    const bool trimmed = mallopt(M_TRIM_THRESHOLD, kept_at_top) == 1;
    // Each pass runs on a thread of its own, with helpers of their own: with
    // a heap per thread, what one pass freed would lie idle in the heap of a
    // thread that has ended, out of reach of the next (55 MB after a rename
    // pass of 1,000,000 entries). With two, it would lie idle whenever the
    // next pass was given the other one (42 MB at the same size, in four
    // runs of ten). One heap serves every thread instead: the threads
    // that allocate at once are few, and each keeps a small cache of its own
    // blocks, so that they seldom wait for one another.
    constexpr int heaps = 1;
    const bool shared = mallopt(M_ARENA_MAX, heaps) == 1;
    return mapped && trimmed && shared;
}

}  // namespace velmora
