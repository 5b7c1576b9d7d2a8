#include "passes/freed_memory.h"

#include <malloc.h>

namespace velmora {

bool keep_freed_memory_for_next_pass() {
    // Either setting alone also stops glibc from raising the thresholds as it
    // sees large blocks freed; the mapping threshold of 32 MB is the highest
    // it would raise it to by itself. With 64 MB kept at the top, a rename
    // pass of a million entries held the window for 280 to 300 ms, against
    // 24 ms with 32 MB: a growing log can settle at the top, where growing
    // it copies it into fresh memory, while a block mapped of its own grows
    // in place.
    constexpr int largest_heap_block = 32 << 20;
    constexpr int kept_at_top = 32 << 20;
    const bool mapped = mallopt(M_MMAP_THRESHOLD, largest_heap_block) == 1;
    const bool trimmed = mallopt(M_TRIM_THRESHOLD, kept_at_top) == 1;
    return mapped && trimmed;
}

}  // namespace velmora
