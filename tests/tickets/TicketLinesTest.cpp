// Line files: converting them into the store and exporting the store as lines.
#include "base/DrawingLine.h"
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Store, Source and Output name fixed paths in the test folder. Convert writes the given text as
// the source, converts it into the store and returns the store's bytes, so each case compares text
// in with bytes out.
class TicketLinesTest : public ProgramFolderTest {
protected:
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
    std::string Source() const { return folder.File("lines.txt"); }
    std::string Output() const { return folder.File("export.txt"); }
    std::string Convert(const std::string& lines) {
        WriteBytes(Source(), lines);
        ConvertLinesToTickets(Source(), Store());
        return ReadBytes(Store());
    }
};

// name becomes the parameterised test's name through the generator lambda below.
struct LineCase {
    const char* name;
    std::string lines;
    std::string store;
};

class LineConversion : public TicketLinesTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineConversion, GivesTheStoreBytes) { EXPECT_EQ(Convert(GetParam().lines), GetParam().store); }

// Blanks around a line and runs of blanks or tabs each separate numbers once. One-digit numbers
// get a leading zero, and digits without blanks are read as two-digit pairs. LF, CR and CRLF all
// end a line, and a last line without an ending still counts. An empty or blank line is kept, not
// skipped, and no lines at all give an empty store.
INSTANTIATE_TEST_SUITE_P(Lines, LineConversion,
                         ::testing::Values(LineCase{"ExportedLines", "03 07 11 19 24 \r\n01 02 30 31 40 \r\n",
                                                    "03k07k11k19k24ktw01k02k30k31k40ktwp"},
                                           LineCase{"BlanksAroundTheLine", "  05 17 23  \r\n", "05k17k23ktwp"},
                                           LineCase{"OneDigitNumbersAreNumbers", "5 17 23\n", "05k17k23ktwp"},
                                           LineCase{"RunsOfBlanksSeparateOnce", "05   17\t\r\n", "05k17ktwp"},
                                           LineCase{"TwoDigitPairsWithoutBlanks", "051723\n", "05k17k23ktwp"},
                                           LineCase{"EmptyLineInTheMiddle", "01 02\r\n\r\n03\r\n", "01k02ktwtw03ktwp"},
                                           LineCase{"LineOfBlanks", "   \n", "twp"},
                                           LineCase{"LfAndCrLineEnds", "01\n02\r03\r\n04", "01ktw02ktw03ktw04ktwp"},
                                           LineCase{"NoLines", "", ""}),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The expected store is built with TicketBytes per ticket and Paged over them. Conversion must
// place page marks for 200 and 250 lines exactly as Paged does.
TEST_F(TicketLinesTest, PageMarksFollowTheCountOfLines) {
    std::string lines200, lines250;
    std::vector<std::string> tickets200, tickets250;
    for (int i = 0; i < 250; ++i) {
        // The first number cycles from 1 to 80 and gets a leading zero below 10. For example, i =
        // 8 gives "09 02 ", i = 9 gives "10 02 ", and i = 80 wraps back to "01 02 ".
        const std::string line = (i % 80 < 9 ? "0" : "") + std::to_string(i % 80 + 1) + " 02 \r\n";
        const std::string ticket = TicketBytes({i % 80 + 1, 2});
        if (i < 200) {
            lines200 += line;
            tickets200.push_back(ticket);
        }
        lines250 += line;
        tickets250.push_back(ticket);
    }
    EXPECT_EQ(Convert(lines250), Paged(tickets250));
    EXPECT_EQ(Convert(lines200), Paged(tickets200));
}

// Before any conversion, the store is given known bytes so that each refusal can be checked
// against them.
TEST_F(TicketLinesTest, ALineThatIsNoNumberListIsRefusedByItsNumberAndTheStoreStays) {
    WriteBytes(Store(), "01ktwp");
    // Letters, the three digits "123" (which cannot split into two-digit pairs, unlike "051723"),
    // and a minus sign are each refused.
    for (const std::string bad : {"01 02\r\n03 ab\r\n", "01 02\r\n123\r\n", "01 -2\r\n"}) {
        WriteBytes(Source(), bad);
        try {
            ConvertLinesToTickets(Source(), Store());
            FAIL() << "no error for " << bad;
        } catch (const EConvertError& error) {
            // Every refusal starts with "Line ".
            EXPECT_EQ(std::string(error.what()).rfind("Line ", 0), 0u) << error.what();
        }
        EXPECT_EQ(ReadBytes(Store()), "01ktwp");
    }
    // The full message names the line counted from 1, quotes its text without the line ending, and
    // names the bad token.
    WriteBytes(Source(), "01 02\r\n03 ab\r\n");
    try {
        ConvertLinesToTickets(Source(), Store());
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "Line 2 \"03 ab\": 'ab' is not a valid ticket number");
    }
    // No temporary file beside the store survives the refusals.
    EXPECT_FALSE(fs::exists(Store() + ".tmp"));
}

