// The one rule telling a drawing from a line that is none, as every reader of
// a drawings file applies it.
#include "base/DrawingsInFile.h"
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DrawingsInFileTest, WhatIsADrawing) {
    struct Case {
        std::string Line;
        bool Drawing;
    };
    const Case cases[] = {
        {"8/1/2026 05 12 33 41 55 07", true},
        {"2026-08-01 05 12 33 41 55", true},         // the label is not read
        {"8/1/2026  5 12 33 41 55  ", true},         // edge blanks of the numbers
        {"8/1/2026 05 12 33 41 55 07 09 11", true},  // more numbers than the lottery's
        {"line 01 of damaged data end", false},
        {"8/8/2026 05 12 33 41", false},         // fewer than five
        {"8/10/2026 00 12 33 41 55 07", false},  // a 0
        {"8/10/2026 05 12 33 41 81", false},     // above 80
        {"8/10/2026 05 12  33 41 55", false},    // a doubled blank inside
        {std::string("\x01\x02\x03 \x04", 5), false},
        {"", false},
        {"8/5/2026 05 12 33 41 80", true},  // 80, the highest number a drawing can hold
        // A label that cannot be a date: a drawing written without its date,
        // whose first number would be read as one, or a tab after the date.
        {"14 20 59 60 61 25", false},
        {"7 20 59 60 61 25", false},
        {"8/12/2026\t14 20 59 60 61 25", false},
        {"8/12/2026\t 20 59 60 61 25 14", false},
        {std::string("8/12/2026\0 20 59 60 61 25", 25), false},
        // A date written another way, or a drawing's number as the label.
        {"20260805 20 59 60 61 25", true},
        {"2026-08-05 20 59 60 61 25", true},
        {"8.5.2026 20 59 60 61 25", true},
        {"1523 20 59 60 61 25", true},
        {"001 20 59 60 61 25", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(DrawingNumbers(c.Line, 5).has_value(), c.Drawing);
    }
}

TEST(DrawingsInFileTest, DrawingsKeepTheirLinesAndPassOverTheOthers) {
    const std::vector<std::string> lines = {
        "8/1/2026 5 12 33 41 55 7", "",    "\x01\x02", "8/3/2026 01 02 03 04 05 06", "line 01 of damaged data end",
        "14 20 59 60 61 25",        "   ", "\t",
    };
    const DrawingsInFile drawings = SelectDrawings(lines, 5);
    EXPECT_EQ(drawings.Drawings,
              (std::vector<std::string>{"8/1/2026 05 12 33 41 55 07", "8/3/2026 01 02 03 04 05 06"}));
    EXPECT_EQ(drawings.Lines, (std::vector<std::size_t>{0, 3}));
    // Empty lines and lines of blanks are left out; a tab alone is no blank.
    EXPECT_EQ(drawings.PassedOver, (std::vector<std::size_t>{2, 4, 5, 7}));
    EXPECT_EQ(drawings.LastDrawingUpTo(4), 1);
    EXPECT_EQ(drawings.LastDrawingUpTo(2), 0);
    EXPECT_EQ(SelectDrawings({"x y"}, 5).LastDrawingUpTo(0), -1);
}

TEST(DrawingsInFileTest, DrawingLinesStandAsWritten) {
    const std::vector<std::string> lines = {
        "8/1/2026 5 12 33 41 55 7 ", "line 01 of damaged data end", "", "8/3/2026 01 02 03 04 05", "8/4/2026 01 02",
    };
    EXPECT_EQ(DrawingLines(lines, 5),
              (std::vector<std::string>{"8/1/2026 5 12 33 41 55 7 ", "8/3/2026 01 02 03 04 05"}));
}

// Reading the file's drawing lines raises for a missing file, as reading its
// lines does: each window says itself what a missing file means to it.
TEST_F(ProgramFolderTest, DrawingLinesOfAFile) {
    folder.WriteFile("Drawings/Lotto.Txt",
                     "8/1/2026 5 12 33 41 55 7 \r\n14 20 59 60 61 25\r\n8/3/2026 01 02 03 04 05\r\n");
    EXPECT_EQ(ReadDrawingLines(folder.File("Drawings/Lotto.Txt"), 5),
              (std::vector<std::string>{"8/1/2026 5 12 33 41 55 7 ", "8/3/2026 01 02 03 04 05"}));
    EXPECT_THROW(ReadDrawingLines(folder.File("Drawings/Missing.Txt"), 5), EFileError);
}

}  // namespace
