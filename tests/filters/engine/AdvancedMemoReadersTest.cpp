/*
 * Checks the readers that turn condition memo text into the item lists of a TFilters_Structure:
 * combined kinds, whose head names map to codes; number-group memos with a range or list head;
 * must-contain and locked-number memos; and history drawings. Most item memos take the form
 * head[positions][values], joined by "|" and ending in a "$" tail. The tail's first digit is a
 * tick box, and the rest names the connector or the allowed counts of satisfied items. Each reader
 * fills a fresh record. Bad text must throw EConvertError, and several cases also check that the
 * record stays empty.
 */
#include "filters/engine/AdvancedMemoReaders.h"

#include "filters/definitions/ConditionMemo.h"
#include "platform/Exceptions.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using IntLists = std::vector<std::vector<int>>;
// These are the positions 1 to 5 that many memos below select.
const std::vector<int> OneToFive = {1, 2, 3, 4, 5};

// Reads into a default record, so any list the memo does not fill stays empty.
TFilters_Structure ReadCombined(int kind, const std::string& memo) {
    TFilters_Structure record;
    ParseAdvConditionMemo(kind, memo, record);
    return record;
}

TFilters_Structure ReadGroups(const std::string& memo) {
    TFilters_Structure record;
    ParseGroupConditionMemo(memo, record);
    return record;
}

// For kind 22, Odd gives code 1, Prime gives 5 and High gives 3. "$1AND" becomes a single LogicAnd
// connector, and the combined reader fills only the item lists, never ItemGroups, Values or
// Positions.
TEST(AdvMemoReaders, CombinedMemoWithTwoItems) {
    const TFilters_Structure r = ReadCombined(22, "Odd[1 2 3 4 5 ][2-3]|Prime[1 2 3 4 5 ][0-1]|$1AND");
    EXPECT_EQ(r.ItemCodes, (std::vector<int>{1, 5}));
    EXPECT_EQ(r.ItemPositions, (IntLists{OneToFive, OneToFive}));
    EXPECT_EQ(r.ItemValues, (IntLists{{2, 3}, {0, 1}}));
    EXPECT_EQ(r.Connector, (std::vector<int>{LogicAnd}));
    EXPECT_TRUE(r.ItemGroups.empty());
    EXPECT_TRUE(r.Values.empty());
    EXPECT_TRUE(r.Positions.empty());

    const TFilters_Structure s = ReadCombined(22, "Odd[1 2 3 ][1-2]|High[1 2 3 4 5 ][3]|$1OR");
    EXPECT_EQ(s.ItemCodes, (std::vector<int>{1, 3}));
    EXPECT_EQ(s.ItemPositions, (IntLists{{1, 2, 3}, OneToFive}));
    EXPECT_EQ(s.ItemValues, (IntLists{{1, 2}, {3}}));
    EXPECT_EQ(s.Connector, (std::vector<int>{LogicOr}));
}

// Codes depend on the kind. Under 23, Prime Sum is 6 and The Unit Number Sum is 7. Under 24,
// Successive 5 is 8 and Successive is 1.
TEST(AdvMemoReaders, CombinedHeadsOfEachKind) {
    EXPECT_EQ(ReadCombined(23, "Prime Sum[1 ][5]|The Unit Number Sum[2 ][3]|$1AND").ItemCodes,
              (std::vector<int>{6, 7}));
    EXPECT_EQ(ReadCombined(24, "Successive 5[1 2 3 4 5 ][0]|Successive[1 ][1]|$1AND").ItemCodes,
              (std::vector<int>{8, 1}));
    // Two items with the same head are two items.
    EXPECT_EQ(ReadCombined(22, "Odd[1 2 3 ][1]|Odd[4 5 6 ][1]|$1AND").ItemPositions, (IntLists{{1, 2, 3}, {4, 5, 6}}));
}

// A tail text and the connector list every reader is expected to make from it.
struct TailCase {
    std::string tail;
    std::vector<int> connector;
};

class AdvMemoTails : public ::testing::TestWithParam<TailCase> {};

