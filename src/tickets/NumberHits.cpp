/*
 * Tallies how often each number 1 to 80 occurs over all tickets of the store, ranks the numbers
 * from most to least frequent and turns that ranking into report lines.
 */
#include "tickets/NumberHits.h"

#include "platform/text/Convert.h"
#include "tickets/StoreFile.h"
#include "tickets/StoreScan.h"

#include <algorithm>
#include <limits>

void SortPairsByCountDesc(CountPair* pairs, int n) {
    if (n <= 1) return;
    // A stable sort gives exactly the order of repeated passes of neighbour
    // exchanges on a strictly smaller count.
    std::stable_sort(pairs, pairs + n, [](const CountPair& a, const CountPair& b) { return a.Count > b.Count; });
}

void CountNumberHits(const std::string& path, CountPair* pairs) {
    // Filling in number order first means an unopened store returns counts of 0 in number order.
    // It also means equal counts keep ascending numbers after the stable sort.
    for (int i = 1; i <= 80; ++i) pairs[i - 1] = {0, i};
    const StoreFile store(path);
    if (!store.IsOpen()) return;

    int64_t counts[81] = {};
    ScanStore(store, [&](const Ticket& ticket) {
        for (const int number : ticket.Numbers)
            if (number >= 1 && number <= 80) ++counts[number];
        return true;
    });
    constexpr int64_t most = std::numeric_limits<int32_t>::max();
    // Tallies are kept in 64 bits and capped at the int32 maximum when stored in Count.
    for (int i = 1; i <= 80; ++i) pairs[i - 1].Count = static_cast<int32_t>(std::min(counts[i], most));
    SortPairsByCountDesc(pairs, 80);
}

std::vector<std::string> NumberHitsReportLines(const CountPair* pairs) {
    std::string hotToCold = "Numbers: ";
    std::vector<std::string> numberLines;
    for (int i = 0; i < 80; ++i) {
        // Numbers never seen are left out of both the hot-to-cold list and the per-number lines;
        // each listed number is followed by a blank.
        if (pairs[i].Count <= 0) continue;
        hotToCold += NumberText(pairs[i].Value) + " ";
        numberLines.push_back(" " + NumberText(pairs[i].Value) + ": " + IntToStr(pairs[i].Count) + "  ");
    }
    std::vector<std::string> lines = {
        "Tickets Store Numbers Hits: ",
        "",
        "Tickets Store (Hot->Cold) " + hotToCold,
        std::string(77, '='),
    };
    lines.insert(lines.end(), numberLines.begin(), numberLines.end());
    return lines;
}
