/*
 * Runs the statistics window: one tab per analysis page, each built from a row of the Pages table
 * that names its analysis grid, chart and distribution grid as members of the form, with a bottom
 * panel for the drawing range and positions and a side tool bar for print, zoom, save and grid
 * colour. Every change of range, positions, page or page option goes through RefreshAnalysis,
 * which rewrites the page's table through the one AnalysisQuery that all analysis grids show;
 * GridStep then titles, sizes and hides its columns and charts one column. A column's chart comes
 * from ShowColumnDistribution, which writes the distribution into DistributionQuery, the source of
 * every distribution grid. The globals statisticForm and StatisticsFormOpen name the single open
 * window; closing clears them, and a wait count keeps a closed window alive until its last wait
 * ends.
 */
#include "statistics/ui/U_StatisticForm.h"
#include "statistics/ui/U_StatisticForm_hits.h"

#include "base/DrawingsInFile.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "shell/ProgramFiles.h"
#include "shell/ui/SaveGridToFile.h"
#include "shell/ui/U_Main.h"
#include "shell/ui/U_ProgressForm.h"
#include "statistics/AnalysisTables.h"
#include "statistics/ColumnDistribution.h"
#include "statistics/GridLook.h"
#include "statistics/ui/FixedColumns.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

// The open window, set by its constructor and cleared by FormClose, the destructor and
// CloseStatisticForm; SwitchToPage and the opening functions go through it.
TstatisticForm* statisticForm = nullptr;
// Refilled from the positions list at the start of each RefreshAnalysis, e.g. 1 to 6 when six of
// seven items are ticked.
std::vector<int> StatisticPositions;
// Named by AnalysisTableName for the current tab at each run, and emptied before the page's rows
// are written.
std::string CurrentAnalysisTable;

