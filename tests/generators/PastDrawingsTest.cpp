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
            EXPECT_EQ(LastDrawingsNumbers(Four, 6, c.Chosen, c.N), *c.Expected) << c.Chosen << " " << c.N;
        } else {
            EXPECT_THROW(LastDrawingsNumbers(Four, 6, c.Chosen, c.N), Exception) << c.Chosen << " " << c.N;
        }
    }
    EXPECT_THROW(LastDrawingsNumbers({}, 6, -1, 1), Exception);
}

// Lines that hold no drawing are passed over: the chosen line counts back from
// the last drawing at or before it, and only drawings are counted.
TEST(LastDrawings, LinesThatHoldNoDrawingArePassedOver) {
    const Lines lines = {"line 01 of damaged data end",
                         "1/2/2014 01 02",
                         "1/5/2014 03  04",
                         "1/9/2014 05 06",
                         "8/8/2026 07",
                         "8/10/2026 00 08"};
    const std::vector<LastCase> cases = {
        {5, 1, Numbers{5, 6}},                               // the newest drawing, before the short line and the 0
        {5, 2, Numbers{1, 2, 5, 6}}, {2, 1, Numbers{1, 2}},  // a chosen line that holds none: the drawing before it
        {5, 3, std::nullopt},                                // only two drawings lead up to it
        {0, 1, std::nullopt},                                // none leads up to it
    };
    for (const LastCase& c : cases) {
        if (c.Expected) {
            EXPECT_EQ(LastDrawingsNumbers(lines, 2, c.Chosen, c.N), *c.Expected) << c.Chosen << " " << c.N;
        } else {
            EXPECT_THROW(LastDrawingsNumbers(lines, 2, c.Chosen, c.N), Exception) << c.Chosen << " " << c.N;
        }
    }
    try {
        LastDrawingsNumbers(lines, 2, 5, 3);
        ADD_FAILURE();
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The last 3 drawings cannot be taken: only 2 drawings lead up to the one chosen in \"Last "
                  "Drawing:\".");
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
        int Lines;
        int Chosen;
        int N;
        int First;  // the first drawing counted, 0-based; End follows
        int End;
    };
    for (const WindowCase& c : std::vector<WindowCase>{
             {60, 59, 20, 40, 60},  // drawings 41 to 60
             {60, 4, 10, 0, 10},    // the fifth chosen: drawings 1 to 10
             {7, 6, 50, 0, 7},      // all seven
             {60, -1, 10, 0, 10},   // nothing chosen: the first ten
             {5, 20, 10, 0, 5},     // chosen past a shorter file: its last drawings
         }) {
        // Drawing k holds the one number k + 1: the hot numbers begin with the
        // numbers counted, ascending, then the smallest number not counted.
        Lines lines;
        for (int k = 0; k < c.Lines; ++k) lines.push_back("1/1/2014 " + std::to_string(k + 1));
        Numbers expected;
        for (int k = c.First; k < c.End; ++k) expected.push_back(k + 1);
        expected.push_back(c.First > 0 ? 1 : c.End + 1);
        const Numbers hot = HotColdNumbers(lines, HotCold::Hot, c.N, c.Chosen, Lottery(80, 1));
        ASSERT_GE(hot.size(), expected.size());
        EXPECT_EQ(Numbers(hot.begin(), hot.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected)
            << c.Lines << " " << c.Chosen << " " << c.N;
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

// The window counts drawings: the lines that hold none are passed over
// wherever they stand, the chosen one too.
TEST(HotColdNumbers, TheWindowCountsDrawingsAndPassesOverTheOtherLines) {
    // 1 to 5 are drawn in the first two drawings, 6 to 10 in the last two.
    const Lines drawings = {"1/1/2014 01 02 03 04 05", "1/2/2014 01 02 03 04 05", "1/3/2014 06 07 08 09 10",
                            "1/4/2014 06 07 08 09 10"};
    const Lines damaged = {"1/1/2014 01 02 03 04 05",  "1/2/2014 01 02 03 04 05",
                           "1/3/2014 01 02 03 04",  // four numbers of five
                           "1/3/2014 01 02  03 04 05", "1/3/2014",
                           "1/3/2014 06 07 08 09 10",  std::string("\x01\x02\x03", 3),
                           "1/4/2014 06 07 08 09 10",  "line 01 of damaged data end"};
    EXPECT_EQ(HotColdNumbers(damaged, HotCold::Hot, 2, 8, Lottery(15, 5)), (Numbers{6, 7, 8, 9, 10}));
    EXPECT_EQ(HotColdNumbers(damaged, HotCold::Hot, 2, 8, Lottery(15, 5)),
              HotColdNumbers(drawings, HotCold::Hot, 2, 3, Lottery(15, 5)));
    // Chosen on the line of four numbers: the two drawings before it.
    EXPECT_EQ(HotColdNumbers(damaged, HotCold::Hot, 2, 2, Lottery(15, 5)), (Numbers{1, 2, 3, 4, 5}));
    EXPECT_EQ(HotColdNumbers(damaged, HotCold::Cold, 10, -1, Lottery(15, 5)),
              HotColdNumbers(drawings, HotCold::Cold, 10, -1, Lottery(15, 5)));
    EXPECT_TRUE(HotColdNumbers({"line 01 of damaged data end"}, HotCold::Hot, 10, 0, Lottery(15, 5)).empty());
}

// A drawing of fewer numbers than are counted (Wild Card 2 counts five) is
// named instead of ranking the drawings before it.
TEST(HotColdNumbers, ADrawingTooShortToCountIsNamed) {
    const Lines lines = {"1/1/2014 01 02 03 04 05", "1/2/2014 06 07 08 09", "1/4/2014 01 02 03 04 05"};
    try {
        HotColdNumbers(lines, HotCold::Hot, 10, 2, Lottery(39, 4, "Wild Card 2"));
        ADD_FAILURE();
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.what())
                      .rfind("Line 2 of the drawings file (\"1/2/2014 06 07 08 09\") holds 4 numbers", 0),
                  0u)
            << error.what();
    }
}

}  // namespace
