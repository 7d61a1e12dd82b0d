// The filtering run when it is stopped, when the store cannot be read or
// written, and when the store holds bytes the writers never write: no ticket is
// ever lost and a store the run cannot finish stays as it was.
#include "filters/engine/FilteringRunFixture.h"
#include "filters/engine/U_ThreadFiltering.h"
#include "tickets/FileSizeLimit.h"
#include "tickets/StoreLock.h"
#include "support/StoreHeldElsewhere.h"
#include "support/UnconfirmedReplace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A filter of a kind no evaluator serves: under "AND" every evaluated ticket
// fails, so a "y" tells an evaluated ticket from one kept as it stood ("t").
TFilters_Structure FailsEveryTicket() { return SimpleRecord("Nothing", 40, {1}, {1}); }
// A filter that ticket values can actually decide, unlike FailsEveryTicket, so the fault tests run
// real evaluations.
TFilters_Structure FirstNumberIsOdd() { return SimpleRecord("First Odd", 1, {1}, {1}); }

std::vector<TestTicket> Passed(std::vector<TestTicket> tickets) {
    // Clears every old mark, so any failed mark in the store afterwards comes from the run.
    for (TestTicket& ticket : tickets) ticket.failed = false;
    return tickets;
}

// The tickets with the first `marked` failed and the rest passed.
std::vector<TestTicket> FailedUpTo(std::vector<TestTicket> tickets, std::size_t marked) {
    // For example, 250 tickets with marked 5 give indices 0 to 4 failed and 5 to 249 passed.
    for (std::size_t i = 0; i < tickets.size(); ++i) tickets[i].failed = i < marked;
    return tickets;
}

// The callback starts answering true at 6 and the run marks only the first five, so the message
// counts 250 - 5 = 245 kept tickets. The hits and TicketsRead drop to zero, and the copy still
// holds the bytes from before the run.
TEST_F(FilteringRunTest, AStopMidRunKeepsEveryTicketMarksThoseBeforeItAndPagesTheStore) {
    const std::vector<TestTicket> tickets = Passed(SampleTickets(250));
    const std::string old = Paged(tickets);
    WriteBytes(Store(), old);

    const FilteringResult result = Run({FailsEveryTicket()}, "AND", [](int64_t ticket) { return ticket >= 6; });

    EXPECT_EQ(result.Outcome, FilteringOutcome::Aborted);
    EXPECT_EQ(result.Message,
              "Filtering aborted: the first 5 tickets carry their new marks, the other 245 tickets are kept as they "
              "stood.");
    EXPECT_TRUE(StoreBytes() == Paged(FailedUpTo(tickets, 5)));
    EXPECT_EQ(result.Filters[0].Hits, 0) << "the counts of an aborted run are dropped";
    EXPECT_EQ(result.TicketsRead, 0);
    EXPECT_TRUE(ReadBytes(Copy()) == old) << "an aborted run leaves its copy";
}

// At 200000 tickets the store exceeds 3 MiB (3u << 20 bytes). There the exact stop ticket is not
// fixed, so the test only requires a single cut: the first 't' is the stop point, every mark
// before it comes from an evaluated ticket, and no 'y' follows it.
TEST_F(FilteringRunTest, AStopInALargeStoreTakesEffectAtOnePointWithEveryTicketKept) {
    const std::vector<TestTicket> tickets = Passed(SampleTickets(200000));
    const std::string old = Paged(tickets);
    ASSERT_GT(old.size(), 3u << 20) << "large enough to be worked on in chunks";
    WriteBytes(Store(), old);

    const FilteringResult result = Run({FailsEveryTicket()}, "AND", [](int64_t ticket) { return ticket >= 100000; });

    EXPECT_EQ(result.Outcome, FilteringOutcome::Aborted) << result.Message;
    const std::string marks = Marks(StoreBytes());
    ASSERT_EQ(marks.size(), tickets.size());
    const std::size_t marked = marks.find('t');
    ASSERT_NE(marked, std::string::npos) << "tickets after the stop point keep their mark";
    EXPECT_EQ(marks.find('y', marked), std::string::npos) << "one stop point: no evaluated ticket after it";
    EXPECT_TRUE(StoreBytes() == Paged(FailedUpTo(tickets, marked)));
    EXPECT_TRUE(ReadBytes(Copy()) == old);
}

