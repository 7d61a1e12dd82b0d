// Bonus numbers appended to the ticket store: byte-exact results of each mode,
// the paging of the rewritten store, the draws of Random, large stores (cut
// into chunks worked on side by side) giving what one pass gives, and every
// refusal leaving the store as it was.
#include "base/Random.h"
#include "generators/BonusAttachment.h"
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedRandom.h"
#include "tickets/StoreBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Fixture over Data/Tickets.Txt in the test folder; Append builds the combinations from the pool
// text and k, then rewrites the store in the given mode.
class BonusAttachmentTest : public ProgramFolderTest {
protected:
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
    std::string StoreBytes() const { return ReadBytes(Store()); }
    void Append(const char* pool, int k, BonusMode mode) {
        AppendBonusNumbers(Store(), BuildBonusCombinations(pool, k), mode);
    }
};

// Copies of one ticket's bytes, used to build paged stores.
std::vector<std::string> Repeat(int count, const std::string& ticket) {
    return std::vector<std::string>(count, ticket);
}

// One byte-exact case: the store before the rewrite, the pool text, the count k taken per ticket,
// the mode, and the store after.
struct ExactCase {
    const char* name;
    std::string store;
    const char* pool;
    int k;
    BonusMode mode;
    std::string expected;
};

TEST_F(BonusAttachmentTest, EachModeWritesTheTicketsExactly) {
    // All with pool 03 07 12 and k 2 gives the pairs 03 07, 03 12 and 07 12, so one ticket becomes
    // three. In turn with four tickets wraps back, so the fourth ticket gets 03 07 again.
    const ExactCase cases[] = {
        {"All: one ticket per combination, in order", "01k02k03k04k05ktwp", "03 07 12 ", 2, BonusMode::All,
         "01k02k03k04k05k03k07ktw01k02k03k04k05k03k12ktw01k02k03k04k05k07k12ktwp"},
        {"In turn: the combinations in rotation", Paged(Repeat(4, "01k02ktw")), "03 07 12 ", 2, BonusMode::InTurn,
         "01k02k03k07ktw01k02k03k12ktw01k02k07k12ktw01k02k03k07ktwp"},
        {"All with one ball: each ticket once per number, memo order", "01k02ktw05k06ktwp", "09 03", 1, BonusMode::All,
         "01k02k09ktw01k02k03ktw05k06k09ktw05k06k03ktwp"},
        {"a failed ticket comes out kept", "01k02kyw03k04ktwp", "05", 1, BonusMode::InTurn, "01k02k05ktw03k04k05ktwp"},
        {"numbers below 10 keep their 0; 0 is 00", "01k02k03k04k05k06ktwp", "0 7", 2, BonusMode::All,
         "01k02k03k04k05k06k00k07ktwp"},
        {"the dialog's list 01 02 03 taken 2", "01k02k03k04k05k06ktwp", "01 02 03", 2, BonusMode::All,
         "01k02k03k04k05k06k01k02ktw01k02k03k04k05k06k01k03ktw01k02k03k04k05k06k02k03ktwp"},
        {"values in the order typed", "01k02ktw03k04ktwp", "10 02", 2, BonusMode::All, "01k02k10k02ktw03k04k10k02ktwp"},
        {"a number typed twice gives each ticket twice", "01k02ktwp", "05 05", 1, BonusMode::All,
         "01k02k05ktw01k02k05ktwp"},
        {"the whole list when the count is its length", "01ktw02ktwp", "30 04 17", 3, BonusMode::All,
         "01k30k04k17ktw02k30k04k17ktwp"},
        {"Random with exactly k numbers: all of them, ascending", "01k02ktw03k04ktwp", "12 05 40", 3, BonusMode::Random,
         "01k02k05k12k40ktw03k04k05k12k40ktwp"},
        {"the store's own page marks are dropped; numbers after the last ticket stay as they stood", "01ktwpp02ktwp03k",
         "05", 1, BonusMode::InTurn, "01k05ktw02k05ktwp03k"},
    };
    for (const ExactCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Store(), c.store);
        Append(c.pool, c.k, c.mode);
        EXPECT_EQ(StoreBytes(), c.expected);
        // No file named as the store plus ".tmp" is left behind.
        EXPECT_FALSE(fs::exists(Store() + ".tmp"));
    }
}

// A paging case taken with k 1: tickets in, pool, mode, and the number of tickets written out.
struct PagingCase {
    int tickets;
    const char* pool;
    BonusMode mode;
    int written;
};

