/*
 * Checks TValue's conversions: AsString for each kind it holds, AsLargeInt from numbers and text,
 * AsInteger's EConvertError and its message, and AsFloat.
 */
#include "platform/Exceptions.h"
#include "platform/db/Value.h"

#include <gtest/gtest.h>

TEST(TValue, AsStringByKind) {
    const struct {
        TValue value;
        std::string text;
    } cases[] = {
        {TValue(), ""},
        {TValue(-42), "-42"},
        {TValue(int64_t{9000000000}), "9000000000"},
        {TValue(2.5), "2.5"},
        {TValue(0.1 + 0.2), "0.3"},  // 15 significant digits hide the binary noise
        {TValue(1.0 / 3.0), "0.333333333333333"},
        {TValue(100.0), "100"},
        {TValue("O'Brien"), "O'Brien"},
        {TValue(std::string("a\0b", 3)), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.AsString(), c.text);
}

// Text may have leading blanks and a $ hex prefix, and a double is rounded to the nearest integer
// with halves going to even: 2.5 gives 2, 3.5 gives 4, -2.6 gives -3.
TEST(TValue, AsLargeIntByKind) {
    const struct {
        TValue value;
        int64_t number;
    } cases[] = {
        {TValue(), 0},
        {TValue(7), 7},
        {TValue(" 12"), 12},
        {TValue("-2147483648"), -2147483648LL},
        {TValue("$1F"), 31},
        {TValue("9000000000"), 9000000000LL},
        {TValue("-9223372036854775808"), INT64_MIN},
        {TValue(2.4), 2},
        {TValue(-2.6), -3},
        {TValue(2.5), 2},  // halves to even
        {TValue(3.5), 4},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.AsLargeInt(), c.number) << c.value.AsString();
}

TEST(TValue, TextThatIsNoIntegerRaisesConvertError) {
    // A trailing blank, a fraction, a doubled sign and INT64_MAX + 1 are all rejected, though
    // leading blanks pass; the message quotes the text as given.
    for (const char* text : {"", "12a", "1.5", "12 ", "9223372036854775808", "--1"}) {
        try {
            TValue(text).AsInteger();
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(TValue, AsFloat) {
    // An empty TValue reads as 0, yet empty text throws.
    EXPECT_DOUBLE_EQ(TValue().AsFloat(), 0);
    EXPECT_DOUBLE_EQ(TValue(3).AsFloat(), 3);
    EXPECT_DOUBLE_EQ(TValue(" 12.25").AsFloat(), 12.25);
    EXPECT_DOUBLE_EQ(TValue("+1e3").AsFloat(), 1000);
    // A comma is not taken as the decimal separator.
    EXPECT_THROW(TValue("1,5").AsFloat(), EConvertError);
    EXPECT_THROW(TValue("+-1").AsFloat(), EConvertError);
    EXPECT_THROW(TValue("").AsFloat(), EConvertError);
}