namespace {

// What the window builds and does on each page. Pages without a chart show
// their analysis grid alone; the hits page has neither and shows a memo.
struct PageRules {
    // Caption and SwitchCaption can differ, e.g. "Prior Drawings" on the tab and "Prior Drawing"
    // in the Switch menu; the tab caption also names the page in tips and in the printout's title.
    const char* Caption = "";        // the tab's caption
    const char* SwitchName = "";     // the page's "Switch" item
    const char* SwitchCaption = "";  // and its caption
    // The page's analysis grid, chart and distribution grid, with their names.
    TDBGridEh* TstatisticForm::*Grid = nullptr;
    const char* GridName = "";
    // A pointer to the form's member: BuildPages writes the created chart through it and PageChart
    // reads it; nullptr makes the page a grid page without chart or distribution grid.
    TStatisticChart* TstatisticForm::*Chart = nullptr;
    const char* ChartName = "";
    // Bound to tmpSource; each row of this table that has a chart also has one.
    TDBGridEh* TstatisticForm::*Distribution = nullptr;
    const char* DistributionName = "";
    // The chart writes the value at each point.
    bool PointValues = true;
    // The analysis grid's tooltip ("" for none) and its columns kept in place.
    const char* ToolTip = "";
    // Handed to the grid's TFixedColumns and to the printout as its fixed columns; Locked Number
    // keeps 1, the hits page 0.
    int FixedColumns = 2;
    // What a clicked column's chart is titled before the column's title; a
    // page titled "" charts nothing on a click.
    const char* ChartTitle = "";
    // "Chart" charts the grid's current column.
    bool ChartButton = true;
    // After a run: the grid's columns are sized, hidden as the analysis says
    // and the current cell set; column 1 takes LabelWidth and columns 2 to
    // LastMeasureColumn take MeasureWidth.
    bool LaysOutColumns = true;
    // E.g. Hot-Cold: column 1 at 120 pixels and columns 2 to 4 at 120; Locked Number: column 1 at
    // 300 and columns 2 to 5 at 200; a LastMeasureColumn of 0 sizes no measure column.
    int LabelWidth = 120;
    int MeasureWidth = 0;
    int LastMeasureColumn = 0;
    // The column charted after a run (-1: none).
    int ColumnAfterRun = 2;
};

using Form = TstatisticForm;
// Indexed by tab index: row n is built as tab n and as switch item n, so the order here is the
// order of RzPageControl's pages and must agree with page constants such as RangePage, DividedPage
// and NumberHitsPage.
const PageRules Pages[] = {
    {.Caption = "Base",
     .SwitchName = "Base1",
     .SwitchCaption = "Base",
     .Grid = &Form::comDBGridEh,
     .GridName = "comDBGridEh",
     .Chart = &Form::comChart2,
     .ChartName = "comChart2",
     .Distribution = &Form::DBGridEh1,
     .DistributionName = "DBGridEh1",
     .ChartTitle = "Base"},
    {.Caption = "Drawings Distributing",
     .SwitchName = "DrawingsDistributing1",
     .SwitchCaption = "Drawings Distributing",
     .Grid = &Form::distributingDBGridEh,
     .GridName = "distributingDBGridEh",
     .ChartButton = false,
     .ColumnAfterRun = -1},
    {.Caption = "Drawings",
     .SwitchName = "Drawings1",
     .SwitchCaption = "Drawings",
     .Grid = &Form::drawingsDBGridEh,
     .GridName = "drawingsDBGridEh",
     .Chart = &Form::drawingsChart2,
     .ChartName = "drawingsChart2",
     .Distribution = &Form::DBGridEh5,
     .DistributionName = "DBGridEh5",
     .ChartTitle = "Drawings"},
    {.Caption = "Hot-Cold ",
     .SwitchName = "HotCold1",
     .SwitchCaption = "Hot-Cold",
     .Grid = &Form::hotcoldDBGridEh,
     .GridName = "hotcoldDBGridEh",
     .Chart = &Form::hotcoldChart2,
     .ChartName = "hotcoldChart2",
     .Distribution = &Form::DBGridEh7,
     .DistributionName = "DBGridEh7",
     .ChartTitle = "Hot-Cold",
     .MeasureWidth = 120,
     .LastMeasureColumn = 4,
     .ColumnAfterRun = 5},
    {.Caption = "Odd-Even",
     .SwitchName = "OddEven1",
     .SwitchCaption = "Odd-Even",
     .Grid = &Form::oddevenDBGridEh,
     .GridName = "oddevenDBGridEh",
     .Chart = &Form::oddevenChart2,
     .ChartName = "oddevenChart2",
     .Distribution = &Form::DBGridEh3,
     .DistributionName = "DBGridEh3",
     .ChartTitle = "Odd-Even",
     .ColumnAfterRun = 4},
    {.Caption = "Low-High",
     .SwitchName = "LowHigh1",
     .SwitchCaption = "Low-High",
     .Grid = &Form::bigsmallDBGridEh,
     .GridName = "bigsmallDBGridEh",
     .Chart = &Form::bigsmallChart2,
     .ChartName = "bigsmallChart2",
     .Distribution = &Form::DBGridEh4,
     .DistributionName = "DBGridEh4",
     .ChartTitle = "Low-High",
     .ColumnAfterRun = 4},
    {.Caption = "Successive",
     .SwitchName = "Successive1",
     .SwitchCaption = "Successive",
     .Grid = &Form::bejoinedDBGridEh,
     .GridName = "bejoinedDBGridEh",
     .Chart = &Form::bejoinedChart2,
     .ChartName = "bejoinedChart2",
     .Distribution = &Form::DBGridEh2,
     .DistributionName = "DBGridEh2",
     .ChartTitle = "Successive"},
    {.Caption = "Sum",
     .SwitchName = "Sum1",
     .SwitchCaption = "Sum",
     .Grid = &Form::sumDBGridEh,
     .GridName = "sumDBGridEh",
     .Chart = &Form::sumChart2,
     .ChartName = "sumChart2",
     .Distribution = &Form::DBGridEh6,
     .DistributionName = "DBGridEh6",
     .ChartTitle = "Sum"},
    {.Caption = "Distance",
     .SwitchName = "Distance1",
     .SwitchCaption = "Distance",
     .Grid = &Form::apartDBGridEh,
     .GridName = "apartDBGridEh",
     .Chart = &Form::disChart2,
     .ChartName = "disChart2",
     .Distribution = &Form::DBGridEh8,
     .DistributionName = "DBGridEh8",
     .ChartTitle = "Distance"},
    {.Caption = "Range",
     .SwitchName = "Range1",
     .SwitchCaption = "Range",
     .Grid = &Form::intervalDBGridEh,
     .GridName = "intervalDBGridEh",
     .Chart = &Form::intervalChart2,
     .ChartName = "intervalChart2",
     .Distribution = &Form::DBGridEh10,
     .DistributionName = "DBGridEh10",
     .ChartTitle = "Range"},
    {.Caption = "AC",
     .SwitchName = "AC1",
     .SwitchCaption = "AC",
     .Grid = &Form::acDBGridEh,
     .GridName = "acDBGridEh",
     .Chart = &Form::acChart2,
     .ChartName = "acChart2",
     .Distribution = &Form::DBGridEh9,
     .DistributionName = "DBGridEh9",
     .ChartTitle = "AC"},
    {.Caption = "Divided",
     .SwitchName = "Divided1",
     .SwitchCaption = "Divided",
     .Grid = &Form::divDBGridEh,
     .GridName = "divDBGridEh",
     .Chart = &Form::divChart2,
     .ChartName = "divChart2",
     .Distribution = &Form::DBGridEh11,
     .DistributionName = "DBGridEh11",
     .ToolTip = "Double Click Show Chart",
     .ChartTitle = "Divided"},
    {.Caption = "Multiple",
     .SwitchName = "Multiple1",
     .SwitchCaption = "Multiple",
     .Grid = &Form::multipleDBGridEh,
     .GridName = "multipleDBGridEh",
     .Chart = &Form::muChart2,
     .ChartName = "muChart2",
     .Distribution = &Form::DBGridEh12,
     .DistributionName = "DBGridEh12",
     .ChartTitle = "Multiple"},
    {.Caption = "Locked Number",
     .SwitchName = "LockedNumber1",
     .SwitchCaption = "Locked Number",
     .Grid = &Form::appearDBGridEh,
     .GridName = "appearDBGridEh",
     .ToolTip = "Double Click Show Chart",
     .FixedColumns = 1,
     .ChartButton = false,
     .LabelWidth = 300,
     .MeasureWidth = 200,
     .LastMeasureColumn = 5,
     .ColumnAfterRun = -1},
    {.Caption = "Prior Drawings",
     .SwitchName = "PriorDrawing1",
     .SwitchCaption = "Prior Drawing",
     .Grid = &Form::beforedrawingsDBGridEh,
     .GridName = "beforedrawingsDBGridEh",
     .Chart = &Form::priChart2,
     .ChartName = "priChart2",
     .Distribution = &Form::DBGridEh13,
     .DistributionName = "DBGridEh13",
     .ToolTip = "Double Click Show Chart",
     .ChartTitle = "Drawings Analyze"},
    {.Caption = "Units Number",
     .SwitchName = "UnitsNumber1",
     .SwitchCaption = "Units Number",
     .Grid = &Form::unitsnumberDBGridEh,
     .GridName = "unitsnumberDBGridEh",
     .Chart = &Form::unitsChart2,
     .ChartName = "unitsChart2",
     .Distribution = &Form::DBGridEh14,
     .DistributionName = "DBGridEh14",
     .PointValues = false,
     .ToolTip = "Double Click Show Chart",
     .ChartTitle = "Units Number Analyze",
     .ChartButton = false},
    {.Caption = "Lotto Number Hits ",
     .SwitchName = "LottoNumberHits1",
     .SwitchCaption = "Lotto Number Hits ",
     .FixedColumns = 0,
     .ChartButton = false,
     .LaysOutColumns = false,
     .ColumnAfterRun = -1},
};
// A page added to the analysis without a row here, or a row without a page, stops the build.
static_assert(std::size(Pages) == AnalysisPageCount, "one entry per page");

// The rules of a page; nullptr outside the window's pages.
const PageRules* RulesOf(int page) { return page >= 0 && page < AnalysisPageCount ? &Pages[page] : nullptr; }

// The colour box: "Default", the sixteen standard colours, the system colours
// and "Custom".
struct ColourItem {
    const char* Name;
    int ColorRef;  // -1: the system colour of Role; -2: ask for a colour
    // Read only for a ColorRef of -1: the swatch takes the palette colour when the box is built,
    // RzColorComboBox1Change takes it again when the item is chosen.
    QPalette::ColorRole Role = QPalette::Base;
};
// The order is the colour box's item order: RzColorComboBox1Change indexes this array with the
// box's current index, so items move here and in the box together.
const ColourItem ColourItems[] = {{"Default", 16777215},
                                  {"Black", 0},
                                  {"Maroon", 128},
                                  {"Green", 32768},
                                  {"Olive", 32896},
                                  {"Navy", 8388608},
                                  {"Purple", 8388736},
                                  {"Teal", 8421376},
                                  {"Gray", 8421504},
                                  {"Silver", 12632256},
                                  {"Red", 255},
                                  {"Lime", 65280},
                                  {"Yellow", 65535},
                                  {"Blue", 16711680},
                                  {"Fuchsia", 16711935},
                                  {"Aqua", 16776960},
                                  {"White", 16777215},
                                  {"Window", -1, QPalette::Base},
                                  {"Window Text", -1, QPalette::Text},
                                  {"Button Face", -1, QPalette::Button},
                                  {"Button Text", -1, QPalette::ButtonText},
                                  {"Highlight", -1, QPalette::Highlight},
                                  {"Highlight Text", -1, QPalette::HighlightedText},
                                  {"Custom", -2}};
// The index of "White", counting "Default" as 0: the colour shown after building and after Undo;
// it shifts if items are inserted before it.
constexpr int WhiteColourItem = 16;

// A tool bar button, text under the standard icon of the parent's style, stretched to the bar's
// width at a fixed height.
QToolButton* ToolButton(QWidget* parent, const char* name, const char* caption, QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QString::fromLatin1(caption));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// A fixed list of the numbers first to last as text; the initial text selects its item, e.g. 2 to
// 15 with "5" selects the fourth item, while a text outside the list leaves the first item
// selected.
TRzComboBox* OptionBox(QWidget* parent, const char* name, int first, int last, const char* initial) {
    auto* box = new TRzComboBox(parent);
    box->setObjectName(name);
    for (int n = first; n <= last; ++n) box->addItem(QString::number(n));
    box->setCurrentText(QString::fromLatin1(initial));
    return box;
}

}  // namespace

