// The filtering run: the bytes it writes, its counts and its report rows.
#include "filters/engine/FilteringRunFixture.h"
#include "filters/engine/U_ThreadFiltering.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Odd first number: met by the seven tickets whose first number is odd.
TFilters_Structure FirstNumberOdd() { return SimpleRecord("First Odd", 1, {1}, {1}); }
// Met by every ticket of five numbers.
TFilters_Structure AnyEvenCount() { return SimpleRecord("Any Even", 2, {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}); }

// Ten five-number tickets: the first numbers 1, 3, 5, 7, 11, 21 and 49 are odd, which gives
// FirstNumberOdd its seven, and the sixth ticket holds 51, above the 49 of the fixture's lottery.
const std::vector<std::vector<int>> TenTickets = {
    {1, 2, 3, 4, 5},     {2, 3, 4, 5, 6},      {3, 13, 23, 33, 43},  {4, 14, 24, 34, 44}, {5, 6, 7, 8, 9},
    {7, 13, 22, 40, 51}, {10, 20, 30, 40, 49}, {11, 12, 13, 14, 15}, {21, 1, 2, 3, 4},    {49, 48, 47, 46, 45},
};

// Store bytes in which ticket i is written as failed when marks[i] is 'y' and as passed otherwise,
// then paged; marks must be at least as long as tickets.
std::string TicketsWithMarks(const std::vector<std::vector<int>>& tickets, const std::string& marks) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < tickets.size(); ++i) texts.push_back(TicketBytes(tickets[i], marks[i] == 'y'));
    return Paged(texts);
}

// Under AND a ticket passes only when it meets both filters, so the three tickets with an even
// first number (2, 4, 10) are the only ones marked 'y'.
TEST_F(FilteringRunTest, TwoFiltersOverTenTicketsMarkTheStoreAndGiveTheReport) {
    WriteBytes(Store(), TicketsWithMarks(TenTickets, "tttttttttt"));
    const FilteringResult result = Run({FirstNumberOdd(), AnyEvenCount()});

    ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << result.Message;
    EXPECT_EQ(result.Message, "");
    EXPECT_EQ(StoreBytes(), TicketsWithMarks(TenTickets, "tytyttyttt"));
    EXPECT_EQ(result.Filters[0].Hits, 7);
    EXPECT_EQ(result.Filters[1].Hits, 10);
    EXPECT_EQ(result.TicketsRead, 10);
    EXPECT_EQ(result.TicketsFailed, 3);
    EXPECT_FALSE(fs::exists(Copy())) << "a completed run deletes its copy";

    // Each filter row counts the tickets that did not meet it, tickets read minus hits (10 - 7 =
    // 3, 10 - 10 = 0); Total Selected is the number of filters, and Total Passed plus Total Faild
    // equals Total Tickets.
    const std::vector<FilterReportRow> expected = {
        {"1", "First Odd", "3"},
        {"2", "Any Even", "0"},
        {"======", std::string(42, '='), std::string(18, '=')},
        {std::nullopt, "Total Selected", "2"},
        {std::nullopt, "Total Tickets", "10"},
        {std::nullopt, "Total Passed", "7"},
        {std::nullopt, "Total Faild", "3"},
    };
    EXPECT_EQ(FilterReportRows(result.Filters, result.TicketsRead, result.TicketsFailed), expected);
}

// Only the status letter before 'w' changes, from 'y' to 't'; the two-digit numbers, 51 included,
// and the page mark are kept byte for byte.
TEST_F(FilteringRunTest, AFailedTicketThatNowPassesIsMarkedPassedAndItsNumbersStay) {
    WriteBytes(Store(), "07k13k22k40k51kywp");
    const FilteringResult result = Run({AnyEvenCount()});
    ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << result.Message;
    EXPECT_EQ(StoreBytes(), "07k13k22k40k51ktwp");
}

// With no filters every ticket passes under AND, which clears the six old 'y' marks, and the
// report has no filter rows, so it starts at the separator.
TEST_F(FilteringRunTest, NoFiltersUnderAndPassEveryTicket) {
    WriteBytes(Store(), TicketsWithMarks(TenTickets, "yyyyytttty"));
    const FilteringResult result = Run({});
    ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << result.Message;
    EXPECT_EQ(StoreBytes(), TicketsWithMarks(TenTickets, "tttttttttt"));
    const std::vector<FilterReportRow> expected = {
        {"======", std::string(42, '='), std::string(18, '=')},
        {std::nullopt, "Total Selected", "0"},
        {std::nullopt, "Total Tickets", "10"},
        {std::nullopt, "Total Passed", "10"},
        {std::nullopt, "Total Faild", "0"},
    };
    EXPECT_EQ(FilterReportRows(result.Filters, result.TicketsRead, result.TicketsFailed), expected);
}

