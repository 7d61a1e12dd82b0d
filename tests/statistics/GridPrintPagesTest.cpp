// How a printed grid is cut into pages: columns at their own widths in bands
// that fit the page, the fixed columns again at the left of every band, rows
// in blocks, the bands of a block side by side.
#include "statistics/GridPrintPages.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <vector>

namespace {

using Bands = std::vector<std::vector<int>>;

TEST(GridColumnBands, ColumnsKeepTheirWidthsAndTheRestContinueOnFurtherBands) {
    const std::vector<double> tens(10, 50);
    std::vector<double> wide = {100, 100};
    wide.insert(wide.end(), tens.begin(), tens.end());
    const struct {
        const char* what;
        std::vector<double> widths;
        int fixed;
        double page;
        Bands bands;
    } cases[] = {
        {"all fit", {100, 100, 50}, 1, 300, {{0, 1, 2}}},
        {"the fixed column again at the left", wide, 1, 300, {{0, 1, 2, 3}, {0, 4, 5, 6, 7}, {0, 8, 9, 10, 11}}},
        {"no fixed column", wide, 0, 300, {{0, 1, 2, 3}, {4, 5, 6, 7, 8, 9}, {10, 11}}},
        {"a column wider than the page alone", {50, 400, 50}, 0, 300, {{0}, {1}, {2}}},
        {"fixed columns wider than half the page are not repeated", {200, 50, 50, 50}, 1, 300, {{0, 1, 2}, {3}}},
        {"every column fixed", {100, 100}, 2, 150, {{0}, {1}}},
        {"no columns", {}, 0, 300, {{}}},
    };
    for (const auto& c : cases) EXPECT_EQ(GridColumnBands(c.widths, c.fixed, c.page), c.bands) << c.what;
}

// Thirty columns of the widths a statistics grid has on screen, on a portrait
// page: no band is wider than the page unless it holds one column, and every
// column is printed once (the fixed ones on every band), none made narrower.
TEST(GridColumnBands, AWideGridPrintsEveryColumnOnceAtItsWidth) {
    std::vector<double> widths = {96, 132};
    for (int c = 2; c < 30; ++c) widths.push_back(c % 3 == 0 ? 61 : 88);
    const double page = 779;
    const Bands bands = GridColumnBands(widths, 2, page);
    EXPECT_EQ(bands.size(), 5u);
    std::map<int, int> printed;
    for (const std::vector<int>& band : bands) {
        double used = 0;
        for (int column : band) {
            used += widths[column];
            ++printed[column];
        }
        if (band.size() > 1) {
            EXPECT_LE(used, page);
        }
        EXPECT_EQ(band[0], 0);
        EXPECT_EQ(band[1], 1);
    }
    ASSERT_EQ(printed.size(), widths.size());
    for (const auto& [column, times] : printed) EXPECT_EQ(times, column < 2 ? 5 : 1) << column;
}

TEST(GridPrintPages, RowBlocksRunAcrossTheBandsFirst) {
    const std::vector<double> widths = {100, 150, 150, 150};  // two bands on a page of 300
    const std::vector<GridPrintPage> pages = GridPrintPages(widths, 1, 300, 120, 40, 50);
    const std::vector<GridPrintPage> expected = {
        {{0, 1}, 0, 40},  {{0, 2}, 0, 40},  {{0, 3}, 0, 40},   // the first block, under the title
        {{0, 1}, 40, 50}, {{0, 2}, 40, 50}, {{0, 3}, 40, 50},  //
        {{0, 1}, 90, 30}, {{0, 2}, 90, 30}, {{0, 3}, 90, 30},
    };
    EXPECT_EQ(pages, expected);

    const struct {
        int rows, first, perPage;
        size_t pages;
    } counts[] = {
        {0, 40, 50, 3},      // the column titles alone
        {40, 40, 50, 3},     // one block
        {41, 40, 50, 6},     // one row more starts a block
        {1390, 44, 52, 81},  // 44 + 26 x 52 + 34: 27 blocks of three bands
        {5, 0, 0, 15},       // a page holds one row at least
    };
    for (const auto& c : counts)
        EXPECT_EQ(GridPrintPages(widths, 1, 300, c.rows, c.first, c.perPage).size(), c.pages) << c.rows;
}

}  // namespace
