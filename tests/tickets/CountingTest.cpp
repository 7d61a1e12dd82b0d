// Counting tickets and pages of the store.
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketStore.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Each test gets its own program folder, and the store path lies inside it.
class CountingTest : public ProgramFolderTest {
protected:
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
};

TEST_F(CountingTest, MissingAndEmptyStoresCountNothing) {
    // The file is removed first so that the store is surely missing; then an empty file must count
    // nothing too.
    std::filesystem::remove(Store());
    EXPECT_EQ(CountTickets(Store()), 0);
    EXPECT_EQ(CountTicketPages(Store()), 0);
    WriteBytes(Store(), "");
    EXPECT_EQ(CountTickets(Store()), 0);
    EXPECT_EQ(CountTicketPages(Store()), 0);
}

struct PagingCase {
    int tickets;
    int pages;
};

// Runs the counting fixture once for each PagingCase below.
class PageMarks : public CountingTest, public ::testing::WithParamInterface<PagingCase> {};

// Paged puts a page mark after every hundredth ticket and after a last partial page, so pages are
// tickets / 100 rounded up: 101 gives 2 and 250 gives 3.
TEST_P(PageMarks, FollowEveryHundredthTicketAndALastPartialPage) {
    const std::string bytes = Paged(SampleTickets(GetParam().tickets));
    WriteBytes(Store(), bytes);
    EXPECT_EQ(CountTickets(Store()), GetParam().tickets);
    EXPECT_EQ(CountTicketPages(Store()), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(Store, PageMarks,
                         ::testing::Values(PagingCase{1, 1}, PagingCase{99, 1}, PagingCase{100, 1}, PagingCase{101, 2},
                                           PagingCase{200, 2}, PagingCase{250, 3}),
                         [](const ::testing::TestParamInfo<PagingCase>& info) {
                             // Names each case after its ticket count, so gtest reports show which
                             // count failed.
                             return "Tickets" + NumberCaseName(info.param.tickets);
                         });

TEST_F(CountingTest, ThirtyFiveByteExample) {
    // Two tickets and one closing page mark, so one page.
    WriteBytes(Store(), "01k05k12k33k40ktw02k07k09k21k45kywp");
    EXPECT_EQ(CountTickets(Store()), 2);
    EXPECT_EQ(CountTicketPages(Store()), 1);
}

TEST_F(CountingTest, CountsFollowARewrittenStore) {
    // Counts come from the file as it is at each call; the 250-ticket store's 3 pages do not carry
    // over to the 100-ticket one.
    WriteBytes(Store(), Paged(SampleTickets(250)));
    EXPECT_EQ(CountTicketPages(Store()), 3);
    WriteBytes(Store(), Paged(SampleTickets(100)));
    EXPECT_EQ(CountTicketPages(Store()), 1);
    EXPECT_EQ(CountTickets(Store()), 100);
}

TEST_F(CountingTest, AStoreThatCannotBeReadRaisesEachRoutinesText) {
    std::filesystem::remove(Store());
    std::filesystem::create_directory(Store());  // a folder where the file should be
    try {
        CountTickets(Store());
        FAIL() << "no error";
    } catch (const Exception& error) {
        // CountTickets and CountTicketPages each raise their own message for the same unreadable
        // store.
        EXPECT_STREQ(error.what(), "File read error!");
    }
    try {
        CountTicketPages(Store());
        FAIL() << "no error";
    } catch (const Exception& error) {
        // "创建映射文件失败!" in code page 936.
        EXPECT_STREQ(error.what(), "\xB4\xB4\xBD\xA8\xD3\xB3\xC9\xE4\xCE\xC4\xBC\xFE\xCA\xA7\xB0\xDC!");
    }
}

}  // namespace