// ----- Window -----------------------------------------------------------------

TstatisticForm::TstatisticForm(QWidget* owner)
    : QMainWindow(owner, Qt::Window | Qt::WindowStaysOnTopHint),
      AnalysisQuery("tmpStatistic", DataMod ? &DataMod->daConnect : nullptr),
      DistributionQuery("tmpQuery", DataMod ? &DataMod->daConnect : nullptr), DataSource("DataSource", &AnalysisQuery),
      tmpSource("tmpSource", &DistributionQuery) {
    // The two queries get the data module's connection, or nullptr when DataMod is not set; every
    // analysis grid shows AnalysisQuery through DataSource, every distribution grid
    // DistributionQuery through tmpSource.
    setObjectName("statisticForm");
    setWindowTitle(QStringLiteral("Statistics"));

    auto* central = new QWidget(this);
    central->setObjectName("WorkArea");
    setCentralWidget(central);
    auto* outer = new QHBoxLayout(central);
    outer->setContentsMargins(2, 2, 2, 2);
    auto* left = new QVBoxLayout;
    outer->addLayout(left, 1);

    // The top bar is never shown; its "Chart" button serves the main window.
    auto* topBar = new QWidget(this);
    topBar->setObjectName("TopBar");
    BtnInsertImage = new TRzBitBtn(std::string("Chart"), topBar);
    BtnInsertImage->setObjectName("BtnInsertImage");
    topBar->hide();
    ConnectGuarded(BtnInsertImage, &QPushButton::clicked, this, &TstatisticForm::BtnInsertImageClick);

    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    // The three save items serve the tab bar's, every grid's and the Save button's menu alike, so
    // each save finds its grid by focus in SaveFocusedGrid.
    AddGridSaveItems(editPopupMenu, SaveGridToHtmlH1, SaveGridToTxtT1, SaveToExcel1);
    ConnectGuarded(SaveGridToHtmlH1, &QAction::triggered, this, &TstatisticForm::SaveGridToHtmlH1Click);
    ConnectGuarded(SaveGridToTxtT1, &QAction::triggered, this, &TstatisticForm::SaveGridToTxtT1Click);
    ConnectGuarded(SaveToExcel1, &QAction::triggered, this, &TstatisticForm::SaveToExcel1Click);

    RzPageControl = new QTabWidget(this);
    RzPageControl->setObjectName("RzPageControl");
    RzPageControl->setUsesScrollButtons(true);
    // A right click on the tab bar opens the same save menu; with no grid focused the save then
    // takes the current page's analysis grid.
    RzPageControl->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(RzPageControl, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& at) { editPopupMenu->popup(RzPageControl->mapToGlobal(at)); });
    // Pages are built before currentChanged is connected: adding the first tab makes it current,
    // and a connected handler would start an analysis before the bottom panel and its boxes exist.
    BuildPages();
    left->addWidget(RzPageControl, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName("BottomPanel");
    BuildBottomPanel(bottom);
    left->addWidget(bottom);

    auto* bar = new QWidget(this);
    bar->setObjectName("ToolBar");
    BuildToolBar(bar);
    outer->addWidget(bar);

    const QWidget* anchor = owner ? owner->window() : nullptr;
    const QScreen* screen = anchor && anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    // Sized first to the design size, then fitted to the available area of the owner's screen,
    // else of the primary screen, else of a design-sized rectangle.
    FitTo(screen ? screen->availableGeometry() : QRect(0, 0, DesignWidth, DesignHeight));
    // From here on each page change runs RefreshAnalysis.
    ConnectGuarded(RzPageControl, &QTabWidget::currentChanged, this, &TstatisticForm::RzPageControlChange);

    // Visible and the open window from its creation, so that closing it while
    // the first analysis waits finds it: the show fills the lists and runs
    // that analysis. A failure there is reported; the window stays open.
    statisticForm = this;
    StatisticsFormOpen = true;
    show();
    const TWindowWait wait(this);
    try {
        FormShow();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TstatisticForm::FitTo(const QRect& available) {
    // The bottom panel shrinks below its natural width first, so that on a
    // narrow screen the tool bar stays whole.
    resize(DesignWidth, DesignHeight);
    // The parent's top-level window, if any, is passed as the reference for placement.
    FitInto(this, available, parentWidget() ? parentWidget()->window() : nullptr);
}

TstatisticForm::~TstatisticForm() {
    // The grids' models observe the window's queries: unbind them before the
    // queries go.
    for (const auto& [grid, view] : fixed_) delete view;
    fixed_.clear();
    for (TDBGridEh* grid : grids_) grid->SetDataSource(nullptr);
    // Only clears the globals when no newer window has taken them over.
    if (statisticForm == this) {
        statisticForm = nullptr;
        StatisticsFormOpen = false;
    }
}

// Creates a grid with the form's context menu and default look and registers it in grids_ and
// looks_, so zoom, undo, colour and save reach it; a page of -1 marks a distribution grid, which
// gets no cell delegate and no title holding.
TDBGridEh* TstatisticForm::MakeGrid(QWidget* parent, const char* name, int page) {
    auto* grid = new TDBGridEh(parent);
    grid->setObjectName(name);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& at) {
        // Focusing the grid before the menu opens lets SaveFocusedGrid find this very grid when a
        // save item is chosen.
        grid->setFocus(Qt::MouseFocusReason);
        editPopupMenu->popup(grid->viewport()->mapToGlobal(at));
    });
    if (page >= 0) {
        grid->setItemDelegate(new TStatisticCellDelegate(page, grid));
        // Whatever width a page gives a column, its title shows whole, on
        // screen and so in print.
        grid->SetColumnsHoldTitles(true);
    }
    // Registration order is the order in which SaveFocusedGrid searches for the focused grid.
    grids_.push_back(grid);
    looks_[grid] = GridLookState{};
    ApplyLook(grid);
    return grid;
}

