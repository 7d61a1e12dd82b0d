/*
 * Checks a drawings-file line in stages that stop at the first fault: trim, date, split into
 * number tokens, digits only, count against BallsPerDrawing + BonusBallCount, per-place ranges
 * under the editor's rules, the MaxListedNumbers range, then distinct main numbers. The anonymous
 * helpers parse digits and calendar dates and build message texts. RangeProblemAt serves both the
 * editor path and NumberRangeProblemAt, so typed lines and ticket numbers name a range in the same
 * words. An empty Problem means the line passed.
 */
#include "base/DrawingLine.h"

#include "base/MainState.h"
#include "base/U_generalunit.h"
#include "platform/text/Convert.h"

#include <set>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a text of minDigits to maxDigits decimal digits into value; false for anything else.
bool ReadDigits(std::string_view text, std::size_t minDigits, std::size_t maxDigits, int& value) {
    // The length test runs before any digit is accumulated, so a long run of digits cannot
    // overflow value: "2014" read with 4 to 4 digits gives 2014, while "20145" is refused.
    if (text.size() < minDigits || text.size() > maxDigits) return false;
    value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month/day/year, a day of the calendar.
bool IsDate(std::string_view text) {
    // Everything after the second slash is taken as the year, so "3/18/2014/1" fails because
    // "2014/1" holds a non-digit.
    const std::size_t first = text.find('/');
    if (first == std::string_view::npos) return false;
    const std::size_t second = text.find('/', first + 1);
    if (second == std::string_view::npos) return false;
    int month = 0, day = 0, year = 0;
    if (!ReadDigits(text.substr(0, first), 1, 2, month) ||
        !ReadDigits(text.substr(first + 1, second - first - 1), 1, 2, day) ||
        !ReadDigits(text.substr(second + 1), 4, 4, year))
        return false;
    static const int DaysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month is bounded before it indexes DaysIn; year 0 is refused.
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    // 2/29/1900 fails because 1900 divides by 100 but not by 400 and gets 28 days; 2/29/2000
    // passes with 29.
    const int days = month == 2 && IsLeapYear(year) ? 29 : DaysIn[month - 1];
    return day <= days;
}

std::string Quoted(std::string_view text) { return "\"" + QuoteForMessage(text) + "\""; }

std::string Count(int count, const char* one, const char* many) {
    return IntToStr(count) + " " + (count == 1 ? one : many);
}

std::string DrawingSize(const LotteryShape& lottery) {
    // With 5 main numbers and 1 bonus number this gives "6 numbers (5 main numbers and 1 bonus
    // number)".
    const int total = lottery.BallsPerDrawing + lottery.BonusBallCount;
    std::string size = Count(total, "number", "numbers");
    if (lottery.BonusBallCount > 0)
        size += " (" + Count(lottery.BallsPerDrawing, "main number", "main numbers") + " and " +
                Count(lottery.BonusBallCount, "bonus number", "bonus numbers") + ")";
    return size;
}

// "" when number lies in the range of position index (from 0); otherwise the
// problem, naming the number by text.
std::string RangeProblemAt(int number, const std::string& text, std::size_t index, const LotteryShape& lottery) {
    const bool bonusBall = lottery.BonusBallCount > 0;
    const bool main = index < static_cast<std::size_t>(lottery.BallsPerDrawing);
    // Places past BallsPerDrawing use HighestBonusNumber only when the lottery has a bonus ball;
    // without one, every place uses HighestNumber.
    const int highest = main || !bonusBall ? lottery.HighestNumber : lottery.HighestBonusNumber;
    if (number >= 1 && number <= highest) return {};
    return (main || !bonusBall ? "the number " : "the bonus number ") + text + " is not " + RangeText(highest);
}

}  // namespace

LotteryShape CurrentLotteryShape() { return {HighestNumber, BallsPerDrawing, BonusBallCount, HighestBonusNumber}; }

