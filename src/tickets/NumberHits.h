#pragma once
// How often each number 1 to 80 occurs in the tickets of the store, ranked from
// hot to cold, and the report text built from that ranking.
#include <cstdint>
#include <string>
#include <vector>

struct CountPair {
    int32_t Count;
    int32_t Value;
};

// Sorts the first n pairs in place, larger Count first; pairs with equal Count
// keep their order. n of 1 or less changes nothing.
void SortPairsByCountDesc(CountPair* pairs, int n);

// Fills pairs (80 of them) with the count of every number 1 to 80 over the
// tickets of the store at path (a number twice in a ticket counts twice; other
// values are ignored), ranked by SortPairsByCountDesc. A missing, empty or
// unreadable store leaves every count 0 in number order; no exception for it.
void CountNumberHits(const std::string& path, CountPair* pairs);

// The lines of the report over the 80 ranked pairs: the two heading lines, the
// hot-to-cold list, the separator, then one line per number that occurs.
std::vector<std::string> NumberHitsReportLines(const CountPair* pairs);
