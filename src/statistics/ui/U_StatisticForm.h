#pragma once
// The "Statistics" window: seventeen analyses of the current lottery's drawings,
// one per page. The user picks a range of drawings (From, To) and the positions
// to look at; every change of page, range, positions or page option runs the
// analysis of the page on show again. Most pages show the analysis table in a
// grid, a line chart of one of its columns and that column's value distribution.
//
// One modeless window at most: the openers go through ShowStatisticPage, which
// keeps StatisticsFormOpen and statisticForm. The window works on queries of its
// own over the main database, so that what the other windows do with the data
// module's scratch queries never shows in its grids or charts.
//
// Closing the window hides it and makes it no longer the open one at once. It
// is freed once back in the event loop, but never while a box or dialog is up
// over it or while code of its own waits in one (an analysis, the grid's save
// and print, the colour dialog, the error box of a failed command): then once
// the last such wait is over. Code of its own stops after a wait in which the
// window was closed.
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "shell/GridExport.h"
#include "statistics/AnalysisPage.h"
#include "statistics/AnalysisTables.h"
#include "statistics/GridLook.h"
#include "statistics/ui/PrintDBGridEh.h"
#include "statistics/ui/StatisticCellDelegate.h"
#include "statistics/ui/StatisticChart.h"

#include <QMainWindow>
#include <QRect>

#include <array>
#include <map>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class QTabWidget;
class QToolButton;
class TDBGridEh;
class TFixedColumns;

// A main window of its own, so that the desktop and its accessibility tools
// see it as a window with a title.
class TstatisticForm : public QMainWindow, public TWaitingWindow {
    Q_OBJECT
public:
    // Built, shown, made the open window (statisticForm) and filled: the range
    // lists, the positions and the first analysis (page "Base"). A failure
    // there is reported and the window opens all the same, unless it was
    // closed while the report was up (Closed()).
    explicit TstatisticForm(QWidget* owner);
    ~TstatisticForm() override;

    // Whether code of the window's own waits in a box, a dialog or an
    // analysis that lets events through.
    bool Waiting() const { return waits_ > 0; }
    // Whether the window was closed; it frees itself once no wait is left.
    bool Closed() const { return closed_; }
    void WaitBegins() override;
    void WaitEnds() override;

    static constexpr int PageCount = AnalysisPageCount;

    // Hidden top bar: only its "Chart" button is used.
    TRzBitBtn* BtnInsertImage;
    QTabWidget* RzPageControl;
    std::array<QWidget*, PageCount> PageSheets{};

    TDBGridEh* comDBGridEh;
    TDBGridEh* distributingDBGridEh;
    TDBGridEh* drawingsDBGridEh;
    TDBGridEh* hotcoldDBGridEh;
    TDBGridEh* oddevenDBGridEh;
    TDBGridEh* bigsmallDBGridEh;
    TDBGridEh* bejoinedDBGridEh;
    TDBGridEh* sumDBGridEh;
    TDBGridEh* apartDBGridEh;
    TDBGridEh* intervalDBGridEh;
    TDBGridEh* acDBGridEh;
    TDBGridEh* divDBGridEh;
    TDBGridEh* multipleDBGridEh;
    TDBGridEh* appearDBGridEh;
    TDBGridEh* beforedrawingsDBGridEh;
    TDBGridEh* unitsnumberDBGridEh;
    // Distribution grids, all over table tmp.
    TDBGridEh* DBGridEh1;
    TDBGridEh* DBGridEh5;
    TDBGridEh* DBGridEh7;
    TDBGridEh* DBGridEh3;
    TDBGridEh* DBGridEh4;
    TDBGridEh* DBGridEh2;
    TDBGridEh* DBGridEh6;
    TDBGridEh* DBGridEh8;
    TDBGridEh* DBGridEh10;
    TDBGridEh* DBGridEh9;
    TDBGridEh* DBGridEh11;
    TDBGridEh* DBGridEh12;
    TDBGridEh* DBGridEh13;
    TDBGridEh* DBGridEh14;

    TStatisticChart* comChart2;
    TStatisticChart* drawingsChart2;
    TStatisticChart* hotcoldChart2;
    TStatisticChart* oddevenChart2;
    TStatisticChart* bigsmallChart2;
    TStatisticChart* bejoinedChart2;
    TStatisticChart* sumChart2;
    TStatisticChart* disChart2;
    TStatisticChart* intervalChart2;
    TStatisticChart* acChart2;
    TStatisticChart* divChart2;
    TStatisticChart* muChart2;
    TStatisticChart* priChart2;
    TStatisticChart* unitsChart2;

    TRzComboBox* IntervalRzComboBox;  // "Range:" "2" to "15"
    TRzComboBox* divRzComboBox;       // "Divided by:" "3" to "10"
    TRzMemo* HitsMemo;
    QMenu* hitsPopupMenu;
    QAction* Copy1;  // "Copy To Clipboard"

    // Bottom panel.
    TRzComboBox* fromComboBox;
    TRzComboBox* toComboBox;
    TLabel* totalLabel;
    QListWidget* seposCheckList;  // "Contain Positions:"
    QToolButton* switchMenuButton;
    QMenu* PopupMenu;
    std::array<QAction*, PageCount> SwitchItems{};  // Base1 ... LottoNumberHits1

