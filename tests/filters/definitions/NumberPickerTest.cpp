// The texts and random draws of the number picker.
#include "filters/definitions/NumberPicker.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Numbers 1 .. size available except the listed ones.
std::vector<bool> AvailableExcept(int size, const std::vector<int>& unavailable) {
    // Numbers index the vector as number - 1, so every listed number must lie in 1..size.
    std::vector<bool> available(size, true);
    for (int number : unavailable) available[number - 1] = false;
    return available;
}

TEST(NumberPickerTest, SelectionTextIsAscendingTwoDigitsEachFollowedByABlank) {
    EXPECT_EQ(PickedNumbersText({3, 12}), "03 12 ");
    EXPECT_EQ(PickedNumbersText({80}), "80 ");
    EXPECT_EQ(PickedNumbersText({}), "");
}

// Unlike PickedNumbersText, there is no trailing blank. Numbers are dropped if they have no button
// (above the 49 available, zero or negative) or if they are unavailable, like 7. Duplicates and
// typed order are kept.
TEST(NumberPickerTest, EnteredTextKeepsTheTypedOrderAndOnlyNumbersWithAButton) {
    struct Case {
        std::vector<int> Entered;
        std::vector<int> Unavailable;
        const char* Text;
    } const cases[] = {
        {{10, 2}, {}, "10 02"},
        {{10, 50, 2}, {}, "10 02"},  // above the limit of 49
        {{4, 4}, {}, "04 04"},       // typed twice, listed twice
        {{7, 8, 0, -3}, {7}, "08"},  // excluded or disabled, and no button at all
        {{}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(EnteredNumbersText(c.Entered, AvailableExcept(49, c.Unavailable)), c.Text);
    }
}

TEST(NumberPickerTest, DrawSkipsUnavailableAndRepeatedNumbers) {
    // Random(49) + 1 gives the value modulo 49, plus 1.
    ScriptedRandomScope random({6, 6, 9, 48, 20});
    // The script traces as follows: 6 gives 7, the second 6 repeats 7 and is skipped, 9 gives the
    // unavailable 10, 48 gives 49 and 20 gives 21. That uses all five draws for three numbers.
    EXPECT_EQ(DrawNumbers(3, 49, AvailableExcept(49, {10})), (std::vector<int>{7, 49, 21}));
    EXPECT_EQ(random.source.Drawn(), 5u);
}

TEST(NumberPickerTest, DrawStopsWhenNoNumberIsLeft) {
    const std::vector<bool> available = AvailableExcept(5, {1, 2, 4});
    // Only 3 and 5 remain of 1..5, so at most 2 can be drawn. Asking for 10 stops after both are
    // found: the scripted 0..4 map to 1..5 and only 3 and 5 are kept. A zero or negative count
    // draws nothing.
    EXPECT_EQ(DrawableCount(5, available), 2);
    ScriptedRandomScope random({0, 1, 2, 3, 4});
    std::vector<int> drawn = DrawNumbers(10, 5, available);
    EXPECT_EQ(drawn, (std::vector<int>{3, 5}));
    EXPECT_TRUE(DrawNumbers(0, 5, available).empty());
    EXPECT_TRUE(DrawNumbers(-2, 5, available).empty());
}

TEST(NumberPickerTest, ALotteryWithoutNumbersDrawsOnlyOne) {
    const std::vector<bool> available(80, true);
    // Highest number 0 still counts one drawable number, and the draw returns {1} whatever the
    // random value, here 17.
    EXPECT_EQ(DrawableCount(0, available), 1);
    ScriptedRandomScope random({17});
    EXPECT_EQ(DrawNumbers(3, 0, available), (std::vector<int>{1}));
}

}  // namespace