// Lays out a chart page: the chart above in a vertical splitter, below it the analysis grid taking
// the spare width beside the distribution grid; the created widgets are written back through the
// reference parameters, which BuildPages binds to the form's members.
QWidget* TstatisticForm::BuildChartPage(int page, TDBGridEh*& grid, TStatisticChart*& chart, TDBGridEh*& distribution,
                                        const char* gridName, const char* chartName, const char* distributionName) {
    auto* sheet = new QWidget(RzPageControl);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, sheet);
    // Neither the chart nor the grids can be dragged shut.
    splitter->setChildrenCollapsible(false);
    const PageRules& rules = Pages[page];
    // PointValues decides whether the chart writes each point's value; it is false only on the
    // Units Number page.
    chart = new TStatisticChart(rules.PointValues, splitter);
    chart->setObjectName(chartName);
    chart->setMinimumHeight(120);
    auto* lower = new QWidget(splitter);
    auto* row = new QHBoxLayout(lower);
    row->setContentsMargins(0, 0, 0, 0);
    grid = MakeGrid(lower, gridName, page);
    // Every page's analysis grid shows the same DataSource, so each one shows the table of the
    // last run, whichever page ran it.
    grid->SetDataSource(&DataSource);
    fixed_[grid] = new TFixedColumns(grid, rules.FixedColumns);
    distribution = MakeGrid(lower, distributionName, -1);
    // Likewise every distribution grid shows tmpSource, the last column charted on any page.
    distribution->SetDataSource(&tmpSource);
    distribution->setFixedWidth(270);
    // Value, count and share side by side in the narrow grid, each as wide as
    // its longest text ("Max Frequency"), the share taking what is left.
    distribution->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    distribution->horizontalHeader()->setStretchLastSection(true);
    row->addWidget(grid, 1);
    row->addWidget(distribution);
    splitter->addWidget(chart);
    splitter->addWidget(lower);
    // Starting heights: 296 pixels for the chart, 200 for the grids below.
    splitter->setSizes({296, 200});
    layout->addWidget(splitter, 1);
    if (*rules.ToolTip) grid->setToolTip(QString::fromLatin1(rules.ToolTip));
    // Single and double clicks both chart the clicked column; GridCellClick passes over the label
    // columns 0 and 1.
    ConnectGuarded(grid, &QAbstractItemView::clicked, this,
                   [this, page](const QModelIndex& index) { GridCellClick(page, index.column()); });
    ConnectGuarded(grid, &QAbstractItemView::doubleClicked, this,
                   [this, page](const QModelIndex& index) { GridCellClick(page, index.column()); });
    return sheet;
}

// A grid fills the whole sheet; used for the pages whose rules have a grid and no chart, Drawings
// Distributing and Locked Number.
QWidget* TstatisticForm::BuildGridPage(int page, TDBGridEh*& grid, const char* gridName) {
    auto* sheet = new QWidget(RzPageControl);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    grid = MakeGrid(sheet, gridName, page);
    grid->SetDataSource(&DataSource);
    const PageRules& rules = Pages[page];
    fixed_[grid] = new TFixedColumns(grid, rules.FixedColumns);
    if (*rules.ToolTip) grid->setToolTip(QString::fromLatin1(rules.ToolTip));
    layout->addWidget(grid, 1);
    return sheet;
}

// Builds every sheet in Pages order, chart pages and grid pages first, then the option strips and
// the hits memo, and only at the end adds the sheets as tabs.
void TstatisticForm::BuildPages() {
    // Creation order of the grids decides which one "Save" finds first.
    for (int page = 0; page < PageCount; ++page) {
        const PageRules& rules = Pages[page];
        QWidget*& sheet = PageSheets[static_cast<size_t>(page)];
        // this->*rules.Grid yields a reference to the member itself, so the builders' assignments
        // land in comDBGridEh and the others.
        if (rules.Chart)
            sheet = BuildChartPage(page, this->*rules.Grid, this->*rules.Chart, this->*rules.Distribution,
                                   rules.GridName, rules.ChartName, rules.DistributionName);
        else if (rules.Grid)
            sheet = BuildGridPage(page, this->*rules.Grid, rules.GridName);
    }

    // Page options, in a strip along the bottom of their page.
    auto addOption = [](QWidget* sheet, const char* caption, TRzComboBox* box) {
        auto* strip = new QWidget(sheet);
        auto* row = new QHBoxLayout(strip);
        row->setContentsMargins(4, 2, 4, 2);
        auto* label = new TLabel(std::string(caption), strip);
        row->addWidget(label);
        row->addWidget(box);
        row->addStretch(1);
        // The cast holds because both page builders give their sheet a QVBoxLayout; the strip goes
        // below the grid or splitter.
        static_cast<QVBoxLayout*>(sheet->layout())->addWidget(strip);
    };
    // The Range page offers 2 to 15, starting at 5; the Divided page 3 to 10, starting at 3. Both
    // rerun the analysis only when the user picks an item, since activated is not emitted for a
    // change made by program.
    IntervalRzComboBox = OptionBox(PageSheets[RangePage], "IntervalRzComboBox", 2, 15, "5");
    addOption(PageSheets[RangePage], "Range:", IntervalRzComboBox);
    divRzComboBox = OptionBox(PageSheets[DividedPage], "divRzComboBox", 3, 10, "3");
    addOption(PageSheets[DividedPage], "Divided by:", divRzComboBox);
    ConnectGuarded(IntervalRzComboBox, &QComboBox::activated, this, &TstatisticForm::IntervalRzComboBoxChange);
    ConnectGuarded(divRzComboBox, &QComboBox::activated, this, &TstatisticForm::IntervalRzComboBoxChange);

    // The hits page has neither grid nor chart in Pages; it shows the text AnalyzeNumbersHits
    // writes into HitsMemo, with its own Copy menu.
    auto* hits = new QWidget(RzPageControl);
    auto* hitsLayout = new QVBoxLayout(hits);
    hitsLayout->setContentsMargins(0, 0, 0, 0);
    HitsMemo = new TRzMemo(hits);
    HitsMemo->setObjectName("HitsMemo");
    HitsMemo->setReadOnly(true);
    HitsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    HitsMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HitsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont bold = HitsMemo->font();
    bold.setBold(true);
    HitsMemo->setFont(bold);
    hitsPopupMenu = new QMenu(this);
    hitsPopupMenu->setObjectName("hitsPopupMenu");
    Copy1 = hitsPopupMenu->addAction(QStringLiteral("Copy To Clipboard"));
    Copy1->setObjectName("Copy1");
    ConnectGuarded(Copy1, &QAction::triggered, this, &TstatisticForm::Copy1Click);
    HitsMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(HitsMemo, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& at) { hitsPopupMenu->exec(HitsMemo->viewport()->mapToGlobal(at)); });
    hitsLayout->addWidget(HitsMemo, 1);
    PageSheets[NumberHitsPage] = hits;

    // Sheets are named TabSheet1 onward and added in page order, so tab index and page number
    // agree.
    for (int page = 0; page < PageCount; ++page) {
        PageSheets[static_cast<size_t>(page)]->setObjectName(QStringLiteral("TabSheet%1").arg(page + 1));
        RzPageControl->addTab(PageSheets[static_cast<size_t>(page)], QString::fromLatin1(Pages[page].Caption));
    }
}

