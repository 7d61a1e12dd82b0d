#include "statistics/ui/U_StatisticForm.h"
#include "statistics/ui/U_StatisticForm_hits.h"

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
#include "base/TextFileLines.h"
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

TstatisticForm* statisticForm = nullptr;
std::vector<int> StatisticPositions;
std::string CurrentAnalysisTable;

namespace {

const char* const PageCaptions[TstatisticForm::PageCount] = {"Base",
                                                             "Drawings Distributing",
                                                             "Drawings",
                                                             "Hot-Cold ",
                                                             "Odd-Even",
                                                             "Low-High",
                                                             "Successive",
                                                             "Sum",
                                                             "Distance",
                                                             "Range",
                                                             "AC",
                                                             "Divided",
                                                             "Multiple",
                                                             "Locked Number",
                                                             "Prior Drawings",
                                                             "Units Number",
                                                             "Lotto Number Hits "};

// The "Switch" menu: items and captions by page.
const char* const SwitchNames[TstatisticForm::PageCount] = {"Base1",
                                                            "DrawingsDistributing1",
                                                            "Drawings1",
                                                            "HotCold1",
                                                            "OddEven1",
                                                            "LowHigh1",
                                                            "Successive1",
                                                            "Sum1",
                                                            "Distance1",
                                                            "Range1",
                                                            "AC1",
                                                            "Divided1",
                                                            "Multiple1",
                                                            "LockedNumber1",
                                                            "PriorDrawing1",
                                                            "UnitsNumber1",
                                                            "LottoNumberHits1"};
const char* const SwitchCaptions[TstatisticForm::PageCount] = {"Base",
                                                               "Drawings Distributing",
                                                               "Drawings",
                                                               "Hot-Cold",
                                                               "Odd-Even",
                                                               "Low-High",
                                                               "Successive",
                                                               "Sum",
                                                               "Distance",
                                                               "Range",
                                                               "AC",
                                                               "Divided",
                                                               "Multiple",
                                                               "Locked Number",
                                                               "Prior Drawing",
                                                               "Units Number",
                                                               "Lotto Number Hits "};

// The chart title of each page's cell click ("" where the page has none).
const char* const ChartTitles[TstatisticForm::PageCount] = {
    "Base",  "",   "Drawings", "Hot-Cold", "Odd-Even", "Low-High",         "Successive",           "Sum", "Distance",
    "Range", "AC", "Divided",  "Multiple", "",         "Drawings Analyze", "Units Number Analyze", ""};

// The column each page charts after its analysis (-1: none).
int ColumnAfterRun(int page) {
    switch (page) {
    case 1:
    case 13:
    case 16: return -1;
    case 3: return 5;
    case 4:
    case 5: return 4;
    default: return 2;
    }
}

// The colour box: "Default", the sixteen standard colours, the system colours
// and "Custom".
struct ColourItem {
    const char* Name;
    int ColorRef;  // -1: the system colour of Role; -2: ask for a colour
    QPalette::ColorRole Role = QPalette::Base;
};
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
constexpr int WhiteColourItem = 16;

QToolButton* ToolButton(QWidget* parent, const char* name, const char* caption, QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QString::fromLatin1(caption));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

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
    setObjectName("statisticForm");
    setWindowTitle(QStringLiteral("Statistics"));
    setAttribute(Qt::WA_DeleteOnClose);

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
    connect(BtnInsertImage, &QPushButton::clicked, this, &TstatisticForm::BtnInsertImageClick);

    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    AddGridSaveItems(editPopupMenu, SaveGridToHtmlH1, SaveGridToTxtT1, SaveToExcel1);
    connect(SaveGridToHtmlH1, &QAction::triggered, this, &TstatisticForm::SaveGridToHtmlH1Click);
    connect(SaveGridToTxtT1, &QAction::triggered, this, &TstatisticForm::SaveGridToTxtT1Click);
    connect(SaveToExcel1, &QAction::triggered, this, &TstatisticForm::SaveToExcel1Click);

