#include "wheels/U_buildtickets.h"

#include "base/MainState.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

int64_t CountCombinations(int n, int k) {
    if (k < 0 || n < k) return 0;
    const int64_t smaller = std::min<int64_t>(k, static_cast<int64_t>(n) - k);
    const int64_t rest = static_cast<int64_t>(n) - smaller;
    // After step i the value is C(rest + i, i): each division is exact, and the
    // value never falls, so once it leaves the 64-bit range the result has too.
    unsigned __int128 value = 1;
    for (int64_t i = 1; i <= smaller; ++i) {
        value = value * static_cast<unsigned __int128>(rest + i) / static_cast<unsigned __int128>(i);
        if (value > static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max()))
            return std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(value);
}

namespace {

using SlotText = std::array<char, 3>;

constexpr std::array<SlotText, 80> MakeNumberTexts() {
    std::array<SlotText, 80> texts{};
    for (int number = 1; number <= 80; ++number)
        texts[number - 1] = {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10), '\0'};
    return texts;
}

constexpr std::array<SlotText, 80> NumberTexts = MakeNumberTexts();

// The constant text equal to the given one, or nullptr when there is none.
const char* FindNumberText(const std::string& text) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return nullptr;
    const int number = (text[0] - '0') * 10 + (text[1] - '0');
    if (number < 1 || number > 80) return nullptr;
    return NumberTexts[number - 1].data();
}

}  // namespace

const char* NumberSlots[80] = {};

void MapSelectedNumbersToSlots() {
    const size_t count = std::min<size_t>(SelectedNumberList.size(), 80);
    for (size_t i = 0; i < count; ++i)
        if (const char* text = FindNumberText(SelectedNumberList[i])) NumberSlots[i] = text;
}