// The range boxes, total, positions list and Switch menu along the bottom; both range boxes and
// the positions list rerun the current page's analysis.
void TstatisticForm::BuildBottomPanel(QWidget* panel) {
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    QFont bold = panel->font();
    bold.setBold(true);
    auto rangeBox = [&](const char* name) {
        auto* box = new TRzComboBox(panel);
        box->setObjectName(name);
        box->setMaxVisibleItems(20);
        // A combobox-popup of 0 makes the popup a scrolling list, so the limit of 20 visible items
        // holds on styles that would otherwise show every item.
        box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        box->setFont(bold);
        box->setMinimumContentsLength(10);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        ConnectGuarded(box, &QComboBox::activated, this, &TstatisticForm::fromComboBoxChange);
        return box;
    };
    row->addWidget(new TLabel(std::string("From:"), panel));
    fromComboBox = rangeBox("fromComboBox");
    row->addWidget(fromComboBox);
    row->addWidget(new TLabel(std::string("To:"), panel));
    toComboBox = rangeBox("toComboBox");
    row->addWidget(toComboBox);
    // Rewritten with the count of drawings in the range at each run other than the hits page.
    totalLabel = new TLabel(std::string("Total: 0 Drawings"), panel);
    totalLabel->setObjectName("totalLabel");
    row->addWidget(totalLabel);
    row->addWidget(new TLabel(std::string("Contain Positions:"), panel));
    seposCheckList = new QListWidget(panel);
    seposCheckList->setObjectName("seposCheckList");
    seposCheckList->setFlow(QListView::LeftToRight);
    seposCheckList->setWrapping(false);
    seposCheckList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    seposCheckList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One row high, just taller than a range box.
    seposCheckList->setFixedHeight(fromComboBox->sizeHint().height() + 8);
    // On a narrow screen the positions list gives way first (it scrolls its
    // items), so that the window still fits and the tool bar stays whole.
    seposCheckList->setMinimumWidth(40);
    // Only ticks made by the user arrive here; FormShow fills the list under a signal blocker.
    ConnectGuarded(seposCheckList, &QListWidget::itemChanged, this, &TstatisticForm::seposCheckListChange);
    row->addWidget(seposCheckList, 1);

    switchMenuButton = new QToolButton(panel);
    switchMenuButton->setObjectName("switchMenuButton");
    switchMenuButton->setText(QStringLiteral("Switch"));
    // The button opens its menu at a press, with no separate click action.
    switchMenuButton->setPopupMode(QToolButton::InstantPopup);
    PopupMenu = new QMenu(switchMenuButton);
    PopupMenu->setObjectName("PopupMenu");
    for (int page = 0; page < PageCount; ++page) {
        QAction* item = PopupMenu->addAction(QString::fromLatin1(Pages[page].SwitchCaption));
        item->setObjectName(Pages[page].SwitchName);
        // Each item selects its tab, which through currentChanged runs that page's analysis;
        // picking the current page runs nothing, as no change is signalled.
        ConnectGuarded(item, &QAction::triggered, this, [this, page] { SwitchToPage(page); });
        SwitchItems[static_cast<size_t>(page)] = item;
    }
    switchMenuButton->setMenu(PopupMenu);
    row->addWidget(switchMenuButton);
}

// Zoom In and Zoom Out sit on the buttons named BtnInsertRecord and BtnDeleteRecord; Save opens
// the shared save menu at once.
void TstatisticForm::BuildToolBar(QWidget* bar) {
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(2, 2, 2, 2);
    BtnPrint = ToolButton(bar, "BtnPrint", "Print", QStyle::SP_FileDialogDetailedView);
    BtnInsertRecord = ToolButton(bar, "BtnInsertRecord", "Zoom In", QStyle::SP_ArrowUp);
    BtnDeleteRecord = ToolButton(bar, "BtnDeleteRecord", "Zoom Out", QStyle::SP_ArrowDown);
    BtnUndo = ToolButton(bar, "BtnUndo", "Undo", QStyle::SP_BrowserReload);
    BtnSave = ToolButton(bar, "BtnSave", "Save", QStyle::SP_DialogSaveButton);
    BtnSave->setMenu(editPopupMenu);
    BtnSave->setPopupMode(QToolButton::InstantPopup);
    RzColorComboBox1 = new QComboBox(bar);
    RzColorComboBox1->setObjectName("RzColorComboBox1");
    for (const ColourItem& item : ColourItems) {
        QPixmap swatch(12, 12);
        // Swatches of system colours come from the window's palette at build time; Custom gets no
        // icon.
        swatch.fill(item.ColorRef >= 0 ? ColorFromColorRef(item.ColorRef) : palette().color(item.Role));
        RzColorComboBox1->addItem(item.ColorRef == -2 ? QIcon() : QIcon(swatch), QString::fromLatin1(item.Name));
    }
    RzColorComboBox1->setCurrentIndex(WhiteColourItem);
    RzColorComboBox1->setMaxVisibleItems(24);
    // As wide as the tool bar's buttons; the list shows the longer names whole.
    RzColorComboBox1->setMinimumContentsLength(7);
    RzColorComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The popup list is widened to its longest name plus room for the icon, while the closed box
    // stays as narrow as the buttons.
    RzColorComboBox1->view()->setMinimumWidth(RzColorComboBox1->view()->sizeHintForColumn(0) + 24);
    BtnHelp = ToolButton(bar, "BtnHelp", "Help", QStyle::SP_DialogHelpButton);
    BtnExit = ToolButton(bar, "BtnExit", "Exit", QStyle::SP_DialogCloseButton);
    for (QWidget* control : std::initializer_list<QWidget*>{BtnPrint, BtnInsertRecord, BtnDeleteRecord, BtnUndo,
                                                            BtnSave, RzColorComboBox1, BtnHelp, BtnExit})
        column->addWidget(control);
    column->addStretch(1);
    ConnectGuarded(BtnPrint, &QToolButton::clicked, this, &TstatisticForm::BtnPrintClick);
    ConnectGuarded(BtnInsertRecord, &QToolButton::clicked, this, &TstatisticForm::BtnInsertRecordClick);
    ConnectGuarded(BtnDeleteRecord, &QToolButton::clicked, this, &TstatisticForm::BtnDeleteRecordClick);
    ConnectGuarded(BtnUndo, &QToolButton::clicked, this, &TstatisticForm::BtnUndoClick);
    ConnectGuarded(RzColorComboBox1, &QComboBox::activated, this, &TstatisticForm::RzColorComboBox1Change);
    ConnectGuarded(BtnHelp, &QToolButton::clicked, this, &TstatisticForm::BtnHelpClick);
    ConnectGuarded(BtnExit, &QToolButton::clicked, this, &TstatisticForm::BtnExitClick);
}

// Each look-up goes through RulesOf, so an index outside the pages, such as -1 with no tab, or a
// page without that part yields nullptr.
TDBGridEh* TstatisticForm::AnalysisGrid(int page) const {
    const PageRules* rules = RulesOf(page);
    return rules && rules->Grid ? this->*rules->Grid : nullptr;
}

TDBGridEh* TstatisticForm::DistributionGrid(int page) const {
    const PageRules* rules = RulesOf(page);
    return rules && rules->Distribution ? this->*rules->Distribution : nullptr;
}

TStatisticChart* TstatisticForm::PageChart(int page) const {
    const PageRules* rules = RulesOf(page);
    return rules && rules->Chart ? this->*rules->Chart : nullptr;
}

