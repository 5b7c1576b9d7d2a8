#include "names/large_table_allocator.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace velmora {

namespace {

constexpr std::size_t huge_page = std::size_t{2} << 20;

std::size_t rounded_to_huge_pages(std::size_t bytes) {
    return (bytes + huge_page - 1) / huge_page * huge_page;
}

}  // namespace

void* allocate_large_table(std::size_t bytes) {
    if (bytes < huge_page) {
        void* table = std::malloc(bytes == 0 ? 1 : bytes);
        if (table == nullptr) throw std::bad_alloc();
        return table;
    }
    // Mapped on its own, one huge page more than needed, then cut down to
    // whole huge pages on a huge page's boundary.
    const std::size_t size = rounded_to_huge_pages(bytes);
    void* mapped = ::mmap(nullptr, size + huge_page, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + huge_page - 1) / huge_page * huge_page;
    if (aligned > start) ::munmap(mapped, aligned - start);
    const std::size_t after = start + size + huge_page - (aligned + size);
    if (after > 0) ::munmap(reinterpret_cast<void*>(aligned + size), after);
    void* table = reinterpret_cast<void*>(aligned);
    // Only a hint: where huge pages are off or run out, pages stay small.
    ::madvise(table, size, MADV_HUGEPAGE);
    return table;
}

void free_large_table(void* table, std::size_t bytes) noexcept {
    if (bytes < huge_page) {
        std::free(table);
        return;
    }
    ::munmap(table, rounded_to_huge_pages(bytes));
}

}  // namespace velmora
