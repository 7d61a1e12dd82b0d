/*
 * Tests the text helpers. The three integer parsers must agree on which texts they accept: a
 * 32-bit range, hex after "$", "0x" or "x", leading blanks but no trailing ones. It also checks
 * two-digit NumberText and 64-bit IntToStr, and that trimming removes blanks and control bytes but
 * keeps high bytes. Case helpers touch only ASCII letters. Message quoting shows at most forty
 * characters and escapes non-printing bytes as \xNN.
 */
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// The int32 limits serve as the edge cases for overflow in both directions.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// A nullopt expectation means the text must be rejected.
struct IntCase {
    std::string text;
    std::optional<int32_t> expected;
};

TEST(Convert, TryStrToIntAcceptsOnlyWholeIntegerTexts) {
    const IntCase cases[] = {
        {"12", 12},
        {"+12", 12},
        {"-12", -12},
        {"07", 7},
        {"0", 0},
        {"-0", 0},
        {"00000000000000000012", 12},
        {"$0A", 10},
        {"0x0A", 10},
        {"0X1f", 31},
        {"x1f", 31},
        {"X1F", 31},
        {"$7FFFFFFF", kMax},
        {"$80000000", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"$G", std::nullopt},
        {"-$0A", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"5-", std::nullopt},
        {"- 5", std::nullopt},
        {"2147483647", kMax},
        {"2147483648", std::nullopt},
        {"-2147483648", kMin},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"4,7", std::nullopt},
        {"4.7", std::nullopt},
        {"1\t2", std::nullopt},
        {"  42", 42},
        {"  -42", -42},
        {"42 ", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // The three parsers are checked together: TryStrToInt yields nullopt, StrToIntDef falls
        // back to -99, and StrToInt throws EConvertError.
        EXPECT_EQ(TryStrToInt(c.text), c.expected);
        EXPECT_EQ(StrToIntDef(c.text, -99), c.expected.value_or(-99));
        if (c.expected) {
            EXPECT_EQ(StrToInt(c.text), *c.expected);
        } else {
            EXPECT_THROW(StrToInt(c.text), EConvertError);
        }
    }
}

TEST(Convert, StrToIntNamesTheTextItCannotConvert) {
    try {
        StrToInt("12abc");
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        // The rejected text appears in single quotes.
        EXPECT_EQ(e.Message(), "'12abc' is not a valid integer value");
    }
}

TEST(Convert, NumberTextAndIntToStr) {
    const std::pair<int, const char*> numbers[] = {
        {0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {49, "49"}, {100, "100"}, {-1, "-1"},
    };
    // Values below 10 gain a leading zero; 100 and -1 stay as they are.
    for (const auto& [value, text] : numbers) EXPECT_EQ(NumberText(value), text) << value;
    EXPECT_EQ(IntToStr(-5), "-5");
    // The int64 extremes show that IntToStr takes 64-bit values.
    EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::max()), "9223372036854775807");
}

TEST(Convert, TrimRemovesBlanksAndControlBytesOnly) {
    struct Case {
        std::string text, both, left, right;
    };
    const Case cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\t\r\nx\x01", "x", "x\x01", "\t\r\nx"},
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},
        {std::string("\0x\0", 3), "x", std::string("x\0", 2), std::string("\0x", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // All three trims are checked on each row; 0xA0 is kept and NUL is removed.
        EXPECT_EQ(Trim(c.text), c.both);
        EXPECT_EQ(TrimLeft(c.text), c.left);
        EXPECT_EQ(TrimRight(c.text), c.right);
    }
}

TEST(Convert, LetterCaseTouchesAsciiLettersOnly) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"abc", "ABC", true},    {"LotteryParam", "lotteryPARAM", true},
        {"abc", "abd", false},   {"ab", "abc", false},
        {"", "", true},          {"a1_[]", "A1_[]", true},
        {"@", "`", false},       {"[", "{", false},
        {"\xE9", "\xC9", false}, {"\xE9", "\xE9", true},
    };
    // Only letters compare without case: '@' and '`', or '[' and '{', differ in the same bit as a
    // letter's case but still compare unequal.
    for (const auto& c : cases) EXPECT_EQ(SameText(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(UpperCase("aZ\xE9@`{"), "AZ\xE9@`{");
    EXPECT_EQ(LowerCase("Az\xC9@`["), "az\xC9@`[");
}

TEST(QuoteForMessage, ShowsAtMostFortyCharactersAndEscapesWhatDoesNotPrint) {
    const struct {
        const char* name;
        std::string text;
        std::string quoted;
    } cases[] = {
        {"plain", "12abc", "12abc"},
        {"controls", std::string("a\x01\tb\r\n", 6), "a\\x01\\x09b\\x0D\\x0A"},
        {"nul",
         std::string("1\0"
                     "2",
                     3),
         "1\\x002"},
        {"del and unassigned", "\x7F\x81\x9D", "\\x7F\\x81\\x9D"},
        {"windows-1252 letters kept", "\x80\xE9\xFF", "\x80\xE9\xFF"},
        {"forty kept whole", std::string(40, 'x'), std::string(40, 'x')},
        {"longer cut", std::string(41, 'x'), std::string(40, 'x') + "..."},
        {"escaped count as one", std::string(45, '\x02'),
         [] {
             std::string s;
             // Forty escaped bytes then "...", showing the limit counts input bytes and not the
             // length of the output.
             for (int i = 0; i < 40; ++i) s += "\\x02";
             return s + "...";
         }()},
    };
    for (const auto& c : cases) EXPECT_EQ(QuoteForMessage(c.text), c.quoted) << c.name;
}

TEST(EscapeForMessage, KeepsTheWholeTextAndEscapesAsQuoteForMessageDoes) {
    for (const std::string& text : {std::string("Odd"), std::string("a\x01\tb\r\n\x7F\x81\x9D", 9),
                                    std::string("\x80\xE9\xFF"), std::string("Odd \x1BP3:abc")})
        EXPECT_EQ(EscapeForMessage(text), QuoteForMessage(text)) << text;
    // Unlike QuoteForMessage, EscapeForMessage never cuts at forty.
    EXPECT_EQ(EscapeForMessage(std::string(41, 'x')), std::string(41, 'x'));
    EXPECT_EQ(EscapeForMessage(std::string(100, 'x') + "\x1B\x8D"), std::string(100, 'x') + "\\x1B\\x8D");
    EXPECT_EQ(EscapeForMessage(""), "");
}

TEST(QuoteForMessage, QuotesTheTextOfABadInteger) {
    try {
        StrToInt(std::string("\x1e\x1f") + std::string(300, '9'));
        FAIL();
    } catch (const EConvertError& e) {
        // Of the 302-byte text, the two escaped control bytes and 38 nines make up the forty
        // characters shown, followed by "...".
        EXPECT_EQ(e.Message(), "'\\x1E\\x1F" + std::string(38, '9') + "...' is not a valid integer value");
    }
}

TEST(HoldsControlBytes, OnlyBytesNoTextLineHolds) {
    // Tab, CR and high bytes are not flagged; each byte in the loop below is.
    EXPECT_FALSE(HoldsControlBytes("1/2/2014 01 02\t03 \xE9\x80\r"));
    EXPECT_FALSE(HoldsControlBytes(""));
    for (const char byte : {'\0', '\x01', '\x0B', '\x0C', '\x1B', '\x1F', '\x7F'})
        EXPECT_TRUE(HoldsControlBytes(std::string("01 ") + byte + "02")) << static_cast<int>(byte);
}

}  // namespace
