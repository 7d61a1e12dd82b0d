// The store written as one formatted line per ticket.
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"
#include "tickets/FileSizeLimit.h"
#include "tickets/FormattedExport.h"
#include "tickets/StoreBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each test gets its own program folder; the store path lies inside it.
class FormattedExportTest : public ProgramFolderTest {
protected:
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
};

// Numbers are written as two digits with a leading zero, joined by blanks or dashes; numbered
// formats put "n. " in front. None gives an empty line. An empty numbered ticket gives "12." with
// no blank after the dot.
TEST(FormattedTicketLine, TheFourFormats) {
    const std::vector<int> ticket = {3, 17, 22, 35, 41, 8};
    EXPECT_EQ(FormattedTicketLine(ticket, 1, TicketLineFormat::Blanks), "03 17 22 35 41 08");
    EXPECT_EQ(FormattedTicketLine(ticket, 1, TicketLineFormat::Dashes), "03-17-22-35-41-08");
    EXPECT_EQ(FormattedTicketLine(ticket, 1, TicketLineFormat::NumberedBlanks), "1. 03 17 22 35 41 08");
    EXPECT_EQ(FormattedTicketLine(ticket, 1, TicketLineFormat::NumberedDashes), "1. 03-17-22-35-41-08");
    EXPECT_EQ(FormattedTicketLine(ticket, 1, TicketLineFormat::None), "");
    EXPECT_EQ(FormattedTicketLine({}, 12, TicketLineFormat::NumberedBlanks), "12.");
    EXPECT_EQ(FormattedTicketLine({}, 12, TicketLineFormat::Blanks), "");
}

// ".txt" is appended unless the name already ends in exactly ".txt" or ".Txt", so ".TXT" still
// gets it; a dot in a folder name does not count as an extension.
TEST(FormattedExportTarget, TxtIsAddedUnlessTheNameEndsInTxtOrTxt) {
    const std::pair<const char*, const char*> cases[] = {{"tickets", "tickets.txt"},
                                                         {"a.Txt", "a.Txt"},
                                                         {"a.txt", "a.txt"},
                                                         {"a.TXT", "a.TXT.txt"},
                                                         {"my.data/x", "my.data/x.txt"}};
    for (const auto& [chosen, target] : cases) EXPECT_EQ(FormattedExportTarget(chosen), target) << chosen;
}

TEST_F(FormattedExportTest, EveryTicketIsOneLineInStoreOrderFailedOnesToo) {
    folder.WriteFile("Data/Tickets.Txt", Paged(std::vector<TestTicket>{
                                             {{3, 17, 22, 35, 41, 8}}, {{1, 2, 3, 4, 5, 6, 7}, true}, {{9, 10}}}));
    const std::string out = folder.File("out.txt");
    // The old file is longer than the new text, so a leftover tail would show up in the comparison
    // below.
    folder.WriteFile("out.txt", "old contents that are longer than the new ones, replaced without a question");
    EXPECT_EQ(ExportFormattedTickets(Store(), out, TicketLineFormat::NumberedDashes), 3);
    // Every line ends in CR LF and is numbered from 1 in store order; the seven-number failed
    // ticket and the two-number ticket are written like the others.
    EXPECT_EQ(folder.ReadFile("out.txt"), "1. 03-17-22-35-41-08\r\n2. 01-02-03-04-05-06-07\r\n3. 09-10\r\n");
}

TEST_F(FormattedExportTest, TheStoreIsReadAsItIsAtEachExport) {
    const std::string out = folder.File("out.txt");
    folder.WriteFile("Data/Tickets.Txt", Paged(std::vector<TestTicket>{{{1, 2}}}));
    ExportFormattedTickets(Store(), out, TicketLineFormat::Blanks);
    // A scratch copy from an earlier run plays no part.
    folder.WriteFile("Test/tmp.Txt", Paged(std::vector<TestTicket>{{{1, 2}}}));
    folder.WriteFile("Data/Tickets.Txt", Paged(std::vector<TestTicket>{{{5, 6}}, {{7, 8}}}));
    ExportFormattedTickets(Store(), out, TicketLineFormat::Blanks);
    // Only the two tickets of the rewritten store appear; the first export and the scratch file
    // leave no trace.
    EXPECT_EQ(folder.ReadFile("out.txt"), "05 06\r\n07 08\r\n");
}

TEST_F(FormattedExportTest, EmptyAndMissingStoresGiveAnEmptyFileAnUnreadableOneIsReported) {
    const std::string out = folder.File("out.txt");
    // A missing store exports no tickets and still creates an empty out.txt.
    EXPECT_EQ(ExportFormattedTickets(Store(), out, TicketLineFormat::Blanks), 0);
    EXPECT_EQ(folder.ReadFile("out.txt"), "");
    folder.WriteFile("Data/Tickets.Txt", "");
    EXPECT_EQ(ExportFormattedTickets(Store(), out, TicketLineFormat::NumberedBlanks), 0);
    EXPECT_TRUE(folder.Exists("out.txt"));

    folder.WriteFile("out.txt", "keep");
    std::filesystem::remove(Store());
    std::filesystem::create_directory(Store());
    // An unreadable store raises, and out.txt keeps its earlier contents.
    EXPECT_THROW(ExportFormattedTickets(Store(), out, TicketLineFormat::Blanks), Exception);
    EXPECT_EQ(folder.ReadFile("out.txt"), "keep");
}

TEST_F(FormattedExportTest, AFailedWriteLeavesTheOldFile) {
    // 20000 numbered lines come to well over the 64 KiB limit set below, so the write fails
    // partway.
    std::vector<TestTicket> tickets = SampleTickets(20000);
    folder.WriteFile("Data/Tickets.Txt", Paged(tickets));
    folder.WriteFile("out.txt", "keep");
    {
        // The limit holds only inside these braces; the destructor puts back the earlier limit and
        // signal handler before out.txt is read.
        FileSizeLimit limit(64 * 1024);
        EXPECT_THROW(ExportFormattedTickets(Store(), folder.File("out.txt"), TicketLineFormat::NumberedBlanks),
                     EFileError);
    }
    // The failed export leaves the earlier out.txt as it was.
    EXPECT_EQ(folder.ReadFile("out.txt"), "keep");
}

}  // namespace
