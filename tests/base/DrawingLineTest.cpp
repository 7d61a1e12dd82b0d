// The one check of a drawing line: the rules of a whole drawings file (import,
// download) beside the drawings editor's, and the ranges the ticket loaders use.
#include "base/DrawingLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Six numbers from 1 to 49 and no bonus, as the expected messages in the tables show.
const LotteryShape SixOf49{49, 6, 0, 0};
// Five main numbers from 1 to 69 plus one bonus number from 1 to 26. Case counts and range
// messages below rest on this shape.
const LotteryShape FiveOf69Bonus26{69, 5, 1, 26};

// One row of the side-by-side table: the same line and lottery with the expected problem text
// under each rule set.
struct DrawingCase {
    // Points at one of the shared shapes above, so rows need not copy a shape.
    const LotteryShape* Lottery;
    std::string Line;
    const char* History;  // the problem by the file rules; "" when the line passes
    const char* Editor;   // the problem by the editor's rules
};

// Each line is checked twice, under the whole-file rules and under the editor's. The file rules
// hold every number to one fixed range, 1 to 80, and ignore the bonus range. The editor holds main
// numbers to the lottery's range and the bonus to its own. Both quote a bad number as written, so
// 099 stays 099. Control bytes in a quoted token show as \x escapes, as the tab case gives
// "01\x0902". The rest of such a token is quoted byte for byte.
TEST(DrawingLineTest, FileAndEditorRulesSideBySide) {
    // Problem is compared with this empty text to mean the line passes, which keeps the table rows
    // short.
    const char* const ok = "";
    // In "11/7/2017 01 02 03 04 70 99" the file rules pass 70, since it is within 1 to 80, and
    // stop at 99. The editor checks 70 against 1 to 69 first and names it, so each rule reports a
    // different number.
    const DrawingCase cases[] = {
        {&SixOf49, "1/2/2014 01 02 03 04 05 06", ok, ok},
        {&SixOf49, "  12/31/2013 1 2 3 4 5 6  ", ok, ok},
        {&SixOf49, "2/29/2016 01 02 03 04 05 06", ok, ok},
        // Above today's range: a history may hold it, the editor may not.
        {&SixOf49, "1/2/2014 01 02 03 04 05 60", ok, "the number 60 is not from 1 to 49"},
        // Out of every range: the file rules name 1 to 80, the editor the
        // place's range, each the number as it is written.
        {&SixOf49, "1/2/2014 01 02 03 04 05 81", "the number 81 is not from 1 to 80",
         "the number 81 is not from 1 to 49"},
        {&SixOf49, "1/2/2014 0 2 3 4 5 6", "the number 0 is not from 1 to 80", "the number 0 is not from 1 to 49"},
        {&SixOf49, "1/2/2014 01 02 03 04 05 099", "the number 099 is not from 1 to 80",
         "the number 099 is not from 1 to 49"},
        {&SixOf49, "1/2/2014 01 02 00 04 05 06", "the number 00 is not from 1 to 80",
         "the number 00 is not from 1 to 49"},
        {&SixOf49, "1/2/2014 01 02 03 04 05 1234", "the number 1234 is not from 1 to 80",
         "the number 1234 is not from 1 to 49"},
        {&SixOf49, "1/2/2014 01 01 03 04 05 06", "the main number 01 is drawn twice",
         "the main number 01 is drawn twice"},
        {&SixOf49, "2/1/2026 01 01 01 01 01 01", "the main number 01 is drawn twice",
         "the main number 01 is drawn twice"},
        {&SixOf49, "1/2/2014 01 02 03 04 05", "it holds 5 numbers; a drawing of this lottery holds 6 numbers",
         "it holds 5 numbers; a drawing of this lottery holds 6 numbers"},
        {&SixOf49, "1/2/2014 01 02 03 04 05 06 07", "it holds 7 numbers; a drawing of this lottery holds 6 numbers",
         "it holds 7 numbers; a drawing of this lottery holds 6 numbers"},
        {&SixOf49, "1/2/2014", "it holds 0 numbers; a drawing of this lottery holds 6 numbers",
         "it holds 0 numbers; a drawing of this lottery holds 6 numbers"},
        {&SixOf49, "01 02 03 04 05 06",
         "the line must begin with the date written month/day/year (for example 3/18/2014), not \"01\"",
         "the line must begin with the date written month/day/year (for example 3/18/2014), not \"01\""},
        {&SixOf49, "2/30/2014 01 02 03 04 05 06",
         "the line must begin with the date written month/day/year (for example 3/18/2014), not \"2/30/2014\"",
         "the line must begin with the date written month/day/year (for example 3/18/2014), not \"2/30/2014\""},
        {&SixOf49, "1/2/14 01 02 03 04 05 06",
         "the line must begin with the date written month/day/year (for example 3/18/2014), not \"1/2/14\"",
         "the line must begin with the date written month/day/year (for example 3/18/2014), not \"1/2/14\""},
        {&SixOf49, "<html><body>Not Found</body></html>",
         "the line must begin with the date written month/day/year (for example 3/18/2014), not \"<html><body>Not\"",
         "the line must begin with the date written month/day/year (for example 3/18/2014), not \"<html><body>Not\""},
        {&SixOf49, std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10),
         "the line must begin with the date written month/day/year (for example 3/18/2014), not "
         "\"\xFF\xD8\xFF\xE0\\x00\\x10JFIF\"",
         "the line must begin with the date written month/day/year (for example 3/18/2014), not "
         "\"\xFF\xD8\xFF\xE0\\x00\\x10JFIF\""},
        {&SixOf49, "1/2/2014 01 o2 03 04 05 06", "\"o2\" is not a number", "\"o2\" is not a number"},
        {&SixOf49, "1/2/2014 +1 02 03 04 05 06", "\"+1\" is not a number", "\"+1\" is not a number"},
        {&SixOf49, "1/2/2014 1-6", "\"1-6\" is not a number", "\"1-6\" is not a number"},
        {&SixOf49, "", "the line is empty", "the line is empty"},
        // The file keeps the form the program reads; the editor rewrites it.
        {&SixOf49, "1/2/2014 01  02 03 04 05 06", "the numbers must be separated by single blanks", ok},
        {&SixOf49, "1/2/2014 01\t02 03 04 05 06", "\"01\\x0902\" is not a number", "\"01\\x0902\" is not a number"},
        // A bonus number may repeat a main number; it has its own range.
        {&FiveOf69Bonus26, "11/7/2017 01 54 60 68 69 11", ok, ok},
        {&FiveOf69Bonus26, "11/7/2017 01 54 60 68 69 01", ok, ok},
        {&FiveOf69Bonus26, "11/7/2017 01 54 60 68 69 27", ok, "the bonus number 27 is not from 1 to 26"},
        {&FiveOf69Bonus26, "11/7/2017 01 54 60 68 70 11", ok, "the number 70 is not from 1 to 69"},
        {&FiveOf69Bonus26, "11/7/2017 01 02 03 04 05 99", "the number 99 is not from 1 to 80",
         "the bonus number 99 is not from 1 to 26"},
        {&FiveOf69Bonus26, "11/7/2017 01 02 03 04 05 0", "the number 0 is not from 1 to 80",
         "the bonus number 0 is not from 1 to 26"},
        {&FiveOf69Bonus26, "11/7/2017 01 02 03 04 05 027", ok, "the bonus number 027 is not from 1 to 26"},
        {&FiveOf69Bonus26, "11/7/2017 01 02 03 04 81 26", "the number 81 is not from 1 to 80",
         "the number 81 is not from 1 to 69"},
        // The first number out of its range is named, by each rule its own.
        {&FiveOf69Bonus26, "11/7/2017 01 02 03 04 70 99", "the number 99 is not from 1 to 80",
         "the number 70 is not from 1 to 69"},
        {&FiveOf69Bonus26, "11/7/2017 01 54 60 68 69",
         "it holds 5 numbers; a drawing of this lottery holds 6 numbers (5 main numbers and 1 bonus number)",
         "it holds 5 numbers; a drawing of this lottery holds 6 numbers (5 main numbers and 1 bonus number)"},
    };
    // A failing expectation is streamed the line itself, so the report shows which row broke.
    for (const DrawingCase& c : cases) {
        // Problem is a string compared with a const char*, so an empty expectation matches only a
        // line with no problem at all.
        EXPECT_EQ(CheckDrawingLine(c.Line, *c.Lottery, DrawingRules::History).Problem, c.History) << c.Line;
        EXPECT_EQ(CheckDrawingLine(c.Line, *c.Lottery, DrawingRules::Editor).Problem, c.Editor) << c.Line;
    }
}

