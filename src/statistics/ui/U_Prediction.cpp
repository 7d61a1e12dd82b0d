/*
 * Runs the prediction window, a dialog with three pages. The trend page shows one grid row per
 * drawing, built in a temporary table from the range lists, the ticked positions and the digit or
 * sign choice. The predictor page writes a two-line prediction into a memo. The verification page
 * backtests the chosen formula over the range and charts how many numbers each test got right.
 * Every option change funnels into BuildDrawingsTrend, which the loading_ flag holds back while
 * FormShow restores the settings, so the trend is built once at the end. The settings are written
 * back on close, or by the destructor if no close came.
 */
#include "statistics/ui/U_Prediction.h"

#include "base/DrawingsInFile.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniStorage.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Chart.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/GridCellDelegate.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "base/TextFileLines.h"
#include "shell/ui/SaveGridToFile.h"
#include "shell/ui/U_ProgressForm.h"
#include "statistics/AnalysisRows.h"
#include "statistics/AnalysisTables.h"
#include "statistics/ColumnDistribution.h"
#include "statistics/DrawingsTrend.h"
#include "statistics/Prediction.h"
#include "statistics/ui/U_DrawingsDisplay.h"
#include "statistics/ui/U_ExportForm.h"
#include "statistics/ui/U_getnumForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QMenu>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <memory>

// Points at the window while it exists; the export dialog reaches the trend grid through it, and
// the destructor clears it.
TPredictionForm* PredictionForm = nullptr;
// The ticked positions of the bottom checklist as numbers from 1, refilled by CollectPositions
// before each trend write and handed to RefreshTrendTable.
std::vector<int> PredictionPositions;

namespace {

// The ordering column of the trend table, hidden in BindGrids and hidden again after every
// rebuild.
const char* const TrendOrderField = "RowNo";
// Every key this window reads or writes lives in this one section of the settings file.
const char* const SettingsSection = "LotteryParam";
const char* const DefaultFontName = "MS Sans Serif";
// Colours here are integers that ColorFromColorRef converts; these two are the defaults for the
// grid background and the cell font when the settings file lacks them.
constexpr int PaleYellow = 14286847;
constexpr int OrangeRed = 17919;
// Background of a trend cell that holds a picked or hit number.
constexpr int HitGreen = 0x8000;
// The fields of table Validation that the grid sizes: the drawing's main
// numbers, and those of them that were predicted.
constexpr int ValidationNumbersField = 1;
constexpr int ValidationCorrectField = 4;

// The file name is appended directly, so AppPath and LotteryPath must already end with a
// separator.
std::string SettingsPath() { return AppPath + "Current_Set.ini"; }
std::string PicksPath() { return LotteryPath + "Num_Dis_Next.nxt"; }

// Paints the trend grid's cells as the window says.
class TrendCellDelegate : public TGridCellDelegate {
public:
    // form_ is not owned: the delegate belongs to the grid and only calls back into the form while
    // painting.
    TrendCellDelegate(const TPredictionForm* form, QObject* parent) : TGridCellDelegate(parent), form_(form) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        TGridCellDelegate::initStyleOption(option, index);
        // The form's colouring runs after the base style is filled in, so its background replaces
        // whatever the base delegate chose.
        form_->distributingDBGridEhDrawColumnCell(index, *option);
    }

private:
    const TPredictionForm* form_;
};

// The settings file as it stands, read once.
class Settings {
public:
    // The file is parsed once at construction; later changes to the file are not seen by this
    // object.
    explicit Settings(const std::string& path) : doc_(ReadIniFileBytes(path).bytes) {}
    std::string Text(const char* key, const std::string& fallback) const {
        return doc_.Value(SettingsSection, key).value_or(fallback);
    }
    int Integer(const char* key, int fallback) const {
        const std::optional<std::string> value = doc_.Value(SettingsSection, key);
        // A missing key gives the fallback, and so does a value that is not an integer after
        // trimming, e.g. " 12 " gives 12 and "abc" gives the fallback.
        if (!value) return fallback;
        const std::optional<int32_t> number = TryStrToInt(Trim(*value));
        return number ? *number : fallback;
    }
    bool Bool(const char* key, bool fallback) const {
        // Any nonzero integer counts as true, e.g. "2" is true and "0" is false; a non-numeric
        // value takes the fallback.
        const int value = Integer(key, fallback ? 1 : 0);
        return value != 0;
    }

private:
    IniDocument doc_;
};

// The design-time grid font: the default family at the given point size and weight, used until the
// settings file supplies others.
QFont DesignFont(int points, bool bold) {
    QFont font(ToQ(DefaultFontName));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QToolButton* ToolButton(QWidget* parent, const char* name, const char* text, const char* hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QString::fromLatin1(text));
    button->setToolTip(QString::fromLatin1(hint));
    // The tool panel is 53 pixels wide with 2-pixel margins on each side, which leaves exactly 49
    // for each button.
    button->setFixedWidth(49);
    return button;
}

}  // namespace

