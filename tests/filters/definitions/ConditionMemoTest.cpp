/*
 * Pins down two stored condition texts. An item list memo is items of a head and bracketed parts
 * joined by "|", closed by a tail of "|$", one digit and a logic text; a history memo is drawings
 * joined by "|", then positions, "&" and match counts. ReadItemListMemo is the strict reader and
 * throws EConditionMemoError on any other shape, while SplitItemListMemo keeps item texts whole,
 * accepts more and reports through Readable what it could not read. The writers give back what the
 * readers took, and the RefusedCharacters sets decide which typed texts may enter a memo, naming
 * the first character refused.
 */
#include "filters/definitions/ConditionMemo.h"
#include "filters/definitions/ItemVocabulary.h"
#include "platform/text/Convert.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// One well-formed memo: parts is the bracket count every item must carry, and digit and logic are
// what the tail holds after "$".
struct ReadCase {
    std::string memo;
    int parts;
    std::vector<MemoItem> items;
    bool hasTail;
    int digit;
    std::string logic;
};

class ConditionMemoRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ConditionMemoRead, GivesItemsAndTailAsWritten) {
    const ReadCase& c = GetParam();
    const ItemListMemo memo = ReadItemListMemo(c.memo, c.parts);
    EXPECT_EQ(memo.Items, c.items);
    EXPECT_EQ(memo.HasTail, c.hasTail);
    EXPECT_EQ(memo.LogicDigit, c.digit);
    EXPECT_EQ(memo.LogicText, c.logic);
}

