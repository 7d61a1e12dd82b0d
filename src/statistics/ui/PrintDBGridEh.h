#pragma once
// What the statistics window's "Print" previews: a grid and the texts around it.
// The grid prints with its columns as wide on paper as on screen; the columns
// that do not fit beside each other continue on further pages (how the pages
// are cut: statistics/GridPrintPages.h).
#include "statistics/GridPrintPages.h"

#include <string>
#include <vector>

class QPaintDevice;
class QPrinter;
class QWidget;
class TDBGridEh;

struct TPrintDBGridEh {
    TDBGridEh* DBGridEh = nullptr;
    // The grid's leading columns that stay in view while it scrolls sideways:
    // printed again at the left of the pages of every further band.
    int FixedColumns = 0;
    std::string PageHeaderCenter;
    std::string Title;
    std::string PageFooterRight;
    std::string PageFooterLeft;
    // Shows the preview of the grid, printing from there.
    void Preview(QWidget* owner);

    // A column of the grid on paper: its index in the grid and its width in
    // the printer's pixels, as long as on screen.
    struct PrintedColumn {
        int Column;
        double Width;
    };
    // The columns shown in the grid, in order, as printer prints them.
    std::vector<PrintedColumn> PrintedColumns(const QPaintDevice& printer) const;
    // Prints the grid on printer in the page orientation it has; returns the
    // pages printed, their columns counted in PrintedColumns (none without a
    // grid).
    std::vector<GridPrintPage> Print(QPrinter& printer) const;
};
