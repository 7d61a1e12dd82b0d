/*
 * Builds the statistics pages that lay out the drawings themselves. Each analysis turns the range
 * into per-drawing picked lists with PickRange, starts from DrawingRows sized to its table's field
 * count, and fills fields from 2 on of row j from the picks of drawing j. Hot-Cold ranks numbers
 * over a sliding window of earlier drawings and may append a Next Drawing row. Prior Drawings
 * compares each drawing with the ones just before it, and Locked Number builds its own rows, one
 * per number, from CountCompanions. Several pages also return field indexes to hide, derived from
 * HighestNumber or the ticked positions.
 */
#include "statistics/DrawingsAnalyses.h"

#include "base/MainState.h"
#include "measures/FrequencyTable.h"
#include "platform/text/Convert.h"
#include "statistics/AnalysisRows.h"
#include "statistics/AnalysisTables.h"

#include <algorithm>
#include <array>

namespace {

// Caps the numbers that Drawings Distributing and NumberSet handle; a number above it gets no
// column and no membership.
constexpr int LineNumbers = 80;  // the Drawings Distributing page's number columns

// How many entries of `numbers` occur in `among`.
int CountIn(const std::vector<int>& numbers, const std::vector<int>& among) {
    // Each entry of numbers is looked up by a linear scan, so a repeated entry counts each time
    // while repeats in among count once: {5, 5} in {5, 5, 5} gives 2.
    int count = 0;
    for (int n : numbers)
        if (std::find(among.begin(), among.end(), n) != among.end()) ++count;
    return count;
}

// Membership of the numbers 1 to 80 in one group.
class NumberSet {
public:
    explicit NumberSet(const std::vector<int>& numbers) {
        for (int n : numbers)
            if (n >= 1 && n <= LineNumbers) in_[static_cast<size_t>(n)] = true;
    }
    // A number listed twice in numbers is counted twice.
    int CountOf(const std::vector<int>& numbers) const {
        int count = 0;
        for (int n : numbers)
            if (n >= 1 && n <= LineNumbers && in_[static_cast<size_t>(n)]) ++count;
        return count;
    }

private:
    // Indexed by the number itself, so slot 0 stays unused and 1 to 80 need 81 slots; numbers
    // outside that range are ignored both when building and when counting.
    std::array<bool, LineNumbers + 1> in_{};
};

}  // namespace

AnalysisPage AnalyzeDrawingsDistributing(const DrawingRange& range, const std::vector<int>& positions) {
    const std::vector<std::vector<int>> picks = PickRange(range, positions);
    AnalysisPage result;
    result.Rows = DrawingRows(range, AnalysisFieldCount(DrawingsDistributingPage));
    // Row j takes the picks of drawing j, and number n lands in field n + 1, so 7 goes to field 8.
    for (size_t j = 0; j < picks.size(); ++j)
        for (int n : picks[j])
            if (n >= 1 && n <= LineNumbers) result.Rows[j][static_cast<size_t>(n) + 1] = IntToStr(n);
    // Hides the columns of numbers above HighestNumber: with HighestNumber 49, fields 51 to 81
    // (numbers 50 to 80) are hidden.
    for (int field = std::max(HighestNumber, 0) + 2; field <= LineNumbers + 1; ++field)
        result.HiddenFields.push_back(field);
    return result;
}

AnalysisPage AnalyzeDrawingsNumber(const DrawingRange& range, const std::vector<int>& positions) {
    const std::vector<std::vector<int>> picks = PickRange(range, positions);
    AnalysisPage result;
    result.Rows = DrawingRows(range, AnalysisFieldCount(DrawingsPage));
    for (size_t j = 0; j < picks.size(); ++j) {
        // The k-th pick (0-based) goes to field k + 2, and picks past DrawingsPositionFields are
        // dropped.
        const size_t shown = std::min(picks[j].size(), static_cast<size_t>(DrawingsPositionFields));
        for (size_t k = 0; k < shown; ++k) result.Rows[j][k + 2] = NumberText(picks[j][k]);
    }
    // Position p sits in field p + 1, so with 3 ticked positions the columns from field 5
    // (position 4) onward are hidden.
    for (int p = static_cast<int>(positions.size()) + 1; p <= DrawingsPositionFields; ++p)
        result.HiddenFields.push_back(p + 1);
    return result;
}

