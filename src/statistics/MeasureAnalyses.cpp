/*
 * Builds the measure pages of the statistics window from the drawings' picked numbers. Each
 * Analyze function starts from DrawingRows sized to its table and fills fields from 2 on, either
 * through the shared SplitInTwo and CountClasses templates over PickRange's picks or through
 * FromCalculators, which places condition calculators' columns side by side. Interval and Residue
 * read an option text that fixes their class count and hide the fields past it; the low-high
 * boundary and the multiple classes follow HighestNumber.
 */
#include "statistics/MeasureAnalyses.h"

#include "base/MainState.h"
#include "measures/ConditionCalculator.h"
#include "measures/PickedNumbers.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "statistics/AnalysisRows.h"
#include "statistics/AnalysisTables.h"

#include <array>
#include <optional>

namespace {

// Fields 2 to 8 of Odd-Even and Low-High: numbers of the first class and of the
// second, counts, sums, pattern. `second` tells a number of the second class.
template <typename Second>
AnalysisPage SplitInTwo(int page, const DrawingRange& range, const std::vector<int>& positions, Second second) {
    const std::vector<std::vector<int>> picks = PickRange(range, positions);
    AnalysisPage result;
    result.Rows = DrawingRows(range, AnalysisFieldCount(page));
    for (size_t j = 0; j < picks.size(); ++j) {
        std::array<std::string, 2> lists;
        std::array<int, 2> counts{};
        std::array<int64_t, 2> sums{};
        std::string pattern;
        for (int n : picks[j]) {
            // Side 0 is the first class (odd, or low) and side 1 the second (even, or high),
            // filling fields 2, 4 and 6 and fields 3, 5 and 7 respectively.
            const int side = second(n) ? 1 : 0;
            lists[side] += NumberText(n) + " ";
            ++counts[side];
            sums[side] += n;
            // Odd-Even writes '1' for an odd number and '0' for an even one, Low-High '1' for high
            // and '0' for low: picks 3 and 8 give "10" on Odd-Even.
            pattern += side == 1 ? (page == OddEvenPage ? '0' : '1') : (page == OddEvenPage ? '1' : '0');
        }
        AnalysisRow& row = result.Rows[j];
        // An empty class shows "0" rather than an empty cell.
        row[2] = lists[0].empty() ? "0" : lists[0];
        row[3] = lists[1].empty() ? "0" : lists[1];
        row[4] = IntToStr(counts[0]);
        row[5] = IntToStr(counts[1]);
        row[6] = IntToStr(sums[0]);
        row[7] = IntToStr(sums[1]);
        row[8] = pattern;
    }
    return result;
}

// Numbers from here up count as high: HighestNumber 49 gives 25, so 1 to 24 are low.
int LowHighBoundary() { return HighestNumber / 2 + 1; }

// Fields 2 onwards from calculators, in order.
AnalysisPage FromCalculators(int page, const DrawingRange& range, const std::vector<int>& positions,
                             std::initializer_list<PlainCalculator> calculators) {
    const DrawingTexts texts = NumbersTexts(range);
    AnalysisPage result;
    result.Rows = DrawingRows(range, AnalysisFieldCount(page));
    int field = 2;
    // Each calculator fills the next field from 2 on, in list order, with the column it returns
    // for all drawings.
    for (PlainCalculator calculator : calculators) PutColumn(result.Rows, field++, calculator(texts, positions));
    return result;
}

int64_t DigitSum(int64_t value) {
    int64_t sum = 0;
    // The sign of a negative value is skipped, so only its digits add up.
    for (char c : IntToStr(value))
        if (c >= '0' && c <= '9') sum += c - '0';
    return sum;
}

// The picked numbers of each drawing sorted into `classes` counts by `classOf`
// (a class outside 0 to classes - 1 is not counted): field 2 the counts joined
// when `joined`, the counts from field `first` on.
template <typename ClassOf>
void CountClasses(AnalysisPage& result, const std::vector<std::vector<int>>& picks, int classes, int first, bool joined,
                  ClassOf classOf) {
    for (size_t j = 0; j < picks.size(); ++j) {
        std::vector<int> counts(static_cast<size_t>(classes), 0);
        for (int n : picks[j]) {
            const int c = classOf(n);
            if (c >= 0 && c < classes) ++counts[static_cast<size_t>(c)];
        }
        AnalysisRow& row = result.Rows[j];
        std::string all;
        for (int c = 0; c < classes; ++c) {
            row.at(static_cast<size_t>(first + c)) = IntToStr(counts[static_cast<size_t>(c)]);
            all += IntToStr(counts[static_cast<size_t>(c)]);
        }
        if (joined) row[2] = all;
    }
}

}  // namespace

