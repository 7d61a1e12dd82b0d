// The texts the item-list editors build and read back: items, residue groups and
// the advanced filter file.
#include "filters/definitions/ItemListEditing.h"

#include "filters/definitions/ConditionMemo.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Captions match exactly, so "adv number count" gets no head. The twin flag must also fit the
// caption: Locked and Residue heads need it set, the others need it clear, and a wrong flag gives
// ItemHead::None.
TEST(ItemListEditingTest, CaptionsChooseTheHead) {
    struct Case {
        const char* Caption;
        bool Twin;
        ItemHead Head;
    } const cases[] = {
        {"Adv Number Count", false, ItemHead::Named},
        {"Adv Number Sum", false, ItemHead::Named},
        {"Successive Number Filter", false, ItemHead::Named},
        {"Range Filter", false, ItemHead::Range},
        {"Number Groups Filter", false, ItemHead::Group},
        {"Must Contain the Numbers", false, ItemHead::MustContain},
        {"Locked Numbers", true, ItemHead::Locked},
        {"Divided by 7", true, ItemHead::Residue},
        {"Divisors", true, ItemHead::Residue},
        {"Multiple Filter", true, ItemHead::Residue},
        {"Locked Numbers", false, ItemHead::None},
        {"Range Filter", true, ItemHead::None},
        {"adv number count", false, ItemHead::None},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemHeadOfCaption(c.Caption, c.Twin), c.Head) << c.Caption;
}

// The text is the head, then for Locked the numbers in brackets, then each position followed by a
// blank in brackets, then the condition in brackets. MustContain with an empty condition ends
// after the positions. Group numbers are trimmed, " 3 7 12-15 " becoming "3 7 12-15", while the
// condition and the Residue numbers keep their blanks.
TEST(ItemListEditingTest, ItemTextsOfEveryHead) {
    struct Case {
        ItemHead Head;
        ItemControls Controls;
        const char* Text;
    } const cases[] = {
        {ItemHead::Named,
         {.SubCondition = "Odd", .Condition = "2-3", .Positions = {1, 2, 3, 4, 5}},
         "Odd[1 2 3 4 5 ][2-3]"},
        {ItemHead::Named, {.SubCondition = "Even", .Condition = "1-2", .Positions = {1, 3}}, "Even[1 3 ][1-2]"},
        {ItemHead::Range,
         {.RangeFirst = "05", .RangeLast = "20", .Condition = "1-2", .Positions = {1}},
         "05-20[1 ][1-2]"},
        {ItemHead::Group,
         {.Numbers = " 3 7 12-15 ", .Condition = " 0-1", .Positions = {1, 2}},
         "3 7 12-15[1 2 ][ 0-1]"},
        {ItemHead::MustContain, {.Numbers = " 5 9 ", .Condition = "", .Positions = {1, 2, 3, 4, 5}}, "5 9[1 2 3 4 5 ]"},
        {ItemHead::Locked,
         {.Numbers = "3 12 25", .Locked = "07", .Condition = "1-2", .Positions = {1, 2, 3, 4, 5}},
         "07[3 12 25][1 2 3 4 5 ][1-2]"},
        {ItemHead::Locked, {.Numbers = "", .Locked = "07", .Condition = "1", .Positions = {2}}, "07[][2 ][1]"},
        {ItemHead::Residue,
         {.Numbers = "03 06 09 12 15 18", .Condition = "0-1", .Positions = {1, 2, 3, 4, 5}},
         "03 06 09 12 15 18[1 2 3 4 5 ][0-1]"},
        {ItemHead::Residue, {.Numbers = " 05 ", .Condition = "1", .Positions = {}}, " 05 [][1]"},
        {ItemHead::None, {.Condition = "1", .Positions = {1}}, "1 ][1]"},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildItemText(c.Head, c.Controls), c.Text);
}