TEST_F(BonusAttachmentTest, TheRewrittenStoreIsPagedAfresh) {
    // All multiplies the ticket count by the pool size (40 × 3 = 120); In turn and Random keep one
    // ticket for each ticket.
    const PagingCase cases[] = {
        {250, "05", BonusMode::InTurn, 250},     // marks after 100, 200 and 250
        {40, "05 06 07", BonusMode::All, 120},   // after 100 and 120
        {100, "05", BonusMode::InTurn, 100},     // one mark, after the last
        {150, "05 06", BonusMode::Random, 150},  // after 100 and 150
        {60, "05 06", BonusMode::All, 120},      // after 100 and 120
        {99, "05", BonusMode::All, 99},
    };
    // The Random case draws from this scripted source instead of the real generator.
    ScriptedRandomScope random({0});
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets");
        // Input paged otherwise than the output will be: every ticket on a page of its own.
        std::string input;
        // Each ticket is followed by its own "p", so output paging that matched the input would
        // fail the checks.
        for (int i = 0; i < c.tickets; ++i) input += "01k02ktwp";
        WriteBytes(Store(), input);
        Append(c.pool, 1, c.mode);
        const std::string bytes = StoreBytes();
        // The count of 'w' is the number of tickets written; there is one 'p' for each started
        // hundred, so 250 gives (250 + 99) / 100 = 3.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 'w'), c.written);
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 'p'), (c.written + 99) / 100);
        // A mark after every 100th ticket and at the end, nowhere else.
        std::string marks;
        // Records how many tickets stand before each 'p'.
        int written = 0;
        for (const char byte : bytes) {
            if (byte == 'w') ++written;
            if (byte == 'p') marks += std::to_string(written) + " ";
        }
        std::string expected;
        // 100, 200 and so on below the total, then the total itself; for exactly 100 the loop adds
        // nothing and only "100 " remains.
        for (int at = 100; at < c.written; at += 100) expected += std::to_string(at) + " ";
        expected += std::to_string(c.written) + " ";
        EXPECT_EQ(marks, expected);
    }
}

TEST_F(BonusAttachmentTest, RandomDrawsByModuloRedrawsRepeatsAndWritesAscending) {
    WriteBytes(Store(), "01ktw02ktw03ktwp");
    // Pool 05 09 02 07. Ticket 1: 9, then 9 again (drawn anew), then 5.
    // Ticket 2: 2, 7. Ticket 3: 7 (index 11 mod 4), 5.
    ScriptedRandomScope random({1, 5, 0, 2, 3, 11, 4});
    Append("05 09 02 07", 2, BonusMode::Random);
    // Each pair is written ascending: 09 then 05 becomes 05 09.
    EXPECT_EQ(StoreBytes(), "01k05k09ktw02k02k07ktw03k05k07ktwp");
    // Seven values for six numbers: one draw was a repeat and was drawn again.
    EXPECT_EQ(random.source.Drawn(), 7u);
    EXPECT_TRUE(random.source.Seeds().empty());  // the sequence goes on, it is not restarted
}

TEST_F(BonusAttachmentTest, ANumberListedTwiceIsDrawnMoreOftenButNeverTwiceForATicket) {
    // Three tickets' worth of pages: 300 tickets, a mark after each hundred.
    WriteBytes(Store(), Paged(Repeat(300, "01ktw")));
    RandSeed(77);
    // 05 is listed three times, but k 2 needs two different numbers, so every ticket gets 05 and
    // 08 whatever the seed.
    Append("05 05 05 08", 2, BonusMode::Random);
    EXPECT_EQ(StoreBytes(), Paged(Repeat(300, "01k05k08ktw")));
}

// What one pass from the first ticket to the last writes, ticket by ticket.
std::string ReferenceRewrite(const std::vector<TestTicket>& tickets, const std::vector<int>& pool, int k,
                             BonusMode mode) {
    // One entry of bytes for each ticket, paged at the end.
    std::vector<std::string> out;
    std::vector<std::vector<int>> combinations;
    // The combinations in walking order; In turn takes them by index.
    ForEachCombination(Combinations{pool, k},
                       [&](const int* values, int size) { combinations.emplace_back(values, values + size); });
    std::size_t turn = 0;
    for (const TestTicket& ticket : tickets) {
        std::vector<int> numbers = ticket.numbers;
        // In turn: turn cycles modulo the combination count, so ticket 4 of 3 combinations takes
        // combination 0.
        if (mode == BonusMode::InTurn) {
            numbers.insert(numbers.end(), combinations[turn].begin(), combinations[turn].end());
            turn = (turn + 1) % combinations.size();
        } else {
            // Random: the set drops repeats and orders the values ascending; draws go on until k
            // differ, using RandomValue in ticket order.
            std::set<int> drawn;
            while (static_cast<int>(drawn.size()) < k)
                drawn.insert(pool[static_cast<std::size_t>(RandomValue()) % pool.size()]);
            numbers.insert(numbers.end(), drawn.begin(), drawn.end());
        }
        out.push_back(TicketBytes(numbers));
    }
    return Paged(out);
}

