/*
 * Checks typed tickets against a lottery's shape and builds wheel-position lines and drawing
 * ticket lines from text. It also keeps the last lines of a drawing list and adds an extension to
 * a file name. Text is split on blanks and read with TryStrToInt. The checks return a message, or
 * raise EConvertError with the offending drawing line quoted, and the message restates the rule
 * that was broken.
 */
#include "tickets/TicketInput.h"

#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "base/U_generalunit.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

// True when every number of [begin, end) lies in 1..highest and none repeats.
bool AllDistinctWithin(std::vector<int>::const_iterator begin, std::vector<int>::const_iterator end, int highest) {
    // A repeated number makes insert report false and ends the check.
    std::set<int> seen;
    for (auto it = begin; it != end; ++it) {
        if (*it < 1 || *it > highest || !seen.insert(*it).second) return false;
    }
    return true;
}

std::optional<int> NumberValue(const std::string& text) {
    const std::optional<int32_t> value = TryStrToInt(text);
    if (!value) return std::nullopt;
    return *value;
}

}  // namespace

std::string TicketNumbersProblem(const std::vector<int>& numbers, const TicketShape& shape) {
    const int balls = shape.BallsPerDrawing;
    // A shape without balls or without a highest number is refused before any number is looked at.
    if (balls <= 0 || shape.HighestNumber <= 0) return "No lottery is loaded: a ticket cannot be checked.";
    // Bonus numbers count only when both the bonus count and the highest bonus number are
    // positive.
    const bool withBonus = shape.BonusBallCount > 0 && shape.HighestBonusNumber > 0;
    std::string rule = "A ticket holds " + IntToStr(balls) + " different numbers " + RangeText(shape.HighestNumber);
    if (withBonus) {
        rule += ", optionally followed by " +
                (shape.BonusBallCount == 1 ? std::string("1 bonus number ")
                                           : IntToStr(shape.BonusBallCount) + " different bonus numbers ") +
                RangeText(shape.HighestBonusNumber);
    }
    rule += ".";
    const std::size_t count = numbers.size();
    // Example: with six balls and one bonus ball, only 6 numbers (plain) or 7 (bonus) pass; 5 or 8
    // return the count message.
    const bool plain = count == static_cast<std::size_t>(balls);
    const bool bonus = withBonus && count == static_cast<std::size_t>(balls + shape.BonusBallCount);
    if (!plain && !bonus) return "You typed " + IntToStr(static_cast<int64_t>(count)) + " numbers. " + rule;
    // At this point count is at least balls, so the first balls numbers exist.
    if (!AllDistinctWithin(numbers.begin(), numbers.begin() + balls, shape.HighestNumber))
        return "The numbers must be different and " + RangeText(shape.HighestNumber) + ". " + rule;
    if (bonus && !AllDistinctWithin(numbers.begin() + balls, numbers.end(), shape.HighestBonusNumber))
        return "The bonus numbers must be different and " + RangeText(shape.HighestBonusNumber) + ". " + rule;
    return {};
}

std::string WithFileExtension(const std::string& name, const std::string& extension) {
    if (name.size() >= extension.size()) {
        const std::string tail = name.substr(name.size() - extension.size());
        // A name that already ends in extension, or in its lowercase form, is returned as it is.
        // Otherwise the extension is added, so "draw" with ".Txt" becomes "draw.Txt".
        if (tail == extension || tail == LowerCase(extension)) return name;
    }
    return name + extension;
}

std::string WheelPositionsLine(const std::string& ticketLine, const std::vector<std::string>& arranged,
                               int maxMatches) {
    // Each arranged entry is parsed once and reused for every token.
    std::vector<std::optional<int>> arrangedValues;
    arrangedValues.reserve(arranged.size());
    for (const std::string& entry : arranged) arrangedValues.push_back(NumberValue(entry));

    std::string result;
    int matches = 0;
    const std::string work = Trim(ticketLine);
    std::size_t at = 0;
    // At most maxMatches positions are written, so a maxMatches of 0 gives an empty line.
    while (at < work.size() && matches < maxMatches) {
        std::size_t end = work.find(' ', at);
        if (end == std::string::npos) end = work.size();
        const std::string token = work.substr(at, end - at);
        at = end + 1;
        // Two blanks in a row leave an empty token, which is skipped.
        if (token.empty()) continue;
        const std::optional<int> value = NumberValue(token);
        for (std::size_t i = 0; i < arranged.size() && matches < maxMatches; ++i) {
            // When both sides parse as numbers they are compared by value, otherwise by exact
            // text. A token equal to several entries adds each of their 1-based positions.
            const bool same = value && arrangedValues[i] ? *value == *arrangedValues[i] : token == arranged[i];
            if (!same) continue;
            result += NumberText(static_cast<int>(i + 1)) + " ";
            ++matches;
        }
    }
    return Trim(result);
}

std::vector<std::string> LastDrawingLines(std::vector<std::string> lines, int count) {
    const std::size_t total = lines.size();
    // Example: with 10 lines and a count of 3, the first 7 lines are erased. A count that is
    // negative, AllDrawingsCount, or 10 or more keeps every line.
    if (count == AllDrawingsCount || count < 0 || static_cast<std::size_t>(count) >= total) return lines;
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(total - count));
    return lines;
}

std::string DrawingTicketLine(const std::string& drawingLine, const LotteryShape& lottery) {
    const std::string line = Trim(drawingLine);
    // The text before the first blank is dropped and the numbers are read from the rest. A line
    // with no blank is read whole.
    const std::size_t blank = line.find(' ');
    std::string numbersText = blank == std::string::npos ? line : Trim(line.substr(blank + 1));
    // A run of blanks between two numbers is one separator.
    std::string single;
    for (const char c : numbersText) {
        if (c == ' ' && !single.empty() && single.back() == ' ') continue;
        single += c;
    }
    std::vector<int> numbers;
    try {
        numbers = ParseListedNumbers(single, "It");
    } catch (const EConvertError& error) {
        // The parse message is kept and the trimmed drawing line is put in front of it.
        throw EConvertError("Drawing \"" + QuoteForMessage(line) + "\": " + error.Message());
    }
    const std::string problem = NumberRangeProblem(numbers.data(), numbers.size(), lottery);
    if (!problem.empty()) throw EConvertError("Drawing \"" + QuoteForMessage(line) + "\": " + problem);
    std::string result;
    for (const int number : numbers) {
        if (!result.empty()) result += ' ';
        result += NumberText(number);
    }
    return result;
}
