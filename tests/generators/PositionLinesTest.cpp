// The Position page's lines: every combination of one number per position,
// written in odometer order, and the lists a build refuses.
#include "generators/PositionLines.h"

#include "platform/Exceptions.h"
#include "tickets/TicketLines.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the parameterized table: Name becomes the test's suffix through the naming lambda,
// Texts are numbered as positions from 1 by their index, File is the exact byte content expected,
// and Empty lists the positions the empty-position callback must report, in the order reported.
struct LinesCase {
    const char* Name;
    std::vector<std::string> Texts;  // positions 1, 2, ... in order
    std::string File;
    std::vector<int> Empty;  // positions named as empty
};

// Five main numbers from 1 to 80 and two bonus numbers from 1 to 80: every
// number the lines file can be asked to carry.
const LotteryShape Widest{80, 5, 2, 80};

// ProgramFolderTest supplies the `folder` used below, and WithParamInterface hands each LinesCase
// to the test through GetParam.
class PositionLinesFile : public ProgramFolderTest, public ::testing::WithParamInterface<LinesCase> {};

// Each case reads the texts into lists, collects every position the reader names as empty, and
// writes the lines over a file that already holds an earlier build's line. Because the expected
// bytes never contain that old line (AllEmpty expects ""), the write must replace the file, not
// append to it.
TEST_P(PositionLinesFile, WritesEveryCombinationByteForByte) {
    const LinesCase& c = GetParam();
    std::vector<PositionText> shown;
    // Positions are numbered from 1, so the text at index 0 is position 1.
    for (std::size_t i = 0; i < c.Texts.size(); ++i) shown.push_back({static_cast<int>(i) + 1, c.Texts[i]});
    std::vector<int> empty;
    const auto lists = ReadPositionLists(shown, Widest, [&](int position) { empty.push_back(position); });
    folder.WriteFile("poslinesfile.txt", "lines of an earlier build\r\n");
    WritePositionLines(lists, folder.File("poslinesfile.txt"));
    EXPECT_EQ(folder.ReadFile("poslinesfile.txt"), c.File);
    EXPECT_EQ(empty, c.Empty);
}

// Each number is written as two digits and a space, and each line ends in CR LF. For
// FirstListSlowest the lists are {1,2},{3},{4,5},{6},{7}, which give 2*1*2*1*1 = 4 lines; the
// third list alternates 04/05 before the first moves from 01 to 02. A whitespace-only position is
// left out of every line and reported. "null", a backward range and a single list each give an
// empty file without being reported as empty. "05 05" keeps both 05s, so it gives two identical
// lines.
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

// Only positions 1 and 3 are given, so each message must carry the position number passed in
// ("Position 3"), not the list's index. "01  02" has a double space, which leaves an empty token
// ''. "98-101" is expanded before checking, so 100, the first number over 80, is the one named.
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
            // Reached only when the read did not throw, that is, when a text that should be
            // refused was taken.
            ADD_FAILURE() << r.Text << " was taken";
        } catch (const EConvertError& error) {
            // rfind(text, 0) == 0 is a prefix test, so only the start of the message is fixed.
            EXPECT_EQ(std::string(error.what()).rfind(r.Named, 0), 0u) << error.what();
        }
    }
}

// With this shape, positions 1 to 5 are checked against the main range 1..69 and position 6
// against the bonus range 1..26. The case with 99 at position 2 shows that a bad number is refused
// even when other positions are fine. In "68-70" the range is expanded first, so 70 is named.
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
            // With no exception, the case must be one that expects no refusal.
            EXPECT_EQ(r.Refusal, "") << "taken";
            // The reader returns one list for each position given, here 3 for the accepted case.
            EXPECT_EQ(lists.size(), r.Positions.size());
        } catch (const EConvertError& error) {
            // Here the whole message is compared, not just its start.
            EXPECT_EQ(error.what(), r.Refusal);
        }
    }
    // A lottery without bonus balls gives every position the main range.
    EXPECT_NO_THROW(ReadPositionLists({{5, "1"}, {6, "69"}}, LotteryShape{69, 5, 0, 0}, nullptr));
    // With no bonus balls, position 6 gets the main range, so 70 is refused there just as at
    // positions 1 to 5.
    EXPECT_THROW(ReadPositionLists({{5, "1"}, {6, "70"}}, LotteryShape{69, 5, 0, 0}, nullptr), EConvertError);
}