// The same tail rule for every item-list kind.
TEST_P(AdvMemoTails, GiveTheConnector) {
    const TailCase& c = GetParam();
    // Each reader gets one small item before the tail: an Odd item, a range group, a must-contain
    // group without values, and locked number 07 with group [3].
    EXPECT_EQ(ReadCombined(22, "Odd[1 ][1]|" + c.tail).Connector, c.connector);
    EXPECT_EQ(ReadGroups("01-10[1 ][1]|" + c.tail).Connector, c.connector);
    TFilters_Structure mustContain, locked;
    ParseMustContainMemo("07 14[1 ]|" + c.tail, mustContain);
    ParseLockedNumbersMemo("07[3][1 ][1]|" + c.tail, locked);
    EXPECT_EQ(mustContain.Connector, c.connector);
    EXPECT_EQ(locked.Connector, c.connector);
}

// A first digit other than 1 counts as unticked, as "$5OR" shows. "$1null" gives an empty list of
// counts.
INSTANTIATE_TEST_SUITE_P(Tails, AdvMemoTails,
                         ::testing::Values(TailCase{"$1AND", {LogicAnd}}, TailCase{"$1OR", {LogicOr}},
                                           TailCase{"$1", {LogicAnd}},
                                           // An unticked box means every item, whatever the text.
                                           TailCase{"$0OR", {LogicAnd}}, TailCase{"$0xyz", {LogicAnd}},
                                           TailCase{"$5OR", {LogicAnd}},
                                           // Any other text lists the allowed numbers of satisfied items.
                                           TailCase{"$12-3", {2, 3}}, TailCase{"$11-2 4", {1, 2, 4}},
                                           TailCase{"$11", {1}}, TailCase{"$1null", {}}),
                         [](const ::testing::TestParamInfo<TailCase>& info) { return CaseName(info.param.tail); });

// Two readers must refuse each of these tails: a trailing space, lowercase or doubled keywords, a
// doubled space, an open range, a bare "$", a non-digit box, or a missing "$".
class AdvMemoBadTails : public ::testing::TestWithParam<std::string> {};

TEST_P(AdvMemoBadTails, AreFormatErrors) {
    EXPECT_THROW(ReadCombined(22, "Odd[1 ][1]|" + GetParam()), EConvertError);
    EXPECT_THROW(ReadGroups("01-10[1 ][1]|" + GetParam()), EConvertError);
}

INSTANTIATE_TEST_SUITE_P(Tails, AdvMemoBadTails,
                         ::testing::Values("$1AND ", "$1and", "$1or", "$1AND OR", "$11  2", "$13-", "$", "$A", "x1AND"),
                         TextCaseName());

// A memo that is only "|" and a tail gives no item but still gives a connector.
TEST(AdvMemoReaders, TailWithoutItems) {
    const TFilters_Structure r = ReadCombined(22, "|$1AND");
    EXPECT_TRUE(r.ItemCodes.empty());
    EXPECT_TRUE(r.ItemPositions.empty());
    EXPECT_EQ(r.Connector, (std::vector<int>{LogicAnd}));
    // The editors' memo for an empty list has no "|": the run cannot read it.
    EXPECT_THROW(ReadCombined(22, "$1AND"), EConvertError);
    EXPECT_THROW(ReadGroups("$1AND"), EConvertError);
    // The group reader refuses a tail without "|" even when the box is unticked.
    EXPECT_THROW(ReadGroups("$0OR"), EConvertError);
}

// An empty memo gives no connector at all, unlike a list that is empty but has a tail.
TEST(AdvMemoReaders, EmptyMemoLeavesEveryListEmpty) {
    const TFilters_Structure r = ReadCombined(23, "");
    EXPECT_TRUE(r.ItemCodes.empty());
    EXPECT_TRUE(r.ItemValues.empty());
    EXPECT_TRUE(r.Connector.empty());
    const TFilters_Structure g = ReadGroups("");
    EXPECT_TRUE(g.ItemGroups.empty());
    EXPECT_TRUE(g.Connector.empty());
}

