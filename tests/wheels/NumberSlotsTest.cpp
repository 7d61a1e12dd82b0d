/*
 * Tests MapSelectedNumbersToSlots, which copies the global SelectedNumberList into the global
 * NumberSlots table of 80 text pointers. Entry i takes the i-th selected text, and entries past
 * the selection keep what they held. A text that is not exactly two digits from "01" to "80"
 * leaves its entry unwritten. Texts beyond the eightieth are ignored. The fixture saves the global
 * selection in SetUp and restores it in TearDown. It also refills the slots with "01" to "80"
 * before each test, so an entry the call left alone can be told apart.
 */
#include "wheels/U_buildtickets.h"

#include "base/MainState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Meant for 0 to 99: 7 gives "07", 42 gives "42".
std::string TwoDigits(int number) {
    return {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

std::vector<std::string> Numbers(int low, int high) {
    std::vector<std::string> texts;
    for (int number = low; number <= high; ++number) texts.push_back(TwoDigits(number));
    return texts;
}

// The slot texts as strings, "" for an empty entry.
std::vector<std::string> SlotTexts() {
    std::vector<std::string> texts;
    // A null entry is shown as "" so whole tables can be compared as string vectors.
    for (const char* slot : NumberSlots) texts.push_back(slot ? std::string(slot) : std::string());
    return texts;
}

class NumberSlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the selection is restored afterwards; the slot table is not, which is why SetUp
        // writes its known contents first.
        saved = SelectedNumberList;
        Map(Numbers(1, 80));  // a known table: entry i holds i + 1
    }
    void TearDown() override { SelectedNumberList = saved; }

    static void Map(const std::vector<std::string>& selection) {
        SelectedNumberList = selection;
        MapSelectedNumbersToSlots();
    }

    std::vector<std::string> saved;
};

TEST_F(NumberSlotsTest, WritesTheSelectionAndKeepsTheEntriesBeyondIt) {
    Map({"05", "17", "33"});

    std::vector<std::string> expected = Numbers(1, 80);
    expected[0] = "05";
    expected[1] = "17";
    expected[2] = "33";
    EXPECT_EQ(SlotTexts(), expected);
}

TEST_F(NumberSlotsTest, FollowsTheOrderOfTheSelection) {
    Map({"33", "05", "17"});

    EXPECT_STREQ(NumberSlots[0], "33");
    EXPECT_STREQ(NumberSlots[1], "05");
    EXPECT_STREQ(NumberSlots[2], "17");
}

TEST_F(NumberSlotsTest, MapsAllEightyNumbersInAnyOrderTheSameEachTime) {
    std::vector<std::string> shuffled = Numbers(1, 80);
    std::reverse(shuffled.begin(), shuffled.end());
    // Reversing and then rotating by 23 gives the order 57, 56, …, 1, 80, …, 58, so no entry holds
    // its own number.
    std::rotate(shuffled.begin(), shuffled.begin() + 23, shuffled.end());

    Map(shuffled);
    const std::vector<std::string> first = SlotTexts();
    // Mapping the same selection a second time must give the same table again.
    Map(shuffled);

    EXPECT_EQ(first, shuffled);
    EXPECT_EQ(SlotTexts(), shuffled);
}

TEST_F(NumberSlotsTest, ASmallerSelectionLeavesTheLaterEntriesOfAnEarlierOne) {
    Map({"11", "12", "13", "14", "15", "16", "17", "18", "19", "20"});
    // The six new texts overwrite entries 0 to 5, while entries 6 to 9 still hold "17" to "20"
    // from the first selection.
    Map({"41", "42", "43", "44", "45", "46"});

    const std::vector<std::string> slots = SlotTexts();
    EXPECT_EQ(std::vector<std::string>(slots.begin(), slots.begin() + 10),
              (std::vector<std::string>{"41", "42", "43", "44", "45", "46", "17", "18", "19", "20"}));
}

TEST_F(NumberSlotsTest, AnEmptySelectionChangesNothing) {
    Map({"05", "17", "33"});
    const std::vector<std::string> before = SlotTexts();

    Map({});

    EXPECT_EQ(SlotTexts(), before);
}

// Entries must point at program constants, not into the selection's own texts.
TEST_F(NumberSlotsTest, EntriesOutliveTheSelectionTexts) {
    Map({"05", "17"});
    const char* first = NumberSlots[0];

    // Replacing the selection texts and then freeing them would leave dangling entries if the
    // slots pointed into them.
    SelectedNumberList = {"99", "98"};
    SelectedNumberList.clear();
    SelectedNumberList.shrink_to_fit();

    EXPECT_STREQ(NumberSlots[0], "05");
    EXPECT_STREQ(NumberSlots[1], "17");
    Map({"17", "09", "05"});
    // "05" lands on the same pointer whichever position it takes, so the entries point at shared
    // constant texts.
    EXPECT_EQ(NumberSlots[2], first);
}

TEST_F(NumberSlotsTest, TextsThatAreNoNumberTextLeaveTheirEntryUnwritten) {
    // Each of these fails the two-digit rule: wrong length, blanks, "00", numbers past 80, or
    // non-digits.
    const std::string notNumbers[] = {"9", " 05", "05 ", "009", "00", "81", "99", "", "5a", "0x", "-1", "+5"};
    for (const std::string& text : notNumbers) {
        Map(Numbers(1, 80));
        Map({"40", text, "42"});
        EXPECT_EQ(SlotTexts()[0], "40") << '"' << text << '"';
        // The middle entry keeps "02" from the table refilled at the top of the loop.
        EXPECT_EQ(SlotTexts()[1], "02") << '"' << text << '"';
        EXPECT_EQ(SlotTexts()[2], "42") << '"' << text << '"';
    }
}

TEST_F(NumberSlotsTest, MapsOnlyTheFirstEightyTexts) {
    std::vector<std::string> selection = Numbers(1, 80);
    std::reverse(selection.begin(), selection.end());
    // These 81st and 82nd texts are dropped, so the table equals the first eighty texts.
    selection.push_back("07");
    selection.push_back("08");

    Map(selection);

    EXPECT_EQ(SlotTexts(), std::vector<std::string>(selection.begin(), selection.begin() + 80));
}

}  // namespace