TEST_F(FilteringRunTest, AStopRequestedBeforeTheFirstTicketKeepsTheStoreAsItStood) {
    // Tickets paged every 30: the run pages them anew even when it marks none.
    std::vector<TestTicket> tickets = SampleTickets(130);
    std::string old;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        old += TicketBytes(tickets[i].numbers, tickets[i].failed);
        if (i % 30 == 29) old += 'p';
    }
    WriteBytes(Store(), old);
    // StopFiltering is a shared flag read by the run; it is set before the run is built and
    // cleared after WaitFor so it cannot stop later tests.
    StopFiltering = true;
    TBeginFiltering run({FailsEveryTicket()}, "AND", Store(), Lottery());
    run.WaitFor();
    StopFiltering = false;

    // FilteringDone must be set even though the run stopped before any ticket.
    EXPECT_TRUE(run.FilteringDone.load());
    EXPECT_EQ(run.Outcome(), FilteringOutcome::Aborted);
    EXPECT_EQ(run.Message(), "Filtering aborted before the first ticket: every ticket is kept as it stood.");
    EXPECT_TRUE(StoreBytes() == Paged(tickets));
    EXPECT_TRUE(run.ReportRows().empty()) << "the report of an aborted run is not written";
    EXPECT_TRUE(ReadBytes(Copy()) == old);
}

// The copy file from an earlier run must be overwritten with the current store. Because the run
// stops at its first check, the store keeps its ticket bytes and may differ only in page marks.
TEST_F(FilteringRunTest, ACopyLeftByAnEarlierRunIsReplacedNotRead) {
    const std::string old = Paged(SampleTickets(20));
    WriteBytes(Store(), old);
    WriteBytes(Copy(), "99k98ktwp");
    const FilteringResult result = Run({FailsEveryTicket()}, "AND", [](int64_t) { return true; });
    EXPECT_EQ(result.Outcome, FilteringOutcome::Aborted);
    EXPECT_EQ(ReadBytes(Copy()), old);
    EXPECT_EQ(WithoutPageMarks(StoreBytes()), WithoutPageMarks(old));
}

// Stores that cannot be read or written: the run fails with a message that
// names the file and the store keeps every byte.
struct StoreFaultCase {
    const char* name;
    // Sets up the fault after the store is written and before the run starts.
    void (*breakIt)(FilteringRunTest& test, const std::string& store, const std::string& lottery);
    // Text the failure message must contain, naming the file the fault hits or the read error.
    const char* messagePart;
};

class StoreFaults : public FilteringRunTest, public ::testing::WithParamInterface<StoreFaultCase> {};

