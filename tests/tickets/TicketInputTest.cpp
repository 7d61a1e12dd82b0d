// What a user types or chooses for the store: a typed ticket checked against
// the lottery, file name extensions, wheel lines made from ticket lines, and
// tickets made from drawings lines.
#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"
#include "tickets/TicketFiles.h"
#include "tickets/TicketInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each case passes its numbers and shape to TicketNumbersProblem. An empty text means the ticket
// is accepted; any other text is the reason for refusing it. From the cases and messages, a
// shape's four fields are the highest main number, the count of main numbers, the count of bonus
// numbers and the highest bonus number. So {49, 6, 0, 0} refuses 50, and {69, 5, 1, 26} refuses a
// bonus of 27.
TEST(TicketNumbersProblemTest, AcceptsOnlyWholeTicketsOfTheLottery) {
    const TicketShape sixOf49{49, 6, 0, 0};
    const TicketShape fiveOf69Bonus{69, 5, 1, 26};
    struct Case {
        TicketShape Shape;
        std::vector<int> Numbers;
        bool Accepted;
    };
    // Main numbers must be distinct and from 1 to the highest number, and exactly the main count
    // of them is needed. Bonus numbers follow them, are optional, are checked against their own
    // highest value, and may repeat a main number. An empty TicketShape refuses every ticket.
    const Case cases[] = {
        {sixOf49, {4, 7, 13, 16, 6, 49}, true},
        {sixOf49, {20, 4, 4, 17, 1, 2}, false},   // repeated number
        {sixOf49, {1, 2, 3, 4, 5}, false},        // too few
        {sixOf49, {1, 2, 3, 4, 5, 6, 7}, false},  // too many (no bonus ball)
        {sixOf49, {0, 2, 3, 4, 5, 6}, false},     // below 1
        {sixOf49, {1, 2, 3, 4, 5, 50}, false},    // above HighestNumber
        {sixOf49, {-1, 2, 3, 4, 5, 6}, false},
        {sixOf49, {}, false},
        {fiveOf69Bonus, {1, 2, 3, 4, 69}, true},  // bonus numbers are optional
        {fiveOf69Bonus, {1, 2, 3, 4, 69, 26}, true},
        {fiveOf69Bonus, {1, 2, 3, 4, 69, 1}, true},    // a bonus number may repeat a main one
        {fiveOf69Bonus, {1, 2, 3, 4, 69, 27}, false},  // above HighestBonusNumber
        {fiveOf69Bonus, {1, 2, 3, 4, 70, 2}, false},
        {fiveOf69Bonus, {1, 2, 3, 4, 5, 6, 7}, false},
        {TicketShape{}, {1, 2, 3}, false},  // no lottery loaded
    };
    for (const Case& c : cases) {
        // The numbers are joined as "4 7 13 16 6 49 " so that a failing case names its ticket
        // through SCOPED_TRACE.
        std::string shown;
        for (const int n : c.Numbers) shown += std::to_string(n) + " ";
        SCOPED_TRACE(shown);
        const std::string problem = TicketNumbersProblem(c.Numbers, c.Shape);
        // Streaming the problem text shows the reason whenever a ticket that should pass is
        // refused.
        EXPECT_EQ(problem.empty(), c.Accepted) << problem;
    }
    // Only a phrase of the message is fixed, not its whole text. With {49, 6, 2, 20}, the message
    // spells out the bonus rule from the shape's last two fields.
    EXPECT_NE(TicketNumbersProblem({1}, TicketShape{49, 6, 2, 20}).find("2 different bonus numbers from 1 to 20"),
              std::string::npos);
    EXPECT_NE(TicketNumbersProblem({1, 2}, sixOf49).find("6 different numbers from 1 to 49"), std::string::npos);
    // A shape with a bonus adds a clause after the main rule, so the bonus phrase begins with
    // "followed by".
    EXPECT_NE(TicketNumbersProblem({1}, fiveOf69Bonus).find("followed by 1 bonus number from 1 to 26"),
              std::string::npos);
}

