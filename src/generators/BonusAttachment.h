#pragma once
// Bonus numbers appended to every ticket of the ticket store. The store is
// read through the store's reader and written anew through its writer beside
// it, under the store's lock, and replaces the old store only when complete:
// a refusal or a failure leaves the store byte for byte as it was. Every
// written ticket is the ticket's numbers in the order read, then its bonus
// numbers, then "tw" (a failed status is not carried over), paged afresh. The
// bytes after the store's last ticket end (see StoreTail) follow as they stood.
//
//   All      one ticket per combination, in combination order: a store of T
//            tickets becomes T x C(n, k) tickets.
//   InTurn   ticket i (from 1) takes the combination of rank (i - 1) mod C(n, k).
//   Random   each ticket draws k different values of the pool, each draw the
//            program's next pseudo-random value modulo n, a value already
//            drawn for the ticket drawn again; written ascending. The draws
//            continue the program's one sequence, ticket after ticket, exactly
//            as one pass from the first ticket to the last takes them.
#include "base/DrawingLine.h"
#include "generators/BonusCombinations.h"

#include <cstdint>
#include <string>
#include <vector>

enum class BonusMode { All, InTurn, Random };

// The most tickets a rewrite may leave in the store.
constexpr int64_t MaxStoreTickets = 2147483647;

// The refusals that need no store: raises Exception with a message for a pool
// value that two digits cannot hold (below 0 or above 99), for a k without
// combinations (below 1, above MaxCombinationSize or above the pool's size)
// and, for Random, for fewer different values than k.
void CheckBonusNumbers(const Combinations& combinations, BonusMode mode);

// The refusal of "Add Bouns Numbers" for numbers the lottery cannot have:
// raises Exception naming the first value of the pool below 1 or above 80
// (what the ticket store holds) or, when the lottery has bonus balls, above
// its HighestBonusNumber.
void CheckBonusNumbersFitLottery(const std::vector<int>& pool, const LotteryShape& lottery);

// Appends the bonus numbers to every ticket of the store at storePath, after
// CheckBonusNumbers. A store that is missing, empty or cannot be read raises
// EFileError "Read File Error: " and the store's path. An All rewrite whose
// store would pass MaxStoreTickets tickets, and a ticket that would pass the
// most numbers a ticket holds, are refused with an Exception; a write failure
// raises EFileError. In all these cases the store stays as it was.
void AppendBonusNumbers(const std::string& storePath, const Combinations& combinations, BonusMode mode);
