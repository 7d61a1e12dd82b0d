/*
 * Turns the condition editors' control states into stored texts and back. Position ticks and
 * stored position texts convert both ways (TickedPositionsText and PositionTicks), and
 * QuickPickRanges builds the base dialog's range labels. For the drawings filter editor,
 * DrawingsRangeEntries picks the drawings between two labels, RankHotColdNumbers ranks them into
 * hot and cold texts, and ReadHotColdEditorTexts and FindRefusedHotColdBox read and check the four
 * boxes through the ConditionMemo readers. The functions share no state and can be called in any
 * order.
 */
#include "filters/definitions/EditorTexts.h"

#include "base/DrawingsInFile.h"
#include "base/MainState.h"
#include "base/U_generalunit.h"
#include "filters/definitions/ConditionMemo.h"
#include "measures/FrequencyTable.h"
#include "platform/text/Convert.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// Two digits for numbers below 10, as every number is written.
std::string TwoDigits(int number) {
    // Precision 2 on an integer pads with zeros to at least two digits: 5 gives "05", 12 gives
    // "12". Sixteen bytes hold any int.
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", number);
    return text;
}

// Each number followed by one blank, the whole trimmed.
template <class Iterator>
std::string NumbersText(Iterator first, Iterator last) {
    // Each number gets a trailing blank and Trim removes the last one, so an empty range gives an
    // empty text.
    std::string text;
    for (; first != last; ++first) text += TwoDigits(*first) + " ";
    return Trim(text);
}

}  // namespace

std::string TickedPositionsText(const std::vector<bool>& ticked) {
    // Index i stands for position i+1: {true, false, true} gives "1 3".
    std::string text;
    for (std::size_t i = 0; i < ticked.size(); ++i)
        if (ticked[i]) text += std::to_string(i + 1) + " ";
    return Trim(text);
}

std::vector<bool> PositionTicks(const std::string& includePos, int count, int mainCount) {
    // A negative count is clamped to an empty list, so neither branch below can index past the
    // ticks.
    std::vector<bool> ticks(static_cast<std::size_t>(std::max(count, 0)), false);
    const std::string positions = Trim(includePos);
    if (positions.empty()) {
        // Stops at whichever is smaller, count or mainCount, so a short list is never overrun.
        for (int i = 0; i < count && i < mainCount; ++i) ticks[i] = true;
        return ticks;
    }
    // Positions outside 1..count are dropped; a duplicate only ticks the same item again.
    for (int position : ParsePositionsText(positions))
        if (position >= 1 && position <= count) ticks[position - 1] = true;
    return ticks;
}

std::vector<std::vector<std::string>> QuickPickRanges(int ballsPerDrawing) {
    std::vector<std::vector<std::string>> groups;
    // For 3: {"0-3","1-3","2-3"}, {"0-2","1-2"}, {"0-1"}; 0 or less gives no group.
    for (int upper = ballsPerDrawing; upper >= 1; --upper) {
        std::vector<std::string> group;
        for (int lower = 0; lower < upper; ++lower)
            group.push_back(std::to_string(lower) + "-" + std::to_string(upper));
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<std::string> DrawingsRangeEntries(const std::vector<std::string>& lines,
                                              const std::optional<std::string>& fromLabel, const std::string& toLabel,
                                              int ballsPerDrawing) {
    std::vector<std::string> entries;
    if (!fromLabel) return entries;
    auto take = [&](const std::string& line) {
        if (DrawingNumbers(line, ballsPerDrawing)) entries.push_back(DrawingNumbersText(line));
    };
    bool inRange = false;
    for (const std::string& line : lines) {
        const std::string label = DrawingLabel(line);
        // The line carrying fromLabel is taken and skips the toLabel test, so a To equal to From
        // runs to the end of the lines.
        if (!inRange) {
            if (label != *fromLabel) continue;
            inRange = true;
            take(line);
            continue;
        }
        take(line);
        // The line with toLabel is taken before the loop breaks, so the range includes it.
        if (label == toLabel) break;
    }
    return entries;
}

HotColdNumbers RankHotColdNumbers(const std::vector<std::string>& entries, const std::vector<int>& positions) {
    std::vector<std::vector<int>> drawings;
    drawings.reserve(entries.size());
    for (const std::string& entry : entries) drawings.push_back(ParseNumberList(Trim(entry)));
    // The ranking passes over a position that a drawing lacks.
    const std::vector<int> ranking = RankNumbersByFrequency(std::move(drawings), positions);
    // With HighestNumber 49, n is 16; a negative HighestNumber gives 0, and a short ranking caps n
    // at its size.
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(HighestNumber, 0) / 3), ranking.size());
    HotColdNumbers numbers;
    numbers.Hot = NumbersText(ranking.begin(), ranking.begin() + static_cast<std::ptrdiff_t>(n));
    // Reverse iterators make the cold text start from the least drawn number.
    numbers.Cold = NumbersText(ranking.rbegin(), ranking.rbegin() + static_cast<std::ptrdiff_t>(n));
    return numbers;
}