    // Tool bar at the right edge.
    QToolButton* BtnPrint;
    QToolButton* BtnInsertRecord;  // "Zoom In"
    QToolButton* BtnDeleteRecord;  // "Zoom Out"
    QToolButton* BtnUndo;
    QToolButton* BtnSave;
    QComboBox* RzColorComboBox1;
    QToolButton* BtnHelp;
    QToolButton* BtnExit;
    QMenu* editPopupMenu;
    QAction* SaveGridToHtmlH1;
    QAction* SaveGridToTxtT1;
    QAction* SaveToExcel1;

    TPrintDBGridEh PrintDBGridEh;
    // The font the grids' cells take on a colour change (the font box's choice).
    std::string GridFontName = GridDesignFontName;

    // The window's own queries: the analysis table of the page on show, and
    // table tmp with the last column distribution.
    TADOQuery AnalysisQuery;
    TADOQuery DistributionQuery;
    TDataSource DataSource;
    TDataSource tmpSource;

    // How many analyses the window has run.
    int AnalysisRunCount = 0;

    // The page's grids and chart (nullptr where the page has none).
    TDBGridEh* AnalysisGrid(int page) const;
    TDBGridEh* DistributionGrid(int page) const;
    TStatisticChart* PageChart(int page) const;
    // Every grid, in the order the window creates them.
    const std::vector<TDBGridEh*>& Grids() const { return grids_; }
    // A grid's cell and title font sizes as zoomed (they may reach 0).
    int CellFontSize(const TDBGridEh* grid) const;
    int TitleFontSize(const TDBGridEh* grid) const;

    // The window opens 1090 by 540 where the screen's free area holds that,
    // else as large as that area (the bottom panel gives way first, so that
    // the tool bar stays whole), centred on its owner and kept inside the area.
    static constexpr int DesignWidth = 1090;
    static constexpr int DesignHeight = 540;
    void FitTo(const QRect& available);

    // Runs the analysis of the page on show.
    void RefreshAnalysis();
    // Charts and tabulates one column of a page's analysis grid.
    void ShowColumnDistribution(int page, int column);
    // The cell click of a page's analysis grid: columns 0 and 1 do nothing.
    void GridCellClick(int page, int column);

public slots:
    void FormShow();
    void fromComboBoxChange();
    void seposCheckListChange();
    void RzPageControlChange();
    void IntervalRzComboBoxChange();

    // "Chart": charts the current column of the page's grid, as its double
    // click does; nothing on the Drawings Distributing, Locked Number, Units
    // Number and hits pages.
    void BtnInsertImageClick();
    void BtnPrintClick();
    void BtnInsertRecordClick();
    void BtnDeleteRecordClick();
    void BtnUndoClick();
    void RzColorComboBox1Change();
    void BtnHelpClick();
    void BtnExitClick();
    // Copies the hits memo's selected text (nothing when none is selected).
    void Copy1Click();
    void SaveGridToHtmlH1Click() { SaveFocusedGrid(GridExportHtml); }
    void SaveGridToTxtT1Click() { SaveFocusedGrid(GridExportText); }
    void SaveToExcel1Click() { SaveFocusedGrid(GridExportExcel); }
    // A "Switch" item: makes the page the active page.
    void SwitchToPage(int page);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPages();
    QWidget* BuildChartPage(int page, TDBGridEh*& grid, TStatisticChart*& chart, TDBGridEh*& distribution,
                            const char* gridName, const char* chartName, const char* distributionName);
    QWidget* BuildGridPage(int page, TDBGridEh*& grid, const char* gridName);
    TDBGridEh* MakeGrid(QWidget* parent, const char* name, int page);
    void BuildBottomPanel(QWidget* panel);
    void BuildToolBar(QWidget* bar);
    void FormClose();
    void GridStep(int page, const AnalysisPage& result);
    void SaveFocusedGrid(GridExportKind kind);
    void Zoom(bool in);
    void ApplyLook(TDBGridEh* grid);
    void ResetTitleFonts(const std::vector<TDBGridEh*>& grids);

    struct GridLookState {
        int CellSize = GridDesignFontSize;
        int TitleSize = GridDesignFontSize;
        std::string CellFont = GridDesignFontName;
        std::string TitleFont = GridDesignFontName;
        int Background = GridDesignBackground;
    };
    std::vector<TDBGridEh*> grids_;
    std::map<const TDBGridEh*, GridLookState> looks_;
    // The views that keep the analysis grids' first columns in place.
    std::map<const TDBGridEh*, TFixedColumns*> fixed_;
    int waits_ = 0;
    bool closed_ = false;
};

extern TstatisticForm* statisticForm;
// The ticked positions of the "Contain Positions:" list, and the table of the
// page on show, as the last analysis took them.
extern std::vector<int> StatisticPositions;
extern std::string CurrentAnalysisTable;

// Opens the statistics window, owned by owner, or brings the open one to the
// front; then selects the page (0 to 16; -1 keeps the page on show). Selecting
// another page runs its analysis. nullptr, and no open window, when the window
// was closed while an analysis of this call reported a failure.
TstatisticForm* ShowStatisticPage(QWidget* owner, int page = -1);
// Opens the window on the "Divided" page with the divisor (3 to 10) chosen,
// showing that divisor's analysis whether the window was open or not; nullptr
// as ShowStatisticPage.
TstatisticForm* ShowStatisticDivisorPage(QWidget* owner, int divisor);
// Closes the open statistics window, if any. The window is gone afterwards,
// unless code of its own waits in a box or dialog: then it is hidden, no
// longer the open window, and goes once that wait is over.
void CloseStatisticForm();
