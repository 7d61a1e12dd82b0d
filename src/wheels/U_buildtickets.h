#pragma once
// The wheel unit: counting and writing the tickets of full and abbreviated wheels.
#include <cstdint>

// C(n, k), exact for every coefficient that fits a signed 64-bit integer (all
// n up to 80 with k up to 20 among them). 0 when k < 0 or n < k; 1 when k = 0.
// A coefficient beyond the 64-bit range gives INT64_MAX.
int64_t CountCombinations(int n, int k);

// Entry p - 1 holds the text of the p-th selected number ("01" to "80"), the
// way the wheel writers turn a 1-based position into a ticket number. Entries
// are nullptr until first written and point at program constants, never freed.
extern const char* NumberSlots[80];

// Points entry i at the number text equal to SelectedNumberList[i], for the
// first 80 texts at most. A text that is not exactly one of "01" to "80" leaves
// its entry as it was; entries beyond the selection are not touched.
void MapSelectedNumbersToSlots();