AnalysisPage AnalyzeOddEven(const DrawingRange& range, const std::vector<int>& positions) {
    return SplitInTwo(OddEvenPage, range, positions, [](int n) { return n % 2 == 0; });
}

AnalysisPage AnalyzeBigSmall(const DrawingRange& range, const std::vector<int>& positions) {
    const int boundary = LowHighBoundary();
    return SplitInTwo(LowHighPage, range, positions, [boundary](int n) { return n >= boundary; });
}

AnalysisPage AnalyzeBeJoined(const DrawingRange& range, const std::vector<int>& positions) {
    return FromCalculators(SuccessivePage, range, positions,
                           {CalcSuccessive, CalcSuccessiveGroups, CalcOddSuccessive, CalcEvenSuccessive});
}

AnalysisPage AnalyzeSum(const DrawingRange& range, const std::vector<int>& positions) {
    const std::vector<std::vector<int>> picks = PickRange(range, positions);
    const int boundary = LowHighBoundary();
    AnalysisPage result;
    result.Rows = DrawingRows(range, AnalysisFieldCount(SumPage));
    for (size_t j = 0; j < picks.size(); ++j) {
        int64_t total = 0, high = 0, low = 0, odd = 0, even = 0, prime = 0, units = 0, digits = 0;
        for (int n : picks[j]) {
            total += n;
            (n % 2 != 0 ? odd : even) += n;
            (n < boundary ? low : high) += n;
            if (IsPrimeNumber(n)) prime += n;
            // The unit digit: the number itself below 10, else its second character.
            units += n < 10 ? n : IntToStr(n)[1] - '0';
            digits += DigitSum(n);
        }
        AnalysisRow& row = result.Rows[j];
        // Picks 3 and 37 give total 40, units 3 + 7 = 10, field 9 the digit sum of 40 (4) and
        // field 10 3 + 10 = 13.
        row[2] = IntToStr(total);
        row[3] = IntToStr(high);
        row[4] = IntToStr(low);
        row[5] = IntToStr(odd);
        row[6] = IntToStr(even);
        row[7] = IntToStr(prime);
        row[8] = IntToStr(units);
        row[9] = IntToStr(DigitSum(total));
        row[10] = IntToStr(digits);
    }
    return result;
}

AnalysisPage AnalyzeApart(const DrawingRange& range, const std::vector<int>& positions) {
    return FromCalculators(DistancePage, range, positions,
                           {CalcFirstLastDistance, CalcMaxDistance, CalcAverageDistance, CalcDifferentDistance});
}

AnalysisPage AnalyzeAC(const DrawingRange& range, const std::vector<int>& positions) {
    return FromCalculators(ACPage, range, positions, {CalcAC});
}

int RangeCountOption(const std::string& text) {
    const std::optional<int32_t> count = TryStrToInt(text);
    // A text that is no number, or one outside 1 to 15, falls back to 3 ranges.
    return count && *count >= 1 && *count <= 15 ? *count : 3;
}

std::vector<NumberRange> SplitIntoRanges(int highest, int count) {
    std::vector<NumberRange> ranges;
    if (count < 1) return ranges;
    // Ranges are highest / count wide, the last taking the remainder: 49 in 3 gives 1-16, 17-32
    // and 33-49. When count exceeds highest the width is 0, so every range but the last ends below
    // its start.
    const int size = highest > 0 ? highest / count : 0;
    for (int i = 1; i <= count; ++i) ranges.push_back({(i - 1) * size + 1, i == count ? highest : i * size});
    return ranges;
}

