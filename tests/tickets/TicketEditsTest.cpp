// The edits that rewrite the whole store: byte-exact results, refusals that
// leave the store as it was, and large stores (rewritten chunk by chunk on
// several cores) giving the same bytes as a plain pass would.
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"
#include "tickets/FileSizeLimit.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketEdits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class TicketEditsTest : public ProgramFolderTest {
protected:
    // The store lives at Data/Tickets.Txt inside the test's program folder, and every test reads
    // and writes it there.
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
    std::string StoreBytes() const { return ReadBytes(Store()); }
    // No scratch file is left beside the store.
    void ExpectNoScratchFile() const { EXPECT_FALSE(fs::exists(Store() + ".tmp")); }
};

std::vector<std::string> Repeat(int count, const std::string& ticket) {
    return std::vector<std::string>(count, ticket);
}

TEST_F(TicketEditsTest, AddingToNinetyNineTicketsCompletesThePage) {
    WriteBytes(Store(), Paged(Repeat(99, "01k02ktw")));
    AddTicketToFile(Store(), {3, 4});
    std::vector<std::string> expected = Repeat(99, "01k02ktw");
    expected.push_back("03k04ktw");
    const std::string bytes = StoreBytes();
    EXPECT_EQ(bytes, Paged(expected));
    // The added ticket is the hundredth, so it closes the page: its bytes are followed at once by
    // the page mark and nothing else.
    EXPECT_EQ(bytes.substr(bytes.size() - 9), "03k04ktwp");
    ExpectNoScratchFile();
}

TEST_F(TicketEditsTest, AddingToAHundredTicketsOpensASecondPage) {
    WriteBytes(Store(), Paged(Repeat(100, "01k02ktw")));
    AddTicketToFile(Store(), {3, 4});
    // A hundred tickets already end in a mark, so the hundred-and-first goes after that mark and
    // gets a mark of its own as the last ticket.
    EXPECT_EQ(StoreBytes(), Paged(Repeat(100, "01k02ktw")) + "03k04ktwp");
}

TEST_F(TicketEditsTest, AddedTicketKeepsItsOrderAndGetsLeadingZeros) {
    WriteBytes(Store(), "01ktwp");
    AddTicketToFile(Store(), {7, 3, 45});
    // The old closing mark after 01ktw is gone. The new ticket keeps its order 7, 3, 45 unsorted,
    // and single digits gain a leading zero.
    EXPECT_EQ(StoreBytes(), "01ktw07k03k45ktwp");
}

TEST_F(TicketEditsTest, AddingToAMissingOrEmptyStoreCreatesIt) {
    fs::remove(Store());
    // Adding creates the store when the file is missing, and also fills a file of zero bytes,
    // unlike the edits in EditsOfAMissingStore.
    AddTicketToFile(Store(), {20, 4, 4, 17});
    EXPECT_EQ(StoreBytes(), "20k04k04k17ktwp");
    WriteBytes(Store(), "");
    AddTicketToFile(Store(), {1});
    EXPECT_EQ(StoreBytes(), "01ktwp");
}

TEST_F(TicketEditsTest, ANumberTwoDigitsCannotHoldIsRefused) {
    WriteBytes(Store(), "01ktwp");
    // 5 is a fine number but 100 is not, so a ticket is refused whole. The store must stay byte
    // for byte as it was after each refusal.
    for (const std::vector<int>& numbers : {std::vector<int>{5, 100}, std::vector<int>{-1}}) {
        EXPECT_THROW(AddTicketToFile(Store(), numbers), EConvertError);
        EXPECT_EQ(StoreBytes(), "01ktwp");
    }
    // Eighty-one numbers are refused too, so a ticket's count of numbers is limited as well as
    // each number's size.
    EXPECT_THROW(AddTicketToFile(Store(), std::vector<int>(81, 1)), EConvertError);
    EXPECT_EQ(StoreBytes(), "01ktwp");
    ExpectNoScratchFile();
}

