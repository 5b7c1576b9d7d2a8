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
    return mapped && trimmed;
}

}  // namespace velmora
