#pragma once
// What the statistics window's "Print" previews: a grid and the texts around it.
#include <string>

class QWidget;
class TDBGridEh;

struct TPrintDBGridEh {
    TDBGridEh* DBGridEh = nullptr;
    std::string PageHeaderCenter;
    std::string Title;
    std::string PageFooterRight;
    std::string PageFooterLeft;
    // Shows the preview of the grid, printing from there.
    void Preview(QWidget* owner);
};
