#pragma once
// Runs body(index, worker) for every index below count on up to
// WorkerCount() threads (worker < WorkerCount() names a thread's own scratch).
// Indices are taken in increasing order. When bodies throw, no further index is
// started and, once every started body has ended, the exception of the lowest
// index is rethrown: the same failure a loop from 0 upwards would have met first.
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

// The processors this process may run on: those of its affinity mask
// (taskset, a container's cpuset), and no more than a CPU quota of its
// control group allows (a quota of 1.5 processors allows 2). At least 1.
std::size_t ProcessorsAvailable();

// How many workers a pool starts: ProcessorsAvailable(), at most 16.
std::size_t WorkerCount();

// The processors a control group's "cpu.max" text ("max 100000", "200000
// 100000") allows, rounded up; none for no quota or a text of another shape.
std::optional<std::size_t> ProcessorsOfCpuMax(std::string_view text);

void ParallelFor(std::size_t count, const std::function<void(std::size_t index, std::size_t worker)>& body);
// With workers threads at most (worker < workers).
void ParallelFor(std::size_t count, std::size_t workers,
                 const std::function<void(std::size_t index, std::size_t worker)>& body);