// The limit is 2,147,483,647 lines. 46340 * 46341 = 2,147,441,940 fits under it, but 46341 * 46341
// = 2,147,488,281 does not.
TEST(PositionLists, MoreLinesThanTheStoreCanCountAreRefused) {
    // Only the sizes matter to the count; the contents are all 1.
    const std::vector<int> size46340(46340, 1);
    const std::vector<int> size46341(46341, 1);
    EXPECT_EQ(PositionLineCount({size46340, size46341}), 2147441940);
    EXPECT_NO_THROW(CheckPositionLineCount({size46340, size46341}));
    EXPECT_THROW(CheckPositionLineCount({size46341, size46341}), Exception);
    // Eight positions of 0 to 99 overflow any counter on the way.
    const std::vector<int> hundred(100, 5);
    const std::vector<std::vector<int>> eight(8, hundred);
    // 100^8 = 10^16 lines. The count stops at one past the limit instead of wrapping, so the check
    // still refuses it.
    EXPECT_EQ(PositionLineCount(eight), MaxPositionLines + 1);
    EXPECT_THROW(CheckPositionLineCount(eight), Exception);
    // A list without numbers gives no line at all, however large the others.
    EXPECT_EQ(PositionLineCount({hundred, hundred, hundred, hundred, hundred, {}}), 0);
}

// Builds one list per size, each holding 7 repeated size times. Repeats are kept, so the line
// count is the product of the sizes and every number is written as "07 ".
std::vector<std::vector<int>> ListsOfSizes(const std::vector<std::size_t>& sizes) {
    std::vector<std::vector<int>> lists;
    for (const std::size_t size : sizes) lists.emplace_back(size, 7);
    return lists;
}

// A line of n numbers takes 3n + 2 bytes in the lines file, and a ticket takes 3n + 2 bytes in the
// store. The store also adds one "p" for every started page of 100 tickets. For {101, 1}: 101
// lines of 8 bytes give 808 bytes, and the store needs 808 + 2 pages. For five lists of 69: 69^5 =
// 1,564,031,349 lines of 17 bytes give 26,588,532,933 bytes, plus 15,640,314 pages.
TEST(PositionBuildSize, CountsTheLinesAndTheBytesOfBothFiles) {
    struct SizeCase {
        std::vector<std::size_t> Sizes;
        int64_t Lines;
        uint64_t LinesFileBytes;  // 3 bytes a number, CR LF a line
        uint64_t StoreBytes;      // 3 bytes a number, "tw" a ticket, "p" a page
    };
    for (const SizeCase& c : std::vector<SizeCase>{
             {{3, 4}, 12, 12 * 8, 12 * 8 + 1},
             {{10, 10}, 100, 100 * 8, 100 * 8 + 1},
             {{101, 1}, 101, 101 * 8, 101 * 8 + 2},
             {{69, 69, 69, 69, 69}, 1564031349, 26588532933, 26588532933 + 15640314},
             {{4000, 5000}, 20000000, 160000000, 160000000 + 200000},
             {{46340, 46341}, 2147441940, 17179535520, 17179535520 + 21474420},
             {{7}, 0, 0, 0},
             {{}, 0, 0, 0},
             {{100, 100, 100, 0}, 0, 0, 0},
             // Saturated: only the count tells, and it tells "too many".
             {{100, 100, 100, 100, 100},
              MaxPositionLines + 1,
              (MaxPositionLines + 1) * 17,
              (MaxPositionLines + 1) * 17 + (MaxPositionLines + 1) / 100 + 1},
         }) {
        // The lists are built from sizes only; their values do not affect the counts.
        const PositionBuildSize size = PositionBuildSizeOf(ListsOfSizes(c.Sizes));
        EXPECT_EQ(size.Lines, c.Lines) << c.Sizes.size() << " lists, " << c.Lines;
        EXPECT_EQ(size.LinesFileBytes, c.LinesFileBytes) << c.Lines;
        EXPECT_EQ(size.StoreBytes, c.StoreBytes) << c.Lines;
    }
}

// 3 * 1 * 67 = 201 lines of three numbers: the lines file gets 201 * 11 bytes and the store 201 *
// 11 + 3 "p" bytes. Converting the lines file to the store shows that both counted sizes match the
// files actually written.
TEST(PositionBuildSize, TheCountedBytesAreTheBytesWritten) {
    TempProgramFolder folder;
    const auto lists = ListsOfSizes({3, 1, 67});  // 201 lines: two full pages and one line
    WritePositionLines(lists, folder.File("poslinesfile.txt"));
    ConvertLinesToTickets(folder.File("poslinesfile.txt"), folder.File("Data/Tickets.Txt"));
    const PositionBuildSize size = PositionBuildSizeOf(lists);
    EXPECT_EQ(folder.ReadFile("poslinesfile.txt").size(), size.LinesFileBytes);
    EXPECT_EQ(folder.ReadFile("Data/Tickets.Txt").size(), size.StoreBytes);
}

