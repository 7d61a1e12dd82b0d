#pragma once
// How a grid is cut into printed pages. Its columns keep their widths: as many
// as fit side by side make a band, and the columns that do not fit continue on
// the pages of the next band, with the grid's leading fixed columns printed
// again at their left. Its rows fill the pages from top to bottom, the first
// pages (under the report's title) holding fewer. The pages run across the
// bands of a block of rows first, then on to the next block, so that the pages
// of the same rows lie side by side.
#include <vector>

struct GridPrintPage {
    std::vector<int> Columns;  // indexes into the widths, left to right
    int FirstRow = 0;
    int RowCount = 0;
    bool operator==(const GridPrintPage&) const = default;
};

// The column bands of widths on a page pageWidth wide. Each band takes the
// columns that follow the last band's, as many as fit, and always one; a band
// after the first starts with the `fixed` leading columns when they take at
// most half the page (otherwise they are not repeated).
std::vector<std::vector<int>> GridColumnBands(const std::vector<double>& widths, int fixed, double pageWidth);

// The pages of a grid of rowCount rows: rowsOnFirstPages rows on the pages of
// the first block, rowsPerPage on the others (both at least 1), every band on
// each block. A grid without rows still prints its column titles: one block.
std::vector<GridPrintPage> GridPrintPages(const std::vector<double>& widths, int fixed, double pageWidth, int rowCount,
                                          int rowsOnFirstPages, int rowsPerPage);
