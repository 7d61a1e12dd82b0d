// Bonus numbers attached to a full wheel of 49 numbers taken 6, one bonus
// ball, ten bonus numbers, in a temporary folder: a plain copy of the store
// (the floor, also timed with the flush to the disk that the store's writers
// make), then the In turn and the Random rewrites, each from the same wheel.
#include "BenchSupport.h"
#include "Benches.h"

#include "base/Random.h"
#include "generators/BonusAttachment.h"
#include "tickets/TicketStore.h"
#include "wheels/WheelWriters.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const Memo = "03 07 12 18 21 25 30 33 36 39 ";
constexpr int BonusBalls = 1;
// Each ticket gains one number of three bytes.
constexpr int64_t AttachedBytes = WheelBytes + WheelTickets * 3;

// The store put back to the plain wheel, then a timed rewrite.
double TimedAttach(const ScratchFolder& folder, const std::string& wheel, const std::string& store, BonusMode mode,
                   double& cpuSeconds) {
    fs::copy_file(wheel, store, fs::copy_options::overwrite_existing);
    SyncToDisk(store);
    WarmPageCache(folder, AttachedBytes);
    const Combinations combinations = BuildBonusCombinations(Memo, BonusBalls);
    const auto start = Clock::now();
    const double cpuBefore = ProcessCpuSeconds();
    AppendBonusNumbers(store, combinations, mode);
    const double seconds = SecondsSince(start);
    cpuSeconds = ProcessCpuSeconds() - cpuBefore;
    Check(static_cast<int64_t>(fs::file_size(store)) == AttachedBytes, "store size after the rewrite");
    Check(CountTickets(store) == WheelTickets, "tickets after the rewrite");
    return seconds;
}

}  // namespace

int RunBonusBench() {
    ScratchFolder folder;
    const std::string wheel = folder.File("wheel.Txt");
    const std::string store = folder.File("Tickets.Txt");

    std::vector<std::string> texts;
    const char* slots[80] = {};
    for (int number = 1; number <= WheelNumbers; ++number)
        texts.push_back((number < 10 ? "0" : "") + std::to_string(number));
    for (int i = 0; i < WheelNumbers; ++i) slots[i] = texts[i].c_str();
    WriteFullWheel(slots, wheel, WheelNumbers, WheelK);
    Check(static_cast<int64_t>(fs::file_size(wheel)) == WheelBytes, "wheel size");

    // 1. The floor: a plain copy, and the same copy flushed to the disk.
    const std::string copy = folder.File("copy.Txt");
    WarmPageCache(folder, WheelBytes);
    auto start = Clock::now();
    fs::copy_file(wheel, copy);
    const double copySeconds = SecondsSince(start);
    fs::remove(copy);
    WarmPageCache(folder, WheelBytes);
    start = Clock::now();
    fs::copy_file(wheel, copy);
    SyncToDisk(copy);
    const double syncedCopySeconds = SecondsSince(start);
    fs::remove(copy);

    // 2. In turn and Random.
    double inTurnCpu = 0;
    double randomCpu = 0;
    const double inTurnSeconds = TimedAttach(folder, wheel, store, BonusMode::InTurn, inTurnCpu);
    const double randomSeconds = TimedAttach(folder, wheel, store, BonusMode::Random, randomCpu);

    std::printf("store_mib: %.1f\n", static_cast<double>(WheelBytes) / (1 << 20));
    std::printf("copy_s: %.3f\n", copySeconds);
    std::printf("synced_copy_s: %.3f\n", syncedCopySeconds);
    std::printf("attach_inturn_s: %.3f\n", inTurnSeconds);
    std::printf("attach_random_s: %.3f\n", randomSeconds);
    std::printf("attach_inturn_cpu_s: %.3f\n", inTurnCpu);
    std::printf("attach_random_cpu_s: %.3f\n", randomCpu);
    std::printf("inturn_vs_copy_ratio: %.2f\n", inTurnSeconds / copySeconds);
    std::printf("random_vs_copy_ratio: %.2f\n", randomSeconds / copySeconds);
    std::printf("inturn_vs_synced_copy_ratio: %.2f\n", inTurnSeconds / syncedCopySeconds);
    std::printf("random_vs_synced_copy_ratio: %.2f\n", randomSeconds / syncedCopySeconds);
    std::printf("peak_mib: %.1f\n", PeakMiB());
    return 0;
}
