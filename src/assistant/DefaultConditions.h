#pragma once
// Default conditions: every filter row gets the lottery's main positions, and
// every row of a measured kind (1 to 21, 41 to 69) the smallest and the largest
// value of its measure over a window of past drawings, as "3-7" or "4".
//
// The window holds N drawings ending at the selected drawing; when fewer than N
// lie up to it, the first N of the history (all of them when it is shorter).
// Lines that are no drawing (SelectDrawings) take no place in it: the window
// passes over them to the next drawing, and says which it passed over.
#include "assistant/MeasureTable.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TADOQuery;

// How many main positions the default conditions use: the lottery's main
// numbers, 5 for "Wild Card 2" (exact name).
int DefaultPositionCount(int ballsPerDrawing, const std::string& lotteryName);
// "1 2 ... count".
std::string DefaultPositionsText(int count);

struct DefaultConditionWindow {
    DrawingTexts Drawings;      // the numbers texts of the window, trimmed, oldest first
    std::vector<int> Selected;  // window of one drawing: every number of its line
    std::vector<int> Previous;  // and of the drawing line before it (empty when there is none)
    // The lines read on the way that are no drawing (SelectDrawings: 0-based,
    // ascending); empty lines and lines of blanks hold nothing and are left out.
    std::vector<std::size_t> PassedOver;
};

// Places the window of n drawings (n >= 1) over the history lines (oldest first,
// "label numbers"), selected being the index of the selected line (-1: none):
// the n drawings that end with the last one at or before the selected line, or,
// when fewer lie up to it, the first n of them. A selection past the last line counts its
// missing lines as drawings of the window that give no text.
DefaultConditionWindow PlaceDefaultConditionWindow(const std::vector<std::string>& lines, int selected, int n,
                                                   int mainNumbers);

// The condition of a measured kind over the window, with the positions 1 to
// positionCount; nullopt when the measure gives no value (a kind comparing
// neighbouring drawings over a window of one drawing, or an empty window). For
// n = 1 the kinds 21 and 45 compare the selected drawing with the one before it.
// Raises the parse error of a drawing text that is no number list.
std::optional<std::string> DefaultCondition(const ConditionMeasure& row, const DefaultConditionWindow& window, int n,
                                            int positionCount);

// Walks every row that filters (open on table Filters) holds from the first:
// IncludePos := the positions text for every row, and Condition := the default
// condition for the rows of a measured kind (kept when it gives none), each row
// posted. measuredRow runs once before each measured row is computed. The bound
// controls are disabled meanwhile; filters ends on its first row, also when a
// row fails: a Condition_Tag that is not an integer or a drawing text that is
// no number list raises, and the rows already written keep their values.
void WriteDefaultConditions(TADOQuery& filters, const DefaultConditionWindow& window, int n, int positionCount,
                            const std::function<void()>& measuredRow);

// The kinds the default conditions measure.
bool IsDefaultConditionKind(int kind);
