// The prediction window's drawing range, the trend marks and the picks file.
#include "statistics/DrawingsTrend.h"
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Reduces a range to its labels so that ranges can be compared.
Texts Labels(const DrawingRange& range) {
    Texts labels;
    for (const DrawingRow& drawing : range) labels.push_back(drawing.Label);
    return labels;
}

TEST(SelectDrawingRange, FromFirstFromLineToFirstLaterToLine) {
    // Each line is a label, a space, then the numbers.
    const Texts lines = {"a 1", "b 2", "c 3", "c 4", "d 5", "b 6", "e 7"};
    const struct {
        const char* from;
        const char* to;
        Texts labels;
    } cases[] = {
        {"b", "d", {"b", "c", "c", "d"}},            // a repeated label inside is taken
        {"b", "b", {"b", "c", "c", "d", "b", "e"}},  // To equal to From: to the end
        {"d", "a", {"d", "b", "e"}},                 // To before From: to the end
        {"c", "b", {"c", "c", "d", "b"}},            // the first of two like labels
        {"a", "", {"a", "b", "c", "c", "d", "b", "e"}},
        {"", "d", {}},
        {"x", "d", {}},
    };
    // The range starts at the first line labelled From and ends at the first later line labelled
    // To. If To equals From or matches no later line, the range runs to the end. An empty or
    // unknown From gives nothing.
    for (const auto& c : cases) EXPECT_EQ(Labels(SelectDrawingRange(lines, c.from, c.to)), c.labels) << c.from;
    // A line with no space is skipped before From; after From, its whole text becomes Numbers.
    EXPECT_EQ(SelectDrawingRange({"nolabel", "x 1 2"}, "x", "")[0].Numbers, "1 2");
    EXPECT_EQ(SelectDrawingRange({"x 1 2", "nolabel"}, "x", "")[1].Numbers, "nolabel");
}

TEST(PickTickedPositions, SkipsPositionsOutsideTheNumbers) {
    // Positions are 1-based indexes into the numbers: 3 gives 6, and 1 gives 4, kept twice. 0, 4
    // and -2 fall outside three numbers and are dropped.
    EXPECT_EQ(PickTickedPositions({4, 5, 6}, {3, 1, 1, 0, 4, -2}), (std::vector<int>{6, 4, 4}));
    EXPECT_EQ(PickTickedPositions({4, 5, 6}, {}), std::vector<int>{});
}

TEST(TrendRows, Marks) {
    const DrawingRange range = {{"1/1", " 07 12 33 12"}, {"1/2", "01 02 91 0"}, {"1/3", "05 06"}};
    const struct {
        const char* name;
        std::vector<int> positions;
        TrendMark mark;
        std::vector<std::vector<std::pair<int, std::string>>> cells;  // per row: non-empty cells
    } cases[] = {
        {"digits; a number at two positions once; outside 1 to 90 nothing",
         {1, 2, 3, 4},
         {true, "A"},
         {{{7, "07"}, {12, "12"}, {33, "33"}}, {{1, "01"}, {2, "02"}}, {{5, "05"}, {6, "06"}}}},
        {"sign", {1, 2}, {false, "c"}, {{{7, "c"}, {12, "c"}}, {{1, "c"}, {2, "c"}}, {{5, "c"}, {6, "c"}}}},
        {"a bonus position a line lacks", {3}, {true, ""}, {{{33, "33"}}, {}, {}}},
        {"no position", {}, {true, ""}, {{}, {}, {}}},
    };
    for (const auto& c : cases) {
        // Each row has 91 fields: the label at 0 and field n for number n from 1 to 90. A mark
        // with true writes the two-digit number; otherwise it writes its own text. 12 at positions
        // 2 and 4 fills one cell, 91 and 0 fill none, and the leading space is ignored.
        const std::vector<AnalysisRow> rows = TrendRows(range, c.positions, c.mark);
        ASSERT_EQ(rows.size(), 3u) << c.name;
        for (size_t r = 0; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].size(), 91u);
            EXPECT_EQ(rows[r][0], range[r].Label);
            AnalysisRow expected(91);
            expected[0] = range[r].Label;
            for (const auto& [n, text] : c.cells[r]) expected[static_cast<size_t>(n)] = text;
            EXPECT_EQ(rows[r], expected) << c.name << " row " << r;
        }
    }
    // An empty range gives no rows, and a number text that does not convert throws EConvertError.
    EXPECT_TRUE(TrendRows({}, {1}, {}).empty());
    EXPECT_THROW(TrendRows({{"1/1", "01 x"}}, {1}, {}), EConvertError);
}

