#pragma once
// How many tickets of the store hold each single number, each pair or each
// triple of the lottery's numbers, and table nsStat filled from those counts.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TADOQuery;

// For every combination of size numbers out of 1 to highest, in ascending
// lexicographic order (1 2, 1 3, ..., 2 3, ...), the number of tickets of the
// store at storePath that hold all of its numbers. Every ticket counts, kept or
// failed, with all its numbers (bonus numbers too); a number held twice counts
// once, numbers outside 1 to highest are passed over. size is 1, 2 or 3 and
// highest at most 80; anything else gives an empty list. A missing or empty
// store gives all counts 0; a store that cannot be opened raises Exception
// "Read File Error: <path>".
std::vector<int64_t> CountTicketCombinations(const std::string& storePath, int highest, int size);

// The text of a combination: its numbers as two digits joined by one blank ("03 17").
std::string CombinationText(const std::vector<int>& numbers);

// The share of count in total, in percent with two decimals and "%" ("16.67%");
// "0.00%" when total is 0.
std::string AppearRateText(int64_t count, int64_t total);

// Replaces the rows of table nsStat by one row per combination (StatNo,
// Combination, AppearCount, AppearRate), in one transaction, through query;
// onRow() is called after every rowsPerStep rows (0: never). Leaves query
// closed. A failure rolls the table back to its old rows and raises.
void WriteCombinationStats(TADOQuery& query, int highest, int size, const std::vector<int64_t>& counts,
                           const std::function<void()>& onRows = {}, int64_t rowsPerStep = 0);

// The SQL that shows table nsStat: only the rows with a count above 0, or all.
std::string CombinationStatsSQL(bool onlyAppeared);