// The store is paged anew by the run's own count, whatever marks it held.
struct PagingCase {
    const char* name;
    int tickets;
    // The old store has a 'p' after every this many tickets; 1000 leaves the 99-ticket store with
    // none.
    int oldPageSize;
};

class Paging : public FilteringRunTest, public ::testing::WithParamInterface<PagingCase> {};

// The old store holds every ticket as failed under its own paging, and a run with no filters must
// write them all back as passed, paged by hundreds whatever the old spacing.
TEST_P(Paging, OneMarkAfterEveryHundredthTicketAndAfterALastPartialPage) {
    const std::vector<TestTicket> tickets = SampleTickets(GetParam().tickets);
    std::string old;
    for (int i = 0; i < GetParam().tickets; ++i) {
        old += TicketBytes(tickets[i].numbers, true);
        if ((i + 1) % GetParam().oldPageSize == 0) old += 'p';
    }
    WriteBytes(Store(), old);
    const FilteringResult result = Run({});
    ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << result.Message;

    std::vector<TestTicket> passed = tickets;
    for (TestTicket& ticket : passed) ticket.failed = false;
    EXPECT_TRUE(StoreBytes() == Paged(passed));
    std::vector<std::size_t> marks;
    const std::string bytes = StoreBytes();
    // Each ticket ends with a 'w', so the value of w at a 'p' is the number of tickets before that
    // mark.
    for (std::size_t i = 0, w = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 'w') ++w;
        if (bytes[i] == 'p') marks.push_back(w);
    }
    // Expected marks: 250 tickets give 100, 200, 250; 200 give 100, 200; 120 give 100, 120; 99
    // give 99; 1 gives 1.
    std::vector<std::size_t> expected;
    for (int t = 100; t <= GetParam().tickets; t += 100) expected.push_back(static_cast<std::size_t>(t));
    if (GetParam().tickets % 100 != 0) expected.push_back(static_cast<std::size_t>(GetParam().tickets));
    EXPECT_EQ(marks, expected);
}

INSTANTIATE_TEST_SUITE_P(Stores, Paging,
                         ::testing::Values(PagingCase{"T250", 250, 100}, PagingCase{"T200", 200, 100},
                                           PagingCase{"T120By50", 120, 50}, PagingCase{"T99NoMarks", 99, 1000},
                                           PagingCase{"T1", 1, 100}),
                         [](const ::testing::TestParamInfo<PagingCase>& info) { return std::string(info.param.name); });

// An empty store gets no page mark, and the filter row still shows a count of 0 because no ticket
// was read.
TEST_F(FilteringRunTest, AnEmptyStoreStaysEmptyAndCountsNothing) {
    WriteBytes(Store(), "");
    const FilteringResult result = Run({FirstNumberOdd()});
    ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << result.Message;
    EXPECT_EQ(StoreBytes(), "");
    EXPECT_EQ(result.TicketsRead, 0);
    const std::vector<FilterReportRow> rows =
        FilterReportRows(result.Filters, result.TicketsRead, result.TicketsFailed);
    EXPECT_EQ(rows.front(), (FilterReportRow{"1", "First Odd", "0"}));
    EXPECT_EQ(rows.back(), (FilterReportRow{std::nullopt, "Total Faild", "0"}));
}