// ----- Show, close and the option events ------------------------------------------

void TstatisticForm::FormShow() {
    {
        const QSignalBlocker quiet(seposCheckList);  // ticking by program is no change
        seposCheckList->clear();
        // Positions run from 1 through the main balls and then the bonus balls; only the main ones
        // start ticked, e.g. six balls and one bonus give seven items with 1 to 6 ticked.
        for (int n = 1; n <= BallsPerDrawing + BonusBallCount; ++n) {
            auto* item = new QListWidgetItem(QString::number(n), seposCheckList);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(n <= BallsPerDrawing ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The lists offer the drawings alone: a line that is no drawing is passed over.
    const std::vector<std::string> lines = ReadDrawingLines(DrawingsFile, BallsPerDrawing);
    std::vector<std::string> labels;
    labels.reserve(lines.size());
    for (const std::string& line : lines) labels.push_back(DrawingLabel(line));
    fromComboBox->AddItems(labels);
    // Both boxes get the same labels, so an item index means the same drawing in each.
    toComboBox->AddItems(labels);
    // The range starts as the last 20 drawings; fewer drawings select nothing.
    const int count = static_cast<int>(lines.size());
    // E.g. 100 drawings select items 80 to 99, twenty drawings; 15 drawings leave From unset and
    // To on item 14.
    fromComboBox->setCurrentIndex(count - 20 >= 0 ? count - 20 : -1);
    toComboBox->setCurrentIndex(count - 1);
    // Runs the first analysis, on the first tab, once both boxes are set.
    fromComboBoxChange();
}

void TstatisticForm::closeEvent(QCloseEvent* event) {
    // FormClose comes first, so the globals are free before any deletion is queued.
    FormClose();
    QMainWindow::closeEvent(event);
    // A box or dialog of its own may be up, a child of the window: the window
    // goes once the last wait is over.
    if (!Waiting()) deleteLater();
}

// Marks the window closed, which the analysis and the dialogs check after each wait, and frees the
// globals only if they still name this window.
void TstatisticForm::FormClose() {
    closed_ = true;
    if (statisticForm == this) {
        statisticForm = nullptr;
        StatisticsFormOpen = false;
    }
}

// WaitBegins and WaitEnds count nested waits; the count's return to zero on a closed window queues
// the deletion that closeEvent put off.
void TstatisticForm::WaitBegins() { ++waits_; }

void TstatisticForm::WaitEnds() {
    if (--waits_ == 0 && closed_) deleteLater();
}

// Every option change runs the whole analysis of the current page anew.
void TstatisticForm::fromComboBoxChange() { RefreshAnalysis(); }

void TstatisticForm::seposCheckListChange() { RefreshAnalysis(); }

void TstatisticForm::RzPageControlChange() { RefreshAnalysis(); }

void TstatisticForm::IntervalRzComboBoxChange() { RefreshAnalysis(); }

// A Switch item of a window that is no longer the open one turns the open window's page instead.
void TstatisticForm::SwitchToPage(int page) {
    if (statisticForm && statisticForm != this) {
        statisticForm->SwitchToPage(page);
        return;
    }
    RzPageControl->setCurrentIndex(page);
}

// ----- The analysis run ---------------------------------------------------------------

void TstatisticForm::RefreshAnalysis() {
    // The progress lets events through, and a failure is reported in a box.
    const TWindowWait wait(this);
    // The tab index serves as page number for the table name, the rules and the analysis.
    const int page = RzPageControl->currentIndex();
    CurrentAnalysisTable = AnalysisTableName(page);
    StatisticPositions.clear();
    for (int i = 0; i < seposCheckList->count(); ++i)
        if (seposCheckList->item(i)->checkState() == Qt::Checked)
            StatisticPositions.push_back(seposCheckList->item(i)->text().toInt());
    ++AnalysisRunCount;
    // The hits page writes no table: it skips the progress dialog and the grid step, and its
    // errors are reported at once.
    if (page == NumberHitsPage) {
        try {
            AnalyzeNumbersHits(*this);
        } catch (const std::exception& error) {
            ShowMessage(this, error.what(), "Error", MsgIcon::Error);
        }
        return;
    }

    std::optional<std::string> failure;
    {
        // Held in an optional so that the dialog is closed before the grid step and before any
        // error box.
        std::optional<TProgressDialogScope> progress;
        progress.emplace(this);
        (*progress)->ShowNow();
        (*progress)->ProgressBar->setRange(0, 3);
        try {
            // The page's table is emptied first, so that a file that cannot be
            // read leaves no rows of an earlier run on show.
            OpenEmptiedTable(AnalysisQuery, CurrentAnalysisTable);
            const std::vector<std::string> lines = ReadDrawingLines(DrawingsFile, BallsPerDrawing);
            (*progress)->StepIt();
            const DrawingRange range = DrawingsInRange(lines, fromComboBox->Text(), toComboBox->Text());
            totalLabel->SetCaption("Total: " + IntToStr(static_cast<int64_t>(range.size())) + " Drawings");
            AnalysisOptions options;
            options.Positions = StatisticPositions;
            // The Range and Divided options are passed on every page, whichever page is current.
            options.RangeCount = IntervalRzComboBox->Text();
            options.Divisor = divRzComboBox->Text();
            // The analysis returns the column titles and hidden fields that GridStep applies.
            const AnalysisPage result = RefreshAnalysisTable(AnalysisQuery, page, range, options);
            (*progress)->StepIt();
            progress.reset();
            // The progress let events through, so the window may have been closed meanwhile; the
            // grid step is then skipped.
            if (closed_) return;
            GridStep(page, result);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (closed_) return;
    // The message box lets events through as well, so the window is checked again after it.
    if (failure) ShowMessage(this, *failure, "Error", MsgIcon::Error);
    if (closed_) return;
    // Every control lays itself out anew around the new rows and columns.
    if (QLayout* layout = centralWidget()->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

// Titles, shows, sizes and hides the analysis grid's columns after a run, then sets the current
// cell and charts the page's ColumnAfterRun column.
void TstatisticForm::GridStep(int page, const AnalysisPage& result) {
    TDBGridEh* grid = AnalysisGrid(page);
    // No grid (the hits page) or no model leaves nothing to lay out.
    if (!grid || !grid->Model()) return;
    const TDataSetModel* model = grid->Model();
    // Titles and hidden columns of an earlier run on this table go first: the
    // reopened table shows every column, titled with its field name.
    for (int column = 0; column < model->columnCount(); ++column) {
        const std::string field = model->FieldName(column);
        const auto title = result.Titles.find(column);
        // A column without a title from the analysis shows its field name.
        grid->SetColumnTitle(field, title != result.Titles.end() ? title->second : field);
        grid->SetColumnVisible(field, true);
    }
    ResetTitleFonts({grid});
    const PageRules& rules = Pages[page];
    // The hits page stops here; the other pages go on to widths and hiding.
    if (!rules.LaysOutColumns) return;
    // Widths are set only for columns the table has.
    auto width = [&](int column, int pixels) {
        if (column < model->columnCount()) grid->SetColumnWidth(model->FieldName(column), pixels);
    };
    width(1, rules.LabelWidth);
    for (int column = 2; column <= rules.LastMeasureColumn; ++column) width(column, rules.MeasureWidth);
    for (int field : result.HiddenFields)
        if (field < model->columnCount()) grid->SetColumnVisible(model->FieldName(field), false);
    // On the Range page any column from 2 on whose shown title begins with "Tmp" is hidden, after
    // the analysis's own hidden fields.
    if (page == RangePage) {
        for (int column = 2; column < model->columnCount(); ++column) {
            const std::string title = FromQ(model->headerData(column, Qt::Horizontal).toString());
            if (title.compare(0, 3, "Tmp") == 0) grid->SetColumnVisible(model->FieldName(column), false);
        }
    }
    if (page == DividedPage) {
        // With divisor d the columns d + 3 to 12 are hidden: 3 hides 6 to 12, 9 hides 12 alone, 10
        // hides none; a text that is no number counts as 3.
        const int divisor = StrToIntDef(divRzComboBox->Text(), 3);
        for (int column = divisor + 3; column <= 12 && column < model->columnCount(); ++column)
            grid->SetColumnVisible(model->FieldName(column), false);
    }
    // The current cell starts at column 2 of the first row, the first column after the labels.
    if (model->rowCount() > 0 && model->columnCount() > 2) grid->setCurrentIndex(model->index(0, 2));
    // E.g. Hot-Cold charts column 5 and Odd-Even column 4; Drawings Distributing, Locked Number
    // and the hits page, with -1, chart nothing.
    if (rules.ColumnAfterRun >= 0) GridCellClick(page, rules.ColumnAfterRun);
}

void TstatisticForm::GridCellClick(int page, int column) {
    // Columns 0 and 1 are labels; pages without a chart or with an empty ChartTitle take no click.
    if (column < 2 || !PageChart(page) || *Pages[page].ChartTitle == '\0') return;
    try {
        ShowColumnDistribution(page, column);
    } catch (const std::exception& error) {
        const TWindowWait wait(this);
        ShowMessage(this, std::string(error.what()), "Error", MsgIcon::Error);
    }
}

// Writes the distribution of the analysis table's column into DistributionQuery and charts its
// points in red with their labels, titled with the page's ChartTitle and, in brackets, the
// column's header.
void TstatisticForm::ShowColumnDistribution(int page, int column) {
    TDBGridEh* grid = AnalysisGrid(page);
    TStatisticChart* chart = PageChart(page);
    if (!grid || !chart) return;
    const ColumnDistribution distribution = WriteColumnDistribution(AnalysisQuery, column, DistributionQuery);
    std::vector<TChart::Point> points;
    points.reserve(distribution.Points.size());
    for (const ChartPoint& point : distribution.Points)
        points.push_back({double(point.X), double(point.Y), point.Label, Qt::red});
    chart->SetPoints(points);
    // The header is read as shown, after GridStep's retitling.
    const std::string columnTitle =
        grid->Model() ? FromQ(grid->Model()->headerData(column, Qt::Horizontal).toString()) : std::string();
    chart->TitleClear();
    chart->TitleAdd(std::string(Pages[page].ChartTitle) + " (" + columnTitle + ")");
    std::vector<TDBGridEh*> distributionGrids;
    for (int p = 0; p < PageCount; ++p)
        if (DistributionGrid(p)) distributionGrids.push_back(DistributionGrid(p));
    // All distribution grids share tmpSource, which was just rewritten, so each gets its title
    // font back, not only the current page's.
    ResetTitleFonts(distributionGrids);
}

// ----- Grid and tool bar handlers -------------------------------------------------------

void TstatisticForm::BtnInsertImageClick() {
    const int page = RzPageControl->currentIndex();
    TDBGridEh* grid = AnalysisGrid(page);
    // Only pages whose rules keep ChartButton chart here; the column is that of the grid's current
    // cell.
    if (!grid || !Pages[page].ChartButton) return;
    const QModelIndex current = grid->currentIndex();
    if (current.isValid()) GridCellClick(page, current.column());
}

void TstatisticForm::BtnPrintClick() {
    const TWindowWait wait(this);
    // The preview is a window of its own: it must be able to come in front.
    if (windowFlags() & Qt::WindowStaysOnTopHint) {
        // Changing a window flag hides the window, so it is shown again; nothing in this window
        // sets the flag back.
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        show();
    }
    const int page = RzPageControl->currentIndex();
    TDBGridEh* grid = AnalysisGrid(page);
    // The hits page has no grid, so it gets a tip instead of a preview.
    if (!grid) {
        ShowMessage(this, "The page \"" + std::string(Pages[page].Caption) + "\" has no grid to print.", "Tip");
        return;
    }
    // Settings of an earlier print are cleared before this page's are set.
    PrintDBGridEh = TPrintDBGridEh{};
    PrintDBGridEh.DBGridEh = grid;
    PrintDBGridEh.FixedColumns = Pages[page].FixedColumns;
    // Without the main window the header and footer get empty program and website text.
    const std::string programTitle = frmMaim ? frmMaim->ProgramName : std::string();
    const std::string website = frmMaim ? frmMaim->Websiteurl : std::string();
    PrintDBGridEh.PageHeaderCenter = programTitle + " - Lottery Software ";
    PrintDBGridEh.Title = CurrentLotteryName + ": " + Pages[page].Caption + " Analysis Report";
    // The footer's right side holds the time of printing as h:mm:ss followed by the date as
    // M/d/yyyy.
    PrintDBGridEh.PageFooterRight = FromQ(QTime::currentTime().toString(QStringLiteral("h:mm:ss"))) + " " +
                                    FromQ(QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
    PrintDBGridEh.PageFooterLeft = website;
    PrintDBGridEh.Preview(this);
}

// Sizes of a grid not in looks_ read as 0.
int TstatisticForm::CellFontSize(const TDBGridEh* grid) const {
    const auto look = looks_.find(grid);
    return look == looks_.end() ? 0 : look->second.CellSize;
}

int TstatisticForm::TitleFontSize(const TDBGridEh* grid) const {
    const auto look = looks_.find(grid);
    return look == looks_.end() ? 0 : look->second.TitleSize;
}

// Applies a grid's entry in looks_: fonts, row height, background and the fixed text colour, then
// its fixed columns.
void TstatisticForm::ApplyLook(TDBGridEh* grid) {
    // operator[] registers a default look for a grid not yet known.
    const GridLookState& look = looks_[grid];
    QFont cell(ToQ(look.CellFont));
    cell.setPointSize(std::max(1, look.CellSize));  // a size of 0 shows as the smallest font
    grid->setFont(cell);
    // Rows as high as the font needs.
    grid->verticalHeader()->setMinimumSectionSize(1);
    // E.g. a font 16 pixels high gives rows 22 pixels high.
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(cell).height() + 6);
    QFont title(ToQ(look.TitleFont));
    title.setPointSize(std::max(1, look.TitleSize));
    grid->horizontalHeader()->setFont(title);
    QPalette colours = grid->palette();
    colours.setColor(QPalette::Base, ColorFromColorRef(look.Background));
    // Text always takes GridDesignFontColor; only the background follows the colour box.
    colours.setColor(QPalette::Text, ColorFromColorRef(GridDesignFontColor));
    grid->setPalette(colours);
    QPalette titleColours = grid->horizontalHeader()->palette();
    titleColours.setColor(QPalette::ButtonText, ColorFromColorRef(GridDesignFontColor));
    grid->horizontalHeader()->setPalette(titleColours);
    const auto fixed = fixed_.find(grid);
    // The grid's TFixedColumns, if any, is told to follow the new look.
    if (fixed != fixed_.end()) fixed->second->FollowLook();
}

void TstatisticForm::ResetTitleFonts(const std::vector<TDBGridEh*>& grids) {
    // Reopened tables rebuild their columns from the grid's own title font.
    for (TDBGridEh* grid : grids) {
        GridLookState& look = looks_[grid];
        // Only the title look returns to the design; cell font, cell size and background are kept.
        look.TitleSize = GridDesignFontSize;
        look.TitleFont = GridDesignFontName;
        ApplyLook(grid);
    }
}

// Steps cell and title size of every grid through ZoomedFontSize; a grid whose cell size is
// already above ZoomLimitFontSize is skipped in both directions.
void TstatisticForm::Zoom(bool in) {
    for (TDBGridEh* grid : grids_) {
        GridLookState& look = looks_[grid];
        if (look.CellSize > ZoomLimitFontSize) continue;
        look.CellSize = ZoomedFontSize(look.CellSize, in);
        look.TitleSize = ZoomedFontSize(look.TitleSize, in);
        ApplyLook(grid);
    }
}

void TstatisticForm::BtnInsertRecordClick() { Zoom(true); }

void TstatisticForm::BtnDeleteRecordClick() { Zoom(false); }

// Returns every grid to the design fonts and sizes and GridResetBackground, resets the shared
// GridFontName, and shows White in the colour box; setting the index by program emits no
// activated, so no colour is applied from the box.
void TstatisticForm::BtnUndoClick() {
    for (TDBGridEh* grid : grids_) {
        GridLookState& look = looks_[grid];
        look.CellSize = look.TitleSize = GridDesignFontSize;
        look.CellFont = look.TitleFont = GridDesignFontName;
        look.Background = GridResetBackground;
        ApplyLook(grid);
    }
    GridFontName = GridDesignFontName;
    RzColorComboBox1->setCurrentIndex(WhiteColourItem);
}

// Colours every grid's background with the chosen item: a system item takes the palette's colour
// now, Custom asks in a dialog.
void TstatisticForm::RzColorComboBox1Change() {
    const int index = RzColorComboBox1->currentIndex();
    // With no item selected (-1) nothing changes.
    if (index < 0 || index >= static_cast<int>(std::size(ColourItems))) return;
    const ColourItem& item = ColourItems[index];
    int colour = item.ColorRef;
    // ColorRefFromColor turns the palette colour into the same COLORREF form as the fixed items.
    if (colour == -1) colour = ColorRefFromColor(palette().color(item.Role));
    if (colour == -2) {
        const TWindowWait wait(this);
        QColorDialog dialog(this);
        dialog.setObjectName("ColorDialog");
        // A cancelled dialog, or a window closed while it was up, leaves every grid's colour as it
        // was.
        if (Dialogs().ExecModal(dialog) != QDialog::Accepted || closed_) return;
        colour = ColorRefFromColor(dialog.currentColor());
    }
    for (TDBGridEh* grid : grids_) {
        GridLookState& look = looks_[grid];
        // The cell font is set back to the shared GridFontName at each colour change.
        look.CellFont = GridFontName;
        look.Background = colour;
        ApplyLook(grid);
    }
}

void TstatisticForm::BtnHelpClick() { Dialogs().OpenDocument(this, HelpFilePath()); }

void TstatisticForm::BtnExitClick() { close(); }

void TstatisticForm::Copy1Click() { HitsMemo->copy(); }

// The grid with focus wins, which a right click on a grid ensures; else the current page's
// analysis grid; the hits page has none and gets a tip.
void TstatisticForm::SaveFocusedGrid(GridExportKind kind) {
    const TWindowWait wait(this);
    TDBGridEh* target = nullptr;
    for (TDBGridEh* grid : grids_)
        if (grid->hasFocus()) {
            target = grid;
            break;
        }
    const int page = RzPageControl->currentIndex();
    if (!target) target = AnalysisGrid(page);
    if (!target) {
        ShowMessage(this, "The page \"" + std::string(Pages[page].Caption) + "\" has no grid to save.", "Tip");
        return;
    }
    try {
        SaveGridToFile(target, true, kind);
    } catch (const std::exception& error) {
        ShowMessage(this, std::string(error.what()), "Error", MsgIcon::Error);
    }
}

// ----- Opening protocol ------------------------------------------------------------

TstatisticForm* ShowStatisticPage(QWidget* owner, int page) {
    // Reuses the open window, brought to the front, or builds one, whose constructor runs the
    // first analysis.
    TstatisticForm* window = StatisticsFormOpen ? statisticForm : nullptr;
    if (window) {
        window->show();
        window->raise();
        window->activateWindow();
    } else {
        // The open window from its first analysis on, which may fail and
        // leave it open.
        window = new TstatisticForm(owner);
        // A window closed during its first analysis is not handed out.
        if (window->Closed()) return nullptr;
    }
    // A page other than the current one runs its analysis through currentChanged; -1 keeps the
    // page as it is.
    if (page >= 0) window->RzPageControl->setCurrentIndex(page);
    return window->Closed() ? nullptr : window;
}

TstatisticForm* ShowStatisticDivisorPage(QWidget* owner, int divisor) {
    // Taken before ShowStatisticPage, which may build a window: a new window is on the first page,
    // so selecting the Divided page then runs the analysis once.
    const bool open = StatisticsFormOpen && statisticForm;
    TstatisticForm* window = ShowStatisticPage(owner, -1);
    if (!window) return nullptr;
    // E.g. divisor 5 selects the third item, "5", since the list starts at 3; set by program, it
    // runs no analysis itself.
    window->divRzComboBox->setCurrentIndex(divisor - 3);
    // Selecting the page runs its analysis with the divisor; on the page
    // already, the analysis is run here.
    if (open && window->RzPageControl->currentIndex() == DividedPage)
        window->RefreshAnalysis();
    else
        window->RzPageControl->setCurrentIndex(DividedPage);
    return window->Closed() ? nullptr : window;
}

// Closes the open window, if any, and frees the globals either way.
void CloseStatisticForm() {
    TstatisticForm* window = StatisticsFormOpen ? statisticForm : nullptr;
    if (window) {
        window->close();
        // Gone now, not at the next turn of the event loop; a window whose
        // own code waits goes once that wait is over.
        if (!window->Waiting()) delete window;
    }
    statisticForm = nullptr;
    StatisticsFormOpen = false;
}
