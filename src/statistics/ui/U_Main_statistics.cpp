// The main window's statistics commands: each opens the statistics window on
// its page, or brings the open window forward there.
#include "shell/ui/U_Main.h"

#include "base/MainState.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"
#include "statistics/ui/U_StatisticForm.h"

#include <QAction>
#include <QToolButton>

void TfrmMaim::BuildStatisticsCommands() {
    const std::pair<QAction*, int> items[] = {{ComprehensiveAnalyze1, 0}, {DrawingsDistributing1, 1},
                                              {DrawingsNumber1, 2},       {HotColdAnalyze1, 3},
                                              {OddEvenAnalyze1, 4},       {BigSmallAnalyze1, 5},
                                              {BeJoinedAnalyze1, 6},      {SumAnalyze1, 7},
                                              {ApartAnalyze1, 8},         {IntervalAnalyze1, 9},
                                              {ACAnalyze1, 10},           {ResidueAnalyze1, 11},
                                              {MultipleAnalyze1, 12},     {SameTheTimeAppearCountAnalyze1, 13},
                                              {DraingsAnalyze1, 14},      {UnitsNumber1, 15},
                                              {LottoNumberHits1, 16}};
    for (const auto& [item, page] : items)
        ConnectGuarded(item, &QAction::triggered, this, [this, page = page] { ShowStatisticPage(this, page); });
    ConnectGuarded(ChartGraph1, &QAction::triggered, this, &TfrmMaim::ChartGraph1Click);
    ConnectGuarded(BtnInsertImage, &QToolButton::clicked, this, &TfrmMaim::BtnInsertImageClick);
}

void TfrmMaim::BtnInsertImageClick() { ShowStatisticPage(this); }

void TfrmMaim::ChartGraph1Click() {
    if (StatisticsFormOpen && statisticForm) {
        statisticForm->BtnInsertImageClick();
        return;
    }
    TstatisticForm* window = ShowStatisticPage(this);
    if (!window) return;  // closed while its first analysis reported a failure
    TDBGridEh* grid = window->comDBGridEh;
    if (grid->model() && grid->model()->columnCount() > 2) {
        const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
        if (row < grid->model()->rowCount()) grid->setCurrentIndex(grid->model()->index(row, 2));
    }
    window->BtnInsertImageClick();
}
