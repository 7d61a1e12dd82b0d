#include "assistant/DefaultConditions.h"

#include "base/DrawingsInFile.h"
#include "base/U_generalunit.h"
#include "platform/db/Query.h"
#include "platform/text/Convert.h"
#include "measures/FrequencyTable.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>

namespace {

constexpr int SameLastDrawnKind = 21;
constexpr int SameEndUnitsKind = 45;

// The numbers of both lists' first count entries that pair up, counted over the
// entries present.
int SameLastDrawnCount(const std::vector<int>& selected, const std::vector<int>& previous, int count) {
    const size_t mine = std::min<size_t>(selected.size(), static_cast<size_t>(std::max(count, 0)));
    const size_t theirs = std::min<size_t>(previous.size(), static_cast<size_t>(std::max(count, 0)));
    int pairs = 0;
    for (size_t i = 0; i < mine; ++i)
        for (size_t j = 0; j < theirs; ++j)
            if (selected[i] == previous[j]) ++pairs;
    return pairs;
}

int UnitDigit(int number) {
    if (number < 10) return number;
    return IntToStr(number)[1] - '0';
}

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
    DefaultConditionWindow window;
    const int lineCount = static_cast<int>(lines.size());
    std::set<std::size_t> passedOver;
    // Whether line k is a drawing; a line that is none is noted unless it is empty.
    auto isDrawing = [&](int k) {
        if (Trim(lines[k]).empty()) return false;
        if (DrawingNumbers(lines[k], mainNumbers)) return true;
        passedOver.insert(static_cast<std::size_t>(k));
        return false;
    };
    // Walks from line `from` by `step` until `slots` drawings are found or the
    // lines end; a line past the end of the file fills a slot with no text.
    // Returns the drawing lines found, in walking order, and the slots filled.
    auto walk = [&](int from, int step, int slots) {
        std::vector<int> found;
        int filled = 0;
        for (int k = from; k >= 0 && filled < slots && (step < 0 || k < lineCount); k += step) {
            if (k < lineCount && !isDrawing(k)) continue;
            if (k < lineCount) found.push_back(k);
            ++filled;
        }
        return std::make_pair(found, filled);
    };

    auto [found, filled] = walk(selected, -1, n);
    if (filled < n) {
        // Fewer than n drawings up to the selected one: the first n of the history.
        passedOver.clear();
        found = walk(0, 1, n).first;
    } else {
        std::reverse(found.begin(), found.end());
    }
    for (int k : found) window.Drawings.push_back(Trim(DrawingNumbersText(lines[k])));

    if (n == 1 && !found.empty()) {
        // The drawing of a window of one, and the drawing before it.
        window.Selected = DrawingNumbers(lines[found.front()], mainNumbers).value_or(std::vector<int>());
        const std::vector<int> before = walk(found.front() - 1, -1, 1).first;
        if (!before.empty())
            window.Previous = DrawingNumbers(lines[before.front()], mainNumbers).value_or(std::vector<int>());
    }
    window.PassedOver.assign(passedOver.begin(), passedOver.end());
    return window;
}

std::optional<std::string> DefaultCondition(const ConditionMeasure& row, const DefaultConditionWindow& window, int n,
                                            int positionCount) {
    if (n == 1 && row.Kind == SameLastDrawnKind)
        return IntToStr(SameLastDrawnCount(window.Selected, window.Previous, positionCount));
    if (n == 1 && row.Kind == SameEndUnitsKind) return IntToStr(SharedUnitDigits(window.Selected, window.Previous));

    std::vector<int> positions;
    positions.reserve(static_cast<size_t>(std::max(positionCount, 0)));
    for (int position = 1; position <= positionCount; ++position) positions.push_back(position);
    const ValueTexts values = RunConditionMeasure(row, window.Drawings, positions);
    if (values.empty()) return std::nullopt;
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
    const std::string positionsText = DefaultPositionsText(positionCount);
    filters.First();
    filters.DisableControls();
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

    for (int i = 0; i < filters.RecordCount(); ++i) {
        const int kind = StrToInt(filters.FieldByName("Condition_Tag").AsString());
        filters.Edit();
        filters.FieldByName("IncludePos").SetAsString(positionsText);
        const ConditionMeasure* row = IsDefaultConditionKind(kind) ? FindConditionMeasure(kind) : nullptr;
        if (row) {
            if (measuredRow) measuredRow();
            if (const std::optional<std::string> condition = DefaultCondition(*row, window, n, positionCount))
                filters.FieldByName("Condition").SetAsString(*condition);
        }
        filters.Next();
    }
}
