#include "passes/freed_memory.h"

#include <malloc.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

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

namespace {

// Whether the kernel gives transparent huge pages to the memory that asks
// for them and only to it: the one setting under which glibc's tunable acts.
bool huge_pages_on_request() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(setting, modes);
    return modes.find("[madvise]") != std::string::npos;
}

}  // namespace

void restart_with_huge_page_heap(char** argv) {
    // A program started with raised privileges gets no tunables from its
    // environment, and would start again and again.
    if (::getauxval(AT_SECURE) != 0) return;
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const bool had_tunables = tunables != nullptr;
    const std::string before = had_tunables ? tunables : "";
    // Set by the start before this one, or by the user, whose word stands.
    if (before.find("glibc.malloc.hugetlb=") != std::string::npos) return;
    if (!huge_pages_on_request()) return;
    const std::string after = (before.empty() ? "" : before + ":") + "glibc.malloc.hugetlb=1";
    if (::setenv("GLIBC_TUNABLES", after.c_str(), 1) != 0) return;
    std::fflush(nullptr);
    ::execv("/proc/self/exe", argv);
    // Not started again: go on as is, with the environment as it was.
    if (had_tunables) {
        ::setenv("GLIBC_TUNABLES", before.c_str(), 1);
    } else {
        ::unsetenv("GLIBC_TUNABLES");
    }
}

}  // namespace velmora
