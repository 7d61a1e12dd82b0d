// The full and abbreviated wheel writers: byte-exact tickets and paging, and
// the refusals that leave the store as it was.
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"
#include "tickets/FileSizeLimit.h"
#include "wheels/U_buildtickets.h"
#include "wheels/WheelWriters.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A slot table for the given texts; nullptr beyond them.
class Slots {
public:
    explicit Slots(std::vector<std::string> texts) : texts_(std::move(texts)) {
        // The table points into the strings held by texts_, so it is valid only while this object
        // lives and texts_ is unchanged; at most 80 texts are entered, and every later entry stays
        // nullptr from the zero initialisation of table_.
        for (std::size_t i = 0; i < texts_.size() && i < 80; ++i) table_[i] = texts_[i].c_str();
    }
    const char* const* Table() const { return table_; }
    // The slot must lie in 0 to 79; a null entry stands for a selected number without text.
    void Clear(int slot) { table_[slot] = nullptr; }

private:
    std::vector<std::string> texts_;
    const char* table_[80] = {};
};

std::vector<std::string> NumberTexts(int from, int to) {
    std::vector<std::string> texts;
    // Numbers below 10 get a leading zero, so 1 to 3 give "01", "02", "03", while 10 and up are
    // written as they are.
    for (int number = from; number <= to; ++number) texts.push_back((number < 10 ? "0" : "") + std::to_string(number));
    return texts;
}

// Every combination of k out of the texts, written the plain way.
std::string ReferenceFullWheel(const std::vector<std::string>& texts, int k) {
    // Each ticket is its texts each followed by "k", then "tw"; a "p" follows every hundredth
    // ticket, and one more "p" closes a last page that is not full.
    std::string bytes;
    std::vector<int> at(k);
    long written = 0;
    std::function<void(int, int)> choose = [&](int level, int from) {
        if (level == k) {
            for (const int i : at) bytes += texts[i] + "k";
            bytes += "tw";
            // With 300 tickets the third "p" falls here and the check after the recursion adds
            // none.
            if (++written % 100 == 0) bytes += 'p';
            return;
        }
        // The upper bound leaves room for the levels still to fill: with 3 texts and k 2, level 0
        // tries only 0 and 1, so the pairs come out in slot order 01, 02, 12.
        for (int i = from; i <= static_cast<int>(texts.size()) - (k - level); ++i) {
            at[level] = i;
            choose(level + 1, i + 1);
        }
    };
    choose(0, 0);
    // When no ticket is written at all (k above the text count), 0 % 100 is 0 and the result stays
    // empty.
    if (written % 100 != 0) bytes += 'p';
    return bytes;
}

class WheelWritersTest : public ProgramFolderTest {
protected:
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
    std::string StoreBytes() const { return ReadBytes(Store()); }
    void ExpectStoreUntouched() const {
        EXPECT_EQ(StoreBytes(), Before);
        // Besides keeping its bytes, the store must leave no file beside it with the ".tmp"
        // suffix.
        EXPECT_FALSE(fs::exists(Store() + ".tmp"));
    }
    // Every test starts from the same one-ticket store, so each refusal can be checked against
    // Before.
    void SetUp() override { WriteBytes(Store(), Before); }

    const std::string Before = "77k78ktwp";
};

TEST_F(WheelWritersTest, FullWheelOfThreeNumbersTakenTwo) {
    const Slots slots({"05", "12", "33"});
    WriteFullWheel(slots.Table(), Store(), 3, 2);
    // 3 taken 2 gives 3 tickets, one page, so a single "p" at the end.
    EXPECT_EQ(StoreBytes(), "05k12ktw05k33ktw12k33ktwp");
}

TEST_F(WheelWritersTest, FullWheelWithAsManyNumbersAsATicketHolds) {
    const Slots slots({"03", "08", "15", "22", "41", "47"});
    WriteFullWheel(slots.Table(), Store(), 6, 6);
    // With n equal to k there is exactly one ticket.
    EXPECT_EQ(StoreBytes(), "03k08k15k22k41k47ktwp");
}