// Only the first character after "$" is the digit, so "$12-3" gives 1 and the logic "2-3". An
// empty item is left default, with no head and no parts, unlike "[][]", which has an empty head
// and two empty parts; a single "|" before the first item is skipped, but "||" before the tail
// makes one empty item.
INSTANTIATE_TEST_SUITE_P(
    Memos, ConditionMemoRead,
    ::testing::Values(
        ReadCase{"Odd[1 2 3 4 5 ][2-3]|Prime[1 2 3 4 5 ][0-1]|$1AND",
                 2,
                 {{"Odd", {"1 2 3 4 5 ", "2-3"}}, {"Prime", {"1 2 3 4 5 ", "0-1"}}},
                 true,
                 1,
                 "AND"},
        ReadCase{"Odd[1 2 3 4 5 ][2-3]|Prime[1 2 3 4 5 ][0-1]|$0OR",
                 2,
                 {{"Odd", {"1 2 3 4 5 ", "2-3"}}, {"Prime", {"1 2 3 4 5 ", "0-1"}}},
                 true,
                 0,
                 "OR"},
        ReadCase{"Odd[1 2 3 ][1-2]|$12-3", 2, {{"Odd", {"1 2 3 ", "1-2"}}}, true, 1, "2-3"},
        ReadCase{"01-10[1 2 3 4 5 6 ][2 3]|$1AND", 2, {{"01-10", {"1 2 3 4 5 6 ", "2 3"}}}, true, 1, "AND"},
        ReadCase{"05 09 23[1 2 3 4 5 ]|$1AND", 1, {{"05 09 23", {"1 2 3 4 5 "}}}, true, 1, "AND"},
        ReadCase{"07[01 02 03][1 2 3 4 5 ][1-2]|$1AND", 3, {{"07", {"01 02 03", "1 2 3 4 5 ", "1-2"}}}, true, 1, "AND"},
        ReadCase{"01 05 09[1 2 3 4 5][1-3]|12 17 22[1 2 3 4 5][0-1]|$1AND",
                 2,
                 {{"01 05 09", {"1 2 3 4 5", "1-3"}}, {"12 17 22", {"1 2 3 4 5", "0-1"}}},
                 true,
                 1,
                 "AND"},
        // Only the tail: no item.
        ReadCase{"|$1AND", 2, {}, true, 1, "AND"}, ReadCase{"|$1", 2, {}, true, 1, ""},
        // Nothing at all: no item and no tail.
        ReadCase{"", 2, {}, false, 0, ""},
        // A "|" in front of the first item stands for nothing.
        ReadCase{"|Odd[1][2]|$1AND", 2, {{"Odd", {"1", "2"}}}, true, 1, "AND"},
        // Doubled "|" before the tail: empty items.
        ReadCase{"01-10[1][2]||$1AND", 2, {{"01-10", {"1", "2"}}, {}}, true, 1, "AND"},
        ReadCase{"||$1AND", 2, {{}}, true, 1, "AND"}, ReadCase{"|||$0OR", 2, {{}, {}}, true, 0, "OR"},
        // An empty bracket is an empty part, not a missing one.
        ReadCase{"[][]|$1AND", 2, {{"", {"", ""}}}, true, 1, "AND"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return CaseName(info.param.memo); });

class ConditionMemoMalformed : public ::testing::TestWithParam<std::string> {};

// Every text that is not items and a tail fails at once: nothing loops, nothing
// is silently dropped.
TEST_P(ConditionMemoMalformed, IsAFormatError) { EXPECT_THROW(ReadItemListMemo(GetParam(), 2), EConditionMemoError); }

// An empty item is taken only right before the tail: "||$1AND" reads, while "||" before or between
// items is refused, as is any blank or text outside the brackets.
INSTANTIATE_TEST_SUITE_P(Memos, ConditionMemoMalformed,
                         ::testing::Values("$1AND",                        // the tail alone, without "|"
                                           "$1",                           //
                                           "Odd[1 2 3 ][1-2]",             // no tail
                                           "Odd[1 2 3 ][1-2]|",            // "|" and then nothing
                                           "Odd[1 2 3 ][1-2]|$",           // no digit
                                           "Odd[1 2 3 ][1-2]|$xAND",       // not a digit
                                           "Odd[1 2 3 ][1-2]$1AND",        // tail without its "|"
                                           "Odd|$1AND",                    // an item without brackets
                                           "1 2[3 4|$1AND",                // an item without its closing brackets
                                           "Odd[1 2 3 ]|$1AND",            // one part short
                                           "Odd[1 2 3 ][1-2] |$1AND",      // a blank between "]" and "|"
                                           "Odd[1 2 3 ][1-2]x|$1AND",      // stray text after the item
                                           "Odd[1 2 3 ] [1-2]|$1AND",      // stray text between the parts
                                           "Odd[1 2 3 ]x[1-2]|$1AND",      //
                                           "Odd[1 2 3 ][1-2][3]|$1AND",    // one part too many
                                           "Odd]1[2][3]|$1AND",            // a closing bracket in the head
                                           "Odd[1 [2][3]|$1AND",           // an opening bracket inside a part
                                           "Odd[1|2][3]|$1AND",            // a "|" inside a part
                                           "||Odd[1][2]|$1AND",            // an empty item before an item
                                           "Odd[1][2]||High[1][2]|$1AND",  // an empty item between items
                                           "Odd[1][2]|High|$1AND",         // a second item without brackets
                                           "ab1AND"),
                         TextCaseName());

// The result is the parts count handed to ReadItemListMemo, as the hot-cold test below does with
// 39, so this table decides how many brackets each stored item must have.
TEST(ConditionMemoItems, PartsCountFollowsTheKind) {
    EXPECT_EQ(MemoItemParts(22), 2);
    EXPECT_EQ(MemoItemParts(26), 2);
    EXPECT_EQ(MemoItemParts(27), 1);
    EXPECT_EQ(MemoItemParts(28), 3);
    EXPECT_EQ(MemoItemParts(36), 2);
    EXPECT_EQ(MemoItemParts(39), 2);
    EXPECT_EQ(MemoItemParts(38), 0);
    EXPECT_EQ(MemoItemParts(1), 0);
    EXPECT_EQ(MemoItemParts(40), 0);
}

// With one part expected, a second bracket is one too many; with three expected, two brackets are
// one short.
TEST(ConditionMemoItems, ThePartsCountDecidesWhatIsWellFormed) {
    EXPECT_THROW(ReadItemListMemo("05 09 23[1 2 3 4 5 ][1]|$1AND", 1), EConditionMemoError);
    EXPECT_THROW(ReadItemListMemo("07[01 02 03][1 2 3 4 5 ]|$1AND", 3), EConditionMemoError);
    EXPECT_NO_THROW(ReadItemListMemo("07[01 02 03][1 2 3 4 5 ][1-2]|$1AND", 3));
}

// PositionsPartText puts a blank after every position, hence "1 2 3 "; WriteItemListMemo joins the
// items with "|" and appends "|$", 1 for true or 0 for false, and the logic text unchanged.
TEST(ConditionMemoWrite, ItemListAsTheEditorsStoreIt) {
    const std::vector<std::string> items = {
        MemoItemText({"Odd", {PositionsPartText(std::vector<int>{1, 2, 3}), "1-2"}}),
        MemoItemText({"High", {PositionsPartText(std::vector<int>{1, 2, 3, 4, 5}), "3"}})};
    EXPECT_EQ(items[0], "Odd[1 2 3 ][1-2]");
    EXPECT_EQ(WriteItemListMemo(items, true, "OR"), "Odd[1 2 3 ][1-2]|High[1 2 3 4 5 ][3]|$1OR");
    // Read back, this gives digit 0 and logic "1-2 4", since only one character after "$" is taken
    // as the digit.
    EXPECT_EQ(WriteItemListMemo(items, false, "1-2 4"), "Odd[1 2 3 ][1-2]|High[1 2 3 4 5 ][3]|$01-2 4");
    // An empty list leaves the tail alone, which the run cannot read.
    EXPECT_EQ(WriteItemListMemo(std::vector<std::string>{}, true, "AND"), "$1AND");
    // Not trimmed.
    EXPECT_EQ(WriteItemListMemo(std::vector<std::string>{" 05 07[1 ]"}, false, " AND "), " 05 07[1 ]|$0 AND ");
}

TEST(ConditionMemoWrite, ReadingWhatWasWrittenGivesTheSameText) {
    for (const std::string memo :
         {"Odd[1 2 3 4 5 ][2-3]|Prime[1 2 3 4 5 ][0-1]|$1AND", "07[01 02 03][1 2 3 4 5 ][1-2]|$0OR", ""}) {
        // The memo starting "07" carries three brackets per item, the others two; the empty memo
        // writes back as empty.
        const int parts = memo.starts_with("07") ? 3 : 2;
        EXPECT_EQ(WriteItemListMemo(ReadItemListMemo(memo, parts)), memo);
    }
    // The empty item survives the round trip as the doubled "|".
    EXPECT_EQ(WriteItemListMemo(ReadItemListMemo("01-10[1][2]||$1AND", 2)), "01-10[1][2]||$1AND");
    // No item is written as the editors write an empty list.
    EXPECT_EQ(WriteItemListMemo(ReadItemListMemo("|$12-3", 2)), "$12-3");
}

TEST(ConditionMemoWrite, HotColdMemoHasTrimmedNumbersTheSamePositionsAndTheFixedTail) {
    // Numbers and positions are trimmed, the positions lose the trailing blank PositionsPartText
    // would add, both items share them, and the tail is "$1AND".
    const std::string memo = WriteHotColdMemo(" 01 05 09 ", "12 17 22 ", " 1 2 3 4 5 ", "1-3", "0-1");
    EXPECT_EQ(memo, "01 05 09[1 2 3 4 5][1-3]|12 17 22[1 2 3 4 5][0-1]|$1AND");
    // Reading with the count for kind 39 checks that the written memo has the shape the strict
    // reader takes, two brackets per item.
    const ItemListMemo read = ReadItemListMemo(memo, MemoItemParts(39));
    ASSERT_EQ(read.Items.size(), 2u);
    EXPECT_EQ(read.Items[0].Parts[0], read.Items[1].Parts[0]);
}

TEST(ConditionMemoHistory, ReadsDrawingsPositionsAndMatchCounts) {
    // The text after the last "|" holds positions and match counts, split at "&"; each segment
    // before it is one drawing, kept as written.
    const HistoryMemo memo = ReadHistoryMemo("05 12 23 34 45 07|06 11 19 28 40 02|1 2 3 4 5&3 4 5");
    EXPECT_EQ(memo.Drawings, (std::vector<std::string>{"05 12 23 34 45 07", "06 11 19 28 40 02"}));
    EXPECT_EQ(memo.PositionsText, "1 2 3 4 5");
    EXPECT_EQ(memo.MatchCountsText, "3 4 5");

    const HistoryMemo noDrawing = ReadHistoryMemo("1 2 3 4 5&3");
    EXPECT_TRUE(noDrawing.Drawings.empty());
    EXPECT_EQ(noDrawing.PositionsText, "1 2 3 4 5");
    EXPECT_EQ(noDrawing.MatchCountsText, "3");

    // Without "&" the positions are empty and the rest is the match counts.
    const HistoryMemo noAmp = ReadHistoryMemo(" 3 11 24 |5 6");
    // The drawing keeps its blanks, although WriteHistoryMemo trims drawings.
    EXPECT_EQ(noAmp.Drawings, (std::vector<std::string>{" 3 11 24 "}));
    EXPECT_EQ(noAmp.PositionsText, "");
    EXPECT_EQ(noAmp.MatchCountsText, "5 6");

    const HistoryMemo empty = ReadHistoryMemo("");
    // An empty memo gives no drawing rather than one empty drawing.
    EXPECT_TRUE(empty.Drawings.empty());
    EXPECT_EQ(empty.PositionsText, "");
    EXPECT_EQ(empty.MatchCountsText, "");
}

TEST(ConditionMemoHistory, WritesDrawingsThenTrimmedPositionsAndCounts) {
    const std::vector<std::string> drawings = {"05 12 23 34 45 07", "06 11 19 28 40 02"};
    // Each drawing is trimmed and followed by "|", then positions and counts are trimmed around
    // one "&"; with no drawings no "|" is written, and "&" stays even when both sides are empty.
    EXPECT_EQ(WriteHistoryMemo(drawings, " 1 2 3 4 5 ", "3 4 5 "),
              "05 12 23 34 45 07|06 11 19 28 40 02|1 2 3 4 5&3 4 5");
    EXPECT_EQ(WriteHistoryMemo(std::vector<std::string>{}, "1 2 3 4 5", "3"), "1 2 3 4 5&3");
    EXPECT_EQ(WriteHistoryMemo(std::vector<std::string>{" 01 02"}, "", ""), "01 02|&");
}

TEST(ConditionMemoEditorSplit, KeepsItemTextsWholeAndReadsTheTail) {
    const EditorItemListMemo memo = SplitItemListMemo("Odd[1 2 3 4 5 ][2-3]|Prime[1 2 3 4 5 ][0-1]|$0OR");
    // Item texts are not parsed into heads and parts, so the editors can show them as stored.
    EXPECT_EQ(memo.ItemTexts, (std::vector<std::string>{"Odd[1 2 3 4 5 ][2-3]", "Prime[1 2 3 4 5 ][0-1]"}));
    EXPECT_TRUE(memo.HasTail);
    EXPECT_EQ(memo.LogicDigit, 0);
    EXPECT_EQ(memo.LogicText, "OR");

    // The editors accept the tail alone, which the run refuses.
    const EditorItemListMemo tailOnly = SplitItemListMemo("$1AND");
    // Read strictly, the same "$1AND" throws, as the malformed cases show.
    EXPECT_TRUE(tailOnly.ItemTexts.empty());
    EXPECT_EQ(tailOnly.LogicDigit, 1);
    EXPECT_EQ(tailOnly.LogicText, "AND");

    // Any item text is kept, malformed or empty.
    EXPECT_EQ(SplitItemListMemo("Odd 1 2|$1AND").ItemTexts, (std::vector<std::string>{"Odd 1 2"}));
    // Where the strict reader drops the "|" in front of "$1AND" and gives no item, the split keeps
    // one empty item text.
    EXPECT_EQ(SplitItemListMemo("|$1AND").ItemTexts, (std::vector<std::string>{""}));

    EXPECT_FALSE(SplitItemListMemo("").HasTail);
    // Empty text counts as readable although it has no tail.
    EXPECT_TRUE(SplitItemListMemo("").Readable);
    EXPECT_TRUE(memo.Readable);
}

// A memo whose tail is missing, has no digit or holds a "|" (a logic text typed
// with one, or an item stored after the tail) is no condition the editors
// wrote: it gives the items before its tail and no tail, and says so.
TEST(ConditionMemoEditorSplit, AMemoWithoutAReadableTailGivesTheItemsBeforeIt) {
    struct Case {
        std::string memo;
        std::vector<std::string> items;
    };
    // A logic text holding "|" cuts the memo into a false tail and more segments: in "01-10[1 2 3
    // 4 5 ][1]|$11|2" the tail would read "1|2", so only the item before "|$" is kept, and a memo
    // that begins with "$" keeps no item at all.
    const Case cases[] = {
        {"Odd[1][2]|$xAND", {"Odd[1][2]"}},
        {"Odd[1][2]|", {"Odd[1][2]"}},
        {"Odd[1][2]|Even[1][2]", {"Odd[1][2]"}},
        {"Odd 1 2", {}},
        {"$", {}},
        {"01-10[1 2 3 4 5 ][1]|$11|2", {"01-10[1 2 3 4 5 ][1]"}},
        {"Odd[1][2]|$11OR|$0AND", {"Odd[1][2]"}},
        {"$1AND|Odd[1][2]|$0OR", {}},
        {"a|b||$1OR|x", {"a", "b", ""}},
    };
    for (const Case& c : cases) {
        const EditorItemListMemo memo = SplitItemListMemo(c.memo);
        EXPECT_FALSE(memo.Readable) << c.memo;
        EXPECT_FALSE(memo.HasTail) << c.memo;
        EXPECT_EQ(memo.ItemTexts, c.items) << c.memo;
        EXPECT_EQ(memo.LogicText, "") << c.memo;
    }
    // "$" further into an item is no tail.
    const EditorItemListMemo dollar = SplitItemListMemo("Odd$[1][2]|$1A$ND");
    EXPECT_TRUE(dollar.Readable);
    EXPECT_EQ(dollar.ItemTexts, std::vector<std::string>{"Odd$[1][2]"});
    EXPECT_EQ(dollar.LogicText, "A$ND");
}

// ===== Characters a stored text cannot hold ===================================

TEST(RefusedCharacters, EachSetRefusesItsCharactersAndNamesTheFirst) {
    struct Case {
        const RefusedCharacters* refused;
        std::string text;
        std::string named;  // "" when the text is taken
    };
    // ItemFieldCharacters refuses the four memo signs "|", "$", "[" and "]" and bytes below 0x20,
    // yet takes 0x7F and 0xE9. ItemCharacters takes brackets and HistoryDrawingCharacters takes
    // "$" and "[", both still refusing "|" and tabs, while LogicTextCharacters takes "-" and
    // refuses "|". In "03 07\r\n09" the CR is named because it comes first.
    const Case cases[] = {
        {&ItemFieldCharacters, "03 07|09", "\"|\", which separates the saved items"},
        {&ItemFieldCharacters, "1-2$", "\"$\", which begins the saved logical condition"},
        {&ItemFieldCharacters, "1]|Even[1 2 3 4 5 ][0-5", "\"]\", which closes a part of the saved item"},
        {&ItemFieldCharacters, "01[02", "\"[\", which opens a part of the saved item"},
        {&ItemFieldCharacters, "03 07\n09", "a line break (\\x0A)"},
        {&ItemFieldCharacters, "03 07\r\n09", "a line break (\\x0D)"},
        {&ItemFieldCharacters, "03\t07", "a tab (\\x09)"},
        {&ItemFieldCharacters,
         std::string("03\0"
                     "07",
                     5),
         "the control character \\x00"},
        {&ItemFieldCharacters, "\x1F", "the control character \\x1F"},
        {&ItemFieldCharacters, " 03 07 09 1-2 \x7F\xE9", ""},
        {&ItemCharacters, "Odd[1 2 ][1-2]", ""},
        {&ItemCharacters, "Odd[1 2 ]\t[1-2]", "a tab (\\x09)"},
        {&LogicTextCharacters, "1-2 4", ""},
        {&LogicTextCharacters, "1OR|x", "\"|\", which separates the saved items"},
        {&HistoryDrawingCharacters, "01 02$[", ""},
        {&HistoryDrawingCharacters, "01\t02", "a tab (\\x09)"},
        {&HistoryDrawingCharacters, "01|02", "\"|\", which separates the saved items"},
    };
    for (const Case& c : cases) {
        // The arguments fill the message in order: the label, the quoted text, what it cannot be
        // and the box, as the expected text below is assembled.
        const std::optional<std::string> refusal =
            RefusalOfText("Numbers", c.text, "part of an item", "the box", *c.refused);
        if (c.named.empty()) {
            EXPECT_EQ(refusal, std::nullopt) << c.text;
            EXPECT_EQ(FindRefusedCharacter(c.text, *c.refused), std::nullopt) << c.text;
            continue;
        }
        ASSERT_TRUE(refusal) << c.text;
        EXPECT_EQ(*refusal, "Numbers \"" + QuoteForMessage(c.text) +
                                "\" cannot be part of an item: the box cannot contain " + c.named + ".");
    }
    // FindRefusedCharacter gives the index of the first refused byte: in "1]|Even[" the "]" at 1
    // comes before the "|" at 2, and in "Odd[1][2]|", with brackets allowed, it is the "|" at 9.
    EXPECT_EQ(FindRefusedCharacter("1]|Even[", ItemFieldCharacters), 1u);
    EXPECT_EQ(FindRefusedCharacter("Odd[1][2]|", ItemCharacters), 9u);
}

TEST(RefusedCharacters, TheFirstLineHoldingOneIsNamedByItsNumber) {
    const std::vector<std::string> lines = {"Odd[1 ][1]", "", "Even[1 ][2]", "High[1\n][1]", "x|y"};
    const std::optional<RefusedLine> found = FindRefusedLine(lines, ItemCharacters, 3);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Index, 3u);
    EXPECT_EQ(found->Refusal,
              "Line 6 \"High[1\\x0A][1]\" cannot be an item: an item cannot contain a line break (\\x0A).");
    EXPECT_EQ(FindRefusedLine(std::vector<std::string>{"a", "b"}, ItemCharacters), std::nullopt);
    // An empty set refuses nothing, not even a line break.
    EXPECT_EQ(FindRefusedLine(lines, RefusedCharacters{}), std::nullopt);
}

