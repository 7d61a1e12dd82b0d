// The number hits report's lines.
#include "statistics/NumberHitsReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

TEST(NumberHitsLines, ReportLines) {
    const std::vector<std::vector<int>> picked = {{12, 3, 7}, {12, 3}, {3, 12, 0, 81}, {}, {12, 3, 7}};
    // 3 and 12 four times each (3 first), 7 twice, then the others in number order.
    EXPECT_EQ(NumberHitsLines(picked, 5),
              (Texts{"Numbers  Hits", " 03           4", " 12           4", " 07           2", " 01           0",
                     " 02           0", "", "Numbers from hot to cold Sort:", "03 12 07 01 02 "}));
    const Texts none = NumberHitsLines({}, 3);
    EXPECT_EQ(none, (Texts{"Numbers  Hits", " 01           0", " 02           0", " 03           0", "",
                           "Numbers from hot to cold Sort:", "01 02 03 "}));
}

TEST(NumberHitsLines, SixteenCharacterLineAndRangeLimits) {
    std::vector<std::vector<int>> picked(12, std::vector<int>{7});
    const Texts lines = NumberHitsLines(picked, 49);
    ASSERT_EQ(lines.size(), 49u + 4u);
    EXPECT_EQ(lines[1], " 07           12");
    EXPECT_EQ(lines[1].size(), 16u);
    EXPECT_EQ(lines.back().back(), ' ');
    // A bonus number above the lottery's range ranks like any other.
    const Texts bonus = NumberHitsLines({{60}}, 3);
    EXPECT_EQ(bonus[1], " 60           1");
    EXPECT_EQ(bonus[3], " 02           0");
    EXPECT_EQ(NumberHitsLines({}, 80).size(), 84u);
    EXPECT_EQ(NumberHitsText({}, 1), "Numbers  Hits\n 01           0\n\nNumbers from hot to cold Sort:\n01 ");
}

}  // namespace
