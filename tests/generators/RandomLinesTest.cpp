// Random lines drawn from the program's generator, here a scripted one.
#include "generators/RandomLines.h"

#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Reads a line as 3-byte cells, two digits and then a space, checking each space. A trailing piece
// shorter than 3 bytes is ignored.
std::vector<int> Numbers(const std::string& line) {
    std::vector<int> numbers;
    for (std::size_t at = 0; at + 3 <= line.size(); at += 3) {
        EXPECT_EQ(line[at + 2], ' ');
        numbers.push_back(std::stoi(line.substr(at, 2)));
    }
    return numbers;
}

// Options for `count` lines of k numbers from 1..highest, with bonus drawing left at its default.
RandomLineOptions Lottery(int count, int highest, int k) {
    RandomLineOptions options;
    options.Count = count;
    options.HighestNumber = highest;
    options.BallsPerDrawing = k;
    return options;
}

TEST(RandomLines, EachNumberIsTakenFromThePoolLeftByTheNextValue) {
    // Pool 1..10: 3 takes 4; 0 takes 1; 100 % 8 = 4 takes 7 from 2 3 5 6 7 ...
    ScriptedRandomScope random({3, 0, 100});
    // Both lines come out as 01 04 07 from the same three scripted values.
    EXPECT_EQ(DrawRandomLines(Lottery(2, 10, 3)), (Lines{"01 04 07 ", "01 04 07 "}));
    // A draw without bonus numbers seeds the generator only once.
    EXPECT_EQ(random.source.Seeds().size(), 1u);
}

// 1000 lines of 5 main numbers and 1 bonus number give 6 cells of 3 bytes, so 18 bytes a line.
TEST(RandomLines, LinesHoldDistinctSortedNumbersAndBonusNumbersOfTheirOwnRange) {
    ScriptedRandomScope random({17, 2, 40, 3, 1234567, 9, 55, 0, 31, 8, 77});
    RandomLineOptions options = Lottery(1000, 55, 5);
    options.DrawBonus = true;
    options.BonusMax = 39;
    options.BonusBallCount = 1;
    const Lines lines = DrawRandomLines(options);
    ASSERT_EQ(lines.size(), 1000u);
    std::set<int> bonusSeen;
    for (const std::string& line : lines) {
        ASSERT_EQ(line.size(), 18u) << line;
        const std::vector<int> numbers = Numbers(line);
        for (int i = 0; i < 5; ++i) {
            EXPECT_GE(numbers[i], 1);
            EXPECT_LE(numbers[i], 55);
            if (i > 0) {
                EXPECT_LT(numbers[i - 1], numbers[i]) << line;
            }
        }
        EXPECT_GE(numbers[5], 1);
        EXPECT_LE(numbers[5], 39);
        bonusSeen.insert(numbers[5]);
    }
    // More than one bonus value over 1000 lines shows the bonus is drawn, not fixed.
    EXPECT_GT(bonusSeen.size(), 1u);
    // Seeded from the clock before the main numbers and again before the bonus numbers.
    EXPECT_EQ(random.source.Seeds().size(), 2u);
}

TEST(RandomLines, TheBonusRangeAndTheLotteryDecideWhatCanBeDrawn) {
    ScriptedRandomScope random({5, 11, 2});
    // Six numbers out of six must be all of them, in order.
    EXPECT_EQ(DrawRandomLines(Lottery(1, 6, 6)), (Lines{"01 02 03 04 05 06 "}));
    RandomLineOptions oneBonus = Lottery(2, 10, 2);
    oneBonus.DrawBonus = true;
    oneBonus.BonusMax = 1;
    oneBonus.BonusBallCount = 1;
    // A bonus range of 1 can only give 01; substr(6) skips the two main cells.
    for (const std::string& line : DrawRandomLines(oneBonus)) EXPECT_EQ(line.substr(6), "01 ");
    EXPECT_TRUE(DrawRandomLines(Lottery(0, 49, 6)).empty());

    RandomLineOptions twoBonus = oneBonus;
    twoBonus.BonusBallCount = 2;
    const std::size_t drawn = random.source.Drawn();
    // Two bonus balls from a range of 1, and six numbers from 5, are both refused. The unchanged
    // Drawn count shows they are refused before any value is taken.
    EXPECT_THROW(DrawRandomLines(twoBonus), Exception);
    EXPECT_THROW(DrawRandomLines(Lottery(1, 5, 6)), Exception);
    EXPECT_EQ(random.source.Drawn(), drawn);
}

TEST(RandomLines, TheFileHoldsOneLineEachEndedByCrLf) {
    TempProgramFolder folder;
    const std::string path = folder.File("randomlines.txt");
    WriteLinesWithCrLf(path, {"03 17 22 41 55 ", "01 02 03 04 05 08 "});
    EXPECT_EQ(folder.ReadFile("randomlines.txt"), "03 17 22 41 55 \r\n01 02 03 04 05 08 \r\n");
    // An empty list still leaves the file present and empty.
    WriteLinesWithCrLf(path, {});
    EXPECT_TRUE(folder.Exists("randomlines.txt"));
    EXPECT_EQ(folder.ReadFile("randomlines.txt"), "");
}

}  // namespace