TEST_F(TicketEditsTest, DeletingTheFirstOfHundredOneTickets) {
    std::vector<std::string> tickets;
    // i % 80 + 1 keeps every number in 1..80: i = 79 gives 80 and i = 80 wraps to 1.
    for (int i = 1; i <= 101; ++i) tickets.push_back(TicketBytes({i % 80 + 1}));
    WriteBytes(Store(), Paged(tickets));
    // Indexes count from 1, so 1 removes the first ticket. After that, a hundred tickets are left
    // under one closing mark.
    DeleteTicketFromFile(Store(), 1);
    tickets.erase(tickets.begin());
    const std::string bytes = StoreBytes();
    EXPECT_EQ(bytes, Paged(tickets));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 'p'), 1);
    EXPECT_EQ(bytes.back(), 'p');
}

TEST_F(TicketEditsTest, DeletingNoTicketRenewsOnlyThePaging) {
    // Old marks in odd places are dropped; the new store is paged by 100.
    std::string odd;
    // Marks after tickets 0, 7, 14 and so on sit inside pages, not after each hundredth ticket.
    for (int i = 0; i < 150; ++i) odd += TicketBytes({i % 80 + 1}) + (i % 7 == 0 ? "p" : "");
    std::vector<std::string> tickets;
    for (int i = 0; i < 150; ++i) tickets.push_back(TicketBytes({i % 80 + 1}));
    // Index 0, one past the last ticket (151) and a negative index all delete nothing, yet the
    // rewrite still runs and pages the store anew.
    for (const int64_t index : {0, 151, -5}) {
        WriteBytes(Store(), odd);
        DeleteTicketFromFile(Store(), index);
        EXPECT_EQ(StoreBytes(), Paged(tickets)) << "index " << index;
    }
}

TEST_F(TicketEditsTest, SortingKeepsTheStatus) {
    WriteBytes(Store(), "33k05k12kyw");
    SortTicketNumbers(Store(), 6, 0);
    // The ticket ended in yw keeps that ending, and a closing mark is added although the store had
    // none.
    EXPECT_EQ(StoreBytes(), "05k12k33kywp");
}

TEST_F(TicketEditsTest, SortingOrdersTheMainNumbersAndLeavesTheBonusNumbersAtTheEnd) {
    struct Case {
        int balls;
        int bonus;
        const char* store;
        const char* sorted;
    };
    const Case cases[] = {
        // 5 + 1: a ticket with its bonus number after the main numbers, in
        // order or not, one with fewer than five numbers, one with two after.
        {5, 1, "03k07k12k18k21k01ktw21k03k18k07k12k01kyw12k05k03ktw09k08k07k06k05k02k01ktwp",
         "03k07k12k18k21k01ktw03k07k12k18k21k01kyw03k05k12ktw05k06k07k08k09k02k01ktwp"},
        // 5 + 2: both bonus numbers stay as they stand.
        {5, 2, "05k04k03k02k01k12k10ktwp", "01k02k03k04k05k12k10ktwp"},
        // Without bonus balls every number is sorted, however many there are.
        {6, 0, "21k03k18k07k12k01ktw09k08k07k06k05k04k03kywp", "01k03k07k12k18k21ktw03k04k05k06k07k08k09kywp"},
        {5, 0, "21k03k18k07k12k01ktwp", "01k03k07k12k18k21ktwp"},
    };
    for (const Case& c : cases) {
        WriteBytes(Store(), c.store);
        SortTicketNumbers(Store(), c.balls, c.bonus);
        EXPECT_EQ(StoreBytes(), c.sorted) << c.balls << " + " << c.bonus;
    }
}

TEST_F(TicketEditsTest, DeletingFailedTicketsOfAnAllFailedStoreLeavesItEmpty) {
    WriteBytes(Store(), "01k02kyw03k04kywp");
    // Every ticket here ends in yw and all of them go, so the yw ending marks a failed ticket.
    DeleteXTaggedTickets(Store());
    EXPECT_TRUE(fs::exists(Store()));
    // The file stays but holds zero bytes: with no tickets, not even a page mark is written.
    EXPECT_EQ(StoreBytes(), "");
}

TEST_F(TicketEditsTest, DeletingPassedTicketsKeepsTheFailedOnesAsPassed) {
    WriteBytes(Store(), "01k02k03ktw04k05k06kywp");
    // Removing the passed ticket leaves the yw ticket, which is now written with tw, as passed. A
    // second pass for failed tickets then finds nothing to remove.
    DeleteBlankTaggedTickets(Store());
    EXPECT_EQ(StoreBytes(), "04k05k06ktwp");
    DeleteXTaggedTickets(Store());
    EXPECT_EQ(StoreBytes(), "04k05k06ktwp");
}