CheckedDrawing CheckDrawingLine(std::string_view rawLine, const LotteryShape& lottery, DrawingRules rules) {
    CheckedDrawing drawing;
    const std::string line = Trim(rawLine);
    if (lottery.BallsPerDrawing <= 0 || lottery.HighestNumber <= 0) {
        drawing.Problem = "no lottery is loaded";
        return drawing;
    }
    if (line.empty()) {
        drawing.Problem = "the line is empty";
        return drawing;
    }
    // With no blank, substr(0, npos) takes the whole line as the date and numbersText stays empty,
    // so a valid date alone fails the count check.
    const std::size_t blank = line.find(' ');
    const std::string_view date = std::string_view(line).substr(0, blank);
    if (!IsDate(date)) {
        drawing.Problem =
            "the line must begin with the date written month/day/year (for example 3/18/2014), not " + Quoted(date);
        return drawing;
    }
    drawing.Date = std::string(date);

    const std::string numbersText = blank == std::string::npos ? std::string() : Trim(line.substr(blank + 1));
    std::vector<std::string_view> tokens;
    for (std::size_t at = 0; at < numbersText.size();) {
        std::size_t end = numbersText.find(' ', at);
        if (end == std::string::npos) end = numbersText.size();
        // end == at only where two blanks stand together, because the trim removed edge blanks:
        // History refuses the line, while Editor skips the empty token.
        if (end == at) {
            if (rules == DrawingRules::History) {
                drawing.Problem = "the numbers must be separated by single blanks";
                return drawing;
            }
        } else {
            tokens.push_back(std::string_view(numbersText).substr(at, end - at));
        }
        // After the last token end equals the size, so at steps past it and the loop ends.
        at = end + 1;
    }
    for (const std::string_view token : tokens) {
        int value = 0;
        bool digits = !token.empty();
        for (const char c : token) digits = digits && IsDigit(c);
        if (!digits) {
            drawing.Problem = Quoted(token) + " is not a number";
            return drawing;
        }
        // More than three digits is out of every range; keep the value small.
        if (!ReadDigits(token, 1, 3, value)) value = 1000;
        drawing.Numbers.push_back(value);
    }

    const int wanted = lottery.BallsPerDrawing + lottery.BonusBallCount;
    // The count is checked only after every token proved to be digits, so "3/1/2014 1 x" reports
    // "x" as not a number instead of a wrong count.
    if (static_cast<int>(tokens.size()) != wanted) {
        drawing.Problem = "it holds " + Count(static_cast<int>(tokens.size()), "number", "numbers") +
                          "; a drawing of this lottery holds " + DrawingSize(lottery);
        return drawing;
    }
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const int value = drawing.Numbers[i];
        // The editor names a number out of its place's range with that range,
        // however far out it is, as the user typed it.
        if (rules == DrawingRules::Editor) {
            drawing.Problem = RangeProblemAt(value, QuoteForMessage(tokens[i]), i, lottery);
            if (!drawing.Problem.empty()) return drawing;
        }
        // Under History rules this is the only range check.
        if (value < 1 || value > MaxListedNumbers) {
            drawing.Problem = "the number " + QuoteForMessage(tokens[i]) + " is not " + RangeText(MaxListedNumbers);
            return drawing;
        }
    }
    std::set<int> seen;
    // The count matched above, so indexes 0 to BallsPerDrawing - 1 exist; bonus numbers are left
    // out of the duplicate test.
    for (int i = 0; i < lottery.BallsPerDrawing; ++i) {
        if (!seen.insert(drawing.Numbers[i]).second) {
            drawing.Problem = "the main number " + NumberText(drawing.Numbers[i]) + " is drawn twice";
            return drawing;
        }
    }
    return drawing;
}

std::string DrawingLineText(const CheckedDrawing& drawing) {
    std::string text = drawing.Date;
    for (const int number : drawing.Numbers) text += " " + NumberText(number);
    return text;
}

std::string NumberRangeProblem(const int* numbers, std::size_t count, const LotteryShape& lottery) {
    // The guard is repeated because callers may pass numbers without going through
    // CheckDrawingLine.
    if (lottery.BallsPerDrawing <= 0 || lottery.HighestNumber <= 0) return "no lottery is loaded";
    for (std::size_t i = 0; i < count; ++i) {
        std::string problem = NumberRangeProblemAt(numbers[i], i, lottery);
        if (!problem.empty()) return problem;
    }
    return {};
}

std::string NumberRangeProblemAt(int number, std::size_t index, const LotteryShape& lottery) {
    if (lottery.BallsPerDrawing <= 0 || lottery.HighestNumber <= 0) return "no lottery is loaded";
    return RangeProblemAt(number, IntToStr(number), index, lottery);
}

std::string RangeText(int highest) { return "from 1 to " + IntToStr(highest); }