AnalysisPage AnalyzeHotCold(const DrawingRange& range, const std::vector<int>& positions) {
    constexpr int WindowSize = 20;
    const std::vector<std::vector<int>> picks = PickRange(range, positions);
    const int drawings = static_cast<int>(picks.size());
    AnalysisPage result;
    result.Rows = DrawingRows(range, AnalysisFieldCount(HotColdPage));

    // The picked lists are ranked over all their places.
    size_t longest = 0;
    for (const std::vector<int>& pick : picks) longest = std::max(longest, pick.size());
    // Places lists every index of the longest picked list, 1-based, so the ranking covers every
    // place any drawing has.
    std::vector<int> places(longest);
    for (size_t i = 0; i < longest; ++i) places[i] = static_cast<int>(i) + 1;

    // Runs one step past the last drawing so that j == drawings yields the Next Drawing row built
    // from the last window.
    for (int j = 0; j <= drawings; ++j) {
        // The first two rows have too little history to rank and show "0"; for a range of zero or
        // one drawing, j == drawings also lands here, so no Next Drawing row is added.
        if (j <= 1) {
            if (j < drawings)
                for (int field = 2; field <= 7; ++field)
                    result.Rows[static_cast<size_t>(j)][static_cast<size_t>(field)] = "0";
            continue;
        }
        // The window is the up to 20 drawings before drawing j, not including it: for j = 25 it is
        // drawings 5 to 24.
        const std::vector<std::vector<int>> window(picks.begin() + std::max(0, j - WindowSize), picks.begin() + j);
        const std::vector<int> ranking = RankNumbersByFrequency(window, places);
        const size_t count = ranking.size();
        // The group is a third of HighestNumber but at most half the ranked numbers, so hot and
        // cold never overlap and middle is never negative in size: with HighestNumber 49 and 30
        // ranked numbers the group is 15 and middle is empty.
        const size_t group = std::min(static_cast<size_t>(std::max(HighestNumber, 0) / 3), count / 2);
        const std::vector<int> hot(ranking.begin(), ranking.begin() + static_cast<std::ptrdiff_t>(group));
        // Taken through reverse iterators, so cold lists the least frequent number first.
        const std::vector<int> cold(ranking.rbegin(), ranking.rbegin() + static_cast<std::ptrdiff_t>(group));
        const std::vector<int> middle(ranking.begin() + static_cast<std::ptrdiff_t>(group),
                                      ranking.end() - static_cast<std::ptrdiff_t>(group));

        // DrawingRows holds one row per drawing only, so the Next Drawing row is appended before
        // row j is bound to it.
        if (j == drawings) result.Rows.push_back(AnalysisRow(static_cast<size_t>(AnalysisFieldCount(HotColdPage))));
        AnalysisRow& row = result.Rows[static_cast<size_t>(j)];
        if (j == drawings) {
            row[0] = "Next Drawing";
            row[1] = " ============== ";
        }
        row[2] = JoinedNumbers(hot);
        row[3] = JoinedNumbers(cold);
        row[4] = JoinedNumbers(middle);
        if (j < drawings) {
            const std::vector<int>& current = picks[static_cast<size_t>(j)];
            // Each count tallies the drawing's picks that fall in the group, a repeated pick
            // counting each time.
            row[5] = IntToStr(NumberSet(hot).CountOf(current));
            row[6] = IntToStr(NumberSet(cold).CountOf(current));
            row[7] = IntToStr(NumberSet(middle).CountOf(current));
        } else {
            row[5] = row[6] = row[7] = "0";
        }
    }
    return result;
}

AnalysisPage AnalyzeBeforeDrawings(const DrawingRange& range, const std::vector<int>& positions) {
    const std::vector<std::vector<int>> picks = PickRange(range, positions);
    AnalysisPage result;
    result.Rows = DrawingRows(range, AnalysisFieldCount(PriorDrawingsPage));
    for (size_t j = 0; j < picks.size(); ++j) {
        const std::vector<int>& current = picks[j];
        // Slots 0 to 3 hold repeats from 1 to 4 drawings back, slots 4 to 7 from the 2 to 5
        // drawings back joined; a slot that is not filled stays 0.
        std::array<int, 8> counts{};
        for (size_t k = 1; k <= 4; ++k)
            if (j >= k) counts[k - 1] = CountIn(current, picks[j - k]);
        for (size_t k = 2; k <= 5; ++k) {
            // Needs k + 1 earlier drawings though only k are joined, so at j = 2 the slot for the
            // two drawings before is still 0.
            if (j < k + 1) continue;
            std::vector<int> together;
            for (size_t back = 1; back <= k; ++back)
                together.insert(together.end(), picks[j - back].begin(), picks[j - back].end());
            counts[k + 2] = CountIn(current, together);
        }
        // Slot c goes to field c + 2, so the eight counts fill fields 2 to 9.
        for (size_t c = 0; c < counts.size(); ++c) result.Rows[j][c + 2] = IntToStr(counts[c]);
    }
    return result;
}

std::map<int, int> CountCompanions(int number, const std::vector<std::vector<int>>& drawings) {
    const int highest = HighestNumber;
    // One slot per number from 0 to HighestNumber, the number itself used as index.
    std::vector<int> counts(static_cast<size_t>(std::max(highest, 0)) + 1, 0);
    for (const std::vector<int>& drawing : drawings) {
        // Only drawings that hold the number contribute, and each other entry counts once per
        // occurrence.
        if (std::find(drawing.begin(), drawing.end(), number) == drawing.end()) continue;
        for (int other : drawing)
            if (other != number && other >= 1 && other <= highest) ++counts[static_cast<size_t>(other)];
    }
    std::map<int, int> companions;
    for (int other = 1; other <= highest; ++other)
        if (other != number) companions.emplace_hint(companions.end(), other, counts[static_cast<size_t>(other)]);
    return companions;
}

AnalysisPage AnalyzeAppearCount(const DrawingRange& range, const std::vector<int>& positions) {
    const std::vector<std::vector<int>> picks = PickRange(range, positions);
    const int fields = AnalysisFieldCount(LockedNumberPage);
    AnalysisPage result;
    // Rows are built here, one per number, rather than taken from DrawingRows.
    for (int n = 1; n <= HighestNumber; ++n) {
        std::array<std::vector<int>, 5> lists;
        for (const auto& [other, count] : CountCompanions(n, picks))
            lists[static_cast<size_t>(std::min(count, 4))].push_back(other);
        AnalysisRow row(static_cast<size_t>(fields));
        row[0] = NumberText(n);
        for (size_t list = 0; list < lists.size(); ++list) row[list + 1] = JoinedNumbers(lists[list]);
        result.Rows.push_back(std::move(row));
    }
    result.HiddenFields = {6, 7, 8};
    return result;
}