TEST_F(WheelWritersTest, FullWheelKeepsTheOrderOfTheSlots) {
    const Slots slots({"33", "5", "12"});  // a typed arrangement may leave "5"
    WriteFullWheel(slots.Table(), Store(), 3, 2);
    // Tickets follow slot order, not value, and the one-digit "5" is written "05".
    EXPECT_EQ(StoreBytes(), "33k05ktw33k12ktw05k12ktwp");
}

struct WheelSize {
    int n;
    int k;
};

class FullWheelPaging : public WheelWritersTest, public ::testing::WithParamInterface<WheelSize> {};

TEST_P(FullWheelPaging, MatchesThePlainEnumeration) {
    // The top n numbers up to 80, e.g. n 25 gives "56" to "80", so every text has two digits.
    const std::vector<std::string> texts = NumberTexts(80 - GetParam().n + 1, 80);
    const Slots slots(texts);
    WriteFullWheel(slots.Table(), Store(), GetParam().n, GetParam().k);
    // Compared with == rather than EXPECT_EQ so that a mismatch does not print the whole
    // megabyte-sized stores.
    EXPECT_TRUE(StoreBytes() == ReferenceFullWheel(texts, GetParam().k));
}

// 300 tickets (whole pages), 105 (a page and five), 4,960, 134,596 (two
// chunks of work, the last one partial), and the longest tickets.
INSTANTIATE_TEST_SUITE_P(Wheels, FullWheelPaging,
                         ::testing::Values(WheelSize{25, 2}, WheelSize{15, 2}, WheelSize{32, 3}, WheelSize{24, 6},
                                           WheelSize{18, 16}),
                         [](const ::testing::TestParamInfo<WheelSize>& info) {
                             return "N" + NumberCaseName(info.param.n) + "_K" + NumberCaseName(info.param.k);
                         });

TEST_F(WheelWritersTest, FewerNumbersThanATicketHoldsLeaveTheStoreUntouched) {
    const Slots slots({"01", "02"});
    EXPECT_NO_THROW(CheckFullWheel(slots.Table(), 2, 3));
    // k above n is no error for either the check or the write, and the write then leaves the old
    // store in place.
    WriteFullWheel(slots.Table(), Store(), 2, 3);
    ExpectStoreUntouched();
}

struct Refusal {
    const char* name;
    int n;
    int k;
    int clearedSlot;  // -1: none
};

class FullWheelRefusal : public WheelWritersTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(FullWheelRefusal, IsReportedAndTheStoreStays) {
    // All 80 slots hold texts unless one is cleared, so each refusal comes from its n, k or
    // cleared slot alone.
    Slots slots(NumberTexts(1, 80));
    if (GetParam().clearedSlot >= 0) slots.Clear(GetParam().clearedSlot);
    EXPECT_THROW(CheckFullWheel(slots.Table(), GetParam().n, GetParam().k), Exception);
    EXPECT_THROW(WriteFullWheel(slots.Table(), Store(), GetParam().n, GetParam().k), Exception);
    ExpectStoreUntouched();
}