TEST(Picks, LinesReadAndWritten) {
    // Written: two characters per number, "==" for every cell that is no pick.
    EXPECT_EQ(PicksLine({"==", "02", "==", "==", "05"}, 5), "==02====05");
    // An empty cell and a lone "=" are written as "==" too. With no cells, highest 49 gives 49 × 2
    // = 98 '=' characters.
    EXPECT_EQ(PicksLine({"==", "02", "", "=", "05"}, 5), "==02====05");
    EXPECT_EQ(PicksLine({}, 49).size(), 98u);
    EXPECT_EQ(PicksLine({}, 49), std::string(98, '='));

    const struct {
        const char* name;
        std::string line;
        int highest;
        Texts cells;
    } cases[] = {
        {"picks", "==02====05", 5, {"==", "02", "==", "==", "05"}},
        {"a short line: the rest not picked", "==02=", 5, {"==", "02", "==", "==", "=="}},
        {"no line", "", 3, {"==", "==", "=="}},
        {"longer than the range", "01==03==05", 3, {"01", "==", "03"}},
        {"a pair naming another number is no pick", "0201==", 3, {"==", "==", "=="}},
    };
    // Reading takes two characters per number. A pair is a pick only if it names its own number
    // ("02" in place 2, not in place 1). A short or missing pair reads as "==", and characters
    // past highest × 2 are ignored.
    for (const auto& c : cases) EXPECT_EQ(ReadPicksLine(c.line, c.highest), c.cells) << c.name;
    // Joins the picks, each followed by a space, and skips "=="; with no picks the text is empty.
    EXPECT_EQ(PicksText({"==", "02", "==", "05"}), "02 05 ");
    EXPECT_EQ(PicksText({"==", "=="}), "");

    // "Next Drawing" goes in field 0, the cells follow it, and later fields stay empty.
    const AnalysisRow next = NextDrawingRow({"01", "=="});
    EXPECT_EQ(next[0], "Next Drawing");
    EXPECT_EQ(next[1], "01");
    EXPECT_EQ(next[2], "==");
    EXPECT_EQ(next[3], "");
}

TEST_F(ProgramFolderTest, PicksFileRoundTrip) {
    const std::string path = folder.File("Test/Num_Dis_Next.nxt");
    // A missing file and an empty file both read as no picks.
    EXPECT_EQ(ReadPicksFile(path, 3), (Texts{"==", "==", "=="}));
    folder.WriteFile("Test/Num_Dis_Next.nxt", "");
    EXPECT_EQ(ReadPicksFile(path, 3), (Texts{"==", "==", "=="}));
    WritePicksFile(path, {"==", "02", "==", "==", "05"}, 5);
    // The file holds one line ended by "\r\n".
    EXPECT_EQ(folder.ReadFile("Test/Num_Dis_Next.nxt"), "==02====05\r\n");
    EXPECT_EQ(ReadPicksFile(path, 5), (Texts{"==", "02", "==", "==", "05"}));
    // The range grew: the old picks stay on their numbers.
    EXPECT_EQ(ReadPicksFile(path, 7), (Texts{"==", "02", "==", "==", "05", "==", "=="}));
}

}  // namespace
