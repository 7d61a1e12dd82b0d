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
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