    RzPageControl = new QTabWidget(this);
    RzPageControl->setObjectName("RzPageControl");
    RzPageControl->setUsesScrollButtons(true);
    RzPageControl->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RzPageControl, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editPopupMenu->popup(RzPageControl->mapToGlobal(at)); });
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

    resize(1090, 540);
    if (owner) {
        // Centred on the main window, and kept on its screen.
        QPoint at = owner->window()->frameGeometry().center() - rect().center();
        if (const QScreen* screen = owner->window()->screen()) {
            const QRect free = screen->availableGeometry();
            at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() - width())));
            at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() - height())));
        }
        move(at);
    }
    connect(RzPageControl, &QTabWidget::currentChanged, this, &TstatisticForm::RzPageControlChange);

    // Visible from its creation: the show fills the lists and runs the first
    // analysis. A failure there is reported; the window stays open.
    show();
    try {
        FormShow();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

TstatisticForm::~TstatisticForm() {
    // The grids' models observe the window's queries: unbind them before the
    // queries go.
    for (const auto& [grid, view] : fixed_) delete view;
    fixed_.clear();
    for (TDBGridEh* grid : grids_) grid->SetDataSource(nullptr);
    if (statisticForm == this) {
        statisticForm = nullptr;
        StatisticsFormOpen = false;
    }
}

TDBGridEh* TstatisticForm::MakeGrid(QWidget* parent, const char* name, int page) {
    auto* grid = new TDBGridEh(parent);
    grid->setObjectName(name);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& at) {
        grid->setFocus(Qt::MouseFocusReason);
        editPopupMenu->popup(grid->viewport()->mapToGlobal(at));
    });
    if (page >= 0) grid->setItemDelegate(new TStatisticCellDelegate(page, grid));
    grids_.push_back(grid);
    looks_[grid] = GridLookState{};
    ApplyLook(grid);
    return grid;
}

QWidget* TstatisticForm::BuildChartPage(int page, TDBGridEh*& grid, TStatisticChart*& chart, TDBGridEh*& distribution,
                                        const char* gridName, const char* chartName, const char* distributionName) {
    auto* sheet = new QWidget(RzPageControl);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, sheet);
    splitter->setChildrenCollapsible(false);
    chart = new TStatisticChart(page != 15, splitter);
    chart->setObjectName(chartName);
    chart->setMinimumHeight(120);
    auto* lower = new QWidget(splitter);
    auto* row = new QHBoxLayout(lower);
    row->setContentsMargins(0, 0, 0, 0);
    grid = MakeGrid(lower, gridName, page);
    grid->SetDataSource(&DataSource);
    fixed_[grid] = new TFixedColumns(grid, 2);
    distribution = MakeGrid(lower, distributionName, -1);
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
    splitter->setSizes({296, 200});
    layout->addWidget(splitter, 1);
    if (page == 11 || page == 14 || page == 15) grid->setToolTip(QStringLiteral("Double Click Show Chart"));
    connect(grid, &QAbstractItemView::clicked, this,
            [this, page](const QModelIndex& index) { GridCellClick(page, index.column()); });
    connect(grid, &QAbstractItemView::doubleClicked, this,
            [this, page](const QModelIndex& index) { GridCellClick(page, index.column()); });
    return sheet;
}

QWidget* TstatisticForm::BuildGridPage(int page, TDBGridEh*& grid, const char* gridName) {
    auto* sheet = new QWidget(RzPageControl);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    grid = MakeGrid(sheet, gridName, page);
    grid->SetDataSource(&DataSource);
    fixed_[grid] = new TFixedColumns(grid, page == 13 ? 1 : 2);
    if (page == 13) grid->setToolTip(QStringLiteral("Double Click Show Chart"));
    layout->addWidget(grid, 1);
    return sheet;
}

