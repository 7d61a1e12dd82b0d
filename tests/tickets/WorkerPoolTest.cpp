// Worker pools are sized by the processors the process may use, and workers
// that wait for their turn are woken in order or, when a chunk fails, at once.
#include "tickets/OrderedTurn.h"
#include "tickets/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

// The text has the form of a cgroup v2 cpu.max file: a quota and a period. The processor count is
// the quota divided by the period, rounded up, so 150000 over 100000 gives 2 and 50000 gives 1.
// "max", empty or unreadable text, and a zero on either side give nullopt.
TEST(WorkerPool, ACpuQuotaAllowsItsProcessorsRoundedUp) {
    const struct {
        const char* Text;
        std::optional<std::size_t> Processors;
    } cases[] = {
        {"max 100000\n", std::nullopt}, {"200000 100000\n", 2},     {"150000 100000", 2},
        {"50000 100000\n", 1},          {"800000 100000\n", 8},     {"", std::nullopt},
        {"garbage", std::nullopt},      {"0 100000", std::nullopt}, {"100000 0", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ProcessorsOfCpuMax(c.Text), c.Processors) << c.Text;
}

// Keeps the calling thread on its first allowed processor, and restores it.
class OneProcessor {
public:
    // pid 0 means the calling thread. The lowest processor it may already use is kept, so the
    // narrowed mask stays one it can run on.
    OneProcessor() {
        EXPECT_EQ(::sched_getaffinity(0, sizeof(saved_), &saved_), 0);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &saved_)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        EXPECT_EQ(::sched_setaffinity(0, sizeof(one), &one), 0);
    }
    // The destructor puts back the mask saved in the constructor, so later tests get the thread's
    // full set of processors again.
    ~OneProcessor() { ::sched_setaffinity(0, sizeof(saved_), &saved_); }

private:
    cpu_set_t saved_;
};

// ProcessorsAvailable follows the thread's affinity mask, and WorkerCount never exceeds it. On one
// processor, ParallelFor runs every index exactly once, all on worker 0.
TEST(WorkerPool, OneAllowedProcessorGivesOneWorker) {
    const std::size_t before = ProcessorsAvailable();
    EXPECT_GE(before, 1u);
    EXPECT_LE(WorkerCount(), before);
    {
        OneProcessor one;
        EXPECT_EQ(ProcessorsAvailable(), 1u);
        EXPECT_EQ(WorkerCount(), 1u);
        std::set<std::size_t> workers;
        std::vector<int> done(50, 0);
        ParallelFor(done.size(), [&](std::size_t index, std::size_t worker) {
            workers.insert(worker);  // one thread: no lock needed
            ++done[index];
        });
        EXPECT_EQ(workers, std::set<std::size_t>{0});
        EXPECT_EQ(done, std::vector<int>(50, 1));
    }
    EXPECT_EQ(ProcessorsAvailable(), before);
}

// Await(chunk) blocks until every earlier chunk has called Pass. The threads start from chunk 7
// down to 0, yet the recorded order is 0 to 7.
TEST(WorkerPool, TurnsAreTakenInOrderWhateverOrderTheWorkersCome) {
    OrderedTurn turn;
    std::mutex lock;
    std::vector<std::size_t> order;
    std::vector<std::thread> threads;
    for (std::size_t chunk = 8; chunk-- > 0;) {  // the last chunk's worker starts first
        threads.emplace_back([&, chunk] {
            ASSERT_TRUE(turn.Await(chunk));
            {
                std::lock_guard<std::mutex> guard(lock);
                order.push_back(chunk);
            }
            turn.Pass(chunk);
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Chunk 0 never takes its turn, so chunks 1 to 4 wait until Abort wakes each of them with false.
// After Abort, even chunk 0's own Await returns false.
TEST(WorkerPool, AnAbortedTurnWakesEveryWaitingWorker) {
    OrderedTurn turn;
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (std::size_t chunk = 1; chunk <= 4; ++chunk)  // chunk 0 never passes its turn
        threads.emplace_back([&, chunk] { refused += !turn.Await(chunk); });
    // The pause lets the threads reach Await before Abort. A thread that arrives later is refused
    // as well, as the last line shows.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    turn.Abort();
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(refused.load(), 4);
    EXPECT_FALSE(turn.Await(0));
}

}  // namespace
