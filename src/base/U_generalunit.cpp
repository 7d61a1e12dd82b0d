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

void AppendToken(std::string_view token, std::vector<int>& numbers) {
    const size_t dash = token.find('-');
    if (dash == std::string_view::npos) {
        numbers.push_back(StrToInt(token));
        return;
    }
    const int64_t low = StrToInt(token.substr(0, dash));
    const int64_t high = StrToInt(token.substr(dash + 1));
    if (low > high) return;
    const int64_t span = high - low + 1;
    if (static_cast<int64_t>(numbers.size()) + span > MaxRangeListSize)
        throw EConvertError("'" + std::string(token) + "' is too large a range");
    for (int64_t value = low; value <= high; ++value) numbers.push_back(static_cast<int>(value));
}

}  // namespace

std::vector<int> ParseNumberList(const std::string& text) {
    std::vector<int> numbers;
    if (text.empty() || text == "null") return numbers;

    // Every token takes at least one byte and its blank, so this bounds the
    // numbers that single-value tokens add.
    numbers.reserve(std::min((text.size() + 1) / 2, MaxTokens));

    const std::string_view view(text);
    size_t begin = 0;
    for (size_t count = 0; count < MaxTokens; ++count) {
        const size_t blank = view.find(' ', begin);
        if (blank == std::string_view::npos) {
            AppendToken(view.substr(begin), numbers);
            break;
        }
        AppendToken(view.substr(begin, blank - begin), numbers);
        begin = blank + 1;
    }
    return numbers;
}