void TstatisticForm::BuildPages() {
    // Creation order of the grids decides which one "Save" finds first.
    PageSheets[0] = BuildChartPage(0, comDBGridEh, comChart2, DBGridEh1, "comDBGridEh", "comChart2", "DBGridEh1");
    PageSheets[1] = BuildGridPage(1, distributingDBGridEh, "distributingDBGridEh");
    PageSheets[2] = BuildChartPage(2, drawingsDBGridEh, drawingsChart2, DBGridEh5, "drawingsDBGridEh", "drawingsChart2",
                                   "DBGridEh5");
    PageSheets[3] =
        BuildChartPage(3, hotcoldDBGridEh, hotcoldChart2, DBGridEh7, "hotcoldDBGridEh", "hotcoldChart2", "DBGridEh7");
    PageSheets[4] =
        BuildChartPage(4, oddevenDBGridEh, oddevenChart2, DBGridEh3, "oddevenDBGridEh", "oddevenChart2", "DBGridEh3");
    PageSheets[5] = BuildChartPage(5, bigsmallDBGridEh, bigsmallChart2, DBGridEh4, "bigsmallDBGridEh", "bigsmallChart2",
                                   "DBGridEh4");
    PageSheets[6] = BuildChartPage(6, bejoinedDBGridEh, bejoinedChart2, DBGridEh2, "bejoinedDBGridEh", "bejoinedChart2",
                                   "DBGridEh2");
    PageSheets[7] = BuildChartPage(7, sumDBGridEh, sumChart2, DBGridEh6, "sumDBGridEh", "sumChart2", "DBGridEh6");
    PageSheets[8] = BuildChartPage(8, apartDBGridEh, disChart2, DBGridEh8, "apartDBGridEh", "disChart2", "DBGridEh8");
    PageSheets[9] = BuildChartPage(9, intervalDBGridEh, intervalChart2, DBGridEh10, "intervalDBGridEh",
                                   "intervalChart2", "DBGridEh10");
    PageSheets[10] = BuildChartPage(10, acDBGridEh, acChart2, DBGridEh9, "acDBGridEh", "acChart2", "DBGridEh9");
    PageSheets[11] = BuildChartPage(11, divDBGridEh, divChart2, DBGridEh11, "divDBGridEh", "divChart2", "DBGridEh11");
    PageSheets[12] =
        BuildChartPage(12, multipleDBGridEh, muChart2, DBGridEh12, "multipleDBGridEh", "muChart2", "DBGridEh12");
    PageSheets[13] = BuildGridPage(13, appearDBGridEh, "appearDBGridEh");
    PageSheets[14] = BuildChartPage(14, beforedrawingsDBGridEh, priChart2, DBGridEh13, "beforedrawingsDBGridEh",
                                    "priChart2", "DBGridEh13");
    PageSheets[15] = BuildChartPage(15, unitsnumberDBGridEh, unitsChart2, DBGridEh14, "unitsnumberDBGridEh",
                                    "unitsChart2", "DBGridEh14");

    // Page options, in a strip along the bottom of their page.
    auto addOption = [](QWidget* sheet, const char* caption, TRzComboBox* box) {
        auto* strip = new QWidget(sheet);
        auto* row = new QHBoxLayout(strip);
        row->setContentsMargins(4, 2, 4, 2);
        auto* label = new TLabel(std::string(caption), strip);
        row->addWidget(label);
        row->addWidget(box);
        row->addStretch(1);
        static_cast<QVBoxLayout*>(sheet->layout())->addWidget(strip);
    };
    IntervalRzComboBox = OptionBox(PageSheets[9], "IntervalRzComboBox", 2, 15, "5");
    addOption(PageSheets[9], "Range:", IntervalRzComboBox);
    divRzComboBox = OptionBox(PageSheets[11], "divRzComboBox", 3, 10, "3");
    addOption(PageSheets[11], "Divided by:", divRzComboBox);
    connect(IntervalRzComboBox, &QComboBox::activated, this, &TstatisticForm::IntervalRzComboBoxChange);
    connect(divRzComboBox, &QComboBox::activated, this, &TstatisticForm::IntervalRzComboBoxChange);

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
    connect(Copy1, &QAction::triggered, this, &TstatisticForm::Copy1Click);
    HitsMemo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(HitsMemo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { hitsPopupMenu->exec(HitsMemo->viewport()->mapToGlobal(at)); });
    hitsLayout->addWidget(HitsMemo, 1);
    PageSheets[16] = hits;

    for (int page = 0; page < PageCount; ++page) {
        PageSheets[static_cast<size_t>(page)]->setObjectName(QStringLiteral("TabSheet%1").arg(page + 1));
        RzPageControl->addTab(PageSheets[static_cast<size_t>(page)], QString::fromLatin1(PageCaptions[page]));
    }
}

