// The cell colours and zoom sizes of the statistics grids.
#include "statistics/GridLook.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr int Maroon = 128, Green = 32768, Navy = 8388608, Teal = 8421376, Fuchsia = 16711935, Purple = 8388736,
              Olive = 32896;

TEST(CellFontColor, MarksSmallValuesInTheColouredColumns) {
    const struct {
        int page, column;
        const char* text;
        std::optional<int> colour;
    } cases[] = {
        {0, 2, "3", Teal},                                      // Base, first coloured column
        {0, 2, "7", std::nullopt},                              // beyond the table
        {0, 2, "2.5", Maroon},                                  // not a whole number reads 0
        {0, 2, "", Maroon},                                     // an empty cell too
        {0, 2, "-1", std::nullopt}, {0, 1, "3", std::nullopt},  // the numbers column is never coloured
        {0, 40, "6", Olive},        {2, 2, "3", std::nullopt},  // Drawings: no colouring
        {1, 5, "0", std::nullopt},                              // Drawings Distributing
        {13, 3, "1", std::nullopt},                             // Locked Number
        {3, 5, "1", std::nullopt},                              // Hot-Cold from column 6 on
        {3, 6, "1", Green},         {4, 3, "2", std::nullopt},  // Odd-Even columns 4 to 7
        {4, 4, "2", Navy},          {4, 7, "4", Fuchsia},        {4, 8, "4", std::nullopt}, {5, 4, "5", Purple},
        {11, 2, "0", std::nullopt},                                                      // Divided from column 3 on
        {11, 3, "0", Maroon},       {12, 3, "1", Green},         {15, 2, "12", Purple},  // Units Number: 7 to 13 repeat the table
        {15, 2, "7", Maroon},       {15, 2, "14", Navy},                                 // 14 to 18 are entries 2 to 6
        {15, 2, "18", Olive},       {15, 2, "19", std::nullopt}, {15, 2, "x", Maroon},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellFontColor(c.page, c.column, c.text), c.colour)
            << "page " << c.page << " column " << c.column << " text " << c.text;
}

TEST(FocusedCellFontColor, WhiteWhereTheFontWouldVanishIntoTheFocusColour) {
    constexpr int White = 16777215, LightSkyBlue = 15780518;
    const struct {
        int font, background, shown;
    } cases[] = {
        {Green, Green, White},                // a 1 on the green focus
        {Maroon, Green, Maroon},              // a 0 keeps its colour
        {Navy, Green, Navy},                  // the grid's own font colour
        {Green, LightSkyBlue, Green},         // a 1 on the Base grid's focus
        {LightSkyBlue, LightSkyBlue, White},  // whatever the colour
    };
    for (const auto& c : cases) EXPECT_EQ(FocusedCellFontColor(c.font, c.background), c.shown) << c.font;
}

TEST(ZoomedFontSize, StepsByAFifthCutTowardZero) {
    std::vector<int> in;
    for (int size = 9; size <= ZoomLimitFontSize; size = ZoomedFontSize(size, true))
        in.push_back(ZoomedFontSize(size, true));
    EXPECT_EQ(in, (std::vector<int>{10, 12, 14, 16, 19, 22, 26, 31, 37, 44, 52, 62, 74, 88, 105, 126}));
    std::vector<int> out;
    int size = 9;
    for (int i = 0; i < 7; ++i) out.push_back(size = ZoomedFontSize(size, false));
    EXPECT_EQ(out, (std::vector<int>{7, 5, 3, 2, 1, 0, 0}));
    // A multiple of 5 zooms out to one less than four fifths of it.
    for (auto [from, to] : {std::pair{5, 3}, {10, 7}, {15, 11}, {20, 15}}) EXPECT_EQ(ZoomedFontSize(from, false), to);
    EXPECT_EQ(ZoomedFontSize(7, true), 8);
    EXPECT_EQ(ZoomedFontSize(4, true), 4);  // sizes of 4 and below no longer grow
}

}  // namespace
