/*
 * Formats numbers for the picker's texts and draws random numbers. IsAvailable is the shared test
 * that a number has a button and that the button is on; it filters typed numbers and marks numbers
 * already used during a draw.
 */
#include "filters/definitions/NumberPicker.h"

#include "base/Random.h"

#include <algorithm>

namespace {

bool IsAvailable(const std::vector<bool>& available, int number) {
    return number >= 1 && number <= static_cast<int>(available.size()) && available[number - 1];
}

}  // namespace

std::string TwoDigitNumber(int number) {
    std::string text = std::to_string(number);
    // Negative numbers get no padding: -3 stays "-3".
    if (number >= 0 && number < 10) text = "0" + text;
    return text;
}

std::string PickedNumbersText(const std::vector<int>& ascending) {
    std::string text;
    for (int number : ascending) text += TwoDigitNumber(number) + " ";
    return text;
}

std::string EnteredNumbersText(const std::vector<int>& entered, const std::vector<bool>& available) {
    std::string text;
    for (int number : entered) {
        if (!IsAvailable(available, number)) continue;
        if (!text.empty()) text += ' ';
        text += TwoDigitNumber(number);
    }
    return text;
}

int DrawableCount(int highest, const std::vector<bool>& available) {
    const int top = std::max(highest, 1);
    int count = 0;
    for (int number = 1; number <= top; ++number)
        if (IsAvailable(available, number)) ++count;
    return count;
}

std::vector<int> DrawNumbers(int count, int highest, const std::vector<bool>& available) {
    std::vector<int> drawn;
    // A copy of available is cleared as numbers are drawn, so a repeat fails IsAvailable and is
    // drawn again. The remaining count makes the loop stop once the reachable numbers run out,
    // rather than drawing forever.
    std::vector<bool> left = available;
    int remaining = DrawableCount(highest, available);
    while (static_cast<int>(drawn.size()) < count && remaining > 0) {
        const int number = Random(highest) + 1;
        if (!IsAvailable(left, number)) continue;
        left[number - 1] = false;
        --remaining;
        drawn.push_back(number);
    }
    return drawn;
}
