#pragma once
// A past drawing of the history filter (kind 38) as the filtering run reads it,
// and the check the drawings filter editor makes with that same reading before
// it keeps a drawing typed or loaded, so that what the editor stores the run
// reads.
#include "filters/definitions/ConditionMemo.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The numbers of one drawing: the text trimmed and read as a number list of at
// most 80 numbers (ParseListedNumbers, what naming the drawing in the message
// of a longer one). Raises EConvertError for a text that is not one; an empty
// or blank text gives no number.
std::vector<int> ReadHistoryDrawing(std::string_view drawing, const std::string& what);

// The first of the lines that cannot be a drawing: one holding "|" or a
// control character (HistoryDrawingCharacters), refused as FindRefusedLine
// refuses it, or one ReadHistoryDrawing cannot read, refused with what it
// cannot read:
//   Line 2 "03 07 ab" cannot be an item: 'ab' is not a valid integer value.
// The first line is number firstLine. An empty line is a drawing of no number.
std::optional<RefusedLine> FindUnreadableDrawing(std::span<const std::string> lines, int firstLine = 1);
