#pragma once
// What the condition editors compute from their controls' texts: the positions a
// simple filter looks at, the quick-pick ranges of the base filter dialog, and
// for the drawings filter editor the drawings of a range, the hot and cold
// numbers of a list of drawings and the texts it shows from a stored memo.
#include "base/DrawingsInFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ===== Positions ===========================================================

// The positions as the editors store them: each ticked position (item i is
// position i+1) followed by one blank, the whole trimmed ("1 2 3 4 5"; "" when
// none is ticked).
std::string TickedPositionsText(const std::vector<bool>& ticked);

// The ticks of a simple filter's positions list of count items for its stored
// positions text: an empty (or blank) text ticks the main positions 1 to
// mainCount; otherwise each listed position with an item is ticked and the
// others (0, negative, beyond count) are passed over. A token that is not a
// number raises EConvertError.
std::vector<bool> PositionTicks(const std::string& includePos, int count, int mainCount);

// ===== Base filter dialog ==================================================

// The quick-pick ranges "k-u" for a lottery of ballsPerDrawing numbers, one
// group per upper bound u from ballsPerDrawing down to 1, each holding k = 0 to
// u-1: ballsPerDrawing * (ballsPerDrawing + 1) / 2 ranges in all.
std::vector<std::vector<std::string>> QuickPickRanges(int ballsPerDrawing);

// ===== Drawings filter editor ==============================================

// The numbers texts of the lines from the first line labelled fromLabel up to
// and including the first later line labelled toLabel; to the end of the lines
// when no later line carries toLabel (To at or before From). No From (nothing
// chosen, or a label no line carries): no entry. The range is found among all
// the lines, as the editor's lists hold them; a line in it that is no drawing
// of ballsPerDrawing numbers (DrawingNumbers) gives no entry.
std::vector<std::string> DrawingsRangeEntries(const std::vector<std::string>& lines,
                                              const std::optional<std::string>& fromLabel, const std::string& toLabel,
                                              int ballsPerDrawing);

struct HotColdNumbers {
    std::string Hot;   // the most drawn first: "01 05 09 ..."
    std::string Cold;  // the least drawn first, among equals the larger first
};
// The hot and cold numbers of the entries (each trimmed and read as a number
// list) at the positions: the numbers ranked by how often they stand there
// (RankNumbersByFrequency over HighestNumber numbers), the first highest/3 of
// them as the hot text and the last highest/3 from the end backwards as the
// cold text, each number in two digits. A position an entry lacks is passed
// over for that entry. An entry that is not a number list raises EConvertError.
HotColdNumbers RankHotColdNumbers(const std::vector<std::string>& entries, const std::vector<int>& positions);

// The four texts the hot-cold editor shows from a stored memo. The memo reads
// when it is exactly two items numbers[positions][condition], the hot and the
// cold one, and the tail (SplitItemListMemo); an empty memo reads as no item.
// Of a memo that does not read, the editor shows what it can: the hot item when
// the memo begins with a well-formed one, and the cold item when a second
// follows it; Readable is false.
struct HotColdEditorTexts {
    std::string HotNumbers;
    std::string HotCondition;
    std::string ColdNumbers;
    std::string ColdCondition;
    int ItemsRead = 0;  // 0, 1 (the hot item) or 2 (both)
    bool Readable = true;
};
HotColdEditorTexts ReadHotColdEditorTexts(std::string_view memo);

// The first of the hot-cold editor's four boxes, in the order hot numbers, their
// condition, cold numbers, theirs (Box 0 to 3), whose text holds a character
// no field of an item may hold (ItemFieldCharacters), where it stands in the
// text, and the refusal naming the box and the character:
//   Hot Numbers "01|02 03" cannot be part of an item: the box cannot contain
//   "|", which separates the saved items.
// Nothing when the four can be stored.
struct RefusedHotColdBox {
    int Box = 0;
    std::size_t Index = 0;
    std::string Refusal;
};
std::optional<RefusedHotColdBox> FindRefusedHotColdBox(const HotColdEditorTexts& texts);

// What an editor says before it opens on a stored condition it cannot read
// whole, naming the filter by its caption and the condition by its text:
//   The stored condition "Odd[1 ][2]|$11|2" of the filter "Range Filter"
//   cannot be read. The editor opens with the one item it can read; Ok
//   replaces the stored condition with what the editor shows, and without Ok
//   it stays as it is.
std::string UnreadableConditionNote(std::string_view caption, std::string_view memo, int itemsRead);

// The match counts stored in a history memo: the text after its first "&" (all
// of it without "&") read as a number list; an empty memo gives none. A text
// that is not a number list raises EConvertError.
std::vector<int> ReadHistoryMatchCounts(std::string_view memo);

// The ticks of the match list of k items ("1" .. "k") for stored match counts:
// count v ticks item v-1, in order, and the first count without an item ends
// the ticking.
std::vector<bool> MatchCountTicks(int k, const std::vector<int>& matchCounts);

// The settings of the drawings filter editor when its file holds none: From the
// drawing 20 before the end, To the last one (an index below 0 selects nothing).
constexpr int DefaultRangeLength = 20;