void TstatisticForm::BuildBottomPanel(QWidget* panel) {
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    QFont bold = panel->font();
    bold.setBold(true);
    auto rangeBox = [&](const char* name) {
        auto* box = new TRzComboBox(panel);
        box->setObjectName(name);
        box->setMaxVisibleItems(20);
        box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
        box->setFont(bold);
        box->setMinimumContentsLength(10);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        connect(box, &QComboBox::activated, this, &TstatisticForm::fromComboBoxChange);
        return box;
    };
    row->addWidget(new TLabel(std::string("From:"), panel));
    fromComboBox = rangeBox("fromComboBox");
    row->addWidget(fromComboBox);
    row->addWidget(new TLabel(std::string("To:"), panel));
    toComboBox = rangeBox("toComboBox");
    row->addWidget(toComboBox);
    totalLabel = new TLabel(std::string("Total: 0 Drawings"), panel);
    totalLabel->setObjectName("totalLabel");
    totalLabel->setMinimumWidth(120);
    row->addWidget(totalLabel);
    row->addWidget(new TLabel(std::string("Contain Positions:"), panel));
    seposCheckList = new QListWidget(panel);
    seposCheckList->setObjectName("seposCheckList");
    seposCheckList->setFlow(QListView::LeftToRight);
    seposCheckList->setWrapping(false);
    seposCheckList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    seposCheckList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    seposCheckList->setFixedHeight(fromComboBox->sizeHint().height() + 8);
    seposCheckList->setMinimumWidth(200);
    connect(seposCheckList, &QListWidget::itemChanged, this, &TstatisticForm::seposCheckListChange);
    row->addWidget(seposCheckList, 1);

    switchMenuButton = new QToolButton(panel);
    switchMenuButton->setObjectName("switchMenuButton");
    switchMenuButton->setText(QStringLiteral("Switch"));
    switchMenuButton->setPopupMode(QToolButton::InstantPopup);
    PopupMenu = new QMenu(switchMenuButton);
    PopupMenu->setObjectName("PopupMenu");
    for (int page = 0; page < PageCount; ++page) {
        QAction* item = PopupMenu->addAction(QString::fromLatin1(SwitchCaptions[page]));
        item->setObjectName(SwitchNames[page]);
        connect(item, &QAction::triggered, this, [this, page] { SwitchToPage(page); });
        SwitchItems[static_cast<size_t>(page)] = item;
    }
    switchMenuButton->setMenu(PopupMenu);
    row->addWidget(switchMenuButton);
}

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
        swatch.fill(item.ColorRef >= 0 ? ColorFromColorRef(item.ColorRef) : palette().color(item.Role));
        RzColorComboBox1->addItem(item.ColorRef == -2 ? QIcon() : QIcon(swatch), QString::fromLatin1(item.Name));
    }
    RzColorComboBox1->setCurrentIndex(WhiteColourItem);
    RzColorComboBox1->setMaxVisibleItems(24);
    BtnHelp = ToolButton(bar, "BtnHelp", "Help", QStyle::SP_DialogHelpButton);
    BtnExit = ToolButton(bar, "BtnExit", "Exit", QStyle::SP_DialogCloseButton);
    for (QWidget* control : std::initializer_list<QWidget*>{BtnPrint, BtnInsertRecord, BtnDeleteRecord, BtnUndo,
                                                            BtnSave, RzColorComboBox1, BtnHelp, BtnExit})
        column->addWidget(control);
    column->addStretch(1);
    connect(BtnPrint, &QToolButton::clicked, this, &TstatisticForm::BtnPrintClick);
    connect(BtnInsertRecord, &QToolButton::clicked, this, &TstatisticForm::BtnInsertRecordClick);
    connect(BtnDeleteRecord, &QToolButton::clicked, this, &TstatisticForm::BtnDeleteRecordClick);
    connect(BtnUndo, &QToolButton::clicked, this, &TstatisticForm::BtnUndoClick);
    connect(RzColorComboBox1, &QComboBox::activated, this, &TstatisticForm::RzColorComboBox1Change);
    connect(BtnHelp, &QToolButton::clicked, this, &TstatisticForm::BtnHelpClick);
    connect(BtnExit, &QToolButton::clicked, this, &TstatisticForm::BtnExitClick);
}