// The extension is kept only when the name already ends in exactly the given extension or its
// lower-case form. Any other ending gets the given extension appended. That includes an upper-case
// "backup.TCK", a different "a/b.txt", and a name shorter than the extension such as "ck".
TEST(WithFileExtensionTest, KeepsTheGivenOrLowerCaseExtensionOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"backup", "backup.Tck"},         {"backup.tck", "backup.tck"}, {"backup.Tck", "backup.Tck"},
        {"backup.TCK", "backup.TCK.Tck"}, {"a/b.txt", "a/b.txt.Tck"},   {"ck", "ck.Tck"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(WithFileExtension(name, ".Tck"), expected) << name;
    // ".Txt" is given and the name ends in its lower-case form ".txt", so nothing is added.
    EXPECT_EQ(WithFileExtension("list.txt", ".Txt"), "list.txt");
}

// Each ticket number is replaced by its 1-based position in Arranged, written with two digits, and
// numbers are matched by value. For "02 09 11 20 35", 02 is second, 09 first, 11 fourth, 20 third
// and 35 sixth, which gives "02 01 04 03 06". Numbers not arranged are dropped. MaxMatches caps
// the count, so seven numbers with a cap of 5 keep only the first five positions.
TEST(WheelPositionsLineTest, PositionsOfTheArrangedNumbersByValue) {
    const std::vector<std::string> arranged = {"09", "02", "20", "11", "33", "35", "40"};
    struct Case {
        std::vector<std::string> Arranged;
        const char* Ticket;
        int MaxMatches;
        const char* Line;
    };
    const Case cases[] = {
        {arranged, "02 09 11 20 35 ", 6, "02 01 04 03 06"},
        {{"9", "2", "20"}, "02 09 20 ", 6, "02 01 03"},  // "9" and "09" are one number
        {arranged, "01 03 05 ", 6, ""},                  // none arranged: an empty line
        {arranged, "40 35 33 11 20 02 09 ", 5, "07 06 05 04 03"},
        {arranged, "", 6, ""},
        {{"x", "09"}, "x 09 ", 6, "01 02"},  // a text that is no number matches itself
    };
    for (const Case& c : cases) EXPECT_EQ(WheelPositionsLine(c.Ticket, c.Arranged, c.MaxMatches), c.Line) << c.Ticket;
}

// The last count lines are returned in their original order. With 25 lines and a count of 20, the
// first five are dropped, so the result runs from "6" to "25". A count at or above the size, or
// AllDrawingsCount, returns every line.
TEST(LastDrawingLinesTest, TheLastCountLinesOldestFirst) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 25; ++i) lines.push_back(std::to_string(i));
    EXPECT_EQ(LastDrawingLines(lines, 50), lines);
    EXPECT_EQ(LastDrawingLines(lines, AllDrawingsCount), lines);
    const std::vector<std::string> last20 = LastDrawingLines(lines, 20);
    ASSERT_EQ(last20.size(), 20u);
    EXPECT_EQ(last20.front(), "6");
    EXPECT_EQ(last20.back(), "25");
    EXPECT_TRUE(LastDrawingLines({}, 10).empty());
}

// The first blank-separated field is dropped as the date. The rest is rewritten as two-digit
// numbers joined by single blanks, with no trailing blank. A line without a blank is read whole as
// numbers, so "17" gives "17".
TEST(DrawingTicketLineTest, ReadsTheNumbersAfterTheDateByValue) {
    const TicketShape sixOf49{49, 6, 0, 0};
    const std::pair<const char*, const char*> cases[] = {
        {"5/17/2014 5 17 23", "05 17 23"},
        {"5/17/2014 03 15 22 41 44 07", "03 15 22 41 44 07"},
        {"  5/17/2014   03  15 ", "03 15"},
        {"17", "17"},  // a line without a blank passes whole
        {"", ""},
    };
    for (const auto& [line, ticket] : cases) EXPECT_EQ(DrawingTicketLine(line, sixOf49), ticket) << line;
    // "1/2/2014" has no blank, so it is read whole as numbers and refused. Every refusal is an
    // EConvertError whose text quotes the whole line.
    for (const char* bad : {"5/17/2014 5 x 23", "5/17/2014 5 100", "5/17/2014 5,7", "1/2/2014", "5/17/2014 5 50"}) {
        try {
            DrawingTicketLine(bad, sixOf49);
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the remaining bad lines.
            ADD_FAILURE() << "accepted " << bad;
        } catch (const EConvertError& error) {
            EXPECT_NE(std::string(error.what()).find(bad), std::string::npos) << error.what();
        }
    }
}

