// The filtering run on a full wheel of 49 numbers taken 6, in a temporary
// program folder: a plain copy of the store (the floor), then runs with
// twenty checked filters of many kinds under "AND", built from the rows of the
// filter table as the start command builds them; the best of three of each.
#include "BenchSupport.h"
#include "Benches.h"

#include "filters/engine/FilterBlock.h"
#include "filters/engine/FilterRecordBuilder.h"
#include "filters/engine/U_ThreadFiltering.h"
#include "platform/Exceptions.h"
#include "base/MainState.h"
#include "tickets/ParallelFor.h"
#include "tickets/StoreRewrite.h"
#include "tickets/TicketBlock.h"
#include "tickets/TicketStore.h"
#include "wheels/WheelWriters.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <time.h>

namespace fs = std::filesystem;

namespace {

constexpr int HistoryDrawings = 500;

std::string AllPositions() { return "1 2 3 4 5 6"; }
std::string ItemPositions() { return "[1 2 3 4 5 6 ]"; }

// Five hundred drawings of six numbers, ascending, the same at every run.
std::string HistoryMemo() {
    // Each drawing shuffles 1 to 49, keeps the first six and sorts them, then ends with "|", as in
    // "3 17 22 30 41 48|"; the fixed tail follows the last one.
    std::mt19937 random(20240607);
    std::string memo;
    for (int d = 0; d < HistoryDrawings; ++d) {
        std::vector<int> pool(WheelNumbers);
        for (int i = 0; i < WheelNumbers; ++i) pool[i] = i + 1;
        std::shuffle(pool.begin(), pool.end(), random);
        pool.resize(WheelK);
        std::sort(pool.begin(), pool.end());
        for (int i = 0; i < WheelK; ++i) memo += (i ? " " : "") + std::to_string(pool[i]);
        memo += "|";
    }
    return memo + "1 2 3 4 5 6&4 5 6";
}

// The twenty checked rows: each keeps most tickets, together they keep about
// a tenth.
std::vector<FilterRowTexts> BenchRows() {
    // Simple rows are type "1", test all six positions, hold "1" and carry no memo; their
    // condition is a range such as "2-4".
    const auto simple = [](const char* caption, int kind, const char* condition) {
        return FilterRowTexts{"1", caption, condition, std::to_string(kind), AllPositions(), "1", ""};
    };
    // Advanced rows put their settings in the memo, leave the positions empty and fill the
    // condition with dots; type and hold come from each call.
    const auto advanced = [](const char* type, const char* caption, int kind, std::string memo, const char* hold) {
        return FilterRowTexts{type, caption, "......", std::to_string(kind), "", hold, std::move(memo)};
    };
    const std::string items = ItemPositions();
    // Fifteen simple rows and five advanced ones, the twenty the bench checks after building.
    return {
        simple("Odd", 1, "2-4"),
        simple("Even", 2, "1-5"),
        simple("High", 3, "2-4"),
        simple("Prime", 5, "0-3"),
        simple("Number Sum", 6, "110-190"),
        simple("Average Value", 7, "14-35"),
        simple("Successive", 10, "0-3"),
        simple("First-Last Distance", 16, "22-48"),
        simple("Max Distance", 17, "6-30"),
        simple("AC", 20, "5-10"),
        simple("Sum Value Even Odd", 41, "0-1"),
        simple("Different Decade Count", 44, "2-5"),
        simple("Odd Units Count", 47, "1-5"),
        simple("Successive End Units", 56, "0-3"),
        simple("Root Sum", 68, "1-9"),
        advanced("2", "Adv Number Count", 22,
                 "Odd" + items + "[1-5]|Prime" + items + "[0-3]|Low" + items + "[1-5]|$1AND", "1"),
        advanced("3", "Number Groups Filter", 26,
                 "01-12" + items + "[0-3]|13-30" + items + "[1-5]|31-49" + items + "[0-4]|$1AND", "1"),
        advanced("3", "Must Contain the Numbers", 27, "07 14" + items + "|$1AND", "0"),
        advanced("3", "Locked Numbers", 28, "07[14 21 28]" + items + "[0-1]|$1AND", "1"),
        advanced("3", "Delete History Drawings", 38, HistoryMemo(), "1"),
    };
}

}  // namespace

