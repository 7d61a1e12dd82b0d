/*
 * Computes default filter conditions. PlaceDefaultConditionWindow picks the window's drawing texts
 * from the history lines. DefaultCondition runs a kind's measure over that window and turns the
 * smallest and largest value into a condition. WriteDefaultConditions walks the filter rows and
 * writes the positions text and those conditions. For a one-drawing window, kinds 21 and 45 bypass
 * the measure table and compare the selected drawing's numbers with the previous drawing's through
 * the local helpers. The window is placed first; both later steps only read it.
 */
#include "assistant/DefaultConditions.h"

#include "base/DrawingsInFile.h"
#include "base/U_generalunit.h"
#include "platform/db/Query.h"
#include "platform/text/Convert.h"
#include "measures/FrequencyTable.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <set>
#include <utility>

namespace {

// These two kinds are answered here when n is 1. They are the kinds marked Neighbour in the
// measure table.
constexpr int SameLastDrawnKind = 21;
constexpr int SameEndUnitsKind = 45;

// The numbers of both lists' first count entries that pair up, counted over the
// entries present.
int SameLastDrawnCount(const std::vector<int>& selected, const std::vector<int>& previous, int count) {
    // Each list is cut to its first count entries, and a count below 0 gives none. Every equal
    // pair is counted, so a repeated number counts more than once. For example, selected {4,9,12},
    // previous {9,12,30} and count 3 give 2.
    const size_t mine = std::min<size_t>(selected.size(), static_cast<size_t>(std::max(count, 0)));
    const size_t theirs = std::min<size_t>(previous.size(), static_cast<size_t>(std::max(count, 0)));
    int pairs = 0;
    for (size_t i = 0; i < mine; ++i)
        for (size_t j = 0; j < theirs; ++j)
            if (selected[i] == previous[j]) ++pairs;
    return pairs;
}

// A number below 10 is its own unit digit. Otherwise the second character of its decimal text is
// taken, so 37 gives 7.
int UnitDigit(int number) {
    if (number < 10) return number;
    return IntToStr(number)[1] - '0';
}

// Counts the unit digits found in both drawings, each digit once however many numbers carry it.
// For example, {3,13,25} gives digits {3,5} and {23,40} gives {3,0}, so the result is 1.
int SharedUnitDigits(const std::vector<int>& selected, const std::vector<int>& previous) {
    std::set<int> mine;
    std::set<int> theirs;
    for (int number : selected) mine.insert(UnitDigit(number));
    for (int number : previous) theirs.insert(UnitDigit(number));
    return static_cast<int>(std::count_if(mine.begin(), mine.end(), [&](int d) { return theirs.count(d) > 0; }));
}

}  // namespace

bool IsDefaultConditionKind(int kind) { return (kind >= 1 && kind <= 21) || (kind >= 41 && kind <= 69); }

int DefaultPositionCount(int ballsPerDrawing, const std::string& lotteryName) {
    return lotteryName == "Wild Card 2" ? 5 : ballsPerDrawing;
}

// Count 3 gives "1 2 3", spaces between. A count of 0 or below gives an empty text.
std::string DefaultPositionsText(int count) {
    std::string text;
    for (int position = 1; position <= count; ++position) {
        if (!text.empty()) text += ' ';
        text += IntToStr(position);
    }
    return text;
}

DefaultConditionWindow PlaceDefaultConditionWindow(const std::vector<std::string>& lines, int selected, int n,
                                                   int mainNumbers) {
    // The indexes first and last below are drawing indexes into drawings.Lines, which holds the
    // line index of each drawing line in order.
    const DrawingsInFile drawings = SelectDrawings(lines, mainNumbers);
    const int drawingCount = static_cast<int>(drawings.Lines.size());
    const int lineCount = static_cast<int>(lines.size());
    // The window's drawings, first to last (indexes of drawings.Lines), and the
    // lines read to find them, low to high: the lines passed over among these
    // are named.
    int first = 0;
    // This is the window without a usable selection: the first n drawings. high stops at the nth
    // drawing's line, or at the last line when fewer than n drawings exist.
    int last = std::min(n, drawingCount) - 1;
    int low = 0;
    int high = drawingCount >= n ? static_cast<int>(drawings.Lines[static_cast<std::size_t>(n - 1)]) : lineCount - 1;
    if (selected >= 0) {
        // Each line a selection past the end lacks fills a place with no text.
        const int64_t missing = std::max<int64_t>(0, int64_t{selected} - (lineCount - 1));
        const int take = static_cast<int>(std::max<int64_t>(0, n - missing));
        const int end = std::min(selected, lineCount - 1);
        const int upTo = end >= 0 ? drawings.LastDrawingUpTo(static_cast<std::size_t>(end)) : -1;
        // upTo is a drawing index, so upTo + 1 drawings lie up to the selection. With fewer than
        // take, the first-n window set above stays.
        if (upTo + 1 >= take) {
            first = upTo - take + 1;
            last = upTo;
            high = end;
            // With take 0, low lies past high, so no passed-over line is reported.
            low = take > 0 ? static_cast<int>(drawings.Lines[static_cast<std::size_t>(first)]) : end + 1;
        }
        // Otherwise fewer than n drawings lie up to the selection: the first n.
    }
    DefaultConditionWindow window;
    // value() raises std::bad_optional_access when a line gives no numbers.
    auto numbersAt = [&](int drawing) {
        return DrawingNumbers(lines[drawings.Lines[static_cast<std::size_t>(drawing)]], mainNumbers).value();
    };
    for (int k = first; k <= last; ++k)
        window.Drawings.push_back(Trim(DrawingNumbersText(lines[drawings.Lines[static_cast<std::size_t>(k)]])));
    if (n == 1 && first <= last) {
        // The drawing of a window of one, and the drawing before it, which is
        // looked for down to the first line.
        window.Selected = numbersAt(first);
        if (first > 0) window.Previous = numbersAt(first - 1);
        low = first > 0 ? static_cast<int>(drawings.Lines[static_cast<std::size_t>(first - 1)]) : 0;
    }
    // Only the lines passed over between low and high, both included, belong to this window.
    for (const std::size_t line : drawings.PassedOver)
        if (static_cast<int>(line) >= low && static_cast<int>(line) <= high) window.PassedOver.push_back(line);
    return window;
}