TEST_F(TicketEditsTest, TicketsTheWritersNeverWriteComeOutInStoreForm) {
    WriteBytes(Store(), "5 17\r23kw\n01k02ktwp");
    DeleteXTaggedTickets(Store());
    // The space, carriage return and newline act as separators, so the first ticket comes back as
    // 05k17k23ktw and the newline before 01k02ktw leaves no trace.
    EXPECT_EQ(StoreBytes(), "05k17k23ktw01k02ktwp");
}

struct MissingStoreCase {
    const char* name;
    std::function<void(const std::string&)> edit;
    const char* error;  // followed by the store's path when it ends in ": "
};

class EditsOfAMissingStore : public TicketEditsTest, public ::testing::WithParamInterface<MissingStoreCase> {};

TEST_P(EditsOfAMissingStore, RaiseTheirTextAndCreateNothing) {
    fs::remove(Store());
    try {
        GetParam().edit(Store());
        FAIL() << "no error";
    } catch (const Exception& error) {
        const std::string expected = GetParam().error;
        EXPECT_EQ(error.what(), expected.ends_with(": ") ? expected + Store() : expected);
    }
    EXPECT_FALSE(fs::exists(Store()));
    // A store of zero bytes is refused like a missing one, and it is left empty with no scratch
    // file beside it.
    WriteBytes(Store(), "");
    EXPECT_THROW(GetParam().edit(Store()), Exception);
    EXPECT_EQ(StoreBytes(), "");
    ExpectNoScratchFile();
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditsOfAMissingStore,
    ::testing::Values(
        MissingStoreCase{"Delete", [](const std::string& path) { DeleteTicketFromFile(path, 1); }, "Read File Error: "},
        MissingStoreCase{"Sort", [](const std::string& path) { SortTicketNumbers(path, 6, 0); }, "Read File Error: "},
        MissingStoreCase{"DeleteX", [](const std::string& path) { DeleteXTaggedTickets(path); }, "Read File Error: "},
        MissingStoreCase{"DeleteBlank", [](const std::string& path) { DeleteBlankTaggedTickets(path); },
                         "Read FileError!"}),
    [](const ::testing::TestParamInfo<MissingStoreCase>& info) { return std::string(info.param.name); });

TEST_F(TicketEditsTest, AScratchFileThatCannotBeCreatedIsReportedAndTheStoreStays) {
    WriteBytes(Store(), "01k02ktwp");
    fs::create_directory(Store() + ".tmp");  // the scratch file's place is taken by a folder
    // Deleting and adding both go through the scratch file, so both fail with EFileError and the
    // store keeps its bytes.
    EXPECT_THROW(DeleteTicketFromFile(Store(), 1), EFileError);
    EXPECT_THROW(AddTicketToFile(Store(), {5}), EFileError);
    EXPECT_EQ(StoreBytes(), "01k02ktwp");
}

TEST_F(TicketEditsTest, ADamagedStoreIsRefusedAndStays) {
    // The 0x where a number should be makes sorting raise EConvertError before anything is
    // written.
    const std::string damaged = "01ktw0xktwp";
    WriteBytes(Store(), damaged);
    EXPECT_THROW(SortTicketNumbers(Store(), 6, 0), EConvertError);
    EXPECT_EQ(StoreBytes(), damaged);
    ExpectNoScratchFile();
}

// A store of several mebibytes is cut into chunks; the edits must still give
// exactly the bytes of one pass over the tickets.
class LargeStoreEdits : public TicketEditsTest {
protected:
    void SetUp() override {
        tickets = SampleTickets(200000);
        // Some tickets out of order, some in a form the writers never write.
        for (std::size_t i = 0; i < tickets.size(); i += 997)
            std::reverse(tickets[i].numbers.begin(), tickets[i].numbers.end());
        std::string bytes;
        for (std::size_t i = 0; i < tickets.size(); ++i) {
            // i % 50021 == 7 holds for i = 7, 50028, 100049 and 150070, so four tickets take the
            // other form.
            if (i % 50021 == 7)
                bytes += "5 " + std::to_string(tickets[i].numbers[1]) + "\r\n" + (tickets[i].failed ? "yw" : "w");
            else
                bytes += TicketBytes(tickets[i].numbers, tickets[i].failed);
            if (i % 100 == 99) bytes += 'p';
            // The model is set to what that form reads as: 5, then the ticket's second number.
            if (i % 50021 == 7) tickets[i].numbers = {5, tickets[i].numbers[1]};
        }
        bytes += 'p';
        // 3u << 20 is 3,145,728 bytes. This check guarantees the store really is large enough to
        // be cut into chunks.
        ASSERT_GT(bytes.size(), 3u << 20);
        WriteBytes(Store(), bytes);
        original = bytes;
    }

