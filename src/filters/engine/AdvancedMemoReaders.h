#pragma once
// The readers of the advanced filters' condition texts, run by the start command
// once for each checked filter of kinds 22 to 39. Each fills the members of the
// record that its kind uses and leaves the record untouched when it raises: the
// conversion error of ParseNumberList for a piece that is no number list (or of
// ParseListedNumbers for a number group or a past drawing of more than 80
// numbers: "Number group <i> ..." or "Drawing line <i> ...", counted from 1),
// or EConditionMemoError for a text whose frame cannot be read.
#include "filters/engine/U_filters.h"

#include <string>

// Kinds 22 to 24: ItemCodes, ItemPositions, ItemValues, Connector. An item whose
// head is not a name of the kind (an empty item included) makes the text
// unreadable, so codes, positions and values always describe the same items.
void ParseAdvConditionMemo(int kind, const std::string& memo, TFilters_Structure& record);

// Kinds 25, 26, 29 to 37, 39: ItemGroups (the head, read untrimmed),
// ItemPositions, ItemValues, Connector.
void ParseGroupConditionMemo(const std::string& memo, TFilters_Structure& record);

// Kind 27: ItemGroups, ItemPositions, Connector.
void ParseMustContainMemo(const std::string& memo, TFilters_Structure& record);

// Kind 28: ItemCodes (the locked numbers, strictly decimal), ItemGroups,
// ItemPositions, ItemValues, Connector.
void ParseLockedNumbersMemo(const std::string& memo, TFilters_Structure& record);

// Kind 38: ItemGroups (one past drawing each, read by ReadHistoryDrawing, which
// the drawings filter editor checks its entries with), Positions, and
// ItemValues holding exactly one list, the allowed match counts (also for an
// empty text).
void ParseHistoryDrawingsMemo(const std::string& memo, TFilters_Structure& record);
