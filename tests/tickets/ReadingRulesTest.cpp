// The reading rules every reader of the store shares, including what it does
// with bytes the writers never write.
#include "platform/Exceptions.h"
#include "tickets/TicketScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the scanner reported for one ticket, in a form that gtest can compare.
struct ReadTicket {
    std::vector<int> numbers;
    bool failed;
    bool canonical;
    bool operator==(const ReadTicket&) const = default;
};

// Everything one scan reports: the tickets in order and the number of page marks.
struct Walk {
    std::vector<ReadTicket> tickets;
    int pageMarks = 0;
};

// Both callbacks return true, so the scan always runs to the end of the bytes.
Walk Read(const std::string& bytes) {
    Walk walk;
    ScanTickets(
        bytes.data(), bytes.data() + bytes.size(),
        [&](const Ticket& ticket) {
            walk.tickets.push_back({std::vector<int>(ticket.Numbers.begin(), ticket.Numbers.end()),
                                    ticket.Status == TicketStatus::Failed, ticket.Canonical});
            return true;
        },
        [&] {
            ++walk.pageMarks;
            return true;
        });
    return walk;
}

struct RuleCase {
    const char* name;
    std::string bytes;
    std::vector<ReadTicket> tickets;
    int pageMarks;
};

// Runs ReadTheTickets once for each RuleCase below.
class ReadingRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ReadingRules, ReadTheTickets) {
    const RuleCase& c = GetParam();
    const Walk walk = Read(c.bytes);
    EXPECT_EQ(walk.tickets, c.tickets);
    EXPECT_EQ(walk.pageMarks, c.pageMarks);
}

using namespace std::string_literals;

// The cases show the rules: 'k', blank and CR end a number; 'w' ends a ticket; the last 't' or 'y'
// before it sets the status, 'y' meaning failed. Tickets with NUL, LF, blank, CR, a mark inside
// them or no status letter are not canonical. Each 'p' counts as a mark wherever it falls, and
// bytes after the last 'w' form no ticket.
INSTANTIATE_TEST_SUITE_P(
    Store, ReadingRules,
    ::testing::Values(
        RuleCase{"TheThirtyFiveByteExample",
                 "01k05k12k33k40ktw02k07k09k21k45kywp",
                 {{{1, 5, 12, 33, 40}, false, true}, {{2, 7, 9, 21, 45}, true, true}},
                 1},
        RuleCase{"NulAndLineFeedArePassedOver",
                 "01k\n02k\0"s
                 "03ktw04k05ktwp",
                 {{{1, 2, 3}, false, false}, {{4, 5}, false, true}},
                 1},
        RuleCase{"BlankAndCarriageReturnEndNumbers", "01 02\r03ktw", {{{1, 2, 3}, false, false}}, 0},
        RuleCase{"EmptyNumberTextsAddNothing", "01kk 02k\r\nkytw", {{{1, 2}, false, false}}, 0},
        RuleCase{"OneDigitNumber", "5k17ktw", {{{5, 17}, false, false}}, 0},
        RuleCase{"LongerNumberKeepsItsValue", "123k07ktw", {{{123, 7}, false, false}}, 0},
        RuleCase{"NoStatusLetterIsPassed", "01k02kw03kyw", {{{1, 2}, false, false}, {{3}, true, true}}, 0},
        RuleCase{"StatusIsNotCarriedToTheNextTicket", "01kyw02kw", {{{1}, true, true}, {{2}, false, false}}, 0},
        RuleCase{"OpenNumberEndsWithTheTicket", "01k02tw", {{{1, 2}, false, false}}, 0},
        RuleCase{"LastStatusLetterCounts", "01kytw", {{{1}, false, false}}, 0},
        RuleCase{"BytesAfterTheLastTicketEndAreNoTicket", "01ktwp02k03k", {{{1}, false, true}}, 1},
        RuleCase{"PageMarkInsideATicket", "01kp02ktwp", {{{1, 2}, false, false}}, 2},
        RuleCase{"TicketWithoutNumbers", "twtwp", {{{}, false, true}, {{}, false, true}}, 1},
        RuleCase{"EmptyStore", "", {}, 0}, RuleCase{"OnlyMarks", "ppp", {}, 3}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(ReadingRulesDamage, TextThatIsNoNumberRaisesTheConversionError) {
    try {
        // "0x" is not a whole number, so reading raises EConvertError, with the text quoted in the
        // message.
        Read("01k0xktw");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'0x' is not a valid integer value");
    }
}

TEST(ReadingRulesDamage, NumberOfMoreThanNineDigitsIsRefused) {
    // Nine digits are read; a tenth makes the text refused.
    EXPECT_EQ(Read("123456789ktw").tickets.at(0).numbers, std::vector<int>{123456789});
    EXPECT_THROW(Read("1234567890ktw"), EConvertError);
}

TEST(ReadingRulesDamage, LongNumberTextIsShortenedInTheMessage) {
    try {
        Read(std::string(1000, 'a') + "ktw");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        // Number text longer than 16 characters is cut to 16 and followed by "..." in the message.
        EXPECT_EQ(std::string(error.what()), "'" + std::string(16, 'a') + "...' is not a valid integer value");
    }
}

TEST(ReadingRulesDamage, TicketOfMoreThanEightyNumbersIsRefused) {
    std::string eighty;
    for (int i = 0; i < 80; ++i) eighty += "01k";
    EXPECT_EQ(Read(eighty + "tw").tickets.at(0).numbers.size(), 80u);
    // 80 numbers are accepted; an 81st raises EFileError, both when it ends with 'k' and when it
    // ends with a blank.
    EXPECT_THROW(Read(eighty + "02ktw"), EFileError);
    EXPECT_THROW(Read(eighty + "2 tw"), EFileError);  // the same by the byte-by-byte way
}

TEST(ReadingRulesStop, ACallbackStopsTheWalk) {
    const std::string bytes = "01ktw02ktwp03ktw";
    int seen = 0;
    const char* stop =
        ScanTickets(bytes.data(), bytes.data() + bytes.size(), [&](const Ticket&) { return ++seen < 2; });
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(stop, bytes.data() + 10);
}

}  // namespace
