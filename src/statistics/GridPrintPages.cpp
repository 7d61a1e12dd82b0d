/*
 * Cuts a grid into printed pages in two steps: GridColumnBands splits the column widths into bands
 * that fit the page width, and GridPrintPages repeats every band for each block of rows, so all
 * pages of one row block come out before the next block.
 */
#include "statistics/GridPrintPages.h"

#include <algorithm>
#include <numeric>

std::vector<std::vector<int>> GridColumnBands(const std::vector<double>& widths, int fixed, double pageWidth) {
    const int count = static_cast<int>(widths.size());
    // Clamping lets a fixed count below zero or beyond the columns still work.
    fixed = std::clamp(fixed, 0, count);
    const double fixedWidth = std::accumulate(widths.begin(), widths.begin() + fixed, 0.0);
    // Fixed columns repeat only when columns follow them and they take at most half the page: on a
    // page 100 wide, fixed columns 30 wide repeat, 60 wide do not.
    const bool repeat = fixed > 0 && fixed < count && fixedWidth <= pageWidth / 2;
    std::vector<std::vector<int>> bands;
    for (int next = 0; next < count;) {
        std::vector<int> band;
        double used = 0;
        if (repeat && !bands.empty()) {
            for (int c = 0; c < fixed; ++c) band.push_back(c);
            used = fixedWidth;
        }
        const size_t before = band.size();
        // One more column while it fits, and the first of a band in any case.
        while (next < count && (band.size() == before || used + widths[next] <= pageWidth)) {
            used += widths[next];
            band.push_back(next++);
        }
        bands.push_back(std::move(band));
    }
    // No widths still give one empty band, so the pages still carry the rows.
    if (bands.empty()) bands.emplace_back();
    return bands;
}

std::vector<GridPrintPage> GridPrintPages(const std::vector<double>& widths, int fixed, double pageWidth, int rowCount,
                                          int rowsOnFirstPages, int rowsPerPage) {
    const std::vector<std::vector<int>> bands = GridColumnBands(widths, fixed, pageWidth);
    rowsOnFirstPages = std::max(1, rowsOnFirstPages);
    rowsPerPage = std::max(1, rowsPerPage);
    std::vector<GridPrintPage> pages;
    int first = 0;
    // The do loop makes one block even for zero rows; 100 rows with 40 on the first pages and 50
    // after give blocks starting at rows 0, 40 and 90.
    do {
        const int rows = std::min(rowCount - first, first == 0 ? rowsOnFirstPages : rowsPerPage);
        for (const std::vector<int>& band : bands) pages.push_back({band, first, rows});
        first += rows;
    } while (first < rowCount);
    return pages;
}