TEST_F(BonusAttachmentTest, ALargeStoreGetsWhatOnePassGives) {
    // About 3.7 MB: cut into chunks that several threads work on at once.
    const std::vector<TestTicket> tickets = SampleTickets(220000);
    const std::string store = Paged(tickets);
    // 3u << 20 is 3 MiB; the store must be at least this large.
    ASSERT_GT(store.size(), 3u << 20);
    // 4 is listed twice, so Random with k 3 must draw again on repeats, and that makes the order
    // of draws across tickets matter.
    const std::vector<int> pool = {31, 4, 17, 4, 26, 9, 12};
    const char* const poolText = "31 04 17 04 26 09 12";
    struct Run {
        BonusMode mode;
        int k;
    };
    for (const Run run : {Run{BonusMode::InTurn, 3}, Run{BonusMode::Random, 1}, Run{BonusMode::Random, 3}}) {
        SCOPED_TRACE("k " + std::to_string(run.k));
        // The same seed before the reference and before the rewrite, so both start from the same
        // sequence.
        RandSeed(2024);
        const std::string expected = ReferenceRewrite(tickets, pool, run.k, run.mode);
        const int32_t nextAfterReference = RandomValue();
        WriteBytes(Store(), store);
        RandSeed(2024);
        Append(poolText, run.k, run.mode);
        // EXPECT_TRUE over == does not print both multi-megabyte strings on failure.
        EXPECT_TRUE(StoreBytes() == expected);
        // The rewrite took exactly the values one pass takes.
        EXPECT_EQ(RandomValue(), nextAfterReference);
    }
}

class BonusRefusalTest : public BonusAttachmentTest {
protected:
    // A stale scratch copy of other tickets in the program folder and the
    // lottery folder must never be read in place of the store.
    void SetUp() override {
        // Scratch files with tickets not in the store; reading either one would change the result
        // or leave a trace.
        folder.WriteFile("tmp.Txt", "09k09ktwp");
        folder.WriteFile("Lottery/tmp.Txt", "08k08ktwp");
    }
    // Both scratch copies keep their bytes and no ".tmp" file is left beside the store.
    void ExpectScratchCopiesUntouched() const {
        EXPECT_EQ(folder.ReadFile("tmp.Txt"), "09k09ktwp");
        EXPECT_EQ(folder.ReadFile("Lottery/tmp.Txt"), "08k08ktwp");
        EXPECT_FALSE(fs::exists(Store() + ".tmp"));
    }
};

// A refusal case; message is matched as a substring of the exception text.
struct RefusalCase {
    const char* name;
    std::string store;
    const char* pool;
    int k;
    BonusMode mode;
    const char* message;  // a part of it
};

TEST_F(BonusRefusalTest, EveryRefusalLeavesTheStoreAsItWas) {
    std::string eighty;
    for (int i = 0; i < 80; ++i) eighty += "01k";
    // 3 tickets × C(40, 10) = 3 × 847,660,528 = 2,542,981,584, which is more than the int maximum
    // of 2,147,483,647; 15 balls from 01-20 give no combinations, since k above 14 has none.
    const RefusalCase cases[] = {
        {"fewer numbers than balls", "01k02ktwp", "03", 2, BonusMode::All,
         "Each ticket takes 2 bonus numbers and 1 is listed"},
        {"fewer numbers than balls, In turn", "01k02ktwp", "03", 2, BonusMode::InTurn, "1 is listed"},
        {"fewer numbers than balls, Random", "01k02ktwp", "", 1, BonusMode::Random, "0 are listed"},
        {"too few different numbers for Random", "01k02ktwp", "05 05", 2, BonusMode::Random,
         "at least 2 different numbers for each ticket, and only 1 is listed"},
        {"a number two digits cannot hold", "01k02ktwp", "05 100", 1, BonusMode::InTurn,
         "'100' cannot be a bonus number"},
        {"more balls than combinations have", "01k02ktwp", "01-20", 15, BonusMode::All, "Each ticket takes 15"},
        {"more than 2,147,483,647 tickets", Paged(Repeat(3, "01k02ktw")), "01-40", 10, BonusMode::All,
         "the 3 tickets would become 2542981584, more than 2147483647"},
        {"a ticket past 80 numbers", eighty + "twp", "05", 1, BonusMode::InTurn, "more than 80 numbers"},
        {"a damaged store", "01k02ktw0xktwp", "05", 1, BonusMode::All, "'0x' is not a valid integer value"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Store(), c.store);
        try {
            Append(c.pool, c.k, c.mode);
            ADD_FAILURE() << "not refused";
        } catch (const Exception& refusal) {
            // A substring match, with the full text printed when it fails.
            EXPECT_NE(std::string(refusal.what()).find(c.message), std::string::npos) << refusal.what();
        }
        // The store holds exactly the bytes it held before the refusal.
        EXPECT_EQ(StoreBytes(), c.store);
        ExpectScratchCopiesUntouched();
    }
}