// Widgets are built in layout order, the grids are bound next, and the signals are connected last,
// so the initial indexes set on the lists during construction trigger no handler.
TPredictionForm::TPredictionForm(QWidget* owner) : QDialog(owner) {
    setObjectName("PredictionForm");
    setWindowTitle(QStringLiteral("Prediction"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // The held fonts are applied to the grid in BindGrids; the colours start from the member
    // defaults.
    titleFont_ = DesignFont(9, true);
    cellFont_ = DesignFont(9, false);

    BuildPopupMenu();
    auto* topBar = new QWidget(this);
    topBar->setObjectName("topPanel");
    BuildTopBar(topBar);
    RzPageControl = new QTabWidget(this);
    RzPageControl->setObjectName("RzPageControl");
    // In the order of the pages.
    BuildTrendPage();
    BuildPredictorPage();
    BuildVerificationPage();
    // All three grids share the one popup menu. Its save items always act on the trend grid,
    // whichever grid the menu was opened on.
    for (TDBGridEh* grid : {distributingDBGridEh, validationDBGridEh, DBGridEh1}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        ConnectGuarded(grid, &QWidget::customContextMenuRequested, this,
                       [this, grid](const QPoint& at) { editPopupMenu->popup(grid->viewport()->mapToGlobal(at)); });
    }
    auto* bottom = new QWidget(this);
    bottom->setObjectName("bottomPanel");
    BuildBottomPanel(bottom);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topBar);
    layout->addWidget(RzPageControl, 1);
    layout->addWidget(bottom);

    BindGrids();
    ConnectEvents();
    resize(821, 587);
}

void TPredictionForm::BuildPopupMenu() {
    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    AddGridSaveItems(editPopupMenu, SaveGridToHtmlH1, SaveGridToTxtT1, SaveToExcel1);
    editPopupMenu->addSeparator();
    PickNestDrawingNumbers1 = editPopupMenu->addAction(QStringLiteral("Pick Next Drawing Numbers"));
    PickNestDrawingNumbers1->setObjectName("PickNestDrawingNumbers1");
    ClearNextDrawingsNumbers1 = editPopupMenu->addAction(QStringLiteral("Clear Next Drawings Numbers"));
    ClearNextDrawingsNumbers1->setObjectName("ClearNextDrawingsNumbers1");
}

void TPredictionForm::BuildTopBar(QWidget* topBar) {
    auto* top = new QHBoxLayout(topBar);
    top->setContentsMargins(4, 2, 4, 2);
    auto rangeList = [topBar](const char* name) {
        auto* list = new TRzComboBox(topBar);
        list->setObjectName(name);
        list->setMaxVisibleItems(20);
        QFont font = list->font();
        font.setBold(true);
        list->setFont(font);
        list->SetFontColor(0x800000);
        list->setStyleSheet(QStringLiteral("QComboBox { background-color: #ffffd9; }"));
        list->setMinimumContentsLength(10);
        return list;
    };
    Label1 = new TLabel(std::string("From:"), topBar);
    Label1->setObjectName("Label1");
    fromComboBox = rangeList("fromComboBox");
    Label4 = new TLabel(std::string("To:"), topBar);
    Label4->setObjectName("Label4");
    toComboBox = rangeList("toComboBox");
    LabelTotal = new TLabel(std::string("Total: Drawings"), topBar);
    LabelTotal->setObjectName("LabelTotal");
    LabelTotal->setMinimumWidth(130);
    Label3 = new TLabel(std::string("Formula:"), topBar);
    Label3->setObjectName("Label3");
    formulaComboBox = new TRzComboBox(topBar);
    formulaComboBox->setObjectName("formulaComboBox");
    // The formula index chosen here is later turned into a window size by FormulaWindowSize, for
    // both prediction and backtest.
    formulaComboBox->AddItems(FormulaNames());
    formulaComboBox->setCurrentIndex(0);
    BitBtnBuild = new TRzBitBtn(std::string("Predict Now"), topBar);
    BitBtnBuild->setObjectName("BitBtnBuild");
    // Hidden on the trend page; RzPageControlChange shows it on the other two pages and sets its
    // caption there.
    BitBtnBuild->setVisible(false);
    verifyComboBox = new TRzComboBox(topBar);
    verifyComboBox->setObjectName("verifyComboBox");
    verifyComboBox->AddItems({"10", "20", "30", "50", "100", "150", "200"});
    // Index 2 is "30". The list stays hidden, but ConnectEvents still routes its changes to the
    // trend rebuild.
    verifyComboBox->setCurrentIndex(2);
    verifyComboBox->setVisible(false);
    top->addWidget(Label1);
    top->addWidget(fromComboBox);
    top->addWidget(Label4);
    top->addWidget(toComboBox);
    top->addWidget(LabelTotal);
    top->addWidget(Label3);
    top->addWidget(formulaComboBox);
    top->addWidget(BitBtnBuild);
    top->addStretch();
}

void TPredictionForm::BuildTrendPage() {
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl->addTab(TabSheet1, QStringLiteral("Drawings Trend"));
    distributingDBGridEh = new TDBGridEh(TabSheet1);
    distributingDBGridEh->setObjectName("distributingDBGridEh");
    // The delegate lets distributingDBGridEhDrawColumnCell colour each cell as it is painted.
    distributingDBGridEh->setItemDelegate(new TrendCellDelegate(this, distributingDBGridEh));
    distributingDBGridEh->setEditTriggers(QAbstractItemView::NoEditTriggers);
    distributingDBGridEh->horizontalHeader()->setMinimumSectionSize(24);
    drPanel = new QWidget(TabSheet1);
    drPanel->setObjectName("drPanel");
    drPanel->setFixedWidth(53);
    setSpeedButton = ToolButton(drPanel, "setSpeedButton", "Set", "Drawings Display");
    expSpeedButton = ToolButton(drPanel, "expSpeedButton", "Export", "Export");
    getnumSpeedButton = ToolButton(drPanel, "getnumSpeedButton", "Pick", "Pick Nest Drawing Numbers");
    digitRadioButton = new TRzRadioButton(std::string("Digit"), drPanel);
    digitRadioButton->setObjectName("digitRadioButton");
    digitRadioButton->setChecked(true);
    signRadioButton = new TRzRadioButton(std::string("Sign"), drPanel);
    signRadioButton->setObjectName("signRadioButton");
    signComboBox = new TRzComboBox(drPanel);
    signComboBox->setObjectName("signComboBox");
    signComboBox->setEditable(true);
    signComboBox->setMaxVisibleItems(20);
    signComboBox->AddItems({"A", "B", "C", "D", "E", "F", "G", "a", "b", "c", "d", "e", "f", "g"});
    signComboBox->setCurrentIndex(0);
    // Enabled only while Sign is ticked; the two radio handlers switch it.
    signComboBox->setEnabled(false);
    signComboBox->setFixedWidth(49);
    auto* tools = new QVBoxLayout(drPanel);
    tools->setContentsMargins(2, 2, 2, 2);
    tools->addWidget(setSpeedButton);
    tools->addWidget(expSpeedButton);
    tools->addWidget(getnumSpeedButton);
    tools->addSpacing(8);
    tools->addWidget(digitRadioButton);
    tools->addWidget(signRadioButton);
    tools->addWidget(signComboBox);
    tools->addStretch();
    auto* trendPage = new QHBoxLayout(TabSheet1);
    trendPage->setContentsMargins(0, 0, 0, 0);
    trendPage->addWidget(distributingDBGridEh, 1);
    trendPage->addWidget(drPanel);
}

void TPredictionForm::BuildPredictorPage() {
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    RzPageControl->addTab(TabSheet2, QStringLiteral("Predictor"));
    RzMemo = new TRzMemo(TabSheet2);
    RzMemo->setObjectName("RzMemo");
    RzMemo->setReadOnly(true);
    RzMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont memoFont = RzMemo->font();
    memoFont.setBold(true);
    memoFont.setPixelSize(16);
    RzMemo->setFont(memoFont);
    RzMemo->SetFontColor(0x800000);
    RzMemo->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #ffffd9; }"));
    auto* predictorPage = new QVBoxLayout(TabSheet2);
    predictorPage->setContentsMargins(0, 0, 0, 0);
    predictorPage->addWidget(RzMemo);
}

void TPredictionForm::BuildVerificationPage() {
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    RzPageControl->addTab(TabSheet3, QStringLiteral("Verification"));
    comChart2 = new TChart(TChart::SeriesKind::Line, TabSheet3);
    comChart2->setObjectName("comChart2");
    comChart2->SetPointsInView(CorrectCountsInView);
    // The correct count written at each point.
    if (auto* line = qobject_cast<QLineSeries*>(comChart2->chart()->series().value(0))) {
        line->setPointLabelsFormat(QStringLiteral("@yPoint"));
        line->setPointLabelsVisible(true);
    }
    validationDBGridEh = new TDBGridEh(TabSheet3);
    validationDBGridEh->setObjectName("validationDBGridEh");
    DBGridEh1 = new TDBGridEh(TabSheet3);
    DBGridEh1->setObjectName("DBGridEh1");
    auto* verificationSplit = new QSplitter(Qt::Vertical, TabSheet3);
    verificationSplit->setObjectName("verificationSplitter");
    // Kept as a member so that FitVerificationGrids can split its width between the two grids.
    verificationGrids_ = new QSplitter(Qt::Horizontal);
    verificationGrids_->setObjectName("verificationGrids");
    verificationGrids_->addWidget(validationDBGridEh);
    verificationGrids_->addWidget(DBGridEh1);
    verificationGrids_->setStretchFactor(0, 1);
    // When the window is resized, the Validation grid takes the change and the distribution grid
    // keeps its width.
    verificationGrids_->setStretchFactor(1, 0);
    verificationSplit->addWidget(comChart2);
    verificationSplit->addWidget(verificationGrids_);
    verificationSplit->setSizes({220, 260});
    auto* verificationPage = new QVBoxLayout(TabSheet3);
    verificationPage->setContentsMargins(0, 0, 0, 0);
    verificationPage->addWidget(verificationSplit);
}

void TPredictionForm::BuildBottomPanel(QWidget* bottom) {
    bottom->setFixedHeight(54);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(4, 2, 4, 2);
    posLabel = new TLabel(std::string("Contain Positions:"), bottom);
    posLabel->setObjectName("posLabel");
    seposCheckList = new TRzCheckList(bottom);
    seposCheckList->setObjectName("seposCheckList");
    QFont listFont = seposCheckList->font();
    listFont.setBold(true);
    seposCheckList->setFont(listFont);
    seposCheckList->setStyleSheet(QStringLiteral("QListWidget { background-color: #ffffd9; }"));
    bottomRow->addWidget(posLabel);
    bottomRow->addWidget(seposCheckList, 1);
}

void TPredictionForm::BindGrids() {
    // Without the data module the sources stay unbound and the grids stay empty;
    // BuildDrawingsTrend and the verification page then do no table work.
    if (DataMod) {
        trendSource.DataSet = &DataMod->tmpStatistic;
        validationSource.DataSet = &DataMod->tmpValidation;
        tmpSource.DataSet = &DataMod->tmpQuery;
    }
    distributingDBGridEh->SetDataSource(&trendSource);
    validationDBGridEh->SetDataSource(&validationSource);
    // One row per drawing of the range: few enough to fit the columns over them all.
    validationDBGridEh->SetMeasuresEveryRow(true);
    DBGridEh1->SetDataSource(&tmpSource);
    distributingDBGridEh->SetColumnVisible(TrendOrderField, false);
    distributingDBGridEh->SetColumnWidth("Drawing", 100);
    // Number columns are named by their number text, 1 up to TrendNumberColumns; those above
    // HighestNumber are hidden after each build.
    for (int n = 1; n <= TrendNumberColumns; ++n) distributingDBGridEh->SetColumnWidth(NumberText(n), 28);
    // Pushes the held fonts and colours into the grid, so that what is shown matches what
    // FormClose will save.
    SetGridTitleFont(titleFont_, titleFontColor_);
    SetGridFont(cellFont_, fontColor_);
    SetGridColor(gridColor_);
}

void TPredictionForm::ConnectEvents() {
    // All three range lists share one handler, which recounts the range and rebuilds the trend.
    ConnectGuarded(fromComboBox, &QComboBox::currentIndexChanged, this, &TPredictionForm::fromComboBoxChange);
    ConnectGuarded(toComboBox, &QComboBox::currentIndexChanged, this, &TPredictionForm::fromComboBoxChange);
    ConnectGuarded(verifyComboBox, &QComboBox::currentIndexChanged, this, &TPredictionForm::fromComboBoxChange);
    ConnectGuarded(formulaComboBox, &QComboBox::currentIndexChanged, this, &TPredictionForm::formulaComboBoxChange);
    ConnectGuarded(seposCheckList, &TRzCheckList::ItemClicked, this, &TPredictionForm::seposCheckListChange);
    ConnectGuarded(digitRadioButton, &QRadioButton::clicked, this, &TPredictionForm::digitRadioButtonClick);
    ConnectGuarded(signRadioButton, &QRadioButton::clicked, this, &TPredictionForm::signRadioButtonClick);
    // The sign list is editable, so typing a sign rebuilds the trend on every change of its text.
    ConnectGuarded(signComboBox, &QComboBox::currentTextChanged, this, &TPredictionForm::signComboBoxChange);
    ConnectGuarded(RzPageControl, &QTabWidget::currentChanged, this, &TPredictionForm::RzPageControlChange);
    ConnectGuarded(BitBtnBuild, &QPushButton::clicked, this, &TPredictionForm::BitBtnBuildClick);
    ConnectGuarded(setSpeedButton, &QToolButton::clicked, this, &TPredictionForm::setSpeedButtonClick);
    ConnectGuarded(expSpeedButton, &QToolButton::clicked, this, &TPredictionForm::expSpeedButtonClick);
    ConnectGuarded(getnumSpeedButton, &QToolButton::clicked, this, &TPredictionForm::getnumSpeedButtonClick);
    ConnectGuarded(distributingDBGridEh, &QAbstractItemView::clicked, this,
                   &TPredictionForm::distributingDBGridEhCellClick);
    ConnectGuarded(SaveGridToHtmlH1, &QAction::triggered, this, &TPredictionForm::SaveGridToHtmlH1Click);
    ConnectGuarded(SaveGridToTxtT1, &QAction::triggered, this, &TPredictionForm::SaveGridToTxtT1Click);
    ConnectGuarded(SaveToExcel1, &QAction::triggered, this, &TPredictionForm::SaveToExcel1Click);
    ConnectGuarded(PickNestDrawingNumbers1, &QAction::triggered, this, &TPredictionForm::PickNestDrawingNumbers1Click);
    ConnectGuarded(ClearNextDrawingsNumbers1, &QAction::triggered, this,
                   &TPredictionForm::ClearNextDrawingsNumbers1Click);
}

TPredictionForm::~TPredictionForm() {
    // A window destroyed without being closed still leaves its settings behind.
    if (shown_ && !closed_) {
        // Exceptions are swallowed because a destructor must not throw.
        try {
            FormClose();
        } catch (...) {
        }
    }
    // Cleared only if it still points here, so a pointer to another window is left alone.
    if (PredictionForm == this) PredictionForm = nullptr;
}

void TPredictionForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Setup runs once per window: spontaneous shows from the window system, such as restoring from
    // minimised, and any later reshow skip it.
    if (event->spontaneous() || shown_) return;
    shown_ = true;
    closed_ = false;
    // Centres the window over its owner's top-level window.
    if (parentWidget()) {
        QRect frame = frameGeometry();
        frame.moveCenter(parentWidget()->window()->frameGeometry().center());
        move(frame.topLeft());
    }
    // A failure in FormShow is reported here and not thrown out of the event handler, so the
    // window still opens.
    try {
        FormShow();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

// FormClose runs only for an accepted close; closed_ then stops the destructor from saving a
// second time.
void TPredictionForm::closeEvent(QCloseEvent* event) try {
    QDialog::closeEvent(event);
    if (!event->isAccepted()) return;
    closed_ = true;
    FormClose();
} catch (...) {
    ShowCaughtException();
}

// ----- Grid look ----------------------------------------------------------

QFont TPredictionForm::GridTitleFont() const { return titleFont_; }
// Both getters return the held copies, which hold exactly what FormClose saves.
QFont TPredictionForm::GridFont() const { return cellFont_; }

// The font and colour are held so FormClose can save them; the colour goes to the column header
// only, while the row header takes just the font.
void TPredictionForm::SetGridTitleFont(const QFont& font, int color) {
    titleFont_ = font;
    titleFontColor_ = color;
    QHeaderView* header = distributingDBGridEh->horizontalHeader();
    header->setFont(font);
    QPalette palette = header->palette();
    palette.setColor(QPalette::ButtonText, ColorFromColorRef(color));
    palette.setColor(QPalette::WindowText, ColorFromColorRef(color));
    header->setPalette(palette);
    distributingDBGridEh->verticalHeader()->setFont(font);
}

void TPredictionForm::SetGridFont(const QFont& font, int color) {
    cellFont_ = font;
    fontColor_ = color;
    distributingDBGridEh->setFont(font);
    // The title font is put back after the grid font, so the header keeps it whichever setter runs
    // last.
    distributingDBGridEh->horizontalHeader()->setFont(titleFont_);
    QPalette palette = distributingDBGridEh->palette();
    palette.setColor(QPalette::Text, ColorFromColorRef(color));
    distributingDBGridEh->setPalette(palette);
}

void TPredictionForm::SetGridColor(int color) {
    gridColor_ = color;
    QPalette palette = distributingDBGridEh->palette();
    palette.setColor(QPalette::Base, ColorFromColorRef(color));
    distributingDBGridEh->setPalette(palette);
    // Repaints the cells at once with the new background.
    distributingDBGridEh->viewport()->update();
}

// ----- Show and close -----------------------------------------------------

void TPredictionForm::FillPositions() {
    seposCheckList->Clear();
    // Positions run from 1 to the main plus bonus ball count, and only the main ones start ticked,
    // e.g. 6 main and 1 bonus give seven items with 1 to 6 ticked; at least one column is kept
    // even with no balls.
    const int count = BallsPerDrawing + BonusBallCount;
    seposCheckList->SetColumns(std::max(1, count));
    for (int p = 1; p <= count; ++p) seposCheckList->Add(IntToStr(p), p <= BallsPerDrawing);
}

void TPredictionForm::LoadDrawingDates() {
    // Each showing starts on the trend page.
    RzPageControl->setCurrentIndex(0);
    if (FileExists(DrawingsFile)) {
        const std::vector<std::string> lines = ReadDrawingLines(DrawingsFile, BallsPerDrawing);
        std::vector<std::string> labels;
        labels.reserve(lines.size());
        for (const std::string& line : lines) labels.push_back(DrawingLabel(line));
        for (TRzComboBox* list : {fromComboBox, toComboBox}) {
            list->clear();
            list->AddItems(labels);
        }
        const int count = static_cast<int>(lines.size());
        // Defaults to the last 20 drawings, e.g. 50 lines give indexes 30 to 49; with fewer than
        // 20 lines the From list is left with no selection (-1).
        fromComboBox->setCurrentIndex(count - 20 >= 0 ? count - 20 : -1);
        toComboBox->setCurrentIndex(count - 1);
    }
    FillPositions();
    // Called from FormShow while loading_ is set, this build returns at once; the real build comes
    // from fromComboBoxChange at the end of FormShow.
    BuildDrawingsTrend();
}

void TPredictionForm::FormShow() {
    // Each step below rebuilds the trend in turn; only the last build is seen,
    // so the steps leave the building to the end.
    loading_ = true;
    try {
        LoadDrawingDates();
        if (FileExists(SettingsPath())) {
            const Settings ini(SettingsPath());
            // A stored range the lists do not hold (the template's -1, or the
            // indexes of another lottery's longer history) keeps the default
            // range, the last 20 drawings.
            const int from = ini.Integer("DraingsIndex", 0), to = ini.Integer("DraingsIndex2", 0);
            // An index counts as held when it falls within 0 and the list's count minus one.
            auto held = [](const TRzComboBox* list, int index) { return index >= 0 && index < list->count(); };
            if (held(fromComboBox, from) && held(toComboBox, to)) {
                fromComboBox->setCurrentIndex(from);
                toComboBox->setCurrentIndex(to);
            }
            RzMemo->clear();
            RzMemo->appendPlainText(ToQ(ini.Text("Pre", "")));
            RzMemo->appendPlainText(ToQ(ini.Text("Kill", "")));
            // Both flags are read on their own; the two buttons share a panel and so exclude each
            // other, and if both flags are set, Sign wins because it is applied second.
            if (ini.Bool("digitRadioButton", true)) {
                digitRadioButton->setChecked(true);
                digitRadioButtonClick();
            }
            if (ini.Bool("signRadioButton", false)) {
                signRadioButton->setChecked(true);
                signRadioButtonClick();
            }
            signComboBox->setCurrentIndex(ini.Integer("signComboBox", 0));
            QFont title = titleFont_;
            // Stored sizes are clamped to at least 1 point, e.g. a stored 0 becomes 1.
            title.setPointSize(std::max(1, ini.Integer("DBGridEh-Title-Font-Size", 9)));
            title.setFamily(ToQ(ini.Text("DBGridEh-Title-Font-Name", DefaultFontName)));
            SetGridTitleFont(title, ini.Integer("DBGridEh-Title-Font-Color", 0));
            QFont cells = cellFont_;
            cells.setFamily(ToQ(ini.Text("DBGridEh-Font-Name", DefaultFontName)));
            cells.setPointSize(std::max(1, ini.Integer("DBGridEh-Font-Size", 9)));
            SetGridFont(cells, ini.Integer("DBGridEh-Font-Color", OrangeRed));
            SetGridColor(ini.Integer("DBGridEh-Color", PaleYellow));
        }
        // Refilled after the settings, so the position ticks always open at their defaults.
        FillPositions();
    } catch (...) {
        // The flag is cleared before rethrowing, so the option handlers are not left blocked for
        // good.
        loading_ = false;
        throw;
    }
    loading_ = false;
    // With loading_ cleared, this one call counts the range and builds the trend;
    // RzPageControlChange then fits the top bar to the page shown.
    fromComboBoxChange();
    RzPageControlChange();
}

void TPredictionForm::FormClose() {
    // Starts from the file as it stands, so any key not written below is kept.
    IniDocument ini(ReadIniFileBytes(SettingsPath()).bytes);
    auto put = [&ini](const char* key, const std::string& value) { ini.Set(SettingsSection, key, value); };
    const std::vector<std::string> memo = RzMemo->Lines();
    put("DraingsIndex", IntToStr(fromComboBox->currentIndex()));
    put("DraingsIndex2", IntToStr(toComboBox->currentIndex()));
    // Only the memo's first two lines are saved, as Pre and Kill; an empty memo saves two empty
    // values.
    put("Pre", memo.size() > 0 ? memo[0] : "");
    put("Kill", memo.size() > 1 ? memo[1] : "");
    put("digitRadioButton", digitRadioButton->isChecked() ? "1" : "0");
    put("signRadioButton", signRadioButton->isChecked() ? "1" : "0");
    put("signComboBox", IntToStr(signComboBox->currentIndex()));
    put("DBGridEh-Title-Font-Size", IntToStr(titleFont_.pointSize()));
    put("DBGridEh-Title-Font-Name", FromQ(titleFont_.family()));
    put("DBGridEh-Title-Font-Color", IntToStr(titleFontColor_));
    put("DBGridEh-Font-Size", IntToStr(cellFont_.pointSize()));
    put("DBGridEh-Font-Name", FromQ(cellFont_.family()));
    put("DBGridEh-Font-Color", IntToStr(fontColor_));
    put("DBGridEh-Color", IntToStr(gridColor_));
    ReplaceIniFileBytes(SettingsPath(), ini.Bytes());
}

// ----- Option events ------------------------------------------------------

void TPredictionForm::ShowRangeTotal() {
    // Without the drawings file the total reads 0 and no range is worked out.
    if (!FileExists(DrawingsFile)) {
        LabelTotal->SetCaption("Total Drawings: 0");
        return;
    }
    // The trend counts its range by the lists' label texts, while the backtest goes by their
    // indexes.
    const DrawingRange range =
        SelectDrawingRange(ReadDrawingLines(DrawingsFile, BallsPerDrawing), fromComboBox->Text(), toComboBox->Text());
    LabelTotal->SetCaption("Total Drawings: " + IntToStr(static_cast<int64_t>(range.size())));
}

void TPredictionForm::fromComboBoxChange() {
    // fromComboBoxChange also refreshes the total label, which RebuildTrend leaves alone.
    if (loading_) return;
    ShowRangeTotal();
    BuildDrawingsTrend();
}

void TPredictionForm::formulaComboBoxChange() { RebuildTrend(); }

// Each position is read back from its item text, e.g. item "3" gives 3; a text that is not a
// number gives 0.
void TPredictionForm::CollectPositions() {
    PredictionPositions.clear();
    for (int i = 0; i < seposCheckList->Count(); ++i)
        if (seposCheckList->Checked(i)) PredictionPositions.push_back(StrToIntDef(seposCheckList->ItemText(i), 0));
}

void TPredictionForm::seposCheckListChange() {
    CollectPositions();
    RebuildTrend();
}

void TPredictionForm::digitRadioButtonClick() {
    signComboBox->setEnabled(false);
    RebuildTrend();
}

void TPredictionForm::signRadioButtonClick() {
    signComboBox->setEnabled(true);
    RebuildTrend();
}

void TPredictionForm::signComboBoxChange() { RebuildTrend(); }

void TPredictionForm::RebuildTrend() {
    if (loading_) return;
    BuildDrawingsTrend();
}

// ----- Trend --------------------------------------------------------------

void TPredictionForm::BuildDrawingsTrend() {
    // Does nothing while loading or when there is no data module.
    if (loading_ || !DataMod) return;
    // A trend that fails still leaves its drawings on show, in the lottery's
    // columns.
    std::exception_ptr failure;
    try {
        WriteTrendTable();
    } catch (...) {
        failure = std::current_exception();
    }
    // Only columns up to HighestNumber are shown, e.g. with HighestNumber 49, columns from 50 up
    // to TrendNumberColumns are hidden.
    for (int n = 1; n <= TrendNumberColumns; ++n)
        distributingDBGridEh->SetColumnVisible(NumberText(n), n <= HighestNumber);
    distributingDBGridEh->SetColumnVisible(TrendOrderField, false);
    // Leaves the cursor on the last row, where the next-drawing row sits when there is one.
    if (DataMod->tmpStatistic.Active()) DataMod->tmpStatistic.Last();
    // The failure is rethrown only after the columns are set, so the grid is laid out either way.
    if (failure) std::rethrow_exception(failure);
}

void TPredictionForm::WriteTrendTable() {
    TADOQuery& query = DataMod->tmpStatistic;
    // Rebinds the grid when its source does not yet point at the table, e.g. when the data module
    // was missing at construction.
    if (trendSource.DataSet != &query) {
        trendSource.DataSet = &query;
        distributingDBGridEh->SetDataSource(&trendSource);
    }
    // The grid follows the table once, when it is written and reopened in order.
    const TControlsHeld held(query);
    // Emptied first, so that a file that cannot be read leaves no earlier rows on show.
    OpenEmptiedTable(query, TrendTable);
    // The drawings file is read afresh on each build, so edits to it show up on the next rebuild.
    const DrawingRange range =
        SelectDrawingRange(ReadDrawingLines(DrawingsFile, BallsPerDrawing), fromComboBox->Text(), toComboBox->Text());
    // Collected here as well, so the trend always uses the checklist as it stands, whichever
    // control caused the rebuild.
    CollectPositions();
    // A trend that cannot be computed shows the drawings by their labels.
    RefreshTrendTable(query, range, PredictionPositions, {digitRadioButton->isChecked(), signComboBox->Text()},
                      ReadPicksFile(PicksPath(), HighestNumber));
}

void TPredictionForm::distributingDBGridEhDrawColumnCell(const QModelIndex& index, QStyleOptionViewItem& option) const {
    // Column 0 holds the drawing label and keeps the base look.
    if (index.column() <= 0) return;
    const QString text = index.data(Qt::DisplayRole).toString();
    // Any number column whose text is neither empty nor the not-picked mark is painted green;
    // columns past TrendNumberColumns keep the base look.
    if (!text.isEmpty() && text != QLatin1String(NotPicked) && index.column() <= TrendNumberColumns)
        option.backgroundBrush = QBrush(ColorFromColorRef(HitGreen));
}

// Only a click on a number cell of the next-drawing row changes anything. The cell flips between
// its column title and the not-picked mark, e.g. an empty cell in column "7" becomes "7", and "7"
// becomes not-picked.
void TPredictionForm::distributingDBGridEhCellClick(const QModelIndex& index) {
    if (!DataMod) return;
    TADOQuery& query = DataMod->tmpStatistic;
    const int column = index.column();
    if (!query.Active() || query.IsEmpty() || column < 1 || column > TrendNumberColumns) return;
    // RecNo counts from 1 and the view's rows from 0, so row 0 is record 1.
    if (index.row() + 1 != query.RecNo()) query.SetRecNo(index.row() + 1);
    if (query.Fields(0).AsString() != NextDrawingLabel) return;
    const std::string title = query.Fields(column).FieldName();
    const std::string cell = query.Fields(column).AsString();
    query.Edit();
    query.Fields(column).SetAsString(cell.empty() || cell == NotPicked ? title : NotPicked);
    query.Post();
    std::vector<std::string> cells;
    // The whole row, up to HighestNumber, is written to the picks file, not just the changed cell.
    for (int n = 1; n <= HighestNumber && n <= TrendNumberColumns; ++n) cells.push_back(query.Fields(n).AsString());
    WritePicksFile(PicksPath(), cells, HighestNumber);
}

void TPredictionForm::OpenPickDialog() {
    // getmnuForm points at the dialog only while it runs and is cleared afterwards.
    std::unique_ptr<TgetmnuForm> dialog(new TgetmnuForm(this));
    getmnuForm = dialog.get();
    std::string text;
    // Prefills the dialog with the next-drawing row's picks when the last row is that row, and
    // opens it empty otherwise; the query's cursor is left on the last row.
    if (DataMod && DataMod->tmpStatistic.Active() && !DataMod->tmpStatistic.IsEmpty()) {
        TADOQuery& query = DataMod->tmpStatistic;
        query.Last();
        if (query.Fields(0).AsString() == NextDrawingLabel) {
            std::vector<std::string> cells;
            for (int n = 1; n <= HighestNumber && n <= TrendNumberColumns; ++n)
                cells.push_back(query.Fields(n).AsString());
            text = PicksText(cells);
        }
    }
    dialog->Memo->SetText(text);
    Dialogs().ExecModal(*dialog);
    dialog.reset();
    getmnuForm = nullptr;
}

void TPredictionForm::getnumSpeedButtonClick() { OpenPickDialog(); }
void TPredictionForm::PickNestDrawingNumbers1Click() { OpenPickDialog(); }

// Resets every number cell of the next-drawing row to the not-picked mark; only the table changes,
// as the picks file is not written here.
void TPredictionForm::ClearNextDrawingsNumbers1Click() {
    if (!DataMod) return;
    TADOQuery& query = DataMod->tmpStatistic;
    if (!query.Active() || query.IsEmpty()) return;
    query.Last();
    if (query.Fields(0).AsString() != NextDrawingLabel) return;
    query.Edit();
    for (int n = 1; n <= HighestNumber && n <= TrendNumberColumns; ++n) query.Fields(n).SetAsString(NotPicked);
    query.Post();
}

// ----- Pages, predictor and verification ----------------------------------

void TPredictionForm::ReopenTable(TADOQuery& query, const std::string& table) {
    // The query is closed before its SQL is replaced, then reopened on the new table.
    query.Close();
    query.SetSQL("select * from " + table);
    query.Open();
}

void TPredictionForm::FitVerificationGrids() {
    // Each column as wide as its title or its widest text ...
    for (TDBGridEh* grid : {validationDBGridEh, DBGridEh1}) {
        const TDataSetModel* model = grid->Model();
        for (int column = 0; model && column < model->columnCount(); ++column)
            grid->SetColumnWidth(model->FieldName(column), grid->horizontalHeader()->sectionSizeHint(column));
    }
    // ... the correct numbers, some of a drawing's main numbers in their order,
    // with room for all of them ...
    if (const TDataSetModel* validation = validationDBGridEh->Model();
        validation && validation->columnCount() > ValidationCorrectField) {
        const std::string correct = validation->FieldName(ValidationCorrectField);
        const int numbers = validationDBGridEh->ColumnTextWidth(validation->FieldName(ValidationNumbersField));
        validationDBGridEh->SetColumnWidth(
            correct,
            std::max(validationDBGridEh->horizontalHeader()->sectionSizeHint(ValidationCorrectField), numbers));
    }
    // ... and the distribution grid as wide as its columns, the Validation grid
    // taking the rest: both show every column at the window's default size.
    const TDataSetModel* model = DBGridEh1->Model();
    int columns = 0;
    for (int column = 0; model && column < model->columnCount(); ++column)
        if (!DBGridEh1->isColumnHidden(column)) columns += DBGridEh1->columnWidth(column);
    const int distribution = DBGridEh1->WidthForColumns(columns);
    // The room leaves out the splitter handle. The distribution grid gets its full width up to the
    // room and Validation the rest, e.g. room 600 and width 250 give 350 and 250; a width over the
    // room gives Validation 0.
    const int room = verificationGrids_->width() - verificationGrids_->handleWidth();
    verificationGrids_->setSizes({std::max(0, room - distribution), std::min(room, distribution)});
}

// The cast relies on the pages being added in the same order as the values of PredictionPage.
TPredictionForm::PredictionPage TPredictionForm::CurrentPage() const {
    return static_cast<PredictionPage>(RzPageControl->currentIndex());
}

void TPredictionForm::RzPageControlChange() {
    const PredictionPage page = CurrentPage();
    const bool trend = page == PredictionPage::Trend;
    BitBtnBuild->setVisible(!trend);
    Label3->setVisible(!trend);
    formulaComboBox->setVisible(!trend);
    // The range lists are disabled on the predictor page, since PredictNow reads every drawing in
    // the file.
    const bool range = page != PredictionPage::Predictor;
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, Label4, fromComboBox, toComboBox})
        control->setEnabled(range);
    // The positions only shape the trend, so they are enabled on that page alone.
    posLabel->setEnabled(trend);
    seposCheckList->setEnabled(trend);
    switch (page) {
    case PredictionPage::Trend: break;
    case PredictionPage::Predictor:
        BitBtnBuild->SetCaption("Predict Now");
        if (DataMod) ReopenTable(DataMod->perdictionQuery, "perdiction");
        break;
    case PredictionPage::Verification:
        BitBtnBuild->SetCaption("Verification");
        // Without the data module the page is shown but no table is reopened and no backtest runs.
        if (!DataMod) return;
        ReopenTable(DataMod->perdictionQuery, "perdiction");
        ReopenTable(DataMod->tmpValidation, "Validation");
        ShowCorrectCountDistribution(comChart2, "Correct Count", 5);
        FitVerificationGrids();
        // Opening the verification page runs the backtest at once, as if its button were pressed.
        BitBtnBuildClick();
        break;
    }
}

