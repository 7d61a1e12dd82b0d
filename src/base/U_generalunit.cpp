#include "base/U_generalunit.h"

#include "platform/Exceptions.h"
#include "platform/text/Convert.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

constexpr size_t MaxTokens = 1000000;
// Ranges may fill the list up to this many numbers; a larger span would only
// exhaust memory, since no list the program uses comes near it.
constexpr int64_t MaxRangeListSize = 1000000;

// A list that would pass its most numbers: rangeToken names the range that
// would take it there, else it is empty.
using Overflow = void (*)(std::string_view rangeToken, const void* context);

struct Bound {
    int64_t most;
    bool countsSingles;  // else only ranges are held to most
    Overflow overflow;   // raises
    const void* context;
};

void AppendToken(std::string_view token, std::vector<int>& numbers, const Bound& bound) {
    const size_t dash = token.find('-');
    if (dash == std::string_view::npos) {
        const int number = StrToInt(token);
        if (bound.countsSingles && static_cast<int64_t>(numbers.size()) >= bound.most)
            bound.overflow({}, bound.context);
        numbers.push_back(number);
        return;
    }
    const int64_t low = StrToInt(token.substr(0, dash));
    const int64_t high = StrToInt(token.substr(dash + 1));
    if (low > high) return;
    const int64_t span = high - low + 1;
    if (static_cast<int64_t>(numbers.size()) + span > bound.most) bound.overflow(token, bound.context);
    for (int64_t value = low; value <= high; ++value) numbers.push_back(static_cast<int>(value));
}

std::vector<int> ParseBounded(const std::string& text, const Bound& bound) {
    std::vector<int> numbers;
    if (text.empty() || text == "null") return numbers;

    // Every token takes at least one byte and its blank, so this bounds the
    // numbers that single-value tokens add.
    numbers.reserve(std::min({(text.size() + 1) / 2, MaxTokens, static_cast<size_t>(bound.most)}));

    const std::string_view view(text);
    size_t begin = 0;
    for (size_t count = 0; count < MaxTokens; ++count) {
        const size_t blank = view.find(' ', begin);
        if (blank == std::string_view::npos) {
            AppendToken(view.substr(begin), numbers, bound);
            break;
        }
        AppendToken(view.substr(begin, blank - begin), numbers, bound);
        begin = blank + 1;
    }
    return numbers;
}

[[noreturn]] void RangeTooLarge(std::string_view rangeToken, const void*) {
    throw EConvertError("'" + QuoteForMessage(rangeToken) + "' is too large a range");
}

struct Listed {
    const std::string& text;
    const std::string& what;
};

[[noreturn]] void TooManyListed(std::string_view, const void* context) {
    const Listed& listed = *static_cast<const Listed*>(context);
    throw EConvertError(listed.what + " holds more than " + IntToStr(MaxListedNumbers) + " numbers: \"" +
                        QuoteForMessage(listed.text) + "\"");
}

[[noreturn]] void TooManyPositions(std::string_view, const void* context) {
    const std::string& text = *static_cast<const std::string*>(context);
    throw EPositionsError("Positions \"" + QuoteForMessage(text) + "\": more than " + IntToStr(MaxListedNumbers) +
                          " positions");
}

}  // namespace

std::vector<int> ParseListedNumbers(const std::string& text, const std::string& what) {
    const Listed listed{text, what};
    return ParseBounded(text, Bound{MaxListedNumbers, true, TooManyListed, &listed});
}

std::vector<int> ParsePositionsText(const std::string& text) {
    const std::vector<int> positions = ParseBounded(text, Bound{MaxListedNumbers, true, TooManyPositions, &text});
    for (const int position : positions)
        if (position > MaxListedNumbers)
            throw EPositionsError("Positions \"" + QuoteForMessage(text) + "\": position " + IntToStr(position) +
                                  " is above " + IntToStr(MaxListedNumbers));
    return positions;
}

std::vector<int> ParseNumberList(const std::string& text) {
    return ParseBounded(text, Bound{MaxRangeListSize, false, RangeTooLarge, nullptr});
}