AnalysisPage AnalyzeInterval(const DrawingRange& range, const std::vector<int>& positions,
                             const std::string& countText) {
    const int count = RangeCountOption(countText);
    const std::vector<NumberRange> ranges = SplitIntoRanges(HighestNumber, count);
    const std::vector<std::vector<int>> picks = PickRange(range, positions);
    AnalysisPage result;
    result.Rows = DrawingRows(range, AnalysisFieldCount(RangePage));
    // A number falls in the first range that holds it; one in no range is not counted.
    CountClasses(result, picks, count, 2, false, [&ranges](int n) {
        for (size_t i = 0; i < ranges.size(); ++i)
            if (n >= ranges[i].Low && n <= ranges[i].High) return static_cast<int>(i);
        return -1;
    });
    for (int i = 0; i < count; ++i) {
        const NumberRange& r = ranges[static_cast<size_t>(i)];
        // A range that ends below its start gets no title and its field is hidden.
        if (r.High >= r.Low)
            result.Titles[i + 2] = NumberText(r.Low) + "-" + NumberText(r.High);
        else
            result.HiddenFields.push_back(i + 2);
    }
    // Fields past the chosen count of ranges are hidden.
    for (int field = count + 2; field < AnalysisFieldCount(RangePage); ++field) result.HiddenFields.push_back(field);
    return result;
}

AnalysisPage AnalyzeResidue(const DrawingRange& range, const std::vector<int>& positions,
                            const std::string& divisorText) {
    const int divisor = StrToInt(divisorText);
    const int fields = AnalysisFieldCount(DividedPage);
    // The divisor must leave one field per residue from field 3 to the table's last field.
    if (divisor < 1 || divisor > fields - 3)
        throw EConvertError("'" + QuoteForMessage(divisorText) + "' is not a divisor from 1 to " +
                            IntToStr(fields - 3));
    const std::vector<std::vector<int>> picks = PickRange(range, positions);
    AnalysisPage result;
    result.Rows = DrawingRows(range, fields);
    // Adding the divisor back keeps the class in 0 to divisor - 1 for a negative number too. With
    // divisor 3, picks 3, 6 and 10 give counts 2, 1, 0 in fields 3 to 5 and "210" in field 2.
    CountClasses(result, picks, divisor, 3, true, [divisor](int n) { return ((n % divisor) + divisor) % divisor; });
    for (int field = divisor + 3; field < fields; ++field) result.HiddenFields.push_back(field);
    return result;
}

int MultipleClass(int number, int highest) {
    // A number outside 1 to highest gets class 0, which AnalyzeMultiple leaves out of every count.
    if (number < 1 || number > highest) return 0;
    // Checked from 7 down, so a number with several of these divisors takes the largest: 35 is 7,
    // 30 is 5, 12 is 3.
    if (number % 7 == 0) return 7;
    if (number % 5 == 0) return 5;
    if (number % 3 == 0) return 3;
    if (number % 2 == 0) return 2;
    return 1;
}

AnalysisPage AnalyzeMultiple(const DrawingRange& range, const std::vector<int>& positions) {
    const int highest = HighestNumber;
    const std::vector<std::vector<int>> picks = PickRange(range, positions);
    AnalysisPage result;
    result.Rows = DrawingRows(range, AnalysisFieldCount(MultiplePage));
    // Fields 3 to 7 hold the classes 7, 5, 3, 2 and 1.
    CountClasses(result, picks, 5, 3, true, [highest](int n) {
        // Field 2 joins the five counts, and class 0 maps to -1 so it is not counted.
        switch (MultipleClass(n, highest)) {
        case 7: return 0;
        case 5: return 1;
        case 3: return 2;
        case 2: return 3;
        case 1: return 4;
        default: return -1;
        }
    });
    return result;
}
