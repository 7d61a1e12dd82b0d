// The Position page's lines: every combination of one number per position,
// written in odometer order, and the lists a build refuses.
#include "generators/PositionLines.h"

#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LinesCase {
    const char* Name;
    std::vector<std::string> Texts;  // positions 1, 2, ... in order
    std::string File;
    std::vector<int> Empty;  // positions named as empty
};

// Five main numbers from 1 to 80 and two bonus numbers from 1 to 80: every
// number the lines file can be asked to carry.
const LotteryShape Widest{80, 5, 2, 80};

class PositionLinesFile : public ProgramFolderTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(PositionLinesFile, WritesEveryCombinationByteForByte) {
    const LinesCase& c = GetParam();
    std::vector<PositionText> shown;
    for (std::size_t i = 0; i < c.Texts.size(); ++i) shown.push_back({static_cast<int>(i) + 1, c.Texts[i]});
    std::vector<int> empty;
    const auto lists = ReadPositionLists(shown, Widest, [&](int position) { empty.push_back(position); });
    folder.WriteFile("poslinesfile.txt", "lines of an earlier build\r\n");
    WritePositionLines(lists, folder.File("poslinesfile.txt"));
    EXPECT_EQ(folder.ReadFile("poslinesfile.txt"), c.File);
    EXPECT_EQ(empty, c.Empty);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PositionLinesFile,
    ::testing::Values(LinesCase{"FirstListSlowest",
                                {"01 02 ", "03 ", "04 05 ", "06 ", "07 "},
                                "01 03 04 06 07 \r\n01 03 05 06 07 \r\n02 03 04 06 07 \r\n02 03 05 06 07 \r\n",
                                {}},
                      LinesCase{"EmptyPositionSkippedAndNamed", {"01 02", "   ", "05"}, "01 05 \r\n02 05 \r\n", {2}},
                      LinesCase{"AllEmpty", {"", " ", ""}, "", {1, 2, 3}},
                      LinesCase{"NullGivesNoLine", {"01 02", "null"}, "", {}},
                      LinesCase{"BackwardRangeGivesNoLine", {"01 02", "9-3"}, "", {}},
                      LinesCase{"RangesExpandInPlace", {"1-3 7", "10"}, "01 10 \r\n02 10 \r\n03 10 \r\n07 10 \r\n", {}},
                      LinesCase{"RepeatsStay", {"05 05", "01"}, "05 01 \r\n05 01 \r\n", {}},
                      LinesCase{"SameNumberAtTwoPositions", {"07", "07"}, "07 07 \r\n", {}},
                      LinesCase{"TwoDigits", {"1 9 10", "80"}, "01 80 \r\n09 80 \r\n10 80 \r\n", {}},
                      LinesCase{"OneListGivesNoLine", {"01 02 03"}, "", {}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PositionLists, RefusesWhatATicketCannotHoldNamingThePosition) {
    struct Refusal {
        std::string Text;
        std::string Named;
    };
    for (const Refusal& r :
         std::vector<Refusal>{{"01 x", "Position 3 cannot be read: 'x' is not a valid integer value"},
                              {"01  02", "Position 3 cannot be read: '' is not a valid integer value"},
                              {"05 100", "Position 3 holds 100"},
                              {"98-101", "Position 3 holds 100"}}) {
        try {
            ReadPositionLists({{1, "01"}, {3, r.Text}}, Widest, nullptr);
            ADD_FAILURE() << r.Text << " was taken";
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(r.Named, 0), 0u) << error.what();
        }
    }
}

TEST(PositionLists, ANumberOutOfItsPositionsRangeIsRefusedNamingPositionAndNumber) {
    // Five main numbers from 1 to 69, one bonus number from 1 to 26.
    const LotteryShape powerball{69, 5, 1, 26};
    struct Range {
        std::vector<PositionText> Positions;
        std::string Refusal;  // "" when taken
    };
    for (const Range& r : std::vector<Range>{
             {{{1, "1 2"}, {2, "99"}, {3, "3"}}, "Position 2: the number 99 is not from 1 to 69."},
             {{{1, "0"}, {2, "2"}}, "Position 1: the number 0 is not from 1 to 69."},
             {{{1, "1"}, {4, "68-70"}}, "Position 4: the number 70 is not from 1 to 69."},
             {{{5, "5"}, {6, "27"}}, "Position 6: the bonus number 27 is not from 1 to 26."},
             {{{5, "5"}, {6, "0"}}, "Position 6: the bonus number 0 is not from 1 to 26."},
             {{{1, "1 69"}, {5, "5"}, {6, "1 26"}}, ""},
         }) {
        try {
            const auto lists = ReadPositionLists(r.Positions, powerball, nullptr);
            EXPECT_EQ(r.Refusal, "") << "taken";
            EXPECT_EQ(lists.size(), r.Positions.size());
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), r.Refusal);
        }
    }
    // A lottery without bonus balls gives every position the main range.
    EXPECT_NO_THROW(ReadPositionLists({{5, "1"}, {6, "69"}}, LotteryShape{69, 5, 0, 0}, nullptr));
    EXPECT_THROW(ReadPositionLists({{5, "1"}, {6, "70"}}, LotteryShape{69, 5, 0, 0}, nullptr), EConvertError);
}

TEST(PositionLists, MoreLinesThanTheStoreCanCountAreRefused) {
    const std::vector<int> size46340(46340, 1);
    const std::vector<int> size46341(46341, 1);
    EXPECT_EQ(PositionLineCount({size46340, size46341}), 2147441940);
    EXPECT_NO_THROW(CheckPositionLineCount({size46340, size46341}));
    EXPECT_THROW(CheckPositionLineCount({size46341, size46341}), Exception);
    // Eight positions of 0 to 99 overflow any counter on the way.
    const std::vector<int> hundred(100, 5);
    const std::vector<std::vector<int>> eight(8, hundred);
    EXPECT_EQ(PositionLineCount(eight), MaxPositionLines + 1);
    EXPECT_THROW(CheckPositionLineCount(eight), Exception);
    // A list without numbers gives no line at all, however large the others.
    EXPECT_EQ(PositionLineCount({hundred, hundred, hundred, hundred, hundred, {}}), 0);
}

TEST(PositionLinesWriting, AFileThatCannotBeWrittenIsReported) {
    TempProgramFolder folder;
    folder.WriteFile("poslinesfile.txt/old", "x");  // a folder where the file should be
    EXPECT_THROW(WritePositionLines({{1, 2}, {3}}, folder.File("poslinesfile.txt")), EFileError);
    EXPECT_THROW(WritePositionLines({{1, 2}, {3}}, folder.File("missing/poslinesfile.txt")), EFileError);
}

}  // namespace
