// What the condition editors compute from their texts: positions, quick-pick
// ranges, the drawings of a range, hot and cold numbers and the texts read back
// from stored memos.
#include "filters/definitions/EditorTexts.h"

#include "platform/Exceptions.h"
#include "support/LotteryState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(PositionTicksTest, StoredPositionsTickTheirItemsAndAnEmptyTextTheMainPositions) {
    struct Case {
        std::string includePos;
        int count;
        int main;
        std::vector<bool> ticks;
    };
    const Case cases[] = {
        {"", 6, 5, {true, true, true, true, true, false}},
        {" ", 6, 5, {true, true, true, true, true, false}},  // as "Clear All Filter Conditions" leaves it
        {"2 9", 5, 5, {false, true, false, false, false}},
        {"0 6 7", 6, 5, {false, false, false, false, false, true}},
        {" 1 3 ", 4, 4, {true, false, true, false}},  // trimmed before it is read
        {"1-3", 3, 3, {true, true, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(PositionTicks(c.includePos, c.count, c.main), c.ticks) << c.includePos;
    EXPECT_THROW(PositionTicks("1 x", 5, 5), EConvertError);
    EXPECT_THROW(PositionTicks("1  2", 5, 5), EConvertError);
}

TEST(PositionTicksTest, TickedPositionsAreWrittenBlankSeparated) {
    EXPECT_EQ(TickedPositionsText({true, false, true, true}), "1 3 4");
    EXPECT_EQ(TickedPositionsText({false, false}), "");
    EXPECT_EQ(TickedPositionsText({}), "");
}

TEST(QuickPickRangesTest, GroupsRunFromTheLargestUpperBoundDown) {
    const std::vector<std::vector<std::string>> six = QuickPickRanges(6);
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(six[0], (std::vector<std::string>{"0-6", "1-6", "2-6", "3-6", "4-6", "5-6"}));
    EXPECT_EQ(six[1], (std::vector<std::string>{"0-5", "1-5", "2-5", "3-5", "4-5"}));
    EXPECT_EQ(six[5], (std::vector<std::string>{"0-1"}));
    size_t ranges = 0;
    for (const auto& group : six) ranges += group.size();
    EXPECT_EQ(ranges, 21u);
    EXPECT_EQ(QuickPickRanges(1), (std::vector<std::vector<std::string>>{{"0-1"}}));
    EXPECT_TRUE(QuickPickRanges(0).empty());
}

TEST(DrawingsRangeTest, LabelsAndNumbersSplitAtTheFirstBlank) {
    EXPECT_EQ(DrawingLabel("5/3/2014 01 02 03"), "5/3/2014");
    EXPECT_EQ(DrawingNumbersText("5/3/2014 01 02 03"), "01 02 03");
    EXPECT_EQ(DrawingNumbersText("5/3/2014  01 02"), " 01 02");  // as stored
    EXPECT_EQ(DrawingLabel("nolabel"), "");
    EXPECT_EQ(DrawingNumbersText("nolabel"), "nolabel");
}

TEST(DrawingsRangeTest, TheRangeRunsFromFromThroughToOrToTheEnd) {
    const std::vector<std::string> lines = {"1/1 01 02", "1/2 03 04", "1/3 05 06", "1/4 07 08", "1/5 09 10"};
    struct Case {
        std::optional<std::string> from;
        std::string to;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"1/2", "1/4", {"03 04", "05 06", "07 08"}},
        {"1/3", "1/3", {"05 06", "07 08", "09 10"}},  // To is From: to the end
        {"1/3", "1/1", {"05 06", "07 08", "09 10"}},  // To before From: to the end
        {"1/5", "1/5", {"09 10"}},
        {std::nullopt, "1/5", {}},  // no From chosen
        {"9/9", "1/5", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawingsRangeEntries(lines, c.from, c.to, 2), c.entries) << c.to;
}

// The range is found among all the lines, as the editor's lists hold them, and
// a line in it that is no drawing gives no entry.
TEST(DrawingsRangeTest, ALineThatIsNoDrawingGivesNoEntry) {
    const std::vector<std::string> lines = {
        "1/1 01 02",    "line 01 of damaged data", "1/3 05 06", "1/4 00 08", std::string("\x01\x02"),
        "1/6 09 10 11", "line 02 of damaged data"};
    struct Case {
        std::string from, to;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"1/1", "1/6", {"01 02", "05 06", "09 10 11"}},
        {"line", "1/3", {"05 06"}},              // From on a line that is none
        {"1/3", "line", {"05 06", "09 10 11"}},  // To on one: the first later "line" ends the range
        {"1/4", "1/4", {"09 10 11"}},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawingsRangeEntries(lines, c.from, c.to, 2), c.entries) << c.from;
}

TEST(HotColdNumbersTest, OverNoDrawingsTheHotAreTheLowestAndTheColdTheHighestNumbers) {
    LotteryStateScope lottery(49);
    const HotColdNumbers numbers = RankHotColdNumbers({}, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(numbers.Hot, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16");
    EXPECT_EQ(numbers.Cold, "49 48 47 46 45 44 43 42 41 40 39 38 37 36 35 34");
}

TEST(HotColdNumbersTest, TheMostDrawnComeFirstAndTheLeastDrawnLastBackwards) {
    LotteryStateScope lottery(9);  // three hot and three cold numbers
    const std::vector<std::string> drawings = {" 05 07 ", "05 09", "07 05", "09 02"};
    // At both positions: 5 three times, 7 and 9 twice, 2 once, the rest never.
    const HotColdNumbers numbers = RankHotColdNumbers(drawings, {1, 2});
    EXPECT_EQ(numbers.Hot, "05 07 09");
    EXPECT_EQ(numbers.Cold, "08 06 04");
    // At the second position alone: 7, 9, 5 and 2 once each.
    EXPECT_EQ(RankHotColdNumbers(drawings, {2}).Hot, "02 05 07");
}

TEST(HotColdNumbersTest, APositionAnEntryLacksIsPassedOverForThatEntry) {
    LotteryStateScope lottery(12);
    // A bonus position ticked over drawings without a bonus number, and an entry
    // shortened by hand: only the entries that reach position 6 count there.
    const std::vector<std::string> drawings = {"01 02 03 04 05", "07 08 09 10 11 12", "03", ""};
    const HotColdNumbers numbers = RankHotColdNumbers(drawings, {6});
    EXPECT_EQ(numbers.Hot, "12 01 02 03");
    EXPECT_EQ(numbers.Cold, "11 10 09 08");
    EXPECT_EQ(RankHotColdNumbers(drawings, {1, 6}).Hot, "01 03 07 12");
}

TEST(HotColdNumbersTest, AnEntryThatIsNoNumberListIsRefused) {
    LotteryStateScope lottery(49);
    EXPECT_THROW(RankHotColdNumbers({"01 02", "01 x"}, {1}), EConvertError);
}

// The editor reads a memo of exactly the hot and the cold item and the tail;
// of any other it shows the items it can read in their places, the hot one
// first, and says it cannot read the rest.
TEST(StoredMemoTextsTest, TheHotColdEditorShowsTheItemsItCanRead) {
    struct Case {
        std::string memo;
        std::vector<std::string> texts;  // hot, hot condition, cold, cold condition
        int read;
        bool readable;
    };
    const Case cases[] = {
        {"01 05 09[1 2 3 4 5][1-3]|12 17 22[1 2 3 4 5][0-1]|$1AND", {"01 05 09", "1-3", "12 17 22", "0-1"}, 2, true},
        {"[1 2][]|[1 2][]|$1AND", {"", "", "", ""}, 2, true},
        {"", {"", "", "", ""}, 0, true},
        // hot numbers typed as 01|02 03
        {"01|02 03[1 2 3 4 5][]|10 11 12[1 2 3 4 5][0-1]|$1AND", {"", "", "", ""}, 0, false},
        // cold numbers typed as 10|11
        {"01 02[1 2][1]|10|11[1 2][0-1]|$1AND", {"01 02", "1", "", ""}, 1, false},
        // the cold condition typed as 0|1
        {"01 02[1 2][1]|10 11[1 2][0|1]|$1AND", {"01 02", "1", "", ""}, 1, false},
        // a "[" in the hot numbers
        {"01[02[1 2][1]|10 11[1 2][0-1]|$1AND", {"", "", "", ""}, 0, false},
        {"01 02[1][2]|03 04[1][0]", {"01 02", "2", "", ""}, 1, false},  // no tail
        {"01 02[1][2]|03 04[1][0]|05[1][1]|$1AND", {"01 02", "2", "03 04", "0"}, 2, false},
        {"01 02[1][2]|$1AND", {"01 02", "2", "", ""}, 1, false},
        {"01 02[1][2]|03 04[1][0]|$xAND", {"01 02", "2", "03 04", "0"}, 2, false},
        {"01 05 09", {"", "", "", ""}, 0, false},
    };
    for (const Case& c : cases) {
        const HotColdEditorTexts texts = ReadHotColdEditorTexts(c.memo);
        EXPECT_EQ(
            (std::vector<std::string>{texts.HotNumbers, texts.HotCondition, texts.ColdNumbers, texts.ColdCondition}),
            c.texts)
            << c.memo;
        EXPECT_EQ(texts.ItemsRead, c.read) << c.memo;
        EXPECT_EQ(texts.Readable, c.readable) << c.memo;
    }
}

TEST(StoredMemoTextsTest, TheNoteOnAnUnreadableConditionNamesTheFilterAndWhatTheEditorShows) {
    EXPECT_EQ(UnreadableConditionNote("Range Filter", "01-10[1 2 3 4 5 ][1]|$11|2", 1),
              "The stored condition \"01-10[1 2 3 4 5 ][1]|$11|2\" of the filter \"Range Filter\" cannot be read. The "
              "editor opens with the one item it can read; Ok replaces the stored condition with what the editor "
              "shows, and without Ok it stays as it is.");
    EXPECT_NE(UnreadableConditionNote("Hot-Cold Filter", "x", 0).find("The editor opens with no item;"),
              std::string::npos);
    EXPECT_NE(
        UnreadableConditionNote("Adv Number Count", "a|b|c", 2).find("The editor opens with the 2 items it can read;"),
        std::string::npos);
    // A long condition is cut, a caption's control byte shown by its code.
    EXPECT_NE(UnreadableConditionNote("Odd\tfilter", std::string(50, 'x') + "|$1", 0)
                  .find("\"" + std::string(40, 'x') + "...\" of the filter \"Odd\\x09filter\""),
              std::string::npos);
}

TEST(StoredMemoTextsTest, TheFirstHotColdBoxHoldingARefusedCharacterIsNamed) {
    struct Case {
        HotColdEditorTexts texts;
        int box;  // -1: all four taken
        std::string refusal;
    };
    const Case cases[] = {
        {{"01 02 03", "1-2", "10 11 12", "0-1"}, -1, ""},
        {{"01|02 03", "1-2", "10 11 12", "0-1"},
         0,
         "Hot Numbers \"01|02 03\" cannot be part of an item: the box cannot contain \"|\", which separates the saved "
         "items."},
        {{"01 02 03", "1-2]", "10 11 12", "0|1"},
         1,
         "Condition of the Hot Numbers \"1-2]\" cannot be part of an item: the box cannot contain \"]\", which closes "
         "a part of the saved item."},
        {{"01 02 03", "1-2", "10\t11", "0-1"},
         2,
         "Cold Numbers \"10\\x0911\" cannot be part of an item: the box cannot contain a tab (\\x09)."},
        {{"01 02 03", "1-2", "10 11 12", "$0-1"},
         3,
         "Condition of the Cold Numbers \"$0-1\" cannot be part of an item: the box cannot contain \"$\", which "
         "begins the saved logical condition."},
    };
    for (const Case& c : cases) {
        const std::optional<RefusedHotColdBox> refused = FindRefusedHotColdBox(c.texts);
        if (c.box < 0) {
            EXPECT_EQ(refused.has_value(), false);
            continue;
        }
        ASSERT_TRUE(refused) << c.refusal;
        EXPECT_EQ(refused->Box, c.box);
        EXPECT_EQ(refused->Refusal, c.refusal);
    }
    EXPECT_EQ(FindRefusedHotColdBox({"01 02", "", "10 11\n12", ""})->Index, 5u);
}

TEST(StoredMemoTextsTest, HistoryMatchCountsComeFromTheTextAfterTheFirstAmpersand) {
    EXPECT_EQ(ReadHistoryMatchCounts("05 12 23 34 45 07|06 11 19 28 40 02|1 2 3 4 5&3 4 5"),
              (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(ReadHistoryMatchCounts(""), std::vector<int>{});
    EXPECT_EQ(ReadHistoryMatchCounts("1 2 3 4 5&3"), std::vector<int>{3});
    EXPECT_EQ(ReadHistoryMatchCounts("4-5"), (std::vector<int>{4, 5}));  // no "&": all of the rest
    EXPECT_THROW(ReadHistoryMatchCounts("01 02|1 2&x"), EConvertError);
}

TEST(StoredMemoTextsTest, MatchCountsTickTheirItemsUntilOneHasNone) {
    EXPECT_EQ(MatchCountTicks(5, {3, 4, 5}), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(MatchCountTicks(4, {2, 6, 3}), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(MatchCountTicks(3, {0, 1}), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(MatchCountTicks(0, {1}), std::vector<bool>{});
}

}  // namespace
