#pragma once
// The number hits report of the statistics window: how often each number was
// drawn at the ticked positions over a range of drawings, hottest first.
#include <string>
#include <vector>

// The report's lines: "Numbers  Hits"; one line per number of the first
// `highest` (at most 80) places of the ranking of the numbers 1 to 80 by their
// count in the picked lists (larger counts first, equal counts in ascending
// number order; a value outside 1 to 80 counts nothing): a blank, the number as
// two digits, eleven blanks, the count; an empty line; "Numbers from hot to cold
// Sort:"; and the same numbers as two-digit texts, each followed by a blank.
std::vector<std::string> NumberHitsLines(const std::vector<std::vector<int>>& picked, int highest);

// The lines joined by line breaks, as the report's memo holds them.
std::string NumberHitsText(const std::vector<std::vector<int>>& picked, int highest);