// Shows the normal form the editor yields: edge blanks are trimmed, runs of blanks count as one
// separator and 049 is read as 49.
TEST(DrawingLineTest, TheEditorStoresTwoDigitNumbersJoinedBySingleBlanks) {
    const CheckedDrawing drawing = CheckDrawingLine("  3/3/2014  1 5   11 23 45 049 ", SixOf49, DrawingRules::Editor);
    // ASSERT stops the test here, because the date and numbers below mean nothing once the line
    // has failed.
    ASSERT_EQ(drawing.Problem, "");
    // The date comes back as written, without the surrounding blanks.
    EXPECT_EQ(drawing.Date, "3/3/2014");
    EXPECT_EQ(drawing.Numbers, (std::vector<int>{1, 5, 11, 23, 45, 49}));
    // DrawingLineText writes each number with two digits, so 1 and 5 come back as 01 and 05.
    EXPECT_EQ(DrawingLineText(drawing), "3/3/2014 01 05 11 23 45 49");
}

TEST(DrawingLineTest, WithoutALotteryNothingPasses) {
    // The missing lottery is reported instead of the count problem this one-number line would
    // otherwise raise.
    EXPECT_EQ(CheckDrawingLine("1/2/2014 01", LotteryShape{}, DrawingRules::History).Problem, "no lottery is loaded");
}

