/*
 * Pins two text helpers: SortNumberTexts orders number texts by integer value and rewrites them in
 * the forms listed, raising EConvertError for a text that is no integer, and RemoveBlanks drops
 * only space characters, leaving tabs and line ends.
 */
#include "platform/Exceptions.h"
#include "wheels/WheelWriters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SortNumberTexts, OrdersByValueAndWritesTwoDigits) {
    EXPECT_EQ(SortNumberTexts({"33", "05", "5", "12"}), (std::vector<std::string>{"05", "05", "12", "33"}));
    EXPECT_EQ(SortNumberTexts({"100", "7"}), (std::vector<std::string>{"07", "0100"}));
    EXPECT_TRUE(SortNumberTexts({}).empty());
}

TEST(SortNumberTexts, ATextThatIsNoNumberRaisesTheConversionError) {
    try {
        SortNumberTexts({"05", ""});
        // Reached only if the empty text was accepted.
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid integer value");
    }
}

TEST(RemoveBlanks, KeepsEverythingButBlanks) {
    EXPECT_EQ(RemoveBlanks("  01 02  03 "), "010203");
    EXPECT_EQ(RemoveBlanks("01\t02\r\n"), "01\t02\r\n");
    EXPECT_EQ(RemoveBlanks(""), "");
    EXPECT_EQ(RemoveBlanks("   "), "");
}

}  // namespace