// Splitting trims the positions, "1 2 3 4 5 " becoming "1 2 3 4 5", and the Locked group. It
// leaves the head and the condition as written, so " 0-1 " and " 03 06" keep their blanks. Text
// without brackets is all head, and an unclosed bracket gives the rest to the positions.
TEST(ItemListEditingTest, ADoubleClickReadsBackWhatAddBuilt) {
    struct Case {
        ItemHead Head;
        const char* Item;
        ItemFields Fields;
    } const cases[] = {
        {ItemHead::Named, "Odd[1 2 3 4 5 ][2-3]", {"Odd", "", "1 2 3 4 5", "2-3"}},
        {ItemHead::Range, "05-20[1 2 ][1-2]", {"05-20", "", "1 2", "1-2"}},
        {ItemHead::Group, "3 7[1 ][ 0-1 ]", {"3 7", "", "1", " 0-1 "}},
        {ItemHead::MustContain, "5 9[1 2 3 4 5 ]", {"5 9", "", "1 2 3 4 5", ""}},
        {ItemHead::Locked, "07[ 3 12 25 ][1 2 3 4 5 ][1-2]", {"07", "3 12 25", "1 2 3 4 5", "1-2"}},
        {ItemHead::Residue, " 03 06[1 ][0-1]", {" 03 06", "", "1", "0-1"}},
        // Lines typed in the line editor: whatever is there is taken.
        {ItemHead::Group, "05 09", {"05 09", "", "", ""}},
        {ItemHead::Named, "Odd[1 2", {"Odd", "", "1 2", ""}},
        {ItemHead::Named, "", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        const ItemFields fields = SplitItemText(c.Head, c.Item);
        EXPECT_EQ(fields.Head, c.Fields.Head);
        EXPECT_EQ(fields.Group, c.Fields.Group);
        EXPECT_EQ(fields.PositionsText, c.Fields.PositionsText);
        EXPECT_EQ(fields.Condition, c.Fields.Condition);
    }
    // "5-20" yields "0" and "05" yields an empty string, so the last number is read at a fixed
    // offset that assumes a two-digit first number, not by splitting on the dash.
    EXPECT_EQ(RangeHeadFirst("05-20"), "05");
    EXPECT_EQ(RangeHeadLast("05-20"), "20");
    EXPECT_EQ(RangeHeadLast("5-20"), "0");
    EXPECT_EQ(RangeHeadLast("05"), "");
}

// "Divided by" captions list each number up to Highest whose residue is ticked, two digits each
// and ascending; for example, divisor 5 with residues 0 and 1 up to 12 gives 01 05 06 10 11. For
// "Multiple Filter" the cases fit each number going to the largest of 7, 5, 3 and 2 that divides
// it, with 1 for none of them: 35 appears under 7 but not 5, and 6 under neither 2 nor 7. A
// residue the divisor cannot reach, such as 5 for divisor 3, gives an empty text.
TEST(ItemListEditingTest, ResidueAndMultipleGroups) {
    struct Case {
        const char* Caption;
        std::vector<int> Ticked;
        int Highest;
        const char* Group;
    } const cases[] = {
        {"Divided by 3", {0}, 20, "03 06 09 12 15 18"},
        {"Divided by 5", {0, 1}, 12, "01 05 06 10 11"},
        {"Divided by 5", {1, 0}, 12, "01 05 06 10 11"},
        {"Divided by 10", {0}, 35, "10 20 30"},
        {"Multiple Filter", {7}, 40, "07 14 21 28 35"},
        {"Multiple Filter", {5}, 40, "05 10 15 20 25 30 40"},
        {"Multiple Filter", {1}, 40, "01 11 13 17 19 23 29 31 37"},
        {"Multiple Filter", {2}, 40, "02 04 08 16 22 26 32 34 38"},
        {"Divided by 7", {}, 49, ""},    // the last tick taken away
        {"Divided by 11", {0}, 49, ""},  // a "Div" caption of no divisor
        {"Divided by 3", {5}, 20, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        EXPECT_EQ(ResidueGroupText(c.Caption, c.Ticked, c.Highest), c.Group);
    }
}

// Kinds 29 to 36 list residues 0 up to divisor minus 1: kind 29 is divisor 3, kind 33 is divisor 7
// and kind 36 gives ten residues. Kind 37 lists 7 5 3 2 1, and kinds outside that range list
// nothing.
TEST(ItemListEditingTest, ResidueItemsAndCaptionsPerKind) {
    EXPECT_EQ(ResidueItems(29), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(ResidueItems(33), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(ResidueItems(36).size(), 10u);
    EXPECT_EQ(ResidueItems(37), (std::vector<std::string>{"7", "5", "3", "2", "1"}));
    EXPECT_TRUE(ResidueItems(28).empty());
    EXPECT_EQ(ResidueGroupCaption(29), "Divided by 3: ");
    EXPECT_EQ(ResidueGroupCaption(36), "Divided by 10: ");
    EXPECT_EQ(ResidueGroupCaption(37), "Select multiple: ");
    const std::vector<std::string> items = NumberItems(39);
    ASSERT_EQ(items.size(), 39u);
    EXPECT_EQ(items[0], "01");
    EXPECT_EQ(items[9], "10");
    EXPECT_EQ(items[38], "39");
}

// The file is a positions line, then a logic line of a tick digit and the logic text, then one
// line per item, each ending in CRLF. An empty item stays an empty line. When reading, a blank
// positions line gives no positions, and 6 is the highest position allowed.
TEST(ItemListEditingTest, FilterFileWritesCrLfLinesAndReadsThemBack) {
    const AdvancedFilterFile written{"1 2 3", true, "2-3", {"Odd[1 2 3 ][1]", "", "Even[1 ][2]"}};
    const std::string text = AdvancedFilterFileText(written);
    EXPECT_EQ(text, "1 2 3\r\n12-3\r\nOdd[1 2 3 ][1]\r\n\r\nEven[1 ][2]\r\n");
    EXPECT_EQ(AdvancedFilterFileText({"", false, "AND", {}}), "\r\n0AND\r\n");

    const LoadedFilterFile read = ReadAdvancedFilterFile({"1 2 3", "12-3", "Odd[1 2 3 ][1]", "", "Even[1 ][2]"}, 6);
    EXPECT_EQ(read.Positions, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(read.LogicTicked);
    EXPECT_EQ(read.LogicText, "2-3");
    EXPECT_EQ(read.Items, written.Items);

    const LoadedFilterFile empty = ReadAdvancedFilterFile({" ", "0OR"}, 6);
    EXPECT_TRUE(empty.Positions.empty());
    EXPECT_FALSE(empty.LogicTicked);
    EXPECT_EQ(empty.LogicText, "OR");
    EXPECT_TRUE(empty.Items.empty());
}

// Any bad line, or a position above 6 such as 7, throws EConvertError rather than returning a
// partly filled result.
TEST(ItemListEditingTest, AFilterFileThatCannotBeReadIsRefusedWhole) {
    const std::vector<std::vector<std::string>> bad = {
        {},               // no line
        {"1 2"},          // no logic line
        {"1 x", "1AND"},  // positions not a number list
        {"1 7", "1AND"},  // a position without an item
        {"1 2", ""},      // an empty logic line
        {"1 2", "AND"},   // no digit
    };
    for (const auto& lines : bad) EXPECT_THROW(ReadAdvancedFilterFile(lines, 6), EConvertError);
}

// ".Ffl" is added unless the name already ends in exactly ".Ffl"; the suffix match is
// case-sensitive, so ".ffl" gets a second suffix.
TEST(ItemListEditingTest, FilterFileNamesEndInFfl) {
    EXPECT_EQ(AdvancedFilterFileName("/tmp/set1"), "/tmp/set1.Ffl");
    EXPECT_EQ(AdvancedFilterFileName("/tmp/set1.Ffl"), "/tmp/set1.Ffl");
    EXPECT_EQ(AdvancedFilterFileName("/tmp/set1.ffl"), "/tmp/set1.ffl.Ffl");
    EXPECT_STREQ(AdvancedFilterFileFilter, "Filter file(*.Ffl)|*.Ffl");
}

// Each item is followed by "|", even an empty one, which leaves "||". Then come "$", the tick as 1
// or 0, and the logic text; with no items only "$0AND" remains.
TEST(ItemListEditingTest, TheMemoOkWritesFromTheListedItems) {
    const std::vector<std::string> two = {"Odd[1 2 3 4 5 ][2-3]", "Even[1 2 3 4 5 ][1-3]"};
    EXPECT_EQ(WriteItemListMemo(two, true, "AND"), "Odd[1 2 3 4 5 ][2-3]|Even[1 2 3 4 5 ][1-3]|$1AND");
    EXPECT_EQ(WriteItemListMemo(two, false, "OR"), "Odd[1 2 3 4 5 ][2-3]|Even[1 2 3 4 5 ][1-3]|$0OR");
    const std::vector<std::string> withEmpty = {"Odd[1 ][1]", "", "Even[1 ][2]"};
    EXPECT_EQ(WriteItemListMemo(withEmpty, true, "AND"), "Odd[1 ][1]||Even[1 ][2]|$1AND");
    EXPECT_EQ(WriteItemListMemo(std::vector<std::string>{}, false, "AND"), "$0AND");
}

}  // namespace