    std::vector<TestTicket> tickets;
    std::string original;
};

TEST_F(LargeStoreEdits, DeleteInTheMiddle) {
    DeleteTicketFromFile(Store(), 123457);
    // Store index 123457 counts from 1, so it is element 123456 of the model.
    tickets.erase(tickets.begin() + 123456);
    EXPECT_TRUE(StoreBytes() == Paged(tickets));
    ExpectNoScratchFile();
}

TEST_F(LargeStoreEdits, Sort) {
    // Without bonus balls every number; with four main numbers and a bonus
    // number the first four, the fifth staying last.
    for (const int bonus : {0, 1}) {
        // The first round rewrote the store, so the original bytes are written back before each
        // sort.
        WriteBytes(Store(), original);
        SortTicketNumbers(Store(), 4, bonus);
        std::vector<TestTicket> sorted = tickets;
        for (TestTicket& ticket : sorted)
            std::sort(ticket.numbers.begin(),
                      ticket.numbers.begin() + std::min<std::size_t>(ticket.numbers.size(), bonus ? 4 : 80));
        EXPECT_TRUE(StoreBytes() == Paged(sorted)) << "bonus " << bonus;
    }
}

TEST_F(LargeStoreEdits, DeleteFailedAndThenPassedTickets) {
    DeleteXTaggedTickets(Store());
    std::vector<TestTicket> passed;
    for (const TestTicket& ticket : tickets)
        if (!ticket.failed) passed.push_back(ticket);
    EXPECT_TRUE(StoreBytes() == Paged(passed));

    WriteBytes(Store(), original);
    DeleteBlankTaggedTickets(Store());
    std::vector<TestTicket> failed;
    for (const TestTicket& ticket : tickets)
        if (ticket.failed) failed.push_back({ticket.numbers, false});
    EXPECT_TRUE(StoreBytes() == Paged(failed));
}

TEST_F(LargeStoreEdits, Add) {
    AddTicketToFile(Store(), {9, 8, 7});
    tickets.push_back({{9, 8, 7}, false});
    EXPECT_TRUE(StoreBytes() == Paged(tickets));
}

TEST_F(LargeStoreEdits, DamageFarIntoTheStoreIsFoundBeforeAnythingIsReplaced) {
    std::string damaged = original;
    // The damage sits 1000 bytes before the end, in a late part of the store, yet the file must
    // come back unchanged.
    damaged.replace(damaged.size() - 1000, 2, "x1");
    WriteBytes(Store(), damaged);
    EXPECT_THROW(DeleteTicketFromFile(Store(), 1), EConvertError);
    EXPECT_TRUE(StoreBytes() == damaged);
    ExpectNoScratchFile();
}

TEST_F(LargeStoreEdits, AWriteFailureIsReportedAndTheStoreStays) {
    {
        // The braces end the limit before StoreBytes reads the file back. Both edits must raise
        // EFileError while the limit is alive.
        FileSizeLimit limit(1u << 20);
        EXPECT_THROW(DeleteTicketFromFile(Store(), 5), EFileError);
        EXPECT_THROW(AddTicketToFile(Store(), {1, 2}), EFileError);
    }
    EXPECT_TRUE(StoreBytes() == original);
    ExpectNoScratchFile();
}

TEST_F(TicketEditsTest, AWriteFailureOfASmallStoreIsReportedToo) {
    // Three thousand tickets put the store far past the 4096-byte limit below.
    std::vector<std::string> tickets(3000, TicketBytes({1, 2, 3, 4, 5, 6}));
    const std::string bytes = Paged(tickets);
    WriteBytes(Store(), bytes);
    {
        FileSizeLimit limit(4096);
        EXPECT_THROW(SortTicketNumbers(Store(), 6, 0), EFileError);
    }
    EXPECT_EQ(StoreBytes(), bytes);
    ExpectNoScratchFile();
}

}  // namespace