void TPredictionForm::BitBtnBuildClick() {
    // The button is hidden on the trend page.
    switch (CurrentPage()) {
    case PredictionPage::Trend: break;
    case PredictionPage::Predictor: PredictNow(); break;
    case PredictionPage::Verification: RunBacktest(); break;
    }
}

void TPredictionForm::PredictNow() {
    const int windowSize = FormulaWindowSize(formulaComboBox->currentIndex());
    BacktestLines lines(ReadDrawingLines(DrawingsFile, BallsPerDrawing), BallsPerDrawing);
    // At least windowSize drawings are needed, e.g. a 30-drawing window with 25 drawings shows the
    // message and leaves the memo as it was.
    if (lines.Count() < windowSize) {
        ShowMessage(this, TooFewDrawingsMessage(windowSize), FromQ(QApplication::applicationName()), MsgIcon::None);
        return;
    }
    const std::vector<std::vector<int>> prediction = PredictNextDrawing(lines, windowSize, HighestNumber);
    // The two number lists become the memo's first and second lines, which FormClose saves as Pre
    // and Kill.
    RzMemo->SetLines({JoinedNumbers(prediction[0]), JoinedNumbers(prediction[1])});
}

void TPredictionForm::RunBacktest() {
    if (!DataMod) return;
    const int windowSize = FormulaWindowSize(formulaComboBox->currentIndex());
    TADOQuery& validation = DataMod->tmpValidation;
    // Emptied before planning, so a range with too few drawings leaves an empty Validation table
    // behind.
    OpenEmptiedTable(validation, "Validation");
    BacktestLines lines(ReadDrawingLines(DrawingsFile, BallsPerDrawing), BallsPerDrawing);
    // The plan is drawn from the list indexes and the number of drawings read.
    const BacktestPlan plan =
        PlanBacktest(fromComboBox->currentIndex(), toComboBox->currentIndex(), windowSize, lines.Count());
    if (plan.TooFew) {
        ShowMessage(this, TooFewDrawingsMessage(windowSize), FromQ(QApplication::applicationName()), MsgIcon::None);
        return;
    }
    std::vector<AnalysisRow> rows;
    std::exception_ptr failure;
    {
        // The progress dialog lives only for this block, so it is closed before the rows are
        // written or a failure is rethrown.
        TProgressDialogScope progress(this);
        progress->ShowNow();
        progress->ProgressBar->setRange(0, windowSize);
        try {
            for (int i = plan.First; i <= plan.Last; ++i) {
                progress->StepIt();
                rows.push_back(BacktestRow(lines, i, windowSize, HighestNumber));
            }
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // All rows in one transaction; those predicted before a failure stay.
    WriteAnalysisRows(validation, "Validation", rows);
    // The rows built before a failure are already written when the error goes on up.
    if (failure) std::rethrow_exception(failure);
    validationDBGridEh->setFocus();
    ShowCorrectCountDistribution(comChart2, "Correct Count", 5);
    FitVerificationGrids();
}

// Needs the data module, which both callers check first. The Validation cursor is saved, the
// field's distribution is written into tmpQuery, and the chart's title and points are replaced.
// The cursor then goes back to its saved row if that row still exists.
void TPredictionForm::ShowCorrectCountDistribution(TChart* chart, const std::string& title, int field) {
    TADOQuery& validation = DataMod->tmpValidation;
    const int row = validation.RecNo();
    const ColumnDistribution distribution = WriteColumnDistribution(validation, field, DataMod->tmpQuery);
    chart->TitleClear();
    chart->TitleAdd(title);
    std::vector<TChart::Point> points;
    points.reserve(distribution.Points.size());
    // Each distribution point becomes one blue chart point carrying its label.
    for (const ChartPoint& point : distribution.Points)
        points.push_back({static_cast<double>(point.X), static_cast<double>(point.Y), point.Label, Qt::blue});
    chart->SetPoints(points);
    if (row > 0 && row <= validation.RecordCount()) validation.SetRecNo(row);
}

// ----- Dialogs and saving -------------------------------------------------

void TPredictionForm::setSpeedButtonClick() {
    // drdisForm points at the dialog only while it runs modally and is cleared afterwards, as with
    // the export dialog below.
    std::unique_ptr<TdrdisForm> dialog(new TdrdisForm(this));
    drdisForm = dialog.get();
    Dialogs().ExecModal(*dialog);
    dialog.reset();
    drdisForm = nullptr;
}

void TPredictionForm::expSpeedButtonClick() {
    std::unique_ptr<TexportForm> dialog(new TexportForm(this));
    exportForm = dialog.get();
    Dialogs().ExecModal(*dialog);
    dialog.reset();
    exportForm = nullptr;
}

// The popup's save items always save the trend grid, in the format the item names.
void TPredictionForm::SaveGridToHtmlH1Click() { SaveGridToFile(distributingDBGridEh, true, GridExportHtml); }
void TPredictionForm::SaveGridToTxtT1Click() { SaveGridToFile(distributingDBGridEh, true, GridExportText); }
void TPredictionForm::SaveToExcel1Click() { SaveGridToFile(distributingDBGridEh, true, GridExportExcel); }
