/*
 * Decides how many threads to use and spreads indexed work across them. The processor count comes
 * from the affinity mask, falling back to the hardware thread count. It is then capped by the
 * tightest CPU quota found among the process's control groups, read from the v1 or v2 files under
 * /sys/fs/cgroup. ParallelFor hands out indices from a shared atomic counter and runs worker 0 on
 * the calling thread. After joining, it rethrows the exception recorded for the lowest failing
 * index.
 */
#include "tickets/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <exception>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

std::optional<std::string> ReadSmallFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Trailing newlines and blanks are trimmed; the rest must parse fully as a decimal integer, so
// "max" or "12abc" gives none.
std::optional<int64_t> ReadInteger(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::size_t> ProcessorsOfQuota(int64_t quota, int64_t period) {
    if (quota <= 0 || period <= 0) return std::nullopt;
    // Rounded up and at least 1: quota 150000 over period 100000 gives (150000 + 99999) / 100000 =
    // 2.
    return static_cast<std::size_t>(std::max<int64_t>(1, (quota + period - 1) / period));
}

// The smallest CPU quota on the way from the process's control group up to
// the root, for either version of control groups; none where none is set.
std::optional<std::size_t> ProcessorsOfControlGroup() {
    const std::optional<std::string> groups = ReadSmallFile("/proc/self/cgroup");
    if (!groups) return std::nullopt;
    std::optional<std::size_t> least;
    const auto keep = [&](std::optional<std::size_t> limit) {
        if (limit && (!least || *limit < *least)) least = limit;
    };
    std::istringstream lines(*groups);
    for (std::string line; std::getline(lines, line);) {
        // "id:controllers:path"
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos) continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        std::string path = line.substr(second + 1);
        // An empty controller list marks the unified v2 hierarchy; v1 lines are used only when
        // their list names cpu, as in "cpu,cpuacct".
        const bool unified = controllers.empty();
        bool cpu = false;
        std::istringstream names(controllers);
        for (std::string name; std::getline(names, name, ',');) cpu |= name == "cpu";
        if (!unified && !cpu) continue;
        // v1 folders are named by the whole controller list, so "cpu,cpuacct" is looked up under
        // /sys/fs/cgroup/cpu,cpuacct.
        const std::string root = unified ? "/sys/fs/cgroup" : "/sys/fs/cgroup/" + controllers;
        for (;;) {
            const std::string folder = root + (path == "/" ? "" : path);
            if (unified) {
                if (const std::optional<std::string> max = ReadSmallFile(folder + "/cpu.max"))
                    keep(ProcessorsOfCpuMax(*max));
            } else {
                const std::optional<std::string> quota = ReadSmallFile(folder + "/cpu.cfs_quota_us");
                const std::optional<std::string> period = ReadSmallFile(folder + "/cpu.cfs_period_us");
                if (quota && period) {
                    const std::optional<int64_t> q = ReadInteger(*quota), p = ReadInteger(*period);
                    if (q && p) keep(ProcessorsOfQuota(*q, *p));
                }
            }
            // Walks up one level at a time: "/a/b" is read, then "/a", then "/", where the loop
            // stops. A limit set on any ancestor therefore also counts.
            if (path.empty() || path == "/") break;
            const std::size_t slash = path.find_last_of('/');
            path = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
        }
    }
    return least;
}

}  // namespace

std::optional<std::size_t> ProcessorsOfCpuMax(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    const std::size_t blank = text.find(' ');
    // cpu.max holds "quota period"; a text without a blank has another shape.
    if (blank == std::string_view::npos) return std::nullopt;
    const std::optional<int64_t> quota = ReadInteger(text.substr(0, blank));  // "max": none
    const std::optional<int64_t> period = ReadInteger(text.substr(blank + 1));
    if (!quota || !period) return std::nullopt;
    return ProcessorsOfQuota(*quota, *period);
}

std::size_t ProcessorsAvailable() {
    std::size_t processors = 0;
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) processors = static_cast<std::size_t>(CPU_COUNT(&set));
    // Used when the affinity call fails or reports no processors. hardware_concurrency may report
    // 0, hence the max with 1.
    if (processors == 0) processors = std::max(1u, std::thread::hardware_concurrency());
    if (const std::optional<std::size_t> quota = ProcessorsOfControlGroup()) processors = std::min(processors, *quota);
    return std::max<std::size_t>(processors, 1);
}

// Capped at 16, so a large machine still starts no more than 16 workers.
std::size_t WorkerCount() { return std::clamp<std::size_t>(ProcessorsAvailable(), 1, 16); }

void ParallelFor(std::size_t count, const std::function<void(std::size_t, std::size_t)>& body) {
    ParallelFor(count, WorkerCount(), body);
}

void ParallelFor(std::size_t count, std::size_t most, const std::function<void(std::size_t, std::size_t)>& body) {
    // A count of 0 gives 0 workers and the plain loop runs nothing; a single worker also skips
    // thread creation.
    const std::size_t workers = std::min(std::max<std::size_t>(most, 1), count);
    if (workers <= 1) {
        for (std::size_t i = 0; i < count; ++i) body(i, 0);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex failureLock;
    std::size_t failedIndex = std::numeric_limits<std::size_t>::max();
    std::exception_ptr failure;

    const auto work = [&](std::size_t worker) {
        // The relaxed flag only stops new indices from being taken; bodies already running finish.
        while (!failed.load(std::memory_order_relaxed)) {
            // fetch_add hands each index to exactly one worker, in increasing order.
            const std::size_t index = next.fetch_add(1);
            if (index >= count) return;
            try {
                body(index, worker);
            } catch (...) {
                std::lock_guard<std::mutex> lock(failureLock);
                // Only the exception of the lowest failing index is kept, whichever thread
                // recorded its failure first.
                if (index < failedIndex) {
                    failedIndex = index;
                    failure = std::current_exception();
                }
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(workers - 1);
    try {
        for (std::size_t worker = 1; worker < workers; ++worker) threads.emplace_back(work, worker);
    } catch (const std::system_error&) {
        // Fewer threads than asked for: the ones started share the work.
    }
    // The calling thread works as worker 0, which is why only workers - 1 threads were started.
    work(0);
    for (std::thread& thread : threads) thread.join();
    // The joins above make failure and failedIndex, written under the lock, visible here.
    if (failure) std::rethrow_exception(failure);
}