// The room of the program folder "/p" and of its "Data" folder, by folder.
struct Rooms {
    // In these tests, the first value of a FolderSpace marks the room as known and the third is
    // its free bytes. Equal second values share one disk; different ones are separate disks.
    FolderSpace Program;
    FolderSpace Data;
};

// Check runs the build check with a room lookup that records every folder asked about. The lookup
// answers "/p/Data" with rooms.Data and any other folder with rooms.Program. Check returns the
// question to ask, which is "" when there is none. Refusal instead returns the thrown message, or
// "(taken)" when nothing is thrown.
class PositionBuildCheck : public ::testing::Test {
protected:
    std::string Check(const std::vector<std::size_t>& sizes, const Rooms& rooms) {
        // Cleared on every call, so `asked` shows only the folders of the last check.
        asked.clear();
        return CheckPositionBuild(ListsOfSizes(sizes), "/p/poslinesfile.txt", "/p/Data/Tickets.Txt",
                                  [&](const std::string& folder) {
                                      asked.push_back(folder);
                                      return folder == "/p/Data" ? rooms.Data : rooms.Program;
                                  });
    }
    std::string Refusal(const std::vector<std::size_t>& sizes, const Rooms& rooms) {
        try {
            Check(sizes, rooms);
        } catch (const Exception& refusal) {
            return refusal.what();
        }
        return "(taken)";
    }
    std::vector<std::string> asked;
};

// 2^50 bytes is far more than the largest build here, which needs 53.2 GB.
constexpr uint64_t Plenty = uint64_t(1) << 50;
const Rooms OneDisk{{true, 1, Plenty}, {true, 1, Plenty}};

// Sizes are in decimal units with one decimal place. For 20,000,001 lines: 160,000,008 bytes of
// lines show as 160.0 MB, and 160,000,008 + 200,001 page bytes show as 160.2 MB of store.
TEST_F(PositionBuildCheck, MoreThanTwentyMillionLinesAskFirstNamingTheCountAndTheSpace) {
    EXPECT_EQ(Check({4000, 5000}, OneDisk), "");  // exactly 20,000,000
    EXPECT_EQ(Check({10, 10}, OneDisk), "");
    EXPECT_EQ(Check({7}, OneDisk), "");
    // Even a single list that gives no lines asks about both folders, the program folder first.
    EXPECT_EQ(asked, (std::vector<std::string>{"/p", "/p/Data"}));
    EXPECT_EQ(Check({21, 952381}, OneDisk),  // 20,000,001
              "The positions give 20,000,001 lines, which take 320.2 MB of disk space: 160.0 MB for the lines "
              "file /p/poslinesfile.txt and 160.2 MB for the ticket store /p/Data/Tickets.Txt.\n\nGenerate them?");
    EXPECT_EQ(Check({69, 69, 69, 69, 69}, OneDisk),
              "The positions give 1,564,031,349 lines, which take 53.2 GB of disk space: 26.6 GB for the lines "
              "file /p/poslinesfile.txt and 26.6 GB for the ticket store /p/Data/Tickets.Txt.\n\nGenerate them?");
}

