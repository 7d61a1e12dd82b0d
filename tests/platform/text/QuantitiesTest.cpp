// Counts with their thousands marked and sizes on the disk, as messages show them.
#include "platform/text/Quantities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// The last two cases are the int64 extremes. The minimum's magnitude has no positive int64, so it
// checks grouping at both ends of the range.
TEST(Quantities, GroupedIntPutsACommaBetweenGroupsOfThreeDigits) {
    const std::pair<int64_t, std::string> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {20000000, "20,000,000"},
        {1564031349, "1,564,031,349"},
        {-20000, "-20,000"},
        {-999, "-999"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(GroupedInt(value), text) << value;
}

TEST(Quantities, DiskSizeTextRoundsToOneDecimalOfTheUnitThatFits) {
    const std::pair<uint64_t, std::string> cases[] = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {999999, "999,999 bytes"},
        {1000000, "1.0 MB"},
        {1049999, "1.0 MB"},
        {1050000, "1.1 MB"},
        {340000017, "340.0 MB"},
        {999949999, "999.9 MB"},
        {999950000, "1.0 GB"},  // not "1000.0 MB"
        {26588532933, "26.6 GB"},
        {53192706180, "53.2 GB"},
        {1234549999999, "1,234.5 GB"},
        {std::numeric_limits<uint64_t>::max(), "18,446,744,073.7 GB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(DiskSizeText(bytes), text) << bytes;
}

}  // namespace
