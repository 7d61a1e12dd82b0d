#pragma once
// Runs body(index, worker) for every index below count on up to
// WorkerCount() threads (worker < WorkerCount() names a thread's own scratch).
// Indices are taken in increasing order. When bodies throw, no further index is
// started and, once every started body has ended, the exception of the lowest
// index is rethrown: the same failure a loop from 0 upwards would have met first.
#include <cstddef>
#include <functional>

std::size_t WorkerCount();
void ParallelFor(std::size_t count, const std::function<void(std::size_t index, std::size_t worker)>& body);