// When both files share one disk, their sum of 1,601 bytes is checked against its free space. On
// separate disks, each file is checked against its own disk. A room that is not known is not
// checked.
TEST_F(PositionBuildCheck, ADiskThatCannotHoldBothFilesRefusesNamingTheSpaceNeededAndFree) {
    // 100 lines of two numbers: 800 bytes of lines, 801 of store.
    struct RoomCase {
        const char* Name;
        Rooms Room;
        std::string Refusal;
    };
    // Appended to the end of every refusal for lack of room and for too many lines.
    const std::string fewer = " Take fewer numbers at some positions.";
    for (const RoomCase& c : std::vector<RoomCase>{
             {"exact fit", {{true, 1, 1601}, {true, 1, 1601}}, "(taken)"},
             {"a byte short",
              {{true, 1, 1600}, {true, 1, 1600}},
              "Not enough disk space for 100 lines: the lines file /p/poslinesfile.txt (800 bytes) and the ticket "
              "store /p/Data/Tickets.Txt (801 bytes) need 1,601 bytes, and the disk has 1,600 bytes free." +
                  fewer},
             {"two disks, each holding its file", {{true, 1, 800}, {true, 2, 801}}, "(taken)"},
             {"two disks, the store's short",
              {{true, 1, Plenty}, {true, 2, 800}},
              "Not enough disk space for 100 lines: the ticket store /p/Data/Tickets.Txt needs 801 bytes, and its disk "
              "has 800 bytes free." +
                  fewer},
             {"two disks, both short",
              {{true, 1, 0}, {true, 2, 0}},
              "Not enough disk space for 100 lines: the lines file /p/poslinesfile.txt needs 800 bytes, and its disk "
              "has 0 bytes free; the ticket store /p/Data/Tickets.Txt needs 801 bytes, and its disk has 0 bytes free." +
                  fewer},
             {"unknown room", {{false, 0, 0}, {false, 0, 0}}, "(taken)"},
             {"one room unknown, the other short",
              {{false, 0, 0}, {true, 2, 800}},
              "Not enough disk space for 100 lines: the ticket store /p/Data/Tickets.Txt needs 801 bytes, and its disk "
              "has 800 bytes free." +
                  fewer},
         })
        EXPECT_EQ(Refusal({10, 10}, c.Room), c.Refusal) << c.Name;

    // A large build short of room is refused, not asked about.
    EXPECT_EQ(Refusal({69, 69, 69, 69, 69}, {{true, 1, 50000000000}, {true, 1, 50000000000}}),
              "Not enough disk space for 1,564,031,349 lines: the lines file /p/poslinesfile.txt (26.6 GB) and the "
              "ticket store /p/Data/Tickets.Txt (26.6 GB) need 53.2 GB, and the disk has 50.0 GB free." +
                  fewer);
    // More lines than the store can count are refused as such, whatever the room.
    EXPECT_EQ(Refusal({46341, 46341}, {{true, 1, 0}, {true, 1, 0}}),
              "The positions give more than 2,147,483,647 lines, more than the ticket store can count." + fewer);
}

// The build as the build command runs it: the lines file, then the store, on
// one progress.
TEST(PositionBuildProgress, TellsRisingWholePerCentsAThirdForTheLinesAndEndsAt100) {
    // Each case writes the lines file and then the store on one PercentProgress.
    struct ProgressCase {
        std::vector<std::size_t> Sizes;
        int AfterLines;     // the per cent told when the lines file is written
        bool EveryPerCent;  // each of 1 to 100 told (no line is 1 % of the work)
    };
    // With one list, or with a list of size 0, nothing is written, so the progress is still 0
    // after the lines step.
    const ProgressCase cases[] = {
        {{10, 10, 10}, 33, true},  // 1,000 lines
        {{4, 1, 67}, 33, true},    // 268 lines
        {{2, 1}, 33, false},       // 2 lines
        {{3}, 0, false},           // one list: an empty file and an empty store
        {{3, 0}, 0, false},        // an empty list: the same
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Sizes.size()) + " lists, the first of " + std::to_string(c.Sizes[0]));
        TempProgramFolder folder;
        const auto lists = ListsOfSizes(c.Sizes);
        std::vector<int> told;
        // The progress is built from the lists, so it knows both steps' work before either starts;
        // the callback records every per cent told.
        PercentProgress progress = PositionBuildProgress(lists, [&](int percent) { told.push_back(percent); });
        WritePositionLines(lists, folder.File("poslinesfile.txt"), &progress);
        // After the lines file alone, a third of the work is done.
        EXPECT_EQ(progress.Percent(), c.AfterLines);
        ConvertLinesToTickets(folder.File("poslinesfile.txt"), folder.File("Data/Tickets.Txt"), nullptr, &progress);
        // Finish must tell 100 even when the steps wrote nothing; the assertions below rely on
        // that.
        progress.Finish();

        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), 100);
        // 0 is never told, and no value is told twice, since each value must be greater than the
        // one before.
        EXPECT_GT(told.front(), 0);
        for (std::size_t i = 1; i < told.size(); ++i) EXPECT_LT(told[i - 1], told[i]) << "at " << i;
        if (c.EveryPerCent) {
            EXPECT_EQ(told.size(), 100u);
        }
        // Progress changes nothing that is written.
        EXPECT_EQ(folder.ReadFile("Data/Tickets.Txt").size(), PositionBuildSizeOf(lists).StoreBytes);
    }
}

TEST(PositionLinesWriting, AFileThatCannotBeWrittenIsReported) {
    TempProgramFolder folder;
    // Creating this file makes poslinesfile.txt a folder.
    folder.WriteFile("poslinesfile.txt/old", "x");  // a folder where the file should be
    // Both a folder in the file's place and a missing parent folder make the write throw
    // EFileError.
    EXPECT_THROW(WritePositionLines({{1, 2}, {3}}, folder.File("poslinesfile.txt")), EFileError);
    EXPECT_THROW(WritePositionLines({{1, 2}, {3}}, folder.File("missing/poslinesfile.txt")), EFileError);
}

}  // namespace