// Builds the wheel in the scratch folder, times plain and flushed copies as the floor, then the
// twenty-filter run, and prints best-of-three figures with the processor cost per ticket.
int RunFilterBench() {
    ScratchFolder folder;
    const std::string store = folder.Path() + "Tickets.Txt";
    const std::string lottery = folder.Path() + "Lottery/";
    fs::create_directories(lottery);

    std::vector<std::string> texts;
    const char* slots[80] = {};
    for (int number = 1; number <= WheelNumbers; ++number)
        texts.push_back((number < 10 ? "0" : "") + std::to_string(number));
    // Pointers are taken only after every push_back, so no reallocation can move the texts they
    // point into; the 31 slots after the 49th stay null.
    for (int i = 0; i < WheelNumbers; ++i) slots[i] = texts[i].c_str();
    WriteFullWheel(slots, store, WheelNumbers, WheelK);
    // The store's own size sets how much page cache each warm-up touches.
    const int64_t storeBytes = static_cast<int64_t>(fs::file_size(store));

    // The machine's other work makes single timings vary: every figure is the
    // best of a few rounds.
    constexpr int Rounds = 3;

    // 1. The floor: a plain copy of the store, and the same copy flushed to
    // the disk, as a rewrite of the store is.
    const std::string copy = folder.Path() + "copy.Txt";
    // Starting at 1e30 lets the first round's time replace it.
    double copySeconds = 1e30;
    double syncedCopySeconds = 1e30;
    for (int round = 0; round < Rounds; ++round) {
        WarmPageCache(folder, storeBytes);
        auto start = Clock::now();
        // copy_file with default options fails when the target exists, hence the removal after
        // each copy.
        fs::copy_file(store, copy);
        copySeconds = std::min(copySeconds, SecondsSince(start));
        fs::remove(copy);
        WarmPageCache(folder, storeBytes);
        start = Clock::now();
        fs::copy_file(store, copy);
        SyncToDisk(copy);
        syncedCopySeconds = std::min(syncedCopySeconds, SecondsSince(start));
        fs::remove(copy);
    }

    // 2. The filtering run, as the start command and the dialog make it. A
    // run marks every ticket anew, so each round does the same work.
    HighestNumber = WheelNumbers;
    LastDrawnNumbers = {3, 11, 19, 26, 38, 45};
    std::vector<TFilters_Structure> filters;
    for (const FilterRowTexts& row : BenchRows()) filters.push_back(*BuildFilterRecord(row, WheelK));
    Check(filters.size() == 20, "twenty filters");

    double filterSeconds = 1e30;
    ProcessCpu filterCpu{1e30, 1e30};
    int64_t kept = 0;
    for (int round = 0; round < Rounds; ++round) {
        WarmPageCache(folder, storeBytes);
        // Cleared before each run, so a stop flag left set earlier cannot end this run early.
        StopFiltering = false;
        const auto start = Clock::now();
        const ProcessCpu cpuBefore = ProcessCpuNow();
        TBeginFiltering run(filters, "AND", store, lottery);
        run.WaitFor();
        const double seconds = SecondsSince(start);
        const ProcessCpu cpuAfter = ProcessCpuNow();
        Check(run.FilteringDone.load(), "done flag");
        Check(run.Outcome() == FilteringOutcome::Completed, "the run completed: " + run.Message());
        Check(run.TicketsRead() == WheelTickets, "tickets read");
        Check(CountTickets(store) == WheelTickets, "tickets in the store after the run");
        Check(!fs::exists(lottery + "tmp.Txt"), "the copy is deleted");
        Check(round == 0 || run.TicketsPassed() == kept, "every round keeps the same tickets");
        kept = run.TicketsPassed();
        filterSeconds = std::min(filterSeconds, seconds);
        const ProcessCpu used{cpuAfter.User - cpuBefore.User, cpuAfter.System - cpuBefore.System};
        // The round with the least total processor time is kept whole, so the user and system
        // figures come from the same round rather than from separate minimums.
        if (used.User + used.System < filterCpu.User + filterCpu.System) filterCpu = used;
    }
    const double filterCpuSeconds = filterCpu.User + filterCpu.System;
    // Integer division makes the bounds 139,838 and 2,796,763 of the 13,983,816 tickets.
    Check(kept >= WheelTickets / 100 && kept <= WheelTickets / 5,
          "between 1% and 20% kept, not " + std::to_string(kept));

    std::printf("copy_s: %.3f\n", copySeconds);
    std::printf("filter_s: %.3f\n", filterSeconds);
    std::printf("filter_vs_copy_ratio: %.2f\n", filterSeconds / copySeconds);
    std::printf("synced_copy_s: %.3f\n", syncedCopySeconds);
    std::printf("filter_vs_synced_copy_ratio: %.2f\n", filterSeconds / syncedCopySeconds);
    // Seconds times 1e9 over the wheel's tickets: 2.0 s of processor time gives about 143.0 ns a
    // ticket.
    std::printf("filter_cpu_ns_per_ticket: %.1f\n", filterCpuSeconds * 1e9 / static_cast<double>(WheelTickets));
    // The two indented lines split that figure into the user and system time of the same round.
    std::printf("  in_program_ns_per_ticket: %.1f\n", filterCpu.User * 1e9 / static_cast<double>(WheelTickets));
    std::printf("  in_system_ns_per_ticket: %.1f\n", filterCpu.System * 1e9 / static_cast<double>(WheelTickets));
    std::printf("workers: %zu\n", WorkerCount());
    std::printf("kept_tickets: %lld\n", static_cast<long long>(kept));
    std::printf("peak_mib: %.1f\n", PeakMiB());
    return 0;
}