// With a lottery, every number is range-checked but counts are not, so short and empty lines still
// load. When there is no bonus, numbers past the main count are checked against the main range, so
// with six of 49 a seventh number of 49 passes and 50 fails. Any refusal leaves the store as it
// was.
TEST_F(TicketLinesTest, WithALotteryEveryNumberMustBeInItsRangeOrNothingIsLoaded) {
    const LotteryShape fiveOf69Bonus26{69, 5, 1, 26};
    const LotteryShape sixOf49{49, 6, 0, 0};
    struct Case {
        const LotteryShape* Lottery;
        std::string Lines;
        std::string Result;  // the store's bytes, or the error's text
    };
    const Case cases[] = {
        {&fiveOf69Bonus26, "01 02 03 04 69 26\r\n", "01k02k03k04k69k26ktwp"},
        // No count rule: short lines and empty lines are tickets as before.
        {&fiveOf69Bonus26, "01 02\r\n\r\n69\r\n", "01k02ktwtw69ktwp"},
        {&fiveOf69Bonus26, "01 02 03 04 05\r\n70 71 72 73 74\r\n",
         "Line 2 \"70 71 72 73 74\": the number 70 is not from 1 to 69"},
        {&fiveOf69Bonus26, "01 02 03 04 05 27\r\n",
         "Line 1 \"01 02 03 04 05 27\": the bonus number 27 is not from 1 to 26"},
        {&fiveOf69Bonus26, "01 02 00\r\n", "Line 1 \"01 02 00\": the number 0 is not from 1 to 69"},
        {&sixOf49, "01 02 03 04 05 99\r\n", "Line 1 \"01 02 03 04 05 99\": the number 99 is not from 1 to 49"},
        {&sixOf49, "01 02 03 04 05 06 49\r\n", "01k02k03k04k05k06k49ktwp"},
        {&sixOf49, "01 02 03 04 05 06 50\r\n", "Line 1 \"01 02 03 04 05 06 50\": the number 50 is not from 1 to 49"},
    };
    for (const Case& c : cases) {
        // The store is reset each time so that a refusal can be compared with the same earlier
        // bytes.
        WriteBytes(Store(), "01ktwp");
        WriteBytes(Source(), c.Lines);
        std::string result;
        try {
            ConvertLinesToTickets(Source(), Store(), c.Lottery);
            result = ReadBytes(Store());
        } catch (const EConvertError& error) {
            result = error.what();
            EXPECT_EQ(ReadBytes(Store()), "01ktwp") << c.Lines;
        }
        EXPECT_EQ(result, c.Result) << c.Lines;
    }
    // Without a lottery (the build's own line files) only the form is read.
    WriteBytes(Source(), "70 99\r\n");
    // Without the third argument there is no lottery, so 70 and 99 pass unchecked.
    ConvertLinesToTickets(Source(), Store());
    EXPECT_EQ(ReadBytes(Store()), "70k99ktwp");
}

// An unreadable source throws EFileError before the store is touched.
TEST_F(TicketLinesTest, AMissingSourceIsReportedAndTheStoreStays) {
    WriteBytes(Store(), "01ktwp");
    fs::remove(Source());
    EXPECT_THROW(ConvertLinesToTickets(Source(), Store()), EFileError);
    EXPECT_EQ(ReadBytes(Store()), "01ktwp");
}

TEST_F(TicketLinesTest, AStoreInAFolderThatDoesNotExistIsReported) {
    WriteBytes(Source(), "01 02\r\n");
    EXPECT_THROW(ConvertLinesToTickets(Source(), folder.File("NoSuchFolder/Tickets.Txt")), EFileError);
}

// Each ticket becomes one CRLF line of two-digit numbers, each followed by a blank. The two stored
// tickets carry different status bytes, but the status is not written out.
TEST_F(TicketLinesTest, ExportWritesOneLinePerTicketWithoutStatus) {
    WriteBytes(Store(), "03k07k11k19k24ktw02k07k09k21k45kywp");
    ExportTicketsToText(Store(), Output());
    EXPECT_EQ(ReadBytes(Output()), "03 07 11 19 24 \r\n02 07 09 21 45 \r\n");
}

// A round trip keeps the numbers and order but not the status. After exporting and converting 1234
// sample tickets, the store equals the same tickets with failed cleared.
TEST_F(TicketLinesTest, ExportAndConvertUndoEachOther) {
    WriteBytes(Store(), "02k07k09k21k45kyw");
    ExportTicketsToText(Store(), Output());
    EXPECT_EQ(ReadBytes(Output()), "02 07 09 21 45 \r\n");
    ConvertLinesToTickets(Output(), Store());
    EXPECT_EQ(ReadBytes(Store()), "02k07k09k21k45ktwp");

    const std::string many = Paged(SampleTickets(1234));
    WriteBytes(Store(), many);
    ExportTicketsToText(Store(), Output());
    ConvertLinesToTickets(Output(), Store());
    std::vector<TestTicket> passed = SampleTickets(1234);
    for (TestTicket& ticket : passed) ticket.failed = false;
    EXPECT_EQ(ReadBytes(Store()), Paged(passed));
}

// An empty store throws with the text "Read File Error: " followed by the store's path. The output
// file still exists but is empty, so its old content is gone. A store that does not exist at all
// also throws.
TEST_F(TicketLinesTest, ExportOfAnEmptyStoreRaisesAndLeavesAnEmptyOutput) {
    WriteBytes(Output(), "old content");
    WriteBytes(Store(), "");
    try {
        ExportTicketsToText(Store(), Output());
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.what()), "Read File Error: " + Store());
    }
    EXPECT_TRUE(fs::exists(Output()));
    EXPECT_EQ(ReadBytes(Output()), "");
    fs::remove(Store());
    EXPECT_THROW(ExportTicketsToText(Store(), Output()), Exception);
}

// A missing output folder throws EFileError.
TEST_F(TicketLinesTest, ExportToAFolderThatDoesNotExistIsReported) {
    WriteBytes(Store(), "01ktwp");
    EXPECT_THROW(ExportTicketsToText(Store(), folder.File("NoSuchFolder/out.txt")), EFileError);
}

}  // namespace