// 34 taken 17 is 2,333,606,220, just past 2^31 - 1 (2,147,483,647); slot 4 is the fifth of the 10
// selected slots.
INSTANTIATE_TEST_SUITE_P(Wheels, FullWheelRefusal,
                         ::testing::Values(Refusal{"OneNumberPerTicket", 10, 1, -1},
                                           Refusal{"SeventeenNumbersPerTicket", 20, 17, -1},
                                           Refusal{"MoreThanEightySelected", 81, 6, -1},
                                           Refusal{"SlotWithoutText", 10, 6, 4},
                                           Refusal{"MoreTicketsThanTheCountersHold", 80, 8, -1},
                                           Refusal{"JustAboveTheCounters", 34, 17, -1}),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(WheelWritersTest, TooLargeAWheelIsNamedWithItsTicketCount) {
    const Slots slots(NumberTexts(1, 80));
    try {
        WriteFullWheel(slots.Table(), Store(), 80, 8);
        FAIL() << "no error";
    } catch (const Exception& error) {
        // 80 taken 8 is 28,987,537,150 tickets, and the message must carry that count.
        EXPECT_NE(std::string(error.what()).find("28987537150"), std::string::npos) << error.what();
    }
}

TEST_F(WheelWritersTest, AStoreThatCannotBeWrittenIsReported) {
    const Slots slots({"05", "12", "33"});
    // The same missing folder refuses the abbreviated writer as well.
    EXPECT_THROW(WriteFullWheel(slots.Table(), folder.File("NoSuchFolder/Tickets.Txt"), 3, 2), EFileError);
    EXPECT_THROW(WriteAbbreviatedWheel(2, slots.Table(), folder.File("NoSuchFolder/Tickets.Txt"), {"1 2"}, 3),
                 EFileError);
    // A folder occupying the ".tmp" name makes the write fail before the store is touched.
    fs::create_directory(Store() + ".tmp");
    EXPECT_THROW(WriteFullWheel(slots.Table(), Store(), 3, 2), EFileError);
    EXPECT_EQ(StoreBytes(), Before);
    fs::remove(Store() + ".tmp");
    fs::remove(Store());
    // With a folder at the store path the write fails, the folder survives and no ".tmp" is left.
    fs::create_directory(Store());  // a folder where the store should be
    EXPECT_THROW(WriteFullWheel(slots.Table(), Store(), 3, 2), EFileError);
    EXPECT_TRUE(fs::is_directory(Store()));
    EXPECT_FALSE(fs::exists(Store() + ".tmp"));
}

TEST_F(WheelWritersTest, AWriteFailurePartWayIsReportedAndTheStoreStays) {
    const Slots slots(NumberTexts(1, 30));
    {
        // Inside this block writes stop at 1,048,576 bytes; 200,000 tickets of "01k02ktw" need 1.6
        // million bytes, so both writers fail part way, and the block ends before the store is
        // read back.
        FileSizeLimit limit(1u << 20);  // the wheel of 30 taken 5 needs 2.5 MiB
        EXPECT_THROW(WriteFullWheel(slots.Table(), Store(), 30, 5), EFileError);
        EXPECT_THROW(WriteAbbreviatedWheel(2, slots.Table(), Store(), std::vector<std::string>(200000, "1 2"), 30),
                     EFileError);
    }
    ExpectStoreUntouched();
}

// Abbreviated wheels.

const Slots ExampleSlots({"03", "08", "15", "22", "41", "47"});

std::string Abbreviated(const std::vector<std::string>& lines, int k, const std::string& store, int n = 6) {
    WriteAbbreviatedWheel(k, ExampleSlots.Table(), store, lines, n);
    return ReadBytes(store);
}

struct PatternCase {
    const char* name;
    std::vector<std::string> lines;
    int k;
    std::string store;
};

class AbbreviatedWheel : public WheelWritersTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(AbbreviatedWheel, WritesTheTickets) {
    EXPECT_EQ(Abbreviated(GetParam().lines, GetParam().k, Store()), GetParam().store);
}

// A range like "4-6" gives positions 4, 5, 6; only the first k positions of a line count; each
// ticket comes out in ascending order ("6 2 4" gives 08 22 47); a repeated position is kept; no
// lines rewrite the store to empty bytes.
INSTANTIATE_TEST_SUITE_P(
    Patterns, AbbreviatedWheel,
    ::testing::Values(
        PatternCase{"ThreeLines", {"1 2 3", "6 2 4", "4-6"}, 3, "03k08k15ktw08k22k47ktw22k41k47ktwp"},
        PatternCase{"PositionsInAnyOrder", {"3 1 2"}, 3, "03k08k15ktwp"},
        PatternCase{"OnlyTheFirstKPositionsCount", {"6 5 4 3 2 1 1 1"}, 3, "22k41k47ktwp"},
        PatternCase{"ARange", {"1-6"}, 6, "03k08k15k22k41k47ktwp"},
        PatternCase{"MoreThanSixteenPositions", {"1 2 3 4 5 6 1 2 3 4 5 6 1 2 3 4 5 6", "2 3"}, 2, "03k08ktw08k15ktwp"},
        PatternCase{"RepeatedPosition", {"1 1 2"}, 3, "03k03k08ktwp"}, PatternCase{"NoLines", {}, 3, ""}),
    [](const ::testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

TEST_F(WheelWritersTest, AbbreviatedWheelPagesByHundred) {
    // 100 tickets fill one page with one "p"; 101 tickets give a "p" after the hundredth and
    // another after the last.
    EXPECT_EQ(Abbreviated(std::vector<std::string>(100, "1 2"), 2, Store()), [] {
        std::string bytes;
        for (int i = 0; i < 100; ++i) bytes += "03k08ktw";
        return bytes + "p";
    }());
    std::string expected;
    for (int i = 0; i < 100; ++i) expected += "03k08ktw";
    expected += "p03k08ktwp";
    EXPECT_EQ(Abbreviated(std::vector<std::string>(101, "1 2"), 2, Store()), expected);
}

TEST_F(WheelWritersTest, AbbreviatedWheelTurnsAOneDigitSlotIntoTwoDigits) {
    const Slots slots({"33", "5", "12"});
    WriteAbbreviatedWheel(3, slots.Table(), Store(), {"1 2 3"}, 3);
    // Positions 1 2 3 pick "33", "5", "12"; the ticket is written in ascending value with "5" as
    // "05".
    EXPECT_EQ(StoreBytes(), "05k12k33ktwp");
}

struct LineRefusal {
    const char* name;
    std::vector<std::string> lines;
    int k;
    int n;
    const char* inMessage;
};

class AbbreviatedWheelRefusal : public WheelWritersTest, public ::testing::WithParamInterface<LineRefusal> {};

TEST_P(AbbreviatedWheelRefusal, NamesTheLineAndLeavesTheStore) {
    const LineRefusal& c = GetParam();
    try {
        // The check alone must already refuse with the same text the write reports.
        CheckAbbreviatedWheel(c.k, ExampleSlots.Table(), c.lines, c.n);
        FAIL() << "the check let it pass";
    } catch (const Exception& error) {
        EXPECT_NE(std::string(error.what()).find(c.inMessage), std::string::npos) << error.what();
    }
    try {
        WriteAbbreviatedWheel(c.k, ExampleSlots.Table(), Store(), c.lines, c.n);
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_NE(std::string(error.what()).find(c.inMessage), std::string::npos) << error.what();
    }
    ExpectStoreUntouched();
}

// A trailing blank leaves an empty last field; with n 7 the seventh slot of ExampleSlots is null;
// abbreviated tickets take 2 to 7 numbers where full wheels take up to 16.
INSTANTIATE_TEST_SUITE_P(
    Patterns, AbbreviatedWheelRefusal,
    ::testing::Values(
        LineRefusal{"BlankAtTheEndOfALine",
                    {"1 2 3", "4 5 6 "},
                    3,
                    6,
                    "Wheel line 2 \"4 5 6 \": '' is not a valid integer value"},
        LineRefusal{"NotANumber", {"1 2 x"}, 3, 6, "Wheel line 1 \"1 2 x\": 'x' is not a valid integer value"},
        LineRefusal{"FewerPositionsThanATicketHolds", {"1 2 3", "1 2"}, 3, 6, "Wheel line 2 \"1 2\" holds 2 positions"},
        LineRefusal{"EmptyLine", {""}, 3, 6, "Wheel line 1 \"\" holds 0 positions"},
        LineRefusal{"PositionBeyondTheSelection", {"1 2 7"}, 3, 6, "position 7 is outside 1 to 6"},
        LineRefusal{"PositionZero", {"0 1 2"}, 3, 6, "position 0 is outside 1 to 6"},
        LineRefusal{"SlotWithoutNumber", {"1 2 7"}, 3, 7, "selected number 7 has no number text"},
        LineRefusal{"EightNumbersPerTicket", {"1 2 3 4 5 6 1 2"}, 8, 6, "2 to 7 numbers per ticket"},
        LineRefusal{"OneNumberPerTicket", {"1"}, 1, 6, "2 to 7 numbers per ticket"},
        LineRefusal{"MoreThanEightySelected", {"1 2"}, 2, 81, "at most 80 selected numbers"}),
    [](const ::testing::TestParamInfo<LineRefusal>& info) { return std::string(info.param.name); });

}  // namespace