TDBGridEh* TstatisticForm::AnalysisGrid(int page) const {
    const std::array<TDBGridEh*, 16> grids = {
        comDBGridEh,        distributingDBGridEh, drawingsDBGridEh, hotcoldDBGridEh, oddevenDBGridEh,
        bigsmallDBGridEh,   bejoinedDBGridEh,     sumDBGridEh,      apartDBGridEh,   intervalDBGridEh,
        acDBGridEh,         divDBGridEh,          multipleDBGridEh, appearDBGridEh,  beforedrawingsDBGridEh,
        unitsnumberDBGridEh};
    return page >= 0 && page < 16 ? grids[static_cast<size_t>(page)] : nullptr;
}

TDBGridEh* TstatisticForm::DistributionGrid(int page) const {
    const std::array<TDBGridEh*, 16> grids = {DBGridEh1,  nullptr,   DBGridEh5,  DBGridEh7,  DBGridEh3, DBGridEh4,
                                              DBGridEh2,  DBGridEh6, DBGridEh8,  DBGridEh10, DBGridEh9, DBGridEh11,
                                              DBGridEh12, nullptr,   DBGridEh13, DBGridEh14};
    return page >= 0 && page < 16 ? grids[static_cast<size_t>(page)] : nullptr;
}

TStatisticChart* TstatisticForm::PageChart(int page) const {
    const std::array<TStatisticChart*, 16> charts = {comChart2,     nullptr,        drawingsChart2, hotcoldChart2,
                                                     oddevenChart2, bigsmallChart2, bejoinedChart2, sumChart2,
                                                     disChart2,     intervalChart2, acChart2,       divChart2,
                                                     muChart2,      nullptr,        priChart2,      unitsChart2};
    return page >= 0 && page < 16 ? charts[static_cast<size_t>(page)] : nullptr;
}

// ----- Show, close and the option events ------------------------------------------

void TstatisticForm::FormShow() {
    {
        const QSignalBlocker quiet(seposCheckList);  // ticking by program is no change
        seposCheckList->clear();
        for (int n = 1; n <= BallsPerDrawing + BonusBallCount; ++n) {
            auto* item = new QListWidgetItem(QString::number(n), seposCheckList);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(n <= BallsPerDrawing ? Qt::Checked : Qt::Unchecked);
        }
    }
    const std::vector<std::string> lines = ReadTextLines(DrawingsFile);
    std::vector<std::string> labels;
    labels.reserve(lines.size());
    for (const std::string& line : lines) labels.push_back(SplitDrawingLine(line).Label);
    fromComboBox->AddItems(labels);
    toComboBox->AddItems(labels);
    // The range starts as the last 20 drawings; fewer lines select nothing.
    const int count = static_cast<int>(lines.size());
    fromComboBox->setCurrentIndex(count - 20 >= 0 ? count - 20 : -1);
    toComboBox->setCurrentIndex(count - 1);
    fromComboBoxChange();
}

void TstatisticForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

void TstatisticForm::FormClose() { StatisticsFormOpen = false; }

void TstatisticForm::fromComboBoxChange() { RefreshAnalysis(); }

void TstatisticForm::seposCheckListChange() {
    StatisticPositions.clear();
    for (int i = 0; i < seposCheckList->count(); ++i)
        if (seposCheckList->item(i)->checkState() == Qt::Checked)
            StatisticPositions.push_back(seposCheckList->item(i)->text().toInt());
    RefreshAnalysis();
}

void TstatisticForm::RzPageControlChange() { RefreshAnalysis(); }