// ItemCodeOfHead gives a head's 1-based place in the ItemHeads list of that kind.
TEST(ConditionMemoVocabulary, NamesMapToCodesInTheEditorsOrder) {
    const std::vector<std::string> count = {"Odd", "Even", "High", "Low", "Prime"};
    const std::vector<std::string> sum = {"Number Sum",         "High Numbers Sum", "Low Numbers Sum",
                                          "Odd Numbers Sum",    "Even Numbers Sum", "Prime Sum",
                                          "The Unit Number Sum"};
    const std::vector<std::string> successive = {"Successive",      "Successive Groups", "Odd Successive",
                                                 "Even Successive", "Successive 2",      "Successive 3",
                                                 "Successive 4",    "Successive 5"};
    const std::vector<std::pair<int, const std::vector<std::string>*>> kinds = {
        {22, &count}, {23, &sum}, {24, &successive}};
    for (const auto& [kind, names] : kinds) {
        ASSERT_EQ(ItemHeads(kind).size(), names->size()) << kind;
        for (std::size_t i = 0; i < names->size(); ++i) {
            EXPECT_EQ(ItemHeads(kind)[i], (*names)[i]);
            EXPECT_EQ(ItemCodeOfHead(kind, (*names)[i]), static_cast<int>(i) + 1);
        }
    }
}

// Comparison is case-sensitive and untrimmed, a head of another kind is not found, and 0 is also
// the answer for a kind with no heads.
TEST(ConditionMemoVocabulary, NamesAreComparedAsWholeExactTexts) {
    EXPECT_EQ(ItemCodeOfHead(22, "odd"), 0);
    EXPECT_EQ(ItemCodeOfHead(22, " Odd"), 0);
    EXPECT_EQ(ItemCodeOfHead(22, "Odd "), 0);
    EXPECT_EQ(ItemCodeOfHead(22, ""), 0);
    EXPECT_EQ(ItemCodeOfHead(22, "Number Sum"), 0);
    EXPECT_EQ(ItemCodeOfHead(23, "Odd"), 0);
    EXPECT_EQ(ItemCodeOfHead(25, "Odd"), 0);
    EXPECT_TRUE(ItemHeads(25).empty());
}

}  // namespace
