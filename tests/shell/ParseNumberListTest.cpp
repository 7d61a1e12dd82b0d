/*
 * Tests the number-list parsers. ParseNumberList turns space-separated integers and low-high
 * ranges into one flat list and throws EConvertError naming the piece it cannot read.
 * ParseListedNumbers and ParsePositionsText add a bound of 80 numbers. The table of cases runs as
 * a parameterized suite, and CaseName names each case from its text. The last two tests show that
 * at most one million tokens are read.
 */
#include "base/U_generalunit.h"

#include "platform/Exceptions.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

// Inclusive range: Span(20, 26) gives the seven numbers 20 to 26.
std::vector<int> Span(int low, int high) {
    std::vector<int> numbers(static_cast<size_t>(high - low + 1));
    std::iota(numbers.begin(), numbers.end(), low);
    return numbers;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The exact message thrown for a piece that cannot be read as an integer.
std::string NotAnInteger(const std::string& piece) { return "'" + piece + "' is not a valid integer value"; }

struct ParseCase {
    std::string text;
    std::vector<int> numbers;  // expected when error is empty
    std::string error;         // expected EConvertError text
};

// Pieces are split on single spaces, so a leading, trailing or doubled space gives an empty piece
// and an error. A range splits at its first '-', as "2-5-9" failing on "5-9" shows, and "9-7" or
// "1--3" give no numbers without an error. The range cap counts the whole list: in "5 1-999999
// 7-8" the first two pieces already make 1,000,000, so "7-8" is refused.
const ParseCase Cases[] = {
    {"", {}, ""},
    {"null", {}, ""},
    {"NULL", {}, NotAnInteger("NULL")},
    {"4 7 13 16 20-26", Join({4, 7, 13, 16}, Span(20, 26)), ""},
    {"20-26", Span(20, 26), ""},
    {"7-7", {7}, ""},
    {"9-7", {}, ""},
    {"1--3", {}, ""},
    {"5-", {}, NotAnInteger("")},
    {"-5", {}, NotAnInteger("")},
    {"2-5-9", {}, NotAnInteger("5-9")},
    {"a-x", {}, NotAnInteger("a")},
    {"12", {12}, ""},
    {"+12", {12}, ""},
    {"07", {7}, ""},
    {"$0A", {10}, ""},
    {"0x0A", {10}, ""},
    {" 4 7", {}, NotAnInteger("")},
    {"4 7 ", {}, NotAnInteger("")},
    {"4  7", {}, NotAnInteger("")},
    {" ", {}, NotAnInteger("")},
    {"4,7", {}, NotAnInteger("4,7")},
    {"4\t7", {}, NotAnInteger("4\\x097")},  // a byte that does not print, quoted as \xNN
    {"3 1 3 1-2", {3, 1, 3, 1, 2}, ""},
    // A bad token after good ones: the numbers read so far are not returned.
    {"4 7 x 9", {}, NotAnInteger("x")},
    {"2147483648", {}, NotAnInteger("2147483648")},
    {"2147483646-2147483647", {2147483646, 2147483647}, ""},
    // Ranges may fill the list up to 1,000,000 numbers and no further.
    {"1-1000000", Span(1, 1000000), ""},
    {"0-1000000", {}, "'0-1000000' is too large a range"},
    {"1-2000000000", {}, "'1-2000000000' is too large a range"},
    {"0-2147483647", {}, "'0-2147483647' is too large a range"},
    {"5 1-999999 7-8", {}, "'7-8' is too large a range"},
};

class ParseNumberListCase : public ::testing::TestWithParam<ParseCase> {};

// An empty error means the numbers must match. Otherwise the text of the thrown EConvertError is
// compared whole.
TEST_P(ParseNumberListCase, GivesNumbersOrConversionError) {
    const ParseCase& c = GetParam();
    if (c.error.empty()) {
        EXPECT_EQ(ParseNumberList(c.text), c.numbers);
        return;
    }
    try {
        ParseNumberList(c.text);
        // Reached only when the parse returns instead of throwing.
        FAIL() << "no EConvertError for \"" << c.text << "\"";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberListCase, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ParseCase>& info) { return CaseName(info.param.text); });

struct ListedCase {
    std::string text;
    std::size_t count;  // numbers expected; 0 with refused
    bool refused;
};

// Texts for a drawing, a ticket or a group stop at 80 numbers: a longer one is
// refused before any range is expanded (a range of two thousand million
// numbers could not be).
TEST(ParseListedNumbers, TakesUpToEightyNumbersAndRefusesMoreNamingTheText) {
    // Eighty ones, each followed by a space. Adding "2" makes 81 pieces, while dropping the last
    // space leaves exactly 80.
    std::string eightyOnes;
    for (int i = 0; i < 80; ++i) eightyOnes += "1 ";
    const ListedCase cases[] = {
        {"", 0, false},
        {"1-80", 80, false},
        {eightyOnes + "2", 0, true},
        {eightyOnes.substr(0, eightyOnes.size() - 1), 80, false},
        {"1-81", 0, true},
        {"5 1-79 80", 0, true},
        {"1-1000000", 0, true},
        {"0-2147483647", 0, true},
        {"1-80 x", 0, false},  // the piece that is no number comes first
    };
    for (const ListedCase& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        try {
            EXPECT_EQ(ParseListedNumbers(c.text, "Drawing 7").size(), c.count);
            EXPECT_FALSE(c.refused);
        } catch (const EConvertError& e) {
            const std::string message = e.what();
            if (c.refused) {
                // The refusal quotes the text, cut to its first 40 characters with "..." after it.
                const std::string shown = c.text.size() <= 40 ? c.text : c.text.substr(0, 40) + "...";
                EXPECT_EQ(message, "Drawing 7 holds more than 80 numbers: \"" + shown + "\"");
            } else {
                EXPECT_EQ(message, NotAnInteger("x"));
            }
        }
    }
}

TEST(ParsePositionsText, TakesPositionsUpToEightyAndRefusesMoreOrHigherNamingTheText) {
    const struct {
        std::string text;
        std::size_t count;
        std::string refusal;  // "" when taken
    } cases[] = {
        {"", 0, ""},
        {"1-6", 6, ""},
        {"80 1-79", 80, ""},
        {"1-00200213", 0, "Positions \"1-00200213\": more than 80 positions"},
        {"1-80 3", 0, "Positions \"1-80 3\": more than 80 positions"},
        {"1 81", 0, "Positions \"1 81\": position 81 is above 80"},
        {std::string("7\x01-90000"), 0, "'7\\x01' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            EXPECT_EQ(ParsePositionsText(c.text).size(), c.count);
            EXPECT_EQ(c.refusal, "");
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.refusal);
            const bool bounded = c.refusal.rfind("Positions", 0) == 0;
            // Refusals by the 80 bound or a position above 80 are EPositionsError, and their
            // messages start with "Positions". A piece that is no integer stays a plain
            // EConvertError.
            EXPECT_EQ(dynamic_cast<const EPositionsError*>(&e) != nullptr, bounded);
        }
    }
}

// With a million good tokens first, the "x" and the huge range after them are never read, so the
// call returns the million numbers.
TEST(ParseNumberList, ReadsOnlyTheFirstMillionTokens) {
    std::string text;
    for (int i = 1; i <= 1000000; ++i) text += std::to_string(i) + " ";
    text += "x 1-2000000000 5";  // would fail if it were read

    const std::vector<int> numbers = ParseNumberList(text);

    ASSERT_EQ(numbers.size(), 1000000u);
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers[499999], 500000);
    EXPECT_EQ(numbers.back(), 1000000);
}

// A bad millionth token is still read, so the limit includes it.
TEST(ParseNumberList, ReadsTheMillionthTokenWhenItIsTheLast) {
    std::string text;
    for (int i = 1; i < 1000000; ++i) text += "1 ";
    text += "bad";
    try {
        ParseNumberList(text);
        FAIL() << "the 1,000,000th token was not read";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), NotAnInteger("bad"));
    }
}

}  // namespace