namespace {

// CLOCK_THREAD_CPUTIME_ID counts only the calling thread, so work on other threads of the process
// stays out of these figures.
double ThreadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The least thread processor time of a few rounds of work, in ns per ticket.
template <class Work>
double NsPerTicket(int64_t tickets, Work work) {
    // Keeps the least of 25 rounds; 0.0143 s over 1,000,000 tickets gives 14.3 ns.
    double best = 1e30;
    for (int round = 0; round < 25; ++round) {
        const double before = ThreadCpuSeconds();
        work();
        best = std::min(best, ThreadCpuSeconds() - before);
    }
    return best * 1e9 / static_cast<double>(tickets);
}

}  // namespace

// Times three steps on blocks taken from an in-memory copy of the wheel, each by the calling
// thread's processor time: parsing blocks, handing blocks on to a chunk output, and evaluating the
// twenty filters together and one at a time.
int RunFilterBlockBench() {
    ScratchFolder folder;
    const std::string store = folder.Path() + "Tickets.Txt";
    std::vector<std::string> texts;
    const char* slots[80] = {};
    for (int number = 1; number <= WheelNumbers; ++number)
        texts.push_back((number < 10 ? "0" : "") + std::to_string(number));
    for (int i = 0; i < WheelNumbers; ++i) slots[i] = texts[i].c_str();
    WriteFullWheel(slots, store, WheelNumbers, WheelK);
    // The whole store is read into memory, so the timed steps below parse and filter without file
    // reads.
    std::vector<char> bytes(static_cast<std::size_t>(fs::file_size(store)));
    {
        std::FILE* file = std::fopen(store.c_str(), "rb");
        Check(file != nullptr && std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size(), "read the store");
        std::fclose(file);
    }

    // Blocks from 128 places spread over the store, each starting after a page mark.
    constexpr std::size_t Places = 128;
    std::vector<const char*> starts;
    for (std::size_t place = 0; place < Places; ++place) {
        // Each place starts at an equal share of the buffer, then moves forward until the byte
        // before it is 'p'; place 0 stays at the start, and a scan that finds no mark stops at the
        // end of the buffer.
        std::size_t at = bytes.size() / Places * place;
        while (at > 0 && at < bytes.size() && bytes[at - 1] != 'p') ++at;
        starts.push_back(bytes.data() + at);
    }
    const char* const end = bytes.data() + bytes.size();
    std::vector<TicketBlock> blocks(Places);
    std::vector<const char*> blockEnds(Places);
    int64_t tickets = 0;
    for (std::size_t place = 0; place < Places; ++place) {
        // Fill returns where its block stopped; that end is kept to size the chunk handed on
        // below.
        blockEnds[place] = blocks[place].Fill(starts[place], end);
        Check(blocks[place].Regular(), "regular blocks");
        tickets += static_cast<int64_t>(blocks[place].Size());
    }

    HighestNumber = WheelNumbers;
    LastDrawnNumbers = {3, 11, 19, 26, 38, 45};
    std::vector<TFilters_Structure> filters;
    const std::vector<FilterRowTexts> rows = BenchRows();
    for (const FilterRowTexts& row : rows) filters.push_back(*BuildFilterRecord(row, WheelK));

    // A separate block takes the timed refills, so the blocks evaluated later keep their contents.
    TicketBlock scratch;
    std::printf("block_tickets: %lld\n", static_cast<long long>(tickets));
    std::printf("read_ns_per_ticket: %.2f\n", NsPerTicket(tickets, [&] {
                    for (const char* start : starts) scratch.Fill(start, end);
                }));
    // Handing each block on to a chunk's output made of the block's bytes,
    // about a third of the tickets failed.
    std::vector<TicketDecision> decisions(TicketBlock::Capacity);
    // Index 0 gives 0 and so Failed; the remainder of three spreads the failures over the block.
    for (std::size_t i = 0; i < decisions.size(); ++i)
        decisions[i] = (i * 2654435761u >> 7) % 3 == 0 ? TicketDecision::Failed : TicketDecision::Passed;
    store_rewrite_detail::ChunkOutput output;
    std::printf("handon_ns_per_ticket: %.2f\n", NsPerTicket(tickets, [&] {
                    for (std::size_t place = 0; place < Places; ++place) {
                        // The chunk points at the same offset as the block's start, taken through
                        // bytes.data() so that it is writable.
                        char* const chunk = bytes.data() + (starts[place] - bytes.data());
                        output.Start(chunk, static_cast<std::size_t>(blockEnds[place] - starts[place]), 0, false);
                        HandOnBlock(blocks[place], decisions.data(), output);
                        output.Finish();
                    }
                }));
    // TAVELIUM_BENCH_FILTER=<n>: only the n-th filter alone.
    const char* only = std::getenv("TAVELIUM_BENCH_FILTER");
    FilterBlockEvaluator all(filters);
    // Counts from each evaluation are added here so that the results are used.
    int64_t sink = 1;
    if (only == nullptr)
        std::printf("filters_ns_per_ticket: %.2f\n", NsPerTicket(tickets, [&] {
                        for (const TicketBlock& block : blocks) {
                            all.Evaluate(block);
                            sink += all.MetCounts()[0];
                        }
                    }));
    // Each filter alone, on the first eight blocks, which stay in the cache
    // from round to round.
    constexpr std::size_t CachedBlocks = 8;
    int64_t cachedTickets = 0;
    // Per-ticket figures for single filters divide by the tickets of these eight blocks only.
    for (std::size_t b = 0; b < CachedBlocks; ++b) cachedTickets += static_cast<int64_t>(blocks[b].Size());
    for (std::size_t f = 0; f < filters.size(); ++f) {
        if (only != nullptr && std::to_string(f + 1) != only) continue;
        // An evaluator holding just this filter, so its cost is measured without the other
        // nineteen.
        FilterBlockEvaluator one({filters[f]});
        std::printf("filter_%zu_ns_per_ticket: %.2f  (%s)\n", f + 1,
                    NsPerTicket(cachedTickets,
                                [&] {
                                    for (std::size_t b = 0; b < CachedBlocks; ++b) {
                                        one.Evaluate(blocks[b]);
                                        sink += one.MetTotal(0);
                                    }
                                }),
                    rows[f].ConditionCaption.c_str());
    }
    Check(sink != 0, "some tickets met");
    return 0;
}