void TstatisticForm::IntervalRzComboBoxChange() { RefreshAnalysis(); }

void TstatisticForm::SwitchToPage(int page) {
    if (statisticForm && statisticForm != this) {
        statisticForm->SwitchToPage(page);
        return;
    }
    RzPageControl->setCurrentIndex(page);
}

// ----- The analysis run ---------------------------------------------------------------

void TstatisticForm::RefreshAnalysis() {
    const int page = RzPageControl->currentIndex();
    CurrentAnalysisTable = AnalysisTableName(page);
    StatisticPositions.clear();
    for (int i = 0; i < seposCheckList->count(); ++i)
        if (seposCheckList->item(i)->checkState() == Qt::Checked)
            StatisticPositions.push_back(seposCheckList->item(i)->text().toInt());
    ++AnalysisRunCount;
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
        std::optional<TProgressDialogScope> progress;
        progress.emplace(this);
        (*progress)->ShowNow();
        (*progress)->ProgressBar->setRange(0, 3);
        try {
            // The page's table is emptied first, so that a file that cannot be
            // read leaves no rows of an earlier run on show.
            OpenEmptiedTable(AnalysisQuery, CurrentAnalysisTable);
            const std::vector<std::string> lines = ReadTextLines(DrawingsFile);
            (*progress)->StepIt();
            const DrawingRange range = DrawingsInRange(lines, fromComboBox->Text(), toComboBox->Text());
            totalLabel->SetCaption("Total: " + IntToStr(static_cast<int64_t>(range.size())) + " Drawings");
            AnalysisOptions options;
            options.Positions = StatisticPositions;
            options.RangeCount = IntervalRzComboBox->Text();
            options.Divisor = divRzComboBox->Text();
            const AnalysisPage result = RefreshAnalysisTable(AnalysisQuery, page, range, options);
            (*progress)->StepIt();
            progress.reset();
            GridStep(page, result);
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (failure) ShowMessage(this, *failure, "Error", MsgIcon::Error);
    // Every control lays itself out anew.
    resize(width() + 1, height());
    resize(width() - 1, height());
}

void TstatisticForm::GridStep(int page, const AnalysisPage& result) {
    TDBGridEh* grid = AnalysisGrid(page);
    if (!grid || !grid->Model()) return;
    const TDataSetModel* model = grid->Model();
    // Titles and hidden columns of an earlier run on this table go first: the
    // reopened table shows every column, titled with its field name.
    for (int column = 0; column < model->columnCount(); ++column) {
        const std::string field = model->FieldName(column);
        const auto title = result.Titles.find(column);
        grid->SetColumnTitle(field, title != result.Titles.end() ? title->second : field);
        grid->SetColumnVisible(field, true);
    }
    ResetTitleFonts({grid});
    if (page == 1) return;
    auto width = [&](int column, int pixels) {
        if (column < model->columnCount()) grid->SetColumnWidth(model->FieldName(column), pixels);
    };
    if (page == 13) {
        width(1, 300);
        for (int column = 2; column <= 5; ++column) width(column, 200);
    } else {
        width(1, 120);
        if (page == 3)
            for (int column = 2; column <= 4; ++column) width(column, 120);
    }
    for (int field : result.HiddenFields)
        if (field < model->columnCount()) grid->SetColumnVisible(model->FieldName(field), false);
    if (page == RangePage) {
        for (int column = 2; column < model->columnCount(); ++column) {
            const std::string title = FromQ(model->headerData(column, Qt::Horizontal).toString());
            if (title.compare(0, 3, "Tmp") == 0) grid->SetColumnVisible(model->FieldName(column), false);
        }
    }
    if (page == DividedPage) {
        const int divisor = StrToIntDef(divRzComboBox->Text(), 3);
        for (int column = divisor + 3; column <= 12 && column < model->columnCount(); ++column)
            grid->SetColumnVisible(model->FieldName(column), false);
    }
    if (model->rowCount() > 0 && model->columnCount() > 2) grid->setCurrentIndex(model->index(0, 2));
    const int charted = ColumnAfterRun(page);
    if (charted >= 0) GridCellClick(page, charted);
}

void TstatisticForm::GridCellClick(int page, int column) {
    if (column < 2 || !PageChart(page) || ChartTitles[page][0] == '\0') return;
    try {
        ShowColumnDistribution(page, column);
    } catch (const std::exception& error) {
        ShowMessage(this, std::string(error.what()), "Error", MsgIcon::Error);
    }
}

void TstatisticForm::ShowColumnDistribution(int page, int column) {
    TDBGridEh* grid = AnalysisGrid(page);
    TStatisticChart* chart = PageChart(page);
    if (!grid || !chart) return;
    const ColumnDistribution distribution = WriteColumnDistribution(AnalysisQuery, column, DistributionQuery);
    std::vector<TChart::Point> points;
    points.reserve(distribution.Points.size());
    for (const ChartPoint& point : distribution.Points)
        points.push_back({double(point.X), double(point.Y), point.Label, Qt::red});
    chart->ShowPoints(points);
    const std::string columnTitle =
        grid->Model() ? FromQ(grid->Model()->headerData(column, Qt::Horizontal).toString()) : std::string();
    chart->TitleClear();
    chart->TitleAdd(std::string(ChartTitles[page]) + " (" + columnTitle + ")");
    std::vector<TDBGridEh*> distributionGrids;
    for (int p = 0; p < 16; ++p)
        if (DistributionGrid(p)) distributionGrids.push_back(DistributionGrid(p));
    ResetTitleFonts(distributionGrids);
}

// ----- Grid and tool bar handlers -------------------------------------------------------

void TstatisticForm::BtnInsertImageClick() {
    const int page = RzPageControl->currentIndex();
    TDBGridEh* grid = AnalysisGrid(page);
    if (!grid || page == 1 || page == 15) return;
    const QModelIndex current = grid->currentIndex();
    if (current.isValid()) GridCellClick(page, current.column());
}

void TstatisticForm::BtnPrintClick() {
    // The preview is a window of its own: it must be able to come in front.
    if (windowFlags() & Qt::WindowStaysOnTopHint) {
        setWindowFlag(Qt::WindowStaysOnTopHint, false);
        show();
    }
    const int page = RzPageControl->currentIndex();
    TDBGridEh* grid = AnalysisGrid(page);
    if (!grid) {
        ShowMessage(this, "The page \"" + std::string(PageCaptions[page]) + "\" has no grid to print.", "Tip");
        return;
    }
    PrintDBGridEh = TPrintDBGridEh{};
    PrintDBGridEh.DBGridEh = grid;
    const std::string programTitle = frmMaim ? frmMaim->ProgramName : std::string();
    const std::string website = frmMaim ? frmMaim->Websiteurl : std::string();
    PrintDBGridEh.PageHeaderCenter = programTitle + " - Lottery Software ";
    PrintDBGridEh.Title = CurrentLotteryName + ": " + PageCaptions[page] + " Analysis Report";
    PrintDBGridEh.PageFooterRight = FromQ(QTime::currentTime().toString(QStringLiteral("h:mm:ss"))) + " " +
                                    FromQ(QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
    PrintDBGridEh.PageFooterLeft = website;
    PrintDBGridEh.Preview(this);
}

int TstatisticForm::CellFontSize(const TDBGridEh* grid) const {
    const auto look = looks_.find(grid);
    return look == looks_.end() ? 0 : look->second.CellSize;
}

int TstatisticForm::TitleFontSize(const TDBGridEh* grid) const {
    const auto look = looks_.find(grid);
    return look == looks_.end() ? 0 : look->second.TitleSize;
}

void TstatisticForm::ApplyLook(TDBGridEh* grid) {
    const GridLookState& look = looks_[grid];
    QFont cell(ToQ(look.CellFont));
    cell.setPointSize(std::max(1, look.CellSize));  // a size of 0 shows as the smallest font
    grid->setFont(cell);
    // Rows as high as the font needs.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(cell).height() + 6);
    QFont title(ToQ(look.TitleFont));
    title.setPointSize(std::max(1, look.TitleSize));
    grid->horizontalHeader()->setFont(title);
    QPalette colours = grid->palette();
    colours.setColor(QPalette::Base, ColorFromColorRef(look.Background));
    colours.setColor(QPalette::Text, ColorFromColorRef(GridDesignFontColor));
    grid->setPalette(colours);
    QPalette titleColours = grid->horizontalHeader()->palette();
    titleColours.setColor(QPalette::ButtonText, ColorFromColorRef(GridDesignFontColor));
    grid->horizontalHeader()->setPalette(titleColours);
    const auto fixed = fixed_.find(grid);
    if (fixed != fixed_.end()) fixed->second->FollowLook();
}

void TstatisticForm::ResetTitleFonts(const std::vector<TDBGridEh*>& grids) {
    // Reopened tables rebuild their columns from the grid's own title font.
    for (TDBGridEh* grid : grids) {
        GridLookState& look = looks_[grid];
        look.TitleSize = GridDesignFontSize;
        look.TitleFont = GridDesignFontName;
        ApplyLook(grid);
    }
}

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

void TstatisticForm::RzColorComboBox1Change() {
    const int index = RzColorComboBox1->currentIndex();
    if (index < 0 || index >= static_cast<int>(std::size(ColourItems))) return;
    const ColourItem& item = ColourItems[index];
    int colour = item.ColorRef;
    if (colour == -1) colour = ColorRefFromColor(palette().color(item.Role));
    if (colour == -2) {
        QColorDialog dialog(this);
        dialog.setObjectName("ColorDialog");
        if (Dialogs().ExecModal(dialog) != QDialog::Accepted) return;
        colour = ColorRefFromColor(dialog.currentColor());
    }
    for (TDBGridEh* grid : grids_) {
        GridLookState& look = looks_[grid];
        look.CellFont = GridFontName;
        look.Background = colour;
        ApplyLook(grid);
    }
}

void TstatisticForm::BtnHelpClick() { Dialogs().OpenDocument(this, HelpFilePath()); }

void TstatisticForm::BtnExitClick() { close(); }

void TstatisticForm::Copy1Click() { HitsMemo->copy(); }

void TstatisticForm::SaveFocusedGrid(int kind) {
    TDBGridEh* target = nullptr;
    for (TDBGridEh* grid : grids_)
        if (grid->hasFocus()) {
            target = grid;
            break;
        }
    const int page = RzPageControl->currentIndex();
    if (!target) target = AnalysisGrid(page);
    if (!target) {
        ShowMessage(this, "The page \"" + std::string(PageCaptions[page]) + "\" has no grid to save.", "Tip");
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
    if (!StatisticsFormOpen || !statisticForm) {
        auto* window = new TstatisticForm(owner);
        statisticForm = window;
        window->show();
        // Set before the page is selected: an analysis that fails there leaves
        // the window open, and the flag with it.
        StatisticsFormOpen = true;
        if (page >= 0) window->RzPageControl->setCurrentIndex(page);
        return window;
    }
    statisticForm->show();
    statisticForm->raise();
    statisticForm->activateWindow();
    if (page >= 0) statisticForm->RzPageControl->setCurrentIndex(page);
    return statisticForm;
}

TstatisticForm* ShowStatisticDivisorPage(QWidget* owner, int divisor) {
    const bool open = StatisticsFormOpen && statisticForm;
    TstatisticForm* window = ShowStatisticPage(owner, -1);
    window->divRzComboBox->setCurrentIndex(divisor - 3);
    // Selecting the page runs its analysis with the divisor; on the page
    // already, the analysis is run here.
    if (open && window->RzPageControl->currentIndex() == DividedPage)
        window->RefreshAnalysis();
    else
        window->RzPageControl->setCurrentIndex(DividedPage);
    return window;
}

void CloseStatisticForm() {
    if (!StatisticsFormOpen || !statisticForm) {
        StatisticsFormOpen = false;
        return;
    }
    TstatisticForm* window = statisticForm;
    window->close();
    delete window;  // gone now, not at the next turn of the event loop
    statisticForm = nullptr;
    StatisticsFormOpen = false;
}
