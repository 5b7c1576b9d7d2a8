#pragma once

#include <cstddef>
#include <new>

namespace velmora {

// Memory for a large table read and written at random places: a table of
// megabytes is given huge pages where the system allows it, so that filling
// it takes a page fault per 2 MiB instead of per 4 KiB, and reading it misses
// the address cache far less. Smaller tables come from the usual heap.
void* allocate_large_table(std::size_t bytes);
void free_large_table(void* table, std::size_t bytes) noexcept;

template <typename T>
struct LargeTableAllocator {
    using value_type = T;

    LargeTableAllocator() = default;
    template <typename U>
    LargeTableAllocator(const LargeTableAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(allocate_large_table(count * sizeof(T)));
    }
    void deallocate(T* table, std::size_t count) noexcept {
        free_large_table(table, count * sizeof(T));
    }
    template <typename U>
    bool operator==(const LargeTableAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace velmora
