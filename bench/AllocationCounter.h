#pragma once
// Counts every allocation of the process, so that a benchmark can show what one step
// allocates. Include it in the one source file of a benchmark program: it replaces the
// global operators new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

namespace allocation_counter {
inline std::atomic<long> count{0};
}

inline long Allocations() { return allocation_counter::count.load(std::memory_order_relaxed); }

void* operator new(std::size_t size)
{
    allocation_counter::count.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
