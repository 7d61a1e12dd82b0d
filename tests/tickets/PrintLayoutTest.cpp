// The print layout: header lines, numbered tickets in columns, blank lines
// between blocks of rows.
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"
#include "tickets/PrintLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PrintLayoutTest : public ProgramFolderTest {
protected:
    // The lines file of count tickets "01 02 ", "02 03 ", ... and its layout.
    std::string Layout(const PrintLayoutOptions& options, int count) {
        std::string lines;
        // Each line of the lines file is two numbers and a blank, ending in CR LF: i = 1 gives "01
        // 02 \r\n".
        for (int i = 1; i <= count; ++i) lines += Two(i) + " " + Two(i + 1) + " \r\n";
        folder.WriteFile("tmp_print.Txt", lines);
        WritePrintLayout(options, folder.File("tmp_print.Txt"), folder.File("Tickets_Print.Txt"));
        return folder.ReadFile("Tickets_Print.Txt");
    }
    static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    // The expected printed text of ticket n, made from the same line that Layout writes for it.
    static std::string Printed(int n) { return PrintedTicket(n, Two(n) + " " + Two(n + 1) + " "); }
    // Options with title and date lines turned off, so that only the ticket blocks are compared.
    static PrintLayoutOptions Plain(int columns, bool blankLines, int rows) {
        PrintLayoutOptions options;
        options.Columns = columns;
        options.BlankLines = blankLines;
        options.RowsPerBlock = rows;
        options.PrintTitle = false;
        options.PrintDateTime = false;
        return options;
    }
};

TEST(PrintedTicket, NumberRightAlignedToFiveThenTheTrimmedLineAndThreeBlanks) {
    // The number is right-aligned to width 5 and followed by ". ", then the trimmed line and three
    // blanks; 100000 is wider than 5 and is not cut.
    EXPECT_EQ(PrintedTicket(1, "01 05 12 23 34 "), "    1. 01 05 12 23 34   ");
    EXPECT_EQ(PrintedTicket(12, " 02 "), "   12. 02   ");
    EXPECT_EQ(PrintedTicket(100000, "03"), "100000. 03   ");
}

TEST_F(PrintLayoutTest, SevenTicketsInThreeColumnsWithABlankLineAfterTwoRows) {
    // After the opening CR LF, rows of three tickets each end in CR LF: tickets 1 to 3, then 4 to
    // 6. After the second row an extra CR LF makes the blank line, then ticket 7 ends the last
    // row.
    EXPECT_EQ(Layout(Plain(3, true, 2), 7), "\r\n" + Printed(1) + Printed(2) + Printed(3) + "\r\n" + Printed(4) +
                                                Printed(5) + Printed(6) + "\r\n\r\n" + Printed(7) + "\r\n");
}

TEST_F(PrintLayoutTest, TenTicketsInOneColumnEndWithABlankLineAndNoBlanksWhenUnticked) {
    const std::string blocks = Layout(Plain(1, true, 5), 10);
    // The last block of five rows is followed by a blank line too, so the output ends in two CR
    // LFs.
    EXPECT_EQ(blocks.substr(blocks.size() - 4), "\r\n\r\n");
    std::string expected = "\r\n";
    for (int i = 1; i <= 10; ++i) expected += Printed(i) + "\r\n" + (i % 5 == 0 ? "\r\n" : "");
    EXPECT_EQ(blocks, expected);

    std::string unblocked = "\r\n";
    for (int i = 1; i <= 10; ++i) unblocked += Printed(i) + "\r\n";
    // With blank lines off, only each row's own CR LF follows it.
    EXPECT_EQ(Layout(Plain(1, false, 5), 10), unblocked);
}

TEST_F(PrintLayoutTest, TitleAndDateLinesComeFirst) {
    PrintLayoutOptions options = Plain(2, false, 5);
    options.PrintTitle = true;
    options.Title = "12/12/2026";
    options.PrintDateTime = true;
    options.DateTimeText = "12/12/2026 9:30:00 AM";
    // The title is indented by 11 blanks and the date line by 24; each is followed by a blank line
    // before the tickets.
    EXPECT_EQ(Layout(options, 1), "\r\n" + std::string(11, ' ') + "12/12/2026\r\n\r\n" + std::string(24, ' ') +
                                      "Print datetime\xA3\xBA" + "12/12/2026 9:30:00 AM\r\n\r\n" + Printed(1) + "\r\n");
}

TEST_F(PrintLayoutTest, AMissingLinesFileRaises) {
    EXPECT_THROW(WritePrintLayout(Plain(1, false, 5), folder.File("none.Txt"), folder.File("out.Txt")), EFileError);
    // A missing lines file raises EFileError, and no output file is created.
    EXPECT_FALSE(folder.Exists("out.Txt"));
}

}  // namespace