class AdvMemoUnknownHeads : public ::testing::TestWithParam<std::string> {};

// A head outside the kind's names would leave a code missing while its positions
// and values were taken: the memo is refused instead.
TEST_P(AdvMemoUnknownHeads, AreFormatErrors) {
    TFilters_Structure record;
    EXPECT_THROW(ParseAdvConditionMemo(22, GetParam(), record), EConvertError);
    EXPECT_TRUE(record.ItemCodes.empty());
    EXPECT_TRUE(record.ItemPositions.empty());
    EXPECT_TRUE(record.ItemValues.empty());
    EXPECT_TRUE(record.Connector.empty());
}

INSTANTIATE_TEST_SUITE_P(Heads, AdvMemoUnknownHeads,
                         ::testing::Values("odd[1 ][1]|$1AND", " Odd[1 ][1]|$1AND", "Odd [1 ][1]|$1AND",
                                           "Number Sum[1 ][1]|$1AND", "Odd[1 ][1]|Prme[1 ][1]|$1AND",
                                           // an empty item at the end has no head either
                                           "Odd[1 ][1]||$1AND",
                                           // stray text in front of the next head
                                           "Odd[1 ][1]|x|High[1 ][1]|$1AND"),
                         TextCaseName());

// Kinds 25 and 1 are refused by the combined reader even when the item is a valid Odd item.
TEST(AdvMemoReaders, CombinedNeedsACombinedKind) {
    EXPECT_THROW(ReadCombined(25, "Odd[1 ][1]|$1AND"), EConvertError);
    EXPECT_THROW(ReadCombined(1, "Odd[1 ][1]|$1AND"), EConvertError);
}

class AdvMemoBadNumbers : public ::testing::TestWithParam<std::string> {};

// A doubled space, a letter, an open range or a keyword inside the brackets cannot be turned into
// numbers.
TEST_P(AdvMemoBadNumbers, AreConversionErrors) { EXPECT_THROW(ReadCombined(22, GetParam()), EConvertError); }

INSTANTIATE_TEST_SUITE_P(Numbers, AdvMemoBadNumbers,
                         ::testing::Values("Odd[1  2 ][1]|$1AND", "Odd[a ][1]|$1AND", "Odd[1 ][3-]|$1AND",
                                           "Odd[1 ][OR]|$1AND"),
                         TextCaseName());

// Spaces at the ends of a bracket's text are trimmed; only a doubled space in the middle is an
// error.
TEST(AdvMemoReaders, PartsAreTrimmedBeforeTheyAreRead) {
    const TFilters_Structure r = ReadCombined(22, "Odd[ 1 2 3 ][ 1-2 ]|$1AND");
    EXPECT_EQ(r.ItemPositions, (IntLists{{1, 2, 3}}));
    EXPECT_EQ(r.ItemValues, (IntLists{{1, 2}}));
}

