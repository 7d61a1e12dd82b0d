#pragma once
// Replaces the global operator new of a test program with one that counts every
// allocation, on every thread. Include this in one source file of a program
// only: it defines the replacement, and a second copy fails to link.
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> Allocations{0};
}  // namespace

// Allocations made so far by the whole test program.
long AllocationCount() { return Allocations.load(); }

void* operator new(std::size_t size) {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The non-throwing form too (std::stable_sort's buffer comes from it): left to
// the library, it could allocate with another allocator than the free() below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