HotColdEditorTexts ReadHotColdEditorTexts(std::string_view memo) {
    HotColdEditorTexts texts;
    // An empty memo keeps the defaults: no item read and Readable true.
    if (memo.empty()) return texts;
    const EditorItemListMemo read = SplitItemListMemo(memo);
    std::string* const numbers[] = {&texts.HotNumbers, &texts.ColdNumbers};
    std::string* const conditions[] = {&texts.HotCondition, &texts.ColdCondition};
    for (std::size_t i = 0; i < read.ItemTexts.size() && i < 2; ++i) {
        try {
            // The head becomes the numbers box and the second part (after the positions) the
            // condition; the positions part is not kept.
            MemoItem item = ReadMemoItem(read.ItemTexts[i], 2);
            *numbers[i] = std::move(item.Head);
            *conditions[i] = std::move(item.Parts[1]);
            ++texts.ItemsRead;
        } catch (const EConditionMemoError&) {
            // An unreadable hot item stops the loop, so a cold item is read only after a good hot
            // one.
            break;
        }
    }
    // All three are needed: a memo with three good items fails the size test although ItemsRead is
    // 2.
    texts.Readable = read.Readable && read.ItemTexts.size() == 2 && texts.ItemsRead == 2;
    return texts;
}

std::optional<RefusedHotColdBox> FindRefusedHotColdBox(const HotColdEditorTexts& texts) {
    const std::pair<const char*, const std::string*> boxes[] = {
        {"Hot Numbers", &texts.HotNumbers},
        {"Condition of the Hot Numbers", &texts.HotCondition},
        {"Cold Numbers", &texts.ColdNumbers},
        {"Condition of the Cold Numbers", &texts.ColdCondition}};
    // The loop index is the box number, so Box follows the order of the array above.
    for (int box = 0; box < 4; ++box) {
        const auto& [name, text] = boxes[box];
        if (std::optional<std::string> refusal =
                RefusalOfText(name, *text, "part of an item", "the box", ItemFieldCharacters))
            return RefusedHotColdBox{box, *FindRefusedCharacter(*text, ItemFieldCharacters), std::move(*refusal)};
    }
    return std::nullopt;
}

std::string UnreadableConditionNote(std::string_view caption, std::string_view memo, int itemsRead) {
    // 0 gives "with no item", 1 "with the one item it can read", 3 "with the 3 items it can read".
    const std::string opens = itemsRead == 0   ? "with no item"
                              : itemsRead == 1 ? "with the one item it can read"
                                               : "with the " + std::to_string(itemsRead) + " items it can read";
    return "The stored condition \"" + QuoteForMessage(memo) + "\" of the filter \"" + EscapeForMessage(caption) +
           "\" cannot be read. The editor opens " + opens +
           "; Ok replaces the stored condition with what the editor shows, and without Ok it stays as it is.";
}

std::vector<int> ReadHistoryMatchCounts(std::string_view memo) {
    return ParseNumberList(ReadHistoryMemo(memo).MatchCountsText);
}

std::vector<bool> MatchCountTicks(int k, const std::vector<int>& matchCounts) {
    std::vector<bool> ticks(static_cast<std::size_t>(std::max(k, 0)), false);
    for (int count : matchCounts) {
        // Counts are taken in order up to the first outside 1..k: k 3 with {1, 4, 2} ticks only
        // item 0.
        if (count < 1 || count > k) break;
        ticks[count - 1] = true;
    }
    return ticks;
}