// NumberRangeProblem checks ranges only, never the count, so three, six, seven or zero numbers can
// all pass. Positions up to the main count use the main range. Later positions use the bonus range
// when the lottery has one, and the main range otherwise.
TEST(NumberRangeTest, MainPositionsThenLaterOnesWithoutACountRule) {
    struct Case {
        const LotteryShape* Lottery;
        std::vector<int> Numbers;
        const char* Problem;
    };
    // Take {1, 2, 3, 4, 5, 26, 0}: the seventh number falls past the five main places, so 0 is
    // named as a bonus number. In {1, 2, 3, 70, 74}, 70 is reported because it is the first out of
    // range.
    const Case cases[] = {
        {&FiveOf69Bonus26, {1, 2, 3, 4, 69, 26}, ""},
        {&FiveOf69Bonus26, {1, 2, 3}, ""},
        {&FiveOf69Bonus26, {}, ""},
        {&FiveOf69Bonus26, {1, 2, 3, 70, 74}, "the number 70 is not from 1 to 69"},
        {&FiveOf69Bonus26, {1, 2, 3, 4, 5, 27}, "the bonus number 27 is not from 1 to 26"},
        {&FiveOf69Bonus26, {1, 2, 3, 4, 5, 26, 0}, "the bonus number 0 is not from 1 to 26"},
        {&SixOf49, {99}, "the number 99 is not from 1 to 49"},
        {&SixOf49, {1, 2, 0}, "the number 0 is not from 1 to 49"},
        // Without a bonus ball, numbers past the main ones keep the main range.
        {&SixOf49, {1, 2, 3, 4, 5, 6, 49}, ""},
        {&SixOf49, {1, 2, 3, 4, 5, 6, 50}, "the number 50 is not from 1 to 49"},
    };
    // The array and its size are passed apart, so an empty vector gives a count of zero and
    // nothing to check.
    for (const Case& c : cases)
        EXPECT_EQ(NumberRangeProblem(c.Numbers.data(), c.Numbers.size(), *c.Lottery), c.Problem)
            << ::testing::PrintToString(c.Numbers);
}

}  // namespace
