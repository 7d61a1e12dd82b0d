#include "base/U_generalunit.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

std::vector<int> Span(int low, int high) {
    std::vector<int> numbers(static_cast<size_t>(high - low + 1));
    std::iota(numbers.begin(), numbers.end(), low);
    return numbers;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string NotAnInteger(const std::string& piece) { return "'" + piece + "' is not a valid integer value"; }

struct ParseCase {
    std::string text;
    std::vector<int> numbers;  // expected when error is empty
    std::string error;         // expected EConvertError text
};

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
    {"4\t7", {}, NotAnInteger("4\t7")},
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

TEST_P(ParseNumberListCase, GivesNumbersOrConversionError) {
    const ParseCase& c = GetParam();
    if (c.error.empty()) {
        EXPECT_EQ(ParseNumberList(c.text), c.numbers);
        return;
    }
    try {
        ParseNumberList(c.text);
        FAIL() << "no EConvertError for \"" << c.text << "\"";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberListCase, ::testing::ValuesIn(Cases));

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