// Kind 40 is tried both held and not held, and both times every ticket fails and all ten are
// counted as not meeting it; the second run reads the store that the first one wrote.
TEST_F(FilteringRunTest, AKindWithoutEvaluatorIsMetByNoTicketWhateverItsHold) {
    WriteBytes(Store(), TicketsWithMarks(TenTickets, "tttttttttt"));
    for (const bool hold : {true, false}) {
        TFilters_Structure unknown = SimpleRecord("Kind 40", 40, {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, hold);
        const FilteringResult result = Run({unknown});
        ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << result.Message;
        EXPECT_EQ(Marks(StoreBytes()), "yyyyyyyyyy");
        EXPECT_EQ(result.Filters[0].Hits, 0);
        EXPECT_EQ(FilterReportRows(result.Filters, result.TicketsRead, result.TicketsFailed)[0].Count, "10");
    }
}

// With no allowed value the hold flag alone decides: when not held, all ten tickets meet the
// filter and pass; when held, none meet it and all fail. The second run starts from the store the
// first run wrote.
TEST_F(FilteringRunTest, ASimpleFilterWithNoAllowedValueIsMetByEveryTicketOnlyWhenNotHeld) {
    WriteBytes(Store(), TicketsWithMarks(TenTickets, "tttttttttt"));
    EXPECT_EQ(Run({SimpleRecord("Empty", 1, {}, {1, 2}, false)}).Filters[0].Hits, 10);
    EXPECT_EQ(Marks(StoreBytes()), "tttttttttt");
    EXPECT_EQ(Run({SimpleRecord("Empty", 1, {}, {1, 2}, true)}).Filters[0].Hits, 0);
    EXPECT_EQ(Marks(StoreBytes()), "yyyyyyyyyy");
}

// Three filters that each look at the parity of one number: ticket i meets
// exactly i of them. The logical text decides which counts pass.
struct LogicalCase {
    const char* text;
    const char* marks;  // of the tickets meeting 0, 1, 2, 3 filters
};

class LogicalText : public FilteringRunTest, public ::testing::WithParamInterface<LogicalCase> {};

TEST_P(LogicalText, DecidesWhichCountsOfMetFiltersPass) {
    const std::vector<std::vector<int>> tickets = {{2, 4, 6}, {1, 4, 6}, {1, 3, 6}, {1, 3, 5}};
    WriteBytes(Store(), TicketsWithMarks(tickets, "tttt"));
    const FilteringResult result = Run(
        {SimpleRecord("First", 1, {1}, {1}), SimpleRecord("Second", 1, {1}, {2}), SimpleRecord("Third", 1, {1}, {3})},
        GetParam().text);
    ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << result.Message;
    EXPECT_EQ(Marks(StoreBytes()), GetParam().marks);
}

// Traces: AND, an empty text and AND with blanks around it pass only count 3; OR with tabs or line
// ends around it passes counts 1 to 3; 1-2 is a range; 0 passes only the ticket that meets no
// filter; 2 3 is a list; 1000001 can never be reached with three filters, so 1000001 3 acts as 3
// and 1000001 2 as 2; null passes no ticket.
INSTANTIATE_TEST_SUITE_P(Texts, LogicalText,
                         ::testing::Values(LogicalCase{"AND", "yyyt"}, LogicalCase{"", "yyyt"},
                                           LogicalCase{" AND ", "yyyt"}, LogicalCase{"\tOR\r\n", "yttt"},
                                           LogicalCase{"OR", "yttt"}, LogicalCase{"1-2", "ytty"},
                                           LogicalCase{"0", "tyyy"}, LogicalCase{"2 3", "yytt"},
                                           LogicalCase{"1000001 3", "yyyt"}, LogicalCase{"1000001 2", "yyty"},
                                           LogicalCase{"null", "yyyy"}),
                         [](const ::testing::TestParamInfo<LogicalCase>& info) { return CaseName(info.param.text); });

// OR needs at least one met filter, so with no filters no ticket can pass, the opposite of the AND
// case above.
TEST_F(FilteringRunTest, NoFiltersUnderOrFailEveryTicket) {
    WriteBytes(Store(), TicketsWithMarks(TenTickets, "tttttttttt"));
    ASSERT_EQ(Run({}, "OR").Outcome, FilteringOutcome::Completed);
    EXPECT_EQ(Marks(StoreBytes()), "yyyyyyyyyy");
}

// The texts are rejected for lower case, two keywords, a doubled blank, a range with no end and a
// letter. The store, written with alternating marks, must keep its bytes, and no copy may be left.
TEST_F(FilteringRunTest, AnUnreadableLogicalTextFailsTheRunBeforeTheStoreIsTouched) {
    const std::string old = TicketsWithMarks(TenTickets, "tytytytyty");
    WriteBytes(Store(), old);
    for (const char* text : {"and", "AND OR", "1  2", "3-", "x"}) {
        const FilteringResult result = Run({FirstNumberOdd()}, text);
        EXPECT_EQ(result.Outcome, FilteringOutcome::Failed) << text;
        EXPECT_NE(result.Message.find("[Logical Condition] formate error!"), std::string::npos) << result.Message;
        EXPECT_NE(result.Message.find("unchanged"), std::string::npos) << result.Message;
        EXPECT_EQ(StoreBytes(), old);
        EXPECT_FALSE(fs::exists(Copy()));
    }
}

}  // namespace