// With a bonus shape, the number after the five main ones is checked against the bonus range. The
// message quotes the line and says "bonus number" instead of "number".
TEST(DrawingTicketLineTest, NumbersOutsideTheLotteryAreRefusedByName) {
    const TicketShape fiveOf69Bonus{69, 5, 1, 26};
    EXPECT_EQ(DrawingTicketLine("11/7/2017 01 54 60 68 69 11", fiveOf69Bonus), "01 54 60 68 69 11");
    const std::pair<const char*, const char*> refused[] = {
        {"11/7/2017 01 54 60 68 70 11", "Drawing \"11/7/2017 01 54 60 68 70 11\": the number 70 is not from 1 to 69"},
        {"11/7/2017 01 54 60 68 69 27",
         "Drawing \"11/7/2017 01 54 60 68 69 27\": the bonus number 27 is not from 1 to 26"},
    };
    for (const auto& [line, message] : refused) {
        try {
            DrawingTicketLine(line, fiveOf69Bonus);
            ADD_FAILURE() << "accepted " << line;
        } catch (const EConvertError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

// From the expected message, "1-81" is read as a run of 81 numbers. That is more than the 80 this
// shape allows, so the line is refused by name. A far longer run is refused the same way.
TEST(DrawingTicketLineTest, ALineOfMoreNumbersThanATicketHoldsIsRefusedByName) {
    for (const char* line : {"5/17/2014 1-81", "5/17/2014 1-1000000"}) {
        try {
            DrawingTicketLine(line, TicketShape{80, 6, 0, 0});
            ADD_FAILURE() << "accepted " << line;
        } catch (const EConvertError& error) {
            const std::string message = error.what();
            // rfind at position 0 checks that the message starts with the quoted line.
            EXPECT_EQ(message.rfind("Drawing \"" + std::string(line) + "\": ", 0), 0u) << message;
            EXPECT_NE(message.find("more than 80 numbers"), std::string::npos) << message;
        }
    }
}

class TicketFilesTest : public ProgramFolderTest {};

// A read of the source must succeed before the target is replaced. A missing file, or "Data",
// which is a folder, throws EFileError and leaves b.Tck with its earlier copy.
TEST_F(TicketFilesTest, CopyReplacesTheTargetOnlyWhenTheSourceIsRead) {
    folder.WriteFile("a.Tck", "01k02ktwp");
    folder.WriteFile("b.Tck", "old");
    CopyFileReplacing(folder.File("a.Tck"), folder.File("b.Tck"));
    EXPECT_EQ(folder.ReadFile("b.Tck"), "01k02ktwp");

    for (const char* missing : {"none.Tck", "Data"}) {  // no file, a folder
        EXPECT_THROW(CopyFileReplacing(folder.File(missing), folder.File("b.Tck")), EFileError);
        EXPECT_EQ(folder.ReadFile("b.Tck"), "01k02ktwp");
    }
    // Neither the copy nor the failed attempts leave a "b.Tck.tmp" beside the target.
    EXPECT_FALSE(std::filesystem::exists(folder.File("b.Tck.tmp")));
}

// Each line of the ticket file gives one wheel line, ended by CRLF. "01 03" holds no arranged
// number, yet its empty line is still written, so output lines stay paired with input lines. "09
// 40" gives "01 07".
TEST_F(TicketFilesTest, WheelLinesForEveryTicketLine) {
    folder.WriteFile("lines.Txt", "02 09 11 20 35 \r\n01 03 \r\n09 40 \r\n");
    AtomicFileWriter out(folder.File("wheel.Txt"));
    WriteWheelLines(folder.File("lines.Txt"), {"09", "02", "20", "11", "33", "35", "40"}, 6, out);
    // wheel.Txt is read back only after Commit.
    out.Commit();
    EXPECT_EQ(folder.ReadFile("wheel.Txt"), "02 01 04 03 06\r\n\r\n01 07\r\n");
}

}  // namespace
