// Numbers picked from the drawings history: the last drawings and the hot and
// cold numbers.
#include "generators/PastDrawings.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Numbers = std::vector<int>;
using Lines = std::vector<std::string>;

const Lines Four = {"1/2/2014 01 02 03 04 05 06", "1/5/2014 07 08 09 10 11 02", "1/9/2014 13 14 15 16 17 18",
                    "1/12/2014 20 21 22 23 24 25 70"};

struct LastCase {
    int Chosen;
    int N;
    std::optional<Numbers> Expected;  // nullopt: refused
};

TEST(LastDrawings, CountBackFromTheChosenDrawing) {
    const std::vector<LastCase> cases = {
        {3, 1, Numbers{20, 21, 22, 23, 24, 25, 70}},         // the bonus number at the end counts too
        {1, 2, Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},  // an older drawing; 02 twice, listed once
        {2, 3, Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18}},
        {2, 4, std::nullopt},   // only three drawings lead up to it
        {-1, 1, std::nullopt},  // nothing chosen
        {4, 1, std::nullopt},   // past the last line
        {3, 0, Numbers{}},
    };
    for (const LastCase& c : cases) {
        if (c.Expected) {
            EXPECT_EQ(LastDrawingsNumbers(Four, c.Chosen, c.N), *c.Expected) << c.Chosen << " " << c.N;
        } else {
            EXPECT_THROW(LastDrawingsNumbers(Four, c.Chosen, c.N), Exception) << c.Chosen << " " << c.N;
        }
    }
    EXPECT_THROW(LastDrawingsNumbers({}, -1, 1), Exception);
}

TEST(LastDrawings, ALineThatCannotBeReadIsNamed) {
    const Lines lines = {"1/2/2014 01 02", "1/5/2014 03  04", "1/9/2014 05 06"};
    EXPECT_EQ(LastDrawingsNumbers(lines, 2, 1), (Numbers{5, 6}));
    try {
        LastDrawingsNumbers(lines, 2, 2);
        ADD_FAILURE();
    } catch (const Exception& error) {
        EXPECT_NE(std::string(error.what()).find("Line 2 of the drawings file (\"1/5/2014 03  04\")"),
                  std::string::npos)
            << error.what();
    }
}

HotColdLottery Lottery(int highest, int k, const std::string& name = "Test") { return {highest, k, name}; }

TEST(HotColdNumbers, RankByCountWithTiesToTheSmallerNumberForHotAndTheLargerForCold) {
    // 7 drawn three times, 2 and 5 twice, 9 once.
    const Lines lines = {"1/1/2014 07 02", "1/2/2014 07 05", "1/3/2014 07 09", "1/4/2014 02 05 80"};
    EXPECT_EQ(HotColdNumbers(lines, HotCold::Hot, 10, 3, Lottery(10, 2)), (Numbers{7, 2, 5}));
    EXPECT_EQ(HotColdNumbers(lines, HotCold::Cold, 10, 3, Lottery(10, 2)), (Numbers{10, 8, 6}));
    // The cut is a third of the lottery's range whatever was counted.
    EXPECT_EQ(HotColdNumbers(lines, HotCold::Hot, 10, 3, Lottery(55, 2)).size(), 18u);
    EXPECT_TRUE(HotColdNumbers({}, HotCold::Hot, 10, -1, Lottery(10, 2)).empty());
}

TEST(HotColdNumbers, TheWindowEndsWithTheChosenDrawingWhenEnoughLeadUpToIt) {
    struct WindowCase {
        int64_t Lines;
        int Chosen;
        int N;
        int64_t First;  // 0-based; End follows
        int64_t End;
    };
    for (const WindowCase& c : std::vector<WindowCase>{
             {100, 99, 20, 80, 100},  // lines 81 to 100
             {100, 4, 10, 0, 10},     // the fifth chosen: lines 1 to 10
             {7, 6, 50, 0, 7},        // all seven
             {100, -1, 10, 0, 10},    // nothing chosen: the first ten
             {5, 20, 10, 5, 5},       // the whole window past a shorter file
         }) {
        const LineWindow window = HotColdWindow(c.Lines, c.Chosen, c.N);
        EXPECT_EQ(window.First, c.First) << c.Lines << " " << c.Chosen << " " << c.N;
        EXPECT_EQ(window.End, c.End) << c.Lines << " " << c.Chosen << " " << c.N;
    }
    // Lines 81 to 100 hold 05, the rest 40: only 05 is counted.
    Lines lines(100, "1/1/2014 40");
    for (int i = 80; i < 100; ++i) lines[i] = "1/2/2014 05";
    EXPECT_EQ(HotColdNumbers(lines, HotCold::Hot, 20, 99, Lottery(6, 1)), (Numbers{5, 1}));
}

TEST(HotColdNumbers, OnlyTheMainPositionsAreCountedAndWildCard2CountsFive) {
    const Lines lines = {"1/1/2014 10 11 12 13 14 15 16"};
    EXPECT_EQ(HotColdNumbers(lines, HotCold::Hot, 10, 0, Lottery(18, 6)), (Numbers{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(HotColdNumbers(lines, HotCold::Hot, 10, 0, Lottery(18, 6, "Wild Card 2")),
              (Numbers{10, 11, 12, 13, 14, 1}));
    EXPECT_EQ(HotColdNumbers(lines, HotCold::Hot, 10, 0, Lottery(18, 6, "wild card 2")),
              (Numbers{10, 11, 12, 13, 14, 15}));
}

TEST(HotColdNumbers, AWindowLineThatCannotBeCountedIsNamedInsteadOfRankingTheLinesBeforeIt) {
    struct BadLine {
        std::string Line;
        std::string Named;
    };
    for (const BadLine& bad : std::vector<BadLine>{
             {"1/3/2014 01 02 03 04", "Line 3 of the drawings file (\"1/3/2014 01 02 03 04\") holds 4 numbers"},
             {"1/3/2014 01 02  03 04 05", "Line 3 of the drawings file (\"1/3/2014 01 02  03 04 05\") cannot be read"},
             {"1/3/2014", "Line 3 of the drawings file (\"1/3/2014\") cannot be read"},
         }) {
        const Lines lines = {"1/1/2014 01 02 03 04 05", "1/2/2014 06 07 08 09 10", bad.Line, "1/4/2014 01 02 03 04 05"};
        try {
            HotColdNumbers(lines, HotCold::Hot, 10, 3, Lottery(39, 5));
            ADD_FAILURE() << bad.Line;
        } catch (const Exception& error) {
            EXPECT_EQ(std::string(error.what()).rfind(bad.Named, 0), 0u) << error.what();
        }
    }
}

}  // namespace