std::optional<std::string> DefaultCondition(const ConditionMeasure& row, const DefaultConditionWindow& window, int n,
                                            int positionCount) {
    // With n 1, positionCount limits only kind 21. Kind 45 compares the unit digits of every
    // number on both lines.
    if (n == 1 && row.Kind == SameLastDrawnKind)
        return IntToStr(SameLastDrawnCount(window.Selected, window.Previous, positionCount));
    if (n == 1 && row.Kind == SameEndUnitsKind) return IntToStr(SharedUnitDigits(window.Selected, window.Previous));

    // The measure takes positions 1 to positionCount; a count of 0 or below gives no positions.
    std::vector<int> positions;
    positions.reserve(static_cast<size_t>(std::max(positionCount, 0)));
    for (int position = 1; position <= positionCount; ++position) positions.push_back(position);
    const ValueTexts values = RunConditionMeasure(row, window.Drawings, positions);
    // No values, as for a neighbour kind over one drawing or an empty window, means no condition:
    // the caller keeps the row's old one.
    if (values.empty()) return std::nullopt;
    // Values are compared as integers. For example, "3", "7" and "5" reach ProposedCondition as 3
    // and 7.
    int smallest = StrToInt(values.front());
    int largest = smallest;
    for (const std::string& value : values) {
        const int v = StrToInt(value);
        smallest = std::min(smallest, v);
        largest = std::max(largest, v);
    }
    return ProposedCondition(smallest, largest);
}

void WriteDefaultConditions(TADOQuery& filters, const DefaultConditionWindow& window, int n, int positionCount,
                            const std::function<void()>& measuredRow) {
    // Built once, because every row gets the same positions text.
    const std::string positionsText = DefaultPositionsText(positionCount);
    filters.First();
    // The bound controls stay disabled while the rows change. Restore enables them again on every
    // exit, normal or by exception.
    filters.DisableControls();
    // The destructor also runs while a row's exception unwinds. An error from Post cancels the
    // edit instead, and an error from First is swallowed, so the row's own exception is the one
    // that carries on.
    struct Restore {
        TADOQuery& filters;
        ~Restore() {
            // An edit left pending by a failure is posted: the rows passed keep
            // their new values.
            try {
                if (filters.State() == TDataSetState::dsEdit) filters.Post();
            } catch (const std::exception&) {
                filters.Cancel();
            }
            filters.EnableControls();
            try {
                filters.First();
            } catch (const std::exception&) {
            }
        }
    } restore{filters};

    // RecordCount is read on each pass, and each pass moves one row with Next.
    for (int i = 0; i < filters.RecordCount(); ++i) {
        // The tag is parsed before Edit, so a tag that is no integer raises with no edit pending
        // on that row.
        const int kind = StrToInt(filters.FieldByName("Condition_Tag").AsString());
        filters.Edit();
        filters.FieldByName("IncludePos").SetAsString(positionsText);
        // Kinds outside 1 to 21 and 41 to 69 get only IncludePos, even kind 109, which has a table
        // row.
        const ConditionMeasure* row = IsDefaultConditionKind(kind) ? FindConditionMeasure(kind) : nullptr;
        if (row) {
            // When set, measuredRow runs once per measured row, before its condition is computed.
            if (measuredRow) measuredRow();
            if (const std::optional<std::string> condition = DefaultCondition(*row, window, n, positionCount))
                filters.FieldByName("Condition").SetAsString(*condition);
        }
        filters.Next();
    }
}
