// The numbers of the line chosen in the main window's drawings list: read
// after trimming, none when the text is no number list or holds more numbers
// than a drawing can.
#include "base/DrawingsInFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(DrawnNumbers, AreReadFromTheLineOrRefused) {
    const struct {
        const char* line;
        std::optional<std::vector<int>> numbers;
    } cases[] = {
        {"2024-01-03 05 12 23 34 45 07", std::vector<int>{5, 12, 23, 34, 45, 7}},
        {"2024-01-03  05 12 ", std::vector<int>{5, 12}},
        {"2024-01-03 05 x 23", std::nullopt},
        {"2024-01-03 1-1000000", std::nullopt},
        {"2024-01-03 1-2147483647", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DrawingNumbers(c.line, 2), c.numbers) << c.line;
}

}  // namespace