// A head "a-b" expands to every number from a to b, so "01-10" gives ten numbers.
TEST(AdvMemoReaders, RangeHeadIsItsGroup) {
    const TFilters_Structure r = ReadGroups("01-10[1 2 3 4 5 6 ][2 3]|$1AND");
    EXPECT_EQ(r.ItemGroups, (IntLists{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}));
    EXPECT_EQ(r.ItemPositions, (IntLists{{1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(r.ItemValues, (IntLists{{2, 3}}));
    EXPECT_EQ(r.Connector, (std::vector<int>{LogicAnd}));
    EXPECT_TRUE(r.ItemCodes.empty());
    // First larger than last: an empty group.
    EXPECT_EQ(ReadGroups("10-01[1 ][0]|$1AND").ItemGroups, (IntLists{{}}));
}

// A list head is read exactly as written. Repeats are kept, but a space at either end or a doubled
// space throws.
TEST(AdvMemoReaders, GroupHeadIsReadUntrimmed) {
    EXPECT_EQ(ReadGroups("5 5 6[1 ][2]|$1AND").ItemGroups, (IntLists{{5, 5, 6}}));
    EXPECT_THROW(ReadGroups(" 5 6[1 ][1]|$1AND"), EConvertError);
    EXPECT_THROW(ReadGroups("5 6 [1 ][1]|$1AND"), EConvertError);
    EXPECT_THROW(ReadGroups("5  6[1 ][1]|$1AND"), EConvertError);
}

// The tail "$11-2" is ticked and allows 1 or 2 satisfied items. Each item's group, positions and
// values keep the same index.
TEST(AdvMemoReaders, GroupItemsStayAligned) {
    const TFilters_Structure r = ReadGroups("01-03[1 2 ][1]|31-32[3 ][0 1]|$11-2");
    EXPECT_EQ(r.ItemGroups, (IntLists{{1, 2, 3}, {31, 32}}));
    EXPECT_EQ(r.ItemPositions, (IntLists{{1, 2}, {3}}));
    EXPECT_EQ(r.ItemValues, (IntLists{{1}, {0, 1}}));
    EXPECT_EQ(r.Connector, (std::vector<int>{1, 2}));
}

// The empty text between "||" becomes a second item with an empty group, empty positions and empty
// values, so the three lists stay the same length.
TEST(AdvMemoReaders, DoubledBarBeforeTheTailAddsAnEmptyGroupItem) {
    const TFilters_Structure r = ReadGroups("01-03[1 ][1]||$1AND");
    EXPECT_EQ(r.ItemGroups, (IntLists{{1, 2, 3}, {}}));
    EXPECT_EQ(r.ItemPositions, (IntLists{{1}, {}}));
    EXPECT_EQ(r.ItemValues, (IntLists{{1}, {}}));
    // In front of the first item a "|" adds nothing.
    EXPECT_EQ(ReadGroups("|01-03[1 ][1]|$1AND").ItemGroups, (IntLists{{1, 2, 3}}));
}

// The memo written from hot and cold groups is read back as two items. The ranges "1-3" and "0-1"
// expand to 1, 2, 3 and to 0, 1.
TEST(AdvMemoReaders, HotColdMemoReadsAsTwoGroupItems) {
    const TFilters_Structure r = ReadGroups(WriteHotColdMemo("01 05 09", "12 17 22", "1 2 3 4 5", "1-3", "0-1"));
    EXPECT_EQ(r.ItemGroups, (IntLists{{1, 5, 9}, {12, 17, 22}}));
    EXPECT_EQ(r.ItemPositions, (IntLists{OneToFive, OneToFive}));
    EXPECT_EQ(r.ItemValues, (IntLists{{1, 2, 3}, {0, 1}}));
    EXPECT_EQ(r.Connector, (std::vector<int>{LogicAnd}));
}

// Must-contain items are group[positions] only. "null" reads as an empty group. A space after "]",
// an extra values part, a missing positions part or a lowercase tail all throw.
TEST(AdvMemoReaders, MustContainItemHasNoValuesPart) {
    TFilters_Structure r;
    ParseMustContainMemo("05 09 23[1 2 3 4 5 ]|$1AND", r);
    EXPECT_EQ(r.ItemGroups, (IntLists{{5, 9, 23}}));
    EXPECT_EQ(r.ItemPositions, (IntLists{OneToFive}));
    EXPECT_TRUE(r.ItemValues.empty());
    EXPECT_TRUE(r.ItemCodes.empty());
    EXPECT_EQ(r.Connector, (std::vector<int>{LogicAnd}));

    TFilters_Structure twoBars;
    ParseMustContainMemo("07 14[1 2 3 4 5 6 ]||$1AND", twoBars);
    EXPECT_EQ(twoBars.ItemGroups, (IntLists{{7, 14}, {}}));
    EXPECT_EQ(twoBars.ItemPositions, (IntLists{{1, 2, 3, 4, 5, 6}, {}}));

    TFilters_Structure nullGroup;
    ParseMustContainMemo("null[1 2 ]|$1AND", nullGroup);
    EXPECT_EQ(nullGroup.ItemGroups, (IntLists{{}}));

    for (const std::string bad : {"05 09[1 2 ] |$1AND", "05 09[1 2 ][1]|$1AND", "05 09|$1AND", "05 09[1 2 ]|$1and"}) {
        TFilters_Structure record;
        EXPECT_THROW(ParseMustContainMemo(bad, record), EConvertError) << bad;
    }
}

// A locked item has the form number[group][positions][values]. The number goes to ItemCodes, group
// entries may be zero-padded or space-padded, and an empty [] gives an empty values list.
TEST(AdvMemoReaders, LockedItemReadsNumberGroupPositionsAndCounts) {
    TFilters_Structure r;
    ParseLockedNumbersMemo("07[01 02 03][1 2 3 4 5 ][1-2]|$1AND", r);
    EXPECT_EQ(r.ItemCodes, (std::vector<int>{7}));
    EXPECT_EQ(r.ItemGroups, (IntLists{{1, 2, 3}}));
    EXPECT_EQ(r.ItemPositions, (IntLists{OneToFive}));
    EXPECT_EQ(r.ItemValues, (IntLists{{1, 2}}));
    EXPECT_EQ(r.Connector, (std::vector<int>{LogicAnd}));

    TFilters_Structure two;
    ParseLockedNumbersMemo("7[3 9 21][1 2 3 4 5 6 ][]|12[ 13 ][1 ][0]|$1OR", two);
    EXPECT_EQ(two.ItemCodes, (std::vector<int>{7, 12}));
    EXPECT_EQ(two.ItemGroups, (IntLists{{3, 9, 21}, {13}}));
    EXPECT_EQ(two.ItemValues, (IntLists{{}, {0}}));
}

TEST(AdvMemoReaders, LockedNumberIsStrictlyDecimal) {
    // "07", " 7" and "+7" all read as 7. Any other head, including an empty one or one with a
    // trailing space, throws and leaves ItemCodes empty.
    for (const auto& [head, number] : std::vector<std::pair<std::string, int>>{{"07", 7}, {" 7", 7}, {"+7", 7}}) {
        TFilters_Structure r;
        ParseLockedNumbersMemo(head + "[3][1 ][1]|$1AND", r);
        EXPECT_EQ(r.ItemCodes, (std::vector<int>{number})) << head;
    }
    for (const std::string head : {"7 8", "7 ", "", "x7", "$7", "0x7", "7-8", "seven"}) {
        TFilters_Structure r;
        EXPECT_THROW(ParseLockedNumbersMemo(head + "[3][1 ][1]|$1AND", r), EConvertError) << head;
        EXPECT_TRUE(r.ItemCodes.empty());
    }
    // Two "|" after an item leave an empty locked number.
    TFilters_Structure r;
    EXPECT_THROW(ParseLockedNumbersMemo("7[3 9 21][1 2 3 4 5 6 ][1 2]||$1AND", r), EConvertError);
    EXPECT_TRUE(r.ItemCodes.empty());
}

// A tail with nothing before it gives no locked item but still gives the connector.
TEST(AdvMemoReaders, LockedTailAloneGivesNoItem) {
    TFilters_Structure r;
    ParseLockedNumbersMemo("|$1AND", r);
    EXPECT_TRUE(r.ItemCodes.empty());
    EXPECT_EQ(r.Connector, (std::vector<int>{LogicAnd}));
}

TEST(AdvMemoReaders, HistoryMemoGivesDrawingsPositionsAndOneCountsList) {
    TFilters_Structure r;
    // The text after the last "|" is positions&counts. It fills Positions and a single counts list
    // in ItemValues; there is no connector and there are no per-item positions.
    ParseHistoryDrawingsMemo("05 12 23 34 45 07|06 11 19 28 40 02|1 2 3 4 5&3 4 5", r);
    EXPECT_EQ(r.ItemGroups, (IntLists{{5, 12, 23, 34, 45, 7}, {6, 11, 19, 28, 40, 2}}));
    EXPECT_EQ(r.Positions, OneToFive);
    EXPECT_EQ(r.ItemValues, (IntLists{{3, 4, 5}}));
    EXPECT_TRUE(r.ItemPositions.empty());
    EXPECT_TRUE(r.Connector.empty());
    EXPECT_TRUE(r.ItemCodes.empty());

    TFilters_Structure noDrawing;
    // Without any "|", the whole text is positions&counts, so there are no drawings.
    ParseHistoryDrawingsMemo("1 2 3 4 5&3", noDrawing);
    EXPECT_TRUE(noDrawing.ItemGroups.empty());
    EXPECT_EQ(noDrawing.Positions, OneToFive);
    EXPECT_EQ(noDrawing.ItemValues, (IntLists{{3}}));

    TFilters_Structure empty;
    // An empty memo still gives one empty counts list.
    ParseHistoryDrawingsMemo("", empty);
    EXPECT_TRUE(empty.ItemGroups.empty());
    EXPECT_TRUE(empty.Positions.empty());
    EXPECT_EQ(empty.ItemValues, (IntLists{{}}));

    // Drawings are trimmed; without "&" the rest is the counts.
    TFilters_Structure trimmed;
    // There is no "&", so "5 6" are counts and Positions stays empty, while the drawing " 3 11 24
    // " is trimmed.
    ParseHistoryDrawingsMemo(" 3 11 24 |5 6", trimmed);
    EXPECT_EQ(trimmed.ItemGroups, (IntLists{{3, 11, 24}}));
    EXPECT_TRUE(trimmed.Positions.empty());
    EXPECT_EQ(trimmed.ItemValues, (IntLists{{5, 6}}));
}

TEST(AdvMemoReaders, HistoryMemoWithABadPieceIsAConversionError) {
    // A bad piece in the drawings, positions or counts throws, and both lists stay empty.
    for (const std::string bad : {"3 x 5|1 2&3", "3 5|1  2&3", "3 5|1 2& 3", "3 5|1 2&3-"}) {
        TFilters_Structure r;
        EXPECT_THROW(ParseHistoryDrawingsMemo(bad, r), EConvertError) << bad;
        EXPECT_TRUE(r.ItemGroups.empty());
        EXPECT_TRUE(r.ItemValues.empty());
    }
}

// Drawings and number groups hold at most 80 numbers; a longer text is refused
// by name before its ranges are expanded and the record stays untouched.
TEST(AdvMemoReaders, DrawingsAndGroupsOfMoreThanEightyNumbersAreRefusedByName) {
    // "1-81" holds 81 numbers, one over the cap. The message gives the 1-based line or group index
    // and the raw text, and "01-80", exactly at the cap, is accepted.
    const struct {
        const char* memo;
        void (*read)(const std::string&, TFilters_Structure&);
        const char* message;
    } cases[] = {
        {"3 5|1-1000000|1 2&3", ParseHistoryDrawingsMemo, "Drawing line 2 holds more than 80 numbers: \"1-1000000\""},
        {"01-03[1 ][1]|1-81[1 ][1]|$1AND", ParseGroupConditionMemo,
         "Number group 2 holds more than 80 numbers: \"1-81\""},
        {"1-1000000[1 2 ]|$1AND", ParseMustContainMemo, "Number group 1 holds more than 80 numbers: \"1-1000000\""},
        {"5[ 1-2147483647 ][1 ][1]|$1AND", ParseLockedNumbersMemo,
         "Number group 1 holds more than 80 numbers: \"1-2147483647\""},
    };
    for (const auto& c : cases) {
        TFilters_Structure r;
        try {
            c.read(c.memo, r);
            ADD_FAILURE() << "no refusal of " << c.memo;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // The refusal comes before anything is stored, so no group is left behind.
        EXPECT_TRUE(r.ItemGroups.empty());
    }
    TFilters_Structure whole;
    ParseGroupConditionMemo("01-80[1 ][1]|$1AND", whole);
    EXPECT_EQ(whole.ItemGroups[0].size(), 80u);
}

}  // namespace