TEST_P(StoreFaults, EndTheRunWithAMessageAndTheStoreUnchanged) {
    // Each fault is tried on a small store and on one large enough for chunked work. The .tmp path
    // is removed and the lottery folder recreated at the end of each pass so the next count starts
    // clean.
    for (const int count : {250, 200000}) {  // written in one pass, and in chunks side by side
        SCOPED_TRACE(std::to_string(count) + " tickets");
        WriteBytes(Store(), Paged(SampleTickets(count)));
        GetParam().breakIt(*this, Store(), Lottery());
        const std::string before = ReadBytes(Store());
        FilteringResult result;
        {
            // Only DiskFull gets a file size limit, 1024 bytes, so writing the new store runs out
            // of room; the other cases run without a limit.
            FileSizeLimit limit(std::string(GetParam().name) == "DiskFull" ? 1024 : RLIM_INFINITY);
            result = Run({FirstNumberIsOdd()});
        }
        EXPECT_EQ(result.Outcome, FilteringOutcome::Failed);
        EXPECT_EQ(result.Message.rfind("Filtering failed: ", 0), 0u) << result.Message;
        EXPECT_NE(result.Message.find(GetParam().messagePart), std::string::npos) << result.Message;
        EXPECT_NE(result.Message.find("The ticket store is unchanged."), std::string::npos) << result.Message;
        EXPECT_TRUE(ReadBytes(Store()) == before);
        // A directory left at the .tmp path by the first case is allowed; a regular file there
        // would be a new store left behind.
        EXPECT_FALSE(fs::exists(Store() + ".tmp") && fs::is_regular_file(Store() + ".tmp"));
        EXPECT_EQ(result.Filters[0].Hits, 0);
        fs::remove_all(Store() + ".tmp");
        fs::create_directories(Lottery());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StoreFaults,
    ::testing::Values(StoreFaultCase{"NewStoreCannotBeCreated",
                                     [](FilteringRunTest&, const std::string& store, const std::string&) {
                                         fs::create_directory(store + ".tmp");  // the new store's place is taken
                                     },
                                     "Tickets.Txt"},
                      StoreFaultCase{"DiskFull", [](FilteringRunTest&, const std::string&, const std::string&) {},
                                     "Tickets.Txt"},
                      StoreFaultCase{"NoLotteryFolder",
                                     [](FilteringRunTest&, const std::string&, const std::string& lottery) {
                                         // Without the lottery folder the run cannot make tmp.Txt,
                                         // which the message must name.
                                         fs::remove_all(lottery);
                                     },
                                     "tmp.Txt"},
                      StoreFaultCase{"DamagedNumber",
                                     [](FilteringRunTest&, const std::string& store, const std::string&) {
                                         std::string bytes = ReadBytes(store);
                                         // Puts 'x' in place of a digit in the second half of the
                                         // store, so reading fails partway through rather than at
                                         // the start.
                                         bytes[bytes.find_first_of("0123456789", bytes.size() / 2)] = 'x';
                                         WriteBytes(store, bytes);
                                     },
                                     "is not a valid integer value"}),
    [](const ::testing::TestParamInfo<StoreFaultCase>& info) { return std::string(info.param.name); });

// UnconfirmedReplace fails one step of the replace after the new bytes are in place. The run must
// then not call the store unchanged and must tell the user not to repeat. The store must hold
// every ticket failed, and no old store may remain under .tmp.
TEST_F(FilteringRunTest, ANewStoreInPlaceThatTheDiskDidNotConfirmIsNotCalledUnchanged) {
    for (const int count : {250, 200000}) {  // written in one pass, and in chunks side by side
        SCOPED_TRACE(std::to_string(count) + " tickets");
        const std::vector<TestTicket> tickets = Passed(SampleTickets(count));
        WriteBytes(Store(), Paged(tickets));
        FilteringResult result;
        {
            const UnconfirmedReplace disk(Store(), UnconfirmedReplace::Way::ExchangeBackFails);
            result = Run({FailsEveryTicket()});
            EXPECT_EQ(disk.Failures(), 1);
        }
        EXPECT_EQ(result.Outcome, FilteringOutcome::Failed);
        EXPECT_EQ(result.Message, "Filtering failed: Write File Error: " + Store() +
                                      " was replaced by the new content, but the disk did not confirm the write "
                                      "(Input/output error). Do not repeat the change.");
        EXPECT_TRUE(StoreBytes() == Paged(FailedUpTo(tickets, tickets.size()))) << "the new store is in place";
        EXPECT_FALSE(fs::exists(Store() + ".tmp")) << "the old store is not left under a temporary name";
    }
}

// While StoreHeldElsewhere holds the store, the run must fail with StoreBusyText and make no copy;
// busy goes out of scope when the lambda returns, before the checks.
TEST_F(FilteringRunTest, AStoreBusyInAnotherWindowFailsTheRunWithThatMessageAndChangesNothing) {
    WriteBytes(Store(), Paged(SampleTickets(250)));
    const std::string before = StoreBytes();
    const FilteringResult result = [&] {
        const StoreHeldElsewhere busy(Store());
        return Run({FirstNumberIsOdd()});
    }();

    EXPECT_EQ(result.Outcome, FilteringOutcome::Failed);
    EXPECT_EQ(result.Message, "Filtering failed: " + StoreBusyText(Store()) + "\nThe ticket store is unchanged.");
    EXPECT_TRUE(StoreBytes() == before);
    EXPECT_FALSE(fs::exists(Copy()));
}

// With no store file the run must fail naming the path, and must create neither the store nor a
// copy.
TEST_F(FilteringRunTest, AMissingStoreFailsTheRunAndMakesNoCopy) {
    const FilteringResult result = Run({FirstNumberIsOdd()});
    EXPECT_EQ(result.Outcome, FilteringOutcome::Failed);
    EXPECT_NE(result.Message.find(Store()), std::string::npos) << result.Message;
    EXPECT_FALSE(fs::exists(Store()));
    EXPECT_FALSE(fs::exists(Copy()));
}

// A directory at the store path must be reported by path and left in place.
TEST_F(FilteringRunTest, AFolderInThePlaceOfTheStoreFailsTheRun) {
    fs::create_directories(Store());
    const FilteringResult result = Run({FirstNumberIsOdd()});
    EXPECT_EQ(result.Outcome, FilteringOutcome::Failed);
    EXPECT_NE(result.Message.find(Store()), std::string::npos) << result.Message;
    EXPECT_TRUE(fs::is_directory(Store()));
}

// Bytes the writers never write, read by the store's reading rules: a number
// of one or more than two digits keeps its value, an empty number adds
// nothing, NUL, line feed and stray page marks are passed over, a ticket
// without numbers is still a ticket, and bytes after the last ticket end make
// no ticket: they follow the last ticket and its page mark as they stood.
struct MalformedCase {
    const char* name;
    // Bytes placed in the store before the run.
    std::string bytes;
    // Exact bytes the store must hold after a completed run.
    std::string written;
};

class MalformedStore : public FilteringRunTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedStore, IsReadByTheStoreRules) {
    WriteBytes(Store(), GetParam().bytes);
    // One simple filter is enough here; the cases check how the run parses the bytes and writes
    // them back in the writers' form.
    const FilteringResult result = Run({SimpleRecord("Count", 6, {0, 11, 128}, {1, 2})});
    ASSERT_EQ(result.Outcome, FilteringOutcome::Completed) << result.Message;
    EXPECT_EQ(StoreBytes(), GetParam().written);
}

// The length 10 keeps the NUL and the bytes after it in the NulAndLineFeed store, which a plain
// literal would cut short. Other rows show one-digit numbers padded to two digits, blank and
// carriage return as separators, and trailing bytes kept after the added page mark.
INSTANTIATE_TEST_SUITE_P(
    Bytes, MalformedStore,
    ::testing::Values(MalformedCase{"ThreeDigits", "123k05kyw", "123k05ktwp"},
                      MalformedCase{"OneDigit", "5k6kyw", "05k06ktwp"},
                      MalformedCase{"NoNumbers", "twyw05kyw", "twtw05kywp"},
                      MalformedCase{"NulAndLineFeed",
                                    std::string("01k\0"
                                                "10k\ntw",
                                                10),
                                    "01k10ktwp"},
                      MalformedCase{"BlankAndCarriageReturn", "5 7\r7kw", "05k07k07kywp"},
                      MalformedCase{"EmptyNumber", "01kk10ktw", "01k10ktwp"},
                      MalformedCase{"StrayPageMarks", "p01kp10kywpp", "01k10ktwp"},
                      MalformedCase{"BytesAfterTheLastTicket", "01k10kyw03k04k", "01k10ktwp03k04k"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

}  // namespace