TEST_F(BonusRefusalTest, AStoreWithoutTicketsCannotBeRead) {
    // An empty store and a missing one both raise the same EFileError naming the path; a missing
    // store is not created, and an empty one stays empty.
    for (const bool missing : {false, true}) {
        if (missing)
            fs::remove(Store());
        else
            WriteBytes(Store(), "");
        try {
            Append("05", 1, BonusMode::InTurn);
            ADD_FAILURE() << "not refused";
        } catch (const EFileError& error) {
            EXPECT_EQ(std::string(error.what()), "Read File Error: " + Store());
        }
        EXPECT_EQ(fs::exists(Store()), !missing);
        if (!missing) {
            EXPECT_EQ(StoreBytes(), "");
        }
        ExpectScratchCopiesUntouched();
    }
}

TEST_F(BonusRefusalTest, TheStoreIsReadNotAStaleCopy) {
    // The store holds 01 02 while the scratch copies hold 09 09 and 08 08, so the result shows
    // which file was read.
    WriteBytes(Store(), "01k02ktwp");
    Append("05", 1, BonusMode::All);
    EXPECT_EQ(StoreBytes(), "01k02k05ktwp");
    ExpectScratchCopiesUntouched();
}

}  // namespace

namespace {

TEST(BonusNumbersFitLottery, NumbersTheLotteryCannotHaveAreNamed) {
    // Shapes built by aggregate order; the third case has a bonus ball but a highest bonus of 0.
    const LotteryShape powerball{69, 5, 1, 26};
    const LotteryShape noBonusBall{49, 6, 0, 0};
    const LotteryShape bonusWithoutHighest{49, 6, 1, 0};  // a catalogue row stored without Bouns-From
    struct Case {
        std::vector<int> pool;
        LotteryShape lottery;
        std::string refusal;  // "" when taken
    };
    const std::string left = " The tickets were left as they were.";
    // 99 against powerball gets the store's 1 to 80 message, not the lottery's 1 to 26, so the
    // store range is checked first.
    const Case cases[] = {
        {{1, 26}, powerball, ""},
        {{5, 27},
         powerball,
         "'27' cannot be a bonus number of this lottery: its bonus numbers run from 1 to 26." + left},
        {{0}, powerball, "'0' cannot be a bonus number: the ticket store holds numbers from 1 to 80." + left},
        {{1, 80}, noBonusBall, ""},
        {{81}, noBonusBall, "'81' cannot be a bonus number: the ticket store holds numbers from 1 to 80." + left},
        {{-3}, noBonusBall, "'-3' cannot be a bonus number: the ticket store holds numbers from 1 to 80." + left},
        {{99}, powerball, "'99' cannot be a bonus number: the ticket store holds numbers from 1 to 80." + left},
        {{1},
         bonusWithoutHighest,
         "'1' cannot be a bonus number of this lottery: its highest bonus number (Bouns-From in the lottery "
         "catalogue) is 0." +
             left},
    };
    // An empty refusal means the pool must be taken without a throw; otherwise the exception text
    // must match in full.
    for (const Case& c : cases) {
        try {
            CheckBonusNumbersFitLottery(c.pool, c.lottery);
            EXPECT_EQ(c.refusal, "") << "taken: " << c.pool[0];
        } catch (const Exception& error) {
            EXPECT_EQ(error.what(), c.refusal);
        }
    }
}

}  // namespace
