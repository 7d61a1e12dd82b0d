// The statistics window: opening and closing, the analysis run's grid steps,
// column charts, colours, zoom, save and print preview.
#include "statistics/ui/U_StatisticForm.h"

#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ScriptedDialogs.h"
#include "shell/ui/U_ProgressForm.h"
#include "statistics/GridLook.h"
#include "statistics/GridPrintPages.h"
#include "shell/ui/SaveGridToFile.h"
#include "support/DamagedDrawings.h"
#include "support/DrawnTexts.h"
#include "support/ProgramFolder.h"
#include "support/ShownToolTip.h"

#include "statistics/ui/StatisticWindowClosing.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QTimer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// count drawings of six numbers from 1 to 49, one per day from 1/1/2001.
std::string Drawings(int count, int bonus = 0) {
    std::string text;
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        text +=
            std::to_string(1 + (i / 28) % 12) + "/" + std::to_string(1 + i % 28) + "/" + std::to_string(2001 + i / 336);
        std::vector<bool> taken(50, false);
        std::vector<int> numbers;
        while (static_cast<int>(numbers.size()) < 6) {
            seed = seed * 1103515245u + 12345u;
            const int n = static_cast<int>((seed >> 16) % 49) + 1;
            if (!taken[static_cast<size_t>(n)]) {
                taken[static_cast<size_t>(n)] = true;
                numbers.push_back(n);
            }
        }
        for (int n : numbers) text += (n < 10 ? " 0" : " ") + std::to_string(n);
        for (int b = 0; b < bonus; ++b) text += " 0" + std::to_string(b + 1);
        text += "\r\n";
    }
    return text;
}

std::string Cell(TDBGridEh* grid, int row, int column) {
    return FromQ(grid->model()->index(row, column).data().toString());
}
std::string Title(TDBGridEh* grid, int column) {
    return FromQ(grid->model()->headerData(column, Qt::Horizontal).toString());
}
// A user's click on a cell of the grid's first row.
void ClickColumn(TDBGridEh* grid, int column) { emit grid->clicked(grid->model()->index(0, column)); }

// While it lives, runs action once, as an analysis's progress is shown.
class WhenProgressShows : public QObject {
public:
    explicit WhenProgressShows(std::function<void()> action) : action_(std::move(action)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~WhenProgressShows() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool Ran() const { return ran_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!ran_ && event->type() == QEvent::Show && qobject_cast<TprogresForm*>(watched)) {
            ran_ = true;
            action_();
        }
        return false;
    }

private:
    std::function<void()> action_;
    bool ran_ = false;
};

// The ways the window is closed while code of its own waits: its Exit, and a
// command that closes it first (Select Lottery, Drawings).
struct WindowCloser {
    const char* name;
    void (*close)(TstatisticForm&);
};
const WindowCloser WindowClosers[] = {
    {"Exit", [](TstatisticForm& w) { w.BtnExit->click(); }},
    {"a command that closes it first", [](TstatisticForm&) { CloseStatisticForm(); }},
};

class StatisticFormTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        AppPath = folder.Path();
        CurrentLotteryName = "Test";
        DrawingsFile = folder.File("Drawings/Test.Txt");
        HighestNumber = 49;
        BallsPerDrawing = 6;
        BonusBallCount = 0;
        StatisticsFormOpen = false;
        statisticForm = nullptr;
        DataMod = new TDataMod;
        DataMod->DataModuleCreate();
        owner = std::make_unique<QWidget>();
    }
    void TearDown() override {
        CloseStatisticForm();
        owner.reset();
        delete DataMod;
        DataMod = nullptr;
    }
    void WriteDrawings(const std::string& text) { folder.WriteFile("Drawings/Test.Txt", text); }
    TstatisticForm* Open(int page = -1) { return ShowStatisticPage(owner.get(), page); }
    static std::vector<std::string> Ticked(const TstatisticForm& w) {
        std::vector<std::string> ticked;
        for (int i = 0; i < w.seposCheckList->count(); ++i)
            if (w.seposCheckList->item(i)->checkState() == Qt::Checked)
                ticked.push_back(FromQ(w.seposCheckList->item(i)->text()));
        return ticked;
    }

    TScriptedDialogsScope dialogs;
    std::unique_ptr<QWidget> owner;
};

TEST_F(StatisticFormTest, OpensOnBaseWithOneAnalysisAndOnAnotherPageWithTwo) {
    WriteDrawings(Drawings(30));
    TstatisticForm* w = Open(0);
    EXPECT_TRUE(StatisticsFormOpen);
    EXPECT_EQ(statisticForm, w);
    EXPECT_EQ(w->AnalysisRunCount, 1);
    EXPECT_EQ(FromQ(w->windowTitle()), "Statistics");
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->totalLabel->Caption(), "Total: 20 Drawings");
    EXPECT_EQ(w->fromComboBox->Text(), "1/11/2001");  // the 11th line of 30
    EXPECT_EQ(w->toComboBox->Text(), "2/2/2001");
    EXPECT_EQ(w->comDBGridEh->model()->rowCount(), 20);
    EXPECT_EQ(w->comDBGridEh->currentIndex().column(), 2);
    CloseStatisticForm();
    EXPECT_FALSE(StatisticsFormOpen);
    EXPECT_EQ(statisticForm, nullptr);

    w = Open(7);
    EXPECT_EQ(w->AnalysisRunCount, 2);
    EXPECT_EQ(w->RzPageControl->currentIndex(), 7);
    EXPECT_EQ(CurrentAnalysisTable, "SumA");
    EXPECT_EQ(w->sumDBGridEh->model()->rowCount(), 20);
}

TEST_F(StatisticFormTest, PagesCaptionsOptionBoxesAndSwitchMenu) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open();
    const char* captions[] = {"Base",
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
    ASSERT_EQ(w->RzPageControl->count(), 17);
    for (int page = 0; page < 17; ++page) EXPECT_EQ(FromQ(w->RzPageControl->tabText(page)), captions[page]);
    EXPECT_EQ(w->IntervalRzComboBox->count(), 14);
    EXPECT_EQ(w->IntervalRzComboBox->Text(), "5");
    EXPECT_EQ(FromQ(w->IntervalRzComboBox->itemText(13)), "15");
    EXPECT_EQ(w->divRzComboBox->count(), 8);
    EXPECT_EQ(w->divRzComboBox->Text(), "3");
    EXPECT_EQ(w->Grids().size(), 30u);
    EXPECT_EQ(w->PopupMenu->actions().size(), 17);

    // A "Switch" item selects its page and runs it; the page on show runs nothing.
    const int runs = w->AnalysisRunCount;
    w->SwitchItems[14]->trigger();
    EXPECT_EQ(w->RzPageControl->currentIndex(), 14);
    EXPECT_EQ(w->AnalysisRunCount, runs + 1);
    w->SwitchItems[14]->trigger();
    EXPECT_EQ(w->AnalysisRunCount, runs + 1);
    // Page 16 changes no table and shows the hits report.
    w->SwitchItems[16]->trigger();
    EXPECT_EQ(CurrentAnalysisTable, "NumbersHits");
    EXPECT_EQ(w->HitsMemo->Lines().at(0), "Numbers  Hits");
    EXPECT_EQ(w->beforedrawingsDBGridEh->model()->rowCount(), 20);
}

TEST_F(StatisticFormTest, ASecondOpenerKeepsRangeAndPositionsAndAReopenedWindowStartsAfresh) {
    WriteDrawings(Drawings(40));
    TstatisticForm* w = Open(0);
    w->fromComboBox->setCurrentIndex(30);
    w->fromComboBox->activated(30);
    w->seposCheckList->item(5)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(w->totalLabel->Caption(), "Total: 10 Drawings");
    EXPECT_EQ(StatisticPositions, (std::vector<int>{1, 2, 3, 4, 5}));

    EXPECT_EQ(Open(4), w);  // no new window: the same one, on the opener's page
    EXPECT_EQ(w->RzPageControl->currentIndex(), 4);
    EXPECT_EQ(w->totalLabel->Caption(), "Total: 10 Drawings");
    EXPECT_EQ(Ticked(*w), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(w->oddevenDBGridEh->model()->rowCount(), 10);

    w->BtnExit->click();  // closed by the user: the flag goes at once
    EXPECT_FALSE(StatisticsFormOpen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(statisticForm, nullptr);

    TstatisticForm* again = Open();
    EXPECT_EQ(again->totalLabel->Caption(), "Total: 20 Drawings");
    EXPECT_EQ(Ticked(*again), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(again->RzPageControl->currentIndex(), 0);
}

TEST_F(StatisticFormTest, AWindowGoneWithItsOwnerIsOpenedAnew) {
    WriteDrawings(Drawings(25));
    auto editor = std::make_unique<QWidget>();
    ShowStatisticPage(editor.get(), 12);
    ASSERT_TRUE(StatisticsFormOpen);
    editor.reset();  // the window goes with the editor, without a close event
    EXPECT_FALSE(StatisticsFormOpen);
    EXPECT_EQ(statisticForm, nullptr);
    TstatisticForm* w = Open(3);
    EXPECT_TRUE(StatisticsFormOpen);
    EXPECT_EQ(w->AnalysisRunCount, 2);
    EXPECT_EQ(w->hotcoldDBGridEh->model()->rowCount(), 21);  // 20 drawings and "Next Drawing"
}

TEST_F(StatisticFormTest, AMissingDrawingsFileIsReportedAndTheWindowStaysUsable) {
    TstatisticForm* w = Open(7);  // no drawings file
    EXPECT_TRUE(StatisticsFormOpen);
    ASSERT_GE(dialogs->Messages().size(), 2u);  // the show, then the page's run
    for (const auto& message : dialogs->Messages()) {
        EXPECT_EQ(message.Caption, "Error");
        EXPECT_NE(message.Text.find("Test.Txt"), std::string::npos) << message.Text;
    }
    EXPECT_EQ(w->fromComboBox->count(), 0);
    EXPECT_EQ(w->toComboBox->count(), 0);
    EXPECT_EQ(w->seposCheckList->count(), 6);
    EXPECT_EQ(w->sumDBGridEh->model()->rowCount(), 0);
    // Once the file is there, the next run works.
    WriteDrawings(Drawings(5));
    dialogs->Clear();
    w->SwitchItems[0]->trigger();
    EXPECT_TRUE(dialogs->Messages().empty());
    EXPECT_TRUE(w->isVisible());
}

// Every page reads the drawings alone: over a damaged file the window shows,
// without a word, what it shows over a file of the file's drawings, over the
// last 20 drawings and over all of them.
TEST_F(StatisticFormTest, LinesThatAreNoDrawingArePassedOverOnEveryPage) {
    using Rows = std::vector<std::vector<std::string>>;
    struct Seen {
        std::vector<std::string> Labels;  // the From list
        std::vector<std::string> Totals;
        std::vector<Rows> Grids;
        std::vector<std::string> Hits;
    };
    const auto look = [&](const std::vector<std::string>& lines) {
        WriteDrawings(FileText(lines));
        Seen seen;
        const auto grid = [&](const TDBGridEh* shown) { seen.Grids.push_back(GridContent(*shown, true).Rows); };
        TstatisticForm* w = Open();
        for (int i = 0; i < w->fromComboBox->count(); ++i) seen.Labels.push_back(FromQ(w->fromComboBox->itemText(i)));
        seen.Totals.push_back(w->totalLabel->Caption());
        grid(w->comDBGridEh);
        // All the drawings, on the Odd-Even page and its distribution of odd numbers.
        w->fromComboBox->setCurrentIndex(0);
        w->toComboBox->setCurrentIndex(w->toComboBox->count() - 1);
        w->RzPageControl->setCurrentIndex(OddEvenPage);
        seen.Totals.push_back(w->totalLabel->Caption());
        grid(w->oddevenDBGridEh);
        grid(w->DBGridEh3);
        // "Divided by 4" from an editor, and the number hits.
        EXPECT_EQ(ShowStatisticDivisorPage(owner.get(), 4), w);
        grid(w->divDBGridEh);
        w->RzPageControl->setCurrentIndex(NumberHitsPage);
        seen.Totals.push_back(w->totalLabel->Caption());
        seen.Hits = w->HitsMemo->Lines();
        CloseStatisticForm();
        return seen;
    };
    for (const DamagedDrawingsFile& file : DamagedDrawingsFiles(TextLines(Drawings(30)))) {
        SCOPED_TRACE(file.Name);
        dialogs->Clear();
        const Seen damaged = look(file.Lines);
        EXPECT_TRUE(dialogs->Messages().empty());
        const Seen clean = look(file.Drawings);
        EXPECT_EQ(damaged.Labels, clean.Labels);
        EXPECT_EQ(damaged.Labels.size(), file.Drawings.size());
        EXPECT_EQ(damaged.Totals, clean.Totals);
        const std::string all = "Total: " + std::to_string(file.Drawings.size()) + " Drawings";
        EXPECT_EQ(damaged.Totals, (std::vector<std::string>{"Total: 20 Drawings", all, all}));
        ASSERT_EQ(damaged.Grids.size(), clean.Grids.size());
        for (std::size_t g = 0; g < damaged.Grids.size(); ++g) EXPECT_EQ(damaged.Grids[g], clean.Grids[g]) << g;
        EXPECT_EQ(damaged.Hits, clean.Hits);
    }
}

TEST_F(StatisticFormTest, FewerThanTwentyDrawingsSelectNoFrom) {
    WriteDrawings(Drawings(12));
    TstatisticForm* w = Open();
    EXPECT_EQ(w->fromComboBox->currentIndex(), -1);
    EXPECT_EQ(w->toComboBox->currentIndex(), 11);
    EXPECT_EQ(w->totalLabel->Caption(), "Total: 0 Drawings");
    EXPECT_EQ(w->comDBGridEh->model()->rowCount(), 0);
    EXPECT_TRUE(dialogs->Messages().empty());
    w->fromComboBox->setCurrentIndex(2);
    w->fromComboBox->activated(2);
    EXPECT_EQ(w->totalLabel->Caption(), "Total: 10 Drawings");
}

TEST_F(StatisticFormTest, BonusPositionsStartUnticked) {
    BallsPerDrawing = 5;
    BonusBallCount = 2;
    WriteDrawings(Drawings(22, 2));
    TstatisticForm* w = Open();
    ASSERT_EQ(w->seposCheckList->count(), 7);
    EXPECT_EQ(FromQ(w->seposCheckList->item(6)->text()), "7");
    EXPECT_EQ(Ticked(*w), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(StatisticPositions, (std::vector<int>{1, 2, 3, 4, 5}));
    // Unticking every position runs the page with none.
    for (int i = 0; i < 5; ++i) w->seposCheckList->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(StatisticPositions.empty());
    EXPECT_TRUE(dialogs->Messages().empty());
}

std::vector<int> HiddenColumns(TDBGridEh* grid) {
    std::vector<int> hidden;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (grid->isColumnHidden(c)) hidden.push_back(c);
    return hidden;
}

TEST_F(StatisticFormTest, DividedHidesTheColumnsPastTheDivisor) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(11);
    EXPECT_EQ(HiddenColumns(w->divDBGridEh), (std::vector<int>{6, 7, 8, 9, 10, 11, 12}));
    w->divRzComboBox->setCurrentIndex(7);  // "10"
    w->divRzComboBox->activated(7);
    EXPECT_TRUE(HiddenColumns(w->divDBGridEh).empty());
    w->divRzComboBox->setCurrentIndex(2);  // "5"
    w->divRzComboBox->activated(2);
    EXPECT_EQ(HiddenColumns(w->divDBGridEh), (std::vector<int>{8, 9, 10, 11, 12}));
}

TEST_F(StatisticFormTest, DividedByNFromAnEditorShowsThatDivisorInEveryPath) {
    WriteDrawings(Drawings(25));
    const auto shown = [](TstatisticForm* w) {
        return std::pair(w->divRzComboBox->Text(), HiddenColumns(w->divDBGridEh).front());
    };
    // A new window.
    TstatisticForm* w = ShowStatisticDivisorPage(owner.get(), 7);
    EXPECT_EQ(w->RzPageControl->currentIndex(), 11);
    EXPECT_EQ(shown(w), std::pair(std::string("7"), 10));
    EXPECT_EQ(w->AnalysisRunCount, 2);
    // Open on another page.
    w->SwitchItems[0]->trigger();
    EXPECT_EQ(ShowStatisticDivisorPage(owner.get(), 4), w);
    EXPECT_EQ(shown(w), std::pair(std::string("4"), 7));
    // Already on the page.
    const int runs = w->AnalysisRunCount;
    ShowStatisticDivisorPage(owner.get(), 9);
    EXPECT_EQ(w->AnalysisRunCount, runs + 1);
    EXPECT_EQ(shown(w), std::pair(std::string("9"), 12));
}

TEST_F(StatisticFormTest, RangeColumnsAreTitledByTheirNumbersAndTheSpareOnesHidden) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(9);
    TDBGridEh* grid = w->intervalDBGridEh;
    // One column per range of numbers, titled by its first and last number;
    // the spare columns keep their "Tmp" titles and are hidden.
    const auto check = [&](int ranges) {
        EXPECT_EQ(Title(grid, 2).rfind("01-", 0), 0u) << Title(grid, 2);
        for (int c = 2; c < grid->model()->columnCount(); ++c) {
            const bool spare = c >= ranges + 2;
            EXPECT_EQ(grid->isColumnHidden(c), spare) << ranges << " ranges, column " << c;
            EXPECT_EQ(Title(grid, c).rfind("Tmp", 0) == 0, spare) << Title(grid, c);
        }
    };
    check(5);
    EXPECT_EQ(w->intervalChart2->TitleLines(), (std::vector<std::string>{"Range (" + Title(grid, 2) + ")"}));
    w->IntervalRzComboBox->setCurrentIndex(8);  // "10"
    w->IntervalRzComboBox->activated(8);
    check(10);
    w->IntervalRzComboBox->setCurrentIndex(1);  // "3"
    w->IntervalRzComboBox->activated(1);
    check(3);
}

TEST_F(StatisticFormTest, CellClicksChartTheColumnFromColumnTwoOn) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(7);
    TStatisticChart* chart = w->sumChart2;
    EXPECT_EQ(chart->TitleLines(), (std::vector<std::string>{"Sum (Sum)"}));
    ASSERT_EQ(chart->Points().size(), 20u);
    EXPECT_EQ(chart->Points()[3].X, 3);
    EXPECT_EQ(chart->Points()[3].Label, Cell(w->sumDBGridEh, 3, 0));
    EXPECT_EQ(chart->Points()[3].Y, std::stoi(Cell(w->sumDBGridEh, 3, 2)));
    EXPECT_EQ(chart->FirstInView(), 0);
    EXPECT_EQ(chart->LastInView(), 19);

    ClickColumn(w->sumDBGridEh, 0);
    ClickColumn(w->sumDBGridEh, 1);
    EXPECT_EQ(chart->TitleLines(), (std::vector<std::string>{"Sum (Sum)"}));  // unchanged
    ClickColumn(w->sumDBGridEh, 4);
    EXPECT_EQ(chart->TitleLines(), (std::vector<std::string>{"Sum (Low Sum)"}));
    EXPECT_EQ(chart->Points()[0].Y, std::stoi(Cell(w->sumDBGridEh, 0, 4)));
    // The distribution grid shows the column's table: its "Total" row counts 20.
    TDBGridEh* distribution = w->DBGridEh6;
    bool total = false;
    for (int r = 0; r < distribution->model()->rowCount(); ++r)
        if (Cell(distribution, r, 0) == "Total") total = Cell(distribution, r, 1) == "20";
    EXPECT_TRUE(total);

    // The titles of the handler table, and the column each run charts.
    const struct {
        int page;
        const char* title;
        int column;
    } cases[] = {{3, "Hot-Cold", 5}, {4, "Odd-Even", 4},          {5, "Low-High", 4},
                 {2, "Drawings", 2}, {14, "Drawings Analyze", 2}, {15, "Units Number Analyze", 2}};
    for (const auto& c : cases) {
        w->SwitchItems[static_cast<size_t>(c.page)]->trigger();
        TDBGridEh* grid = w->AnalysisGrid(c.page);
        EXPECT_EQ(w->PageChart(c.page)->TitleLines().at(0), std::string(c.title) + " (" + Title(grid, c.column) + ")");
        EXPECT_EQ(w->PageChart(c.page)->Points().at(0).Y, std::stoi(Cell(grid, 0, c.column))) << c.title;
    }
}

TEST_F(StatisticFormTest, ChartShowsFiftyPointsAtATimeAndScrolls) {
    WriteDrawings(Drawings(130));
    TstatisticForm* w = Open();
    w->fromComboBox->setCurrentIndex(0);
    w->fromComboBox->activated(0);
    EXPECT_EQ(w->comChart2->Points().size(), 130u);
    EXPECT_EQ(w->comChart2->LastInView(), 49);
    w->comChart2->ScrollPoints(100);
    EXPECT_EQ(w->comChart2->FirstInView(), 80);
    EXPECT_EQ(w->comChart2->LastInView(), 129);
}

TEST_F(StatisticFormTest, ChartButtonChartsTheCurrentColumnOnPagesWithACellClick) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(0);
    w->comDBGridEh->setCurrentIndex(w->comDBGridEh->model()->index(0, 7));
    w->BtnInsertImage->click();
    EXPECT_EQ(w->comChart2->TitleLines().at(0), "Base (" + Title(w->comDBGridEh, 7) + ")");
    // Pages 1, 15 and 16: nothing.
    w->SwitchItems[15]->trigger();
    w->unitsnumberDBGridEh->setCurrentIndex(w->unitsnumberDBGridEh->model()->index(0, 5));
    w->BtnInsertImage->click();
    EXPECT_EQ(w->unitsChart2->TitleLines().at(0), "Units Number Analyze (" + Title(w->unitsnumberDBGridEh, 2) + ")");
}

TEST_F(StatisticFormTest, ColouredCellsFollowTheirValues) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(0);
    TDBGridEh* grid = w->comDBGridEh;
    // Find a cell of column 2 and read the colour its delegate gives it.
    QStyleOptionViewItem option;
    option.initFrom(grid);
    const QModelIndex index = grid->model()->index(1, 2);
    auto* delegate = dynamic_cast<TStatisticCellDelegate*>(grid->itemDelegateForIndex(index));
    ASSERT_NE(delegate, nullptr);
    QStyleOptionViewItem styled = option;
    delegate->initStyleOption(&styled, index);
    const int value = std::stoi(Cell(grid, 1, 2));
    const std::optional<int> colour = CellFontColor(0, 2, std::to_string(value));
    if (colour) {
        EXPECT_EQ(styled.palette.color(QPalette::Text), ColorFromColorRef(*colour));
    }
    // The focused cell (row 0, column 2 after the run) on light sky blue.
    QStyleOptionViewItem focused = option;
    delegate->initStyleOption(&focused, grid->model()->index(0, 2));
    EXPECT_EQ(focused.backgroundBrush.color(), QColor(166, 202, 240));
}

TEST_F(StatisticFormTest, OpensAtItsDesignSizeWhereTheScreenHoldsItElseWholeOnTheScreen) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open();
    const struct {
        QRect available;
        bool designSize;
    } cases[] = {
        {QRect(0, 0, 1400, 1000), true},    {QRect(0, 0, 1100, 580), true},
        {QRect(0, 0, 1024, 768), false},  // the whole screen
        {QRect(0, 0, 1024, 740), false},  // less a task bar
        {QRect(100, 40, 1024, 728), false}, {QRect(0, 0, 900, 600), false},
        {QRect(0, 0, 820, 600), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.available.width());
        w->FitTo(c.available);
        const QSize frame = w->frameGeometry().size() - w->size();
        if (c.designSize) {
            EXPECT_EQ(w->size(), QSize(1090, 540));
        } else {
            EXPECT_EQ(w->frameGeometry().width(), c.available.width());
        }
        EXPECT_TRUE(c.available.contains(w->frameGeometry()));
        EXPECT_EQ(w->height(), std::min(540, c.available.height() - frame.height()));
        // The tool bar stands whole inside the window, every control of it at
        // least as wide as it needs.
        for (QWidget* control :
             std::initializer_list<QWidget*>{w->BtnPrint, w->BtnInsertRecord, w->BtnDeleteRecord, w->BtnUndo,
                                             w->BtnSave, w->RzColorComboBox1, w->BtnHelp, w->BtnExit}) {
            const QRect at(control->mapTo(w, QPoint(0, 0)), control->size());
            EXPECT_TRUE(w->rect().contains(at)) << FromQ(control->objectName());
            EXPECT_GE(control->width(), control->minimumSizeHint().width()) << FromQ(control->objectName());
        }
    }
}

TEST_F(StatisticFormTest, DrawingsDistributingShowsItsNumbersColumnWholeAndOnlyTheLotterysNumbers) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(1);
    TDBGridEh* grid = w->distributingDBGridEh;
    ASSERT_EQ(grid->model()->columnCount(), 82);
    EXPECT_GE(grid->columnWidth(1), 120);
    EXPECT_GT(grid->columnWidth(1), QFontMetrics(grid->font()).horizontalAdvance(ToQ(Cell(grid, 0, 1))));
    // Numbers 1 to 49 (columns 2 to 50) shown, 50 to 80 hidden.
    for (int column = 0; column <= 50; ++column) EXPECT_FALSE(grid->isColumnHidden(column)) << column;
    for (int column = 51; column < 82; ++column) EXPECT_TRUE(grid->isColumnHidden(column)) << column;
}

TEST_F(StatisticFormTest, AOneInTheFocusedCellIsWrittenInWhiteOnTheGreenFocus) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(4);  // Odd-Even: counts 0 to 6 in columns 4 to 7
    TDBGridEh* grid = w->oddevenDBGridEh;
    QModelIndex one, other;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        for (int column = 4; column <= 7; ++column) {
            const std::string text = Cell(grid, row, column);
            if (text == "1" && !one.isValid()) one = grid->model()->index(row, column);
            if (text == "2" && !other.isValid()) other = grid->model()->index(row, column);
        }
    ASSERT_TRUE(one.isValid() && other.isValid());
    auto* delegate = dynamic_cast<TStatisticCellDelegate*>(grid->itemDelegateForIndex(one));
    ASSERT_NE(delegate, nullptr);
    auto styled = [&](const QModelIndex& index) {
        QStyleOptionViewItem option;
        option.initFrom(grid);
        delegate->initStyleOption(&option, index);
        return option;
    };
    const QColor green(0, 128, 0), white(255, 255, 255), navy(0, 0, 128);
    grid->setCurrentIndex(other);
    EXPECT_EQ(styled(one).palette.color(QPalette::Text), green);  // not focused: green on the grid's yellow
    EXPECT_EQ(styled(other).palette.color(QPalette::Text), navy);
    grid->setCurrentIndex(one);
    const QStyleOptionViewItem focused = styled(one);
    EXPECT_EQ(focused.backgroundBrush.color(), green);
    EXPECT_EQ(focused.palette.color(QPalette::Text), white);
    EXPECT_EQ(focused.palette.color(QPalette::HighlightedText), white);
    EXPECT_EQ(styled(other).palette.color(QPalette::Text), navy);
}

// The focused cell of each page's analysis grid as its delegate draws it: light
// sky blue on Base, green on the other pages that colour their values, and no
// background of its own on the pages drawn without colouring. Every page listed
// has a grid, drawn by the statistics delegate.
TEST_F(StatisticFormTest, TheFocusedCellTakesItsPagesFocusColour) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(0);
    const QColor lightSkyBlue(166, 202, 240), green(0, 128, 0);
    const std::optional<QColor> focus[] = {lightSkyBlue, std::nullopt, std::nullopt, green, green, green,
                                           green,        green,        green,        green, green, green,
                                           green,        std::nullopt, green,        green};
    for (int page = 0; page < static_cast<int>(std::size(focus)); ++page) {
        SCOPED_TRACE(page);
        w->RzPageControl->setCurrentIndex(page);
        TDBGridEh* grid = w->AnalysisGrid(page);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->model(), nullptr);
        ASSERT_GT(grid->model()->rowCount(), 0);
        ASSERT_GT(grid->model()->columnCount(), 2);
        const QModelIndex cell = grid->model()->index(0, 2);
        grid->setCurrentIndex(cell);
        auto* delegate = dynamic_cast<TStatisticCellDelegate*>(grid->itemDelegateForIndex(cell));
        ASSERT_NE(delegate, nullptr);
        QStyleOptionViewItem option;
        option.initFrom(grid);
        delegate->initStyleOption(&option, cell);
        std::optional<QColor> shown;
        if (option.backgroundBrush.style() != Qt::NoBrush) shown = option.backgroundBrush.color();
        const auto name = [](const std::optional<QColor>& colour) {
            return colour ? FromQ(colour->name()) : std::string("no background");
        };
        EXPECT_EQ(name(shown), name(focus[page]));
    }
}

// Every column of every page's grids shows its whole title: the bold text of a
// highlighted title between the header's margins. The titles stay whole when
// "Zoom In" enlarges them and after "Undo", and whichever column is current.
TEST_F(StatisticFormTest, EveryColumnIsAtLeastAsWideAsItsTitle) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(0);
    auto expectTitlesWhole = [](TDBGridEh* grid) {
        const QHeaderView* header = grid->horizontalHeader();
        QFont bold = header->font();
        bold.setBold(true);
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        int checked = 0;
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->isColumnHidden(column)) continue;
            const QString title = grid->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(grid->columnWidth(column), QFontMetrics(bold).horizontalAdvance(title) + margins)
                << FromQ(grid->objectName()) << " \"" << FromQ(title) << "\"";
            ++checked;
        }
        EXPECT_GT(checked, 0) << FromQ(grid->objectName());
    };
    for (int page = 0; page < NumberHitsPage; ++page) {
        SCOPED_TRACE(page);
        w->RzPageControl->setCurrentIndex(page);
        ASSERT_NE(w->AnalysisGrid(page), nullptr);
        expectTitlesWhole(w->AnalysisGrid(page));
        if (TDBGridEh* distribution = w->DistributionGrid(page)) expectTitlesWhole(distribution);
    }
    w->RzPageControl->setCurrentIndex(BasePage);
    TDBGridEh* base = w->comDBGridEh;
    for (const char* title : {"Successive Groups", "Even Successive"}) {
        int column = 0;
        while (column < base->model()->columnCount() && Title(base, column) != title) ++column;
        ASSERT_LT(column, base->model()->columnCount()) << title;
    }
    for (int i = 0; i < 2; ++i) w->BtnInsertRecord->click();
    expectTitlesWhole(base);
    w->BtnUndo->click();
    expectTitlesWhole(base);
}

TEST_F(StatisticFormTest, ZoomUndoAndColourBoxActOnEveryGrid) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open();
    for (TDBGridEh* grid : w->Grids()) EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(255, 255, 217));
    std::vector<int> sizes;
    for (int i = 0; i < 3; ++i) {
        w->BtnDeleteRecord->click();
        sizes.push_back(w->CellFontSize(w->DBGridEh14));
    }
    EXPECT_EQ(sizes, (std::vector<int>{7, 5, 3}));
    EXPECT_EQ(w->TitleFontSize(w->comDBGridEh), 3);
    for (int i = 0; i < 3; ++i) w->BtnInsertRecord->click();
    EXPECT_EQ(w->CellFontSize(w->comDBGridEh), 3);  // sizes below 5 no longer grow
    w->BtnUndo->click();
    for (int i = 0; i < 20; ++i) w->BtnInsertRecord->click();
    EXPECT_EQ(w->CellFontSize(w->comDBGridEh), 126);  // and no further
    EXPECT_EQ(w->TitleFontSize(w->DBGridEh1), 126);
    w->RzColorComboBox1->setCurrentIndex(10);  // "Red"
    w->RzColorComboBox1->activated(10);
    for (TDBGridEh* grid : w->Grids()) EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(255, 0, 0));

    w->BtnUndo->click();
    for (TDBGridEh* grid : w->Grids()) {
        EXPECT_EQ(w->CellFontSize(grid), 9);
        EXPECT_EQ(w->TitleFontSize(grid), 9);
        EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(255, 255, 255));
        EXPECT_EQ(FromQ(grid->font().family()), "MS Sans Serif");
    }
    EXPECT_EQ(FromQ(w->RzColorComboBox1->currentText()), "White");
}

TEST_F(StatisticFormTest, SaveWritesTheFocusedGridElseThePageGrid) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(7);
    dialogs->QueueFileName(folder.File("sum"));
    w->SaveGridToTxtT1->trigger();
    ASSERT_EQ(dialogs->FileDialogs().size(), 1u);
    EXPECT_EQ(dialogs->FileDialogs()[0].Filter, "Txt File(*.txt)|*.txt");
    const std::string text = folder.ReadFile("sum.txt");
    EXPECT_NE(text.find(Cell(w->sumDBGridEh, 19, 0)), std::string::npos);
    EXPECT_NE(text.find("Low Sum"), std::string::npos);

    // Page 16 has no grid: the user is told so and no dialog shows.
    w->SwitchItems[16]->trigger();
    dialogs->Clear();
    w->SaveToExcel1->trigger();
    EXPECT_TRUE(dialogs->FileDialogs().empty());
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_NE(dialogs->Messages()[0].Text.find("no grid"), std::string::npos);
}

TEST_F(StatisticFormTest, PrintPreviewsThePageGridAndEndsStayOnTop) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(7);
    w->BtnPrint->click();
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_EQ(dialogs->Modals().size(), 1u);
    EXPECT_EQ(dialogs->Modals()[0].ClassName, "QPrintPreviewDialog");
    EXPECT_EQ(w->PrintDBGridEh.DBGridEh, w->sumDBGridEh);
    EXPECT_EQ(w->PrintDBGridEh.PageHeaderCenter, " - Lottery Software ");
    EXPECT_EQ(w->PrintDBGridEh.Title, "Test: Sum Analysis Report");
    EXPECT_EQ(w->PrintDBGridEh.PageFooterLeft, "");
    EXPECT_NE(w->PrintDBGridEh.PageFooterRight.find(' '), std::string::npos);
    EXPECT_NE(w->PrintDBGridEh.PageFooterRight.find('/'), std::string::npos);
}

// A grid wider than a portrait page prints its columns as wide as on screen:
// those that do not fit continue on further pages, with the fixed Drawing and
// Numbers columns again at their left, and each block of rows runs across all
// of them. The page keeps its orientation; the preview is as wide as its tool
// bar asks, as far as the screen allows.
TEST_F(StatisticFormTest, PrintKeepsTheColumnWidthsAndContinuesOnFurtherPages) {
    WriteDrawings(Drawings(120));
    TstatisticForm* w = Open(0);
    w->fromComboBox->setCurrentIndex(0);
    w->fromComboBox->activated(0);
    TDBGridEh* grid = w->comDBGridEh;
    ASSERT_EQ(grid->model()->rowCount(), 120);
    dialogs->QueueModal([](QDialog& dialog) {
        const auto* bar = dialog.findChild<QToolBar*>();
        EXPECT_NE(bar, nullptr);
        if (bar) {
            EXPECT_GE(dialog.width(), std::min(bar->sizeHint().width(), dialog.screen()->availableGeometry().width()));
        }
        return static_cast<int>(QDialog::Rejected);
    });
    w->BtnPrint->click();
    ASSERT_EQ(dialogs->Modals().size(), 1u);
    EXPECT_EQ(w->PrintDBGridEh.FixedColumns, 2);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ToQ(folder.File("grid.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    const std::vector<GridPrintPage> pages = w->PrintDBGridEh.Print(printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);

    // every column at least as long on paper as on screen
    const std::vector<TPrintDBGridEh::PrintedColumn> columns = w->PrintDBGridEh.PrintedColumns(printer);
    int shownColumns = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c) shownColumns += grid->isColumnHidden(c) ? 0 : 1;
    ASSERT_EQ(static_cast<int>(columns.size()), shownColumns);
    ASSERT_GT(columns.size(), 20u);
    // and its title printed whole, in the cells' font, inside the column's
    // two-pixel insets
    const QFontMetricsF printedText(QFont(QStringLiteral("Arial"), grid->font().pointSize()), &printer);
    for (const TPrintDBGridEh::PrintedColumn& column : columns) {
        EXPECT_GE(column.Width / printer.logicalDpiX(),
                  grid->columnWidth(column.Column) / static_cast<double>(grid->logicalDpiX()) - 1e-9)
            << column.Column;
        EXPECT_LE(printedText.horizontalAdvance(ToQ(Title(grid, column.Column))), column.Width - 4)
            << Title(grid, column.Column);
    }

    // the bands of the first rows, side by side, hold every column
    const double pageWidth = printer.pageLayout().paintRectPixels(printer.resolution()).width();
    std::set<int> printed;
    size_t bands = 0;
    for (const GridPrintPage& page : pages) {
        ASSERT_GE(page.Columns.size(), 3u);
        EXPECT_EQ(page.Columns[0], 0);
        EXPECT_EQ(page.Columns[1], 1);
        double used = 0;
        for (int index : page.Columns) used += columns[static_cast<size_t>(index)].Width;
        EXPECT_LE(used, pageWidth);
        if (page.FirstRow == 0) {
            ++bands;
            printed.insert(page.Columns.begin(), page.Columns.end());
        }
    }
    EXPECT_EQ(printed.size(), columns.size());
    EXPECT_GT(bands, 1u);
    ASSERT_EQ(pages.size() % bands, 0u);
    EXPECT_GT(pages.size() / bands, 1u);  // 120 rows take more than one block
    EXPECT_EQ(pages.back().FirstRow + pages.back().RowCount, 120);

    // and the printed file has as many pages
    const std::string pdf = folder.ReadFile("grid.pdf");
    size_t pdfPages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pdfPages;
    EXPECT_EQ(pdfPages, pages.size());
}

TEST_F(StatisticFormTest, GridsKeepTheWindowsOwnRowsWhenOthersUseTheSharedQueries) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(7);
    const std::string first = Cell(w->sumDBGridEh, 0, 2);
    const int distributionRows = w->DBGridEh6->model()->rowCount();
    // Another window opens the data module's scratch queries on its own rows
    // and rewrites table tmp.
    DataMod->tmpStatistic.Close();
    DataMod->tmpStatistic.SetSQL("select * from Filters");
    DataMod->tmpStatistic.Open();
    DataMod->tmpQuery.Close();
    DataMod->tmpQuery.SetSQL("delete from tmp");
    DataMod->tmpQuery.ExecSQL();
    EXPECT_EQ(Cell(w->sumDBGridEh, 0, 2), first);
    EXPECT_EQ(w->sumDBGridEh->model()->rowCount(), 20);
    EXPECT_EQ(w->DBGridEh6->model()->rowCount(), distributionRows);
    ClickColumn(w->sumDBGridEh, 2);
    EXPECT_EQ(w->sumChart2->Points().size(), 20u);
    EXPECT_EQ(w->sumChart2->TitleLines().at(0), "Sum (Sum)");
}

TEST_F(StatisticFormTest, AnalysisGridsKeepTheirFirstColumnsInPlace) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open(13);
    const auto fixedColumns = [](TDBGridEh* grid) {
        auto* view = grid->findChild<QTableView*>(grid->objectName() + QStringLiteral("Fixed"));
        std::vector<int> shown;
        for (int c = 0; view && c < view->model()->columnCount(); ++c)
            if (!view->isColumnHidden(c)) shown.push_back(c);
        return shown;
    };
    EXPECT_EQ(fixedColumns(w->appearDBGridEh), (std::vector<int>{0}));  // Locked Number: the first only
    w->SwitchItems[0]->trigger();
    EXPECT_EQ(fixedColumns(w->comDBGridEh), (std::vector<int>{0, 1}));
    EXPECT_TRUE(fixedColumns(w->DBGridEh1).empty());  // distribution grids scroll whole
}

// Scrolled sideways one column at a time, an analysis grid starts the columns
// it scrolls in right of the kept ones, as frozen panes do: none lies partly
// under them, and the last one scrolls wholly into view. Clicks and the current
// cell follow the columns where they show.
TEST_F(StatisticFormTest, ColumnsScrolledInStartRightOfTheKeptOnes) {
    WriteDrawings(Drawings(25));
    struct Case {
        int Page;
        TDBGridEh* TstatisticForm::*Grid;
        int Kept;
    };
    for (const Case& c : {Case{0, &TstatisticForm::comDBGridEh, 2}, Case{3, &TstatisticForm::hotcoldDBGridEh, 2},
                          Case{13, &TstatisticForm::appearDBGridEh, 1}}) {
        SCOPED_TRACE(c.Page);
        TstatisticForm* w = Open(c.Page);
        w->resize(800, 600);
        QCoreApplication::processEvents();
        TDBGridEh* grid = w->*(c.Grid);
        auto* fixed = grid->findChild<QTableView*>(grid->objectName() + QStringLiteral("Fixed"));
        ASSERT_NE(fixed, nullptr);
        ASSERT_TRUE(fixed->isVisible());
        int keptWidth = 0;
        for (int column = 0; column < c.Kept; ++column) keptWidth += grid->columnWidth(column);
        EXPECT_EQ(fixed->width(), keptWidth);
        std::vector<int> scrolled;  // the shown columns right of the kept ones
        for (int column = c.Kept; column < grid->model()->columnCount(); ++column)
            if (!grid->isColumnHidden(column)) scrolled.push_back(column);
        const int last = scrolled.back();
        const int room = grid->viewport()->width();
        QScrollBar* bar = grid->horizontalScrollBar();
        ASSERT_GT(bar->maximum(), 0);  // the columns do not all fit
        for (int value = 0; value <= bar->maximum(); ++value) {
            SCOPED_TRACE(value);
            bar->setValue(value);
            ASSERT_LT(static_cast<size_t>(value), scrolled.size());
            const int first = scrolled[static_cast<size_t>(value)];
            EXPECT_EQ(grid->columnViewportPosition(first), keptWidth);
            EXPECT_EQ(grid->visualRect(grid->model()->index(0, first)).left(), keptWidth);
            EXPECT_EQ(grid->horizontalHeader()->sectionViewportPosition(first), keptWidth);
            EXPECT_EQ(fixed->geometry().right() + 1, grid->viewport()->x() + grid->columnViewportPosition(first));
            // A click just right of the kept columns lands on the first column scrolled in.
            const QPoint right(keptWidth + 2, grid->rowViewportPosition(0) + 2);
            EXPECT_EQ(grid->indexAt(right), grid->model()->index(0, first));
        }
        // At the end the last column shows whole, and the position before it
        // did not.
        EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), room);
        bar->setValue(bar->maximum() - 1);
        EXPECT_GT(grid->columnViewportPosition(last) + grid->columnWidth(last), room);

        // The current cell moved to the last column scrolls it wholly into view,
        // to the first scrolled column back to the start; a kept column's cell
        // leaves the position.
        bar->setValue(0);
        grid->setCurrentIndex(grid->model()->index(1, last));
        EXPECT_EQ(bar->value(), bar->maximum());
        EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), room);
        grid->setCurrentIndex(grid->model()->index(1, 0));
        EXPECT_EQ(bar->value(), bar->maximum());
        grid->setCurrentIndex(grid->model()->index(1, scrolled[1]));
        EXPECT_EQ(bar->value(), 1);
        EXPECT_EQ(grid->columnViewportPosition(scrolled[1]), keptWidth);
        CloseStatisticForm();
    }
}

// What the mouse resting on the part of a cell that shows brings up ("" when
// nothing).
QString TooltipOver(TDBGridEh* grid, const QModelIndex& cell) {
    const QPoint at = (grid->visualRect(cell) & grid->viewport()->rect()).center();
    QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &help);
    return QToolTip::isVisible() ? ShownToolTip(QToolTip::text()) : QString();
}

// A list column wider than the room right of the kept columns can never be
// scrolled wholly into view: its cells are cut with an ellipsis at the room's
// edge, so that the end of what shows says the list goes on, and each shows
// whole as its tooltip. The kept columns stay, and a list that fits shows whole.
TEST_F(StatisticFormTest, AListWiderThanTheRoomBesideTheKeptColumnsIsCutAtTheRoomsEdge) {
    WriteDrawings(Drawings(25));
    struct Case {
        int Page;
        TDBGridEh* TstatisticForm::*Grid;
        std::vector<std::string> Lists;  // titles of the columns wider than the room
    };
    for (const Case& c : {Case{3, &TstatisticForm::hotcoldDBGridEh, {"Hot", "Cold", "Middle"}},
                          Case{13, &TstatisticForm::appearDBGridEh, {"Never"}}}) {
        SCOPED_TRACE(c.Page);
        TstatisticForm* w = Open(c.Page);
        w->resize(800, 600);
        QCoreApplication::processEvents();
        TDBGridEh* grid = w->*(c.Grid);
        QTableView* kept = grid->findChild<QTableView*>(grid->objectName() + QStringLiteral("Fixed"));
        ASSERT_NE(kept, nullptr);
        std::vector<int> scrolled;  // the shown columns right of the kept ones
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            if (!grid->isColumnHidden(column) && !(kept->isVisible() && !kept->isColumnHidden(column)))
                scrolled.push_back(column);
        const int edge = grid->viewport()->width();
        for (const std::string& title : c.Lists) {
            SCOPED_TRACE(title);
            const auto at = std::find_if(scrolled.begin(), scrolled.end(),
                                         [&](int column) { return Title(grid, column) == title; });
            ASSERT_NE(at, scrolled.end());
            const int column = *at;
            // The column scrolled in as far as it goes: first right of the kept ones.
            grid->horizontalScrollBar()->setValue(static_cast<int>(at - scrolled.begin()));
            QCoreApplication::processEvents();
            ASSERT_TRUE(kept->isVisible());
            const int room = edge - kept->width();
            ASSERT_EQ(grid->columnViewportPosition(column), kept->width());
            ASSERT_GT(grid->columnWidth(column), room);
            int cut = 0, whole = 0;
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                if (grid->rowViewportPosition(row) + grid->rowHeight(row) > grid->viewport()->height()) break;
                SCOPED_TRACE(row);
                const QModelIndex cell = grid->model()->index(row, column);
                const QString text = cell.data().toString();
                const QString drawn = DrawnTextIn(grid->viewport(), grid->visualRect(cell));
                const int left = grid->columnViewportPosition(column);
                const int end = left + grid->fontMetrics().horizontalAdvance(drawn);
                // Whole or cut, what is drawn ends within the room.
                EXPECT_LE(end, edge) << FromQ(drawn);
                if (drawn == text) {
                    ++whole;
                    continue;
                }
                ++cut;
                ASSERT_TRUE(drawn.endsWith(QChar(0x2026))) << FromQ(drawn);
                EXPECT_TRUE(text.startsWith(drawn.chopped(1))) << FromQ(drawn);
                // The ellipsis is at the room's edge: the next number of the
                // list would not fit in front of it.
                EXPECT_GT(end + grid->fontMetrics().horizontalAdvance(text.mid(drawn.size() - 1, 3)) + 10, edge);
                EXPECT_EQ(FromQ(TooltipOver(grid, cell)), FromQ(text));
            }
            EXPECT_GT(cut, 0);
            EXPECT_GT(cut + whole, 5);
            // The kept columns draw whole beside it.
            EXPECT_EQ(FromQ(DrawnTextIn(kept->viewport(), kept->visualRect(kept->model()->index(0, 0)))),
                      FromQ(kept->model()->index(0, 0).data().toString()));
        }
        CloseStatisticForm();
    }
}

TEST_F(StatisticFormTest, HelpOpensTheManual) {
    WriteDrawings(Drawings(25));
    TstatisticForm* w = Open();
    w->BtnHelp->click();
    ASSERT_EQ(dialogs->Documents().size(), 1u);
    EXPECT_EQ(dialogs->Documents()[0].rfind(folder.Path(), 0), 0u);
}

TEST_F(StatisticFormTest, NumberHitsPageReportsTheRangeAndCopiesItsText) {
    WriteDrawings("1/1/2001 12 03 07 20 21 22\r\n1/2/2001 12 03 09 41 42 43\r\n"
                  "1/2/2001 03 12 07 44 45 46\r\n1/3/2001 01 02 04 05 06 08\r\n");
    HighestNumber = 12;
    TstatisticForm* w = Open(16);
    w->fromComboBox->setCurrentIndex(0);
    w->toComboBox->setCurrentIndex(2);
    w->seposCheckList->item(3)->setCheckState(Qt::Unchecked);
    w->seposCheckList->item(4)->setCheckState(Qt::Unchecked);
    w->seposCheckList->item(5)->setCheckState(Qt::Unchecked);
    w->RefreshAnalysis();
    // The range runs to the first later 1/2/2001 line; positions 1 to 3 only.
    EXPECT_EQ(w->totalLabel->Caption(), "Total: 2 Drawings");
    const std::vector<std::string> lines = w->HitsMemo->Lines();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[1], " 03           2");
    EXPECT_EQ(lines[2], " 12           2");
    EXPECT_EQ(lines[3], " 07           1");
    EXPECT_EQ(lines[4], " 09           1");
    EXPECT_EQ(lines[5], " 01           0");
    EXPECT_EQ(lines.back(), "03 12 07 09 01 02 04 05 06 08 10 11 ");
    EXPECT_EQ(w->HitsMemo->textCursor().position(), 0);

    // "Copy To Clipboard" from the memo's menu copies the selected text: none
    // right after a run, the whole report once it is all selected.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    const auto copyFromMenu = [w] {
        QTimer::singleShot(0, [] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                EXPECT_EQ(menu->actions().at(0)->text(), "Copy To Clipboard");
                menu->actions().at(0)->trigger();
                menu->close();
            }
        });
        emit w->HitsMemo->customContextMenuRequested(QPoint(4, 4));
    };
    copyFromMenu();
    EXPECT_EQ(FromQ(QApplication::clipboard()->text()), "before");
    w->HitsMemo->selectAll();
    copyFromMenu();
    EXPECT_EQ(FromQ(QApplication::clipboard()->text()).substr(0, 13), "Numbers  Hits");
}

// Its Exit pressed while a box of the window's own is up (as the accessibility
// bridge presses it, past the modal box): the window is hidden and no longer
// the open one at once, outlives the box and frees itself once the box is
// answered; the opener gets no window and shows nothing more.
TEST_F(StatisticFormTest, ExitWhileABoxOfItsOwnIsUpClosesTheWindowOnceTheBoxIsAnswered) {
    const std::string drawings = folder.File("Drawings/Test.Txt");
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::function<TstatisticForm*()> open;
        size_t box;  // Exit is pressed while this box (1, 2 ...) is up
    } cases[] = {
        {"the first analysis of a new window", [] {}, [&] { return Open(7); }, 1},
        {"the first analysis of the window the divisor's opener makes", [] {},
         [&] { return ShowStatisticDivisorPage(owner.get(), 3); }, 1},
        {"the divisor's analysis after the first one", [] {}, [&] { return ShowStatisticDivisorPage(owner.get(), 3); },
         2},
        {"the page an opener selects on the open window",
         [&] {
             WriteDrawings(Drawings(25));
             ASSERT_NE(Open(0), nullptr);
             std::filesystem::remove(drawings);
         },
         [&] { return Open(4); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        dialogs->Clear();
        ScriptedBoxClose run;
        CloseWhileScriptedBoxIsUp(
            *dialogs, c.box, [&] { run.Closed->BtnExit->click(); }, run);
        EXPECT_EQ(c.open(), nullptr);
        EXPECT_TRUE(run.GoneAtOnce);
        const QPointer<TstatisticForm>& closed = run.Closed;
        EXPECT_EQ(dialogs->Messages().size(), c.box);
        for (const auto& message : dialogs->Messages()) EXPECT_EQ(message.Caption, "Error");
        EXPECT_FALSE(StatisticsFormOpen);
        EXPECT_EQ(statisticForm, nullptr);
        ASSERT_FALSE(closed.isNull()) << "the window outlives its box";
        EXPECT_TRUE(closed->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closed.isNull());
    }
    // The next opener gets a new window.
    WriteDrawings(Drawings(25));
    dialogs->Clear();
    TstatisticForm* w = Open(4);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(statisticForm, w);
    EXPECT_EQ(w->oddevenDBGridEh->model()->rowCount(), 20);
    EXPECT_TRUE(dialogs->Messages().empty());
}

// An exception out of one of the window's commands is shown in a box owned by
// the active window, the statistics window: closed while that box is up, the
// window outlives the box too.
TEST_F(StatisticFormTest, ExitWhileTheErrorBoxOfAFailedCommandIsUpFreesTheWindowAfterTheBox) {
    WriteDrawings(Drawings(25));
    QPointer<TstatisticForm> w = Open(7);
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(w);
    ASSERT_EQ(QApplication::activeWindow(), w.data());
    bool ownedByWindow = false;
    dialogs->WhileMessageShown([&](const TScriptedDialogs::MessageRequest& box) {
        ownedByWindow = box.Owner == w.data();
        w->BtnExit->click();
    });
    ShowException(std::runtime_error("The printer went away."));
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_TRUE(ownedByWindow);
    ASSERT_FALSE(w.isNull()) << "the window outlives the box it owns";
    EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(StatisticsFormOpen);
    EXPECT_EQ(statisticForm, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// Closed while a dialog of its own is up (the colour dialog, the grid's save
// dialog, the print preview): the window outlives the dialog, whose event loop
// deletes what was deleted later meanwhile, does nothing more to its grids and
// frees itself once the dialog is over.
TEST_F(StatisticFormTest, ClosedWhileADialogOfItsOwnIsUpTheWindowIsFreedAfterTheDialog) {
    const std::string saved = folder.File("sum.txt");
    // Each dialog's run: the dialog is up while whileUp runs.
    const struct {
        const char* name;
        bool saves;  // writes the file named in it
        std::function<void(TstatisticForm&, const std::function<void()>& whileUp)> run;
    } dialogRuns[] = {
        {"the colour dialog", false,
         [&](TstatisticForm& w, const std::function<void()>& whileUp) {
             dialogs->QueueModal([&](QDialog& dialog) {
                 EXPECT_EQ(dialog.objectName(), "ColorDialog");
                 static_cast<QColorDialog&>(dialog).setCurrentColor(QColor(0, 0, 255));
                 whileUp();
                 return static_cast<int>(QDialog::Accepted);
             });
             const int custom = w.RzColorComboBox1->count() - 1;
             ASSERT_EQ(w.RzColorComboBox1->itemText(custom), "Custom");
             w.RzColorComboBox1->setCurrentIndex(custom);
             emit w.RzColorComboBox1->activated(custom);
         }},
        {"the grid's save dialog", true,
         [&](TstatisticForm& w, const std::function<void()>& whileUp) {
             dialogs->QueueFileAnswer([&](const QString&) -> std::optional<QString> {
                 whileUp();
                 return PathToQ(saved);
             });
             w.SaveGridToTxtT1->trigger();
         }},
        {"the print preview", false,
         [&](TstatisticForm& w, const std::function<void()>& whileUp) {
             dialogs->QueueModal([&](QDialog& dialog) {
                 EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&dialog), nullptr);
                 whileUp();
                 return static_cast<int>(QDialog::Rejected);
             });
             w.BtnPrint->click();
         }},
    };
    WriteDrawings(Drawings(25));
    for (const auto& dialog : dialogRuns)
        for (const WindowCloser& closer : WindowClosers) {
            SCOPED_TRACE(std::string(dialog.name) + ", closed by " + closer.name);
            std::filesystem::remove(saved);
            QPointer<TstatisticForm> w = Open(7);
            ASSERT_NE(w, nullptr);
            const QColor before = w->sumDBGridEh->palette().color(QPalette::Base);
            dialogs->Clear();
            bool outlivedTheDialog = false;
            dialog.run(*w, [&] {
                closer.close(*w);
                EXPECT_FALSE(StatisticsFormOpen);
                EXPECT_EQ(statisticForm, nullptr);
                // What the dialog's own event loop does meanwhile.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                outlivedTheDialog = !w.isNull() && w->isHidden();
            });
            EXPECT_TRUE(outlivedTheDialog);
            EXPECT_TRUE(dialogs->Messages().empty());
            ASSERT_FALSE(w.isNull()) << "freed only once the dialog is over";
            // A colour chosen for a closed window is not applied; a file named
            // in the save dialog is still written.
            EXPECT_EQ(w->sumDBGridEh->palette().color(QPalette::Base), before);
            EXPECT_EQ(std::filesystem::exists(saved), dialog.saves);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(w.isNull());
        }
}

// Closed while a page's analysis runs (the progress on show lets the window
// system's events through: the window manager's close, a press through the
// accessibility bridge), the window reports nothing of that run afterwards,
// not even its failure, and frees itself once the run is over.
TEST_F(StatisticFormTest, ClosedWhileAnAnalysisRunsTheWindowShowsNoBoxAfterwards) {
    for (const WindowCloser& closer : WindowClosers) {
        SCOPED_TRACE(closer.name);
        WriteDrawings(Drawings(25));
        QPointer<TstatisticForm> w = Open(0);
        ASSERT_NE(w, nullptr);
        std::filesystem::remove(folder.File("Drawings/Test.Txt"));  // the next run fails
        dialogs->Clear();
        WhenProgressShows closing([&] { closer.close(*w); });
        w->RzPageControl->setCurrentIndex(4);
        EXPECT_TRUE(closing.Ran());
        EXPECT_TRUE(dialogs->Messages().empty());
        EXPECT_FALSE(StatisticsFormOpen);
        ASSERT_FALSE(w.isNull()) << "freed only once the run is over";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
    }
}

// The same through the desktop's own boxes, whose event loops run while they
// are up and delete what is deleted later; the box over the divisor's analysis
// is a child of the window. Exit is pressed through its accessibility action.
TEST_F(StatisticFormTest, ExitPressedThroughAccessibilityWhileADesktopBoxIsUpLeavesTheProgramRunning) {
    const struct {
        const char* name;
        std::function<TstatisticForm*()> open;
        int box;
    } cases[] = {
        {"the first analysis of a new window", [&] { return Open(7); }, 1},
        {"the first analysis of the window the divisor's opener makes",
         [&] { return ShowStatisticDivisorPage(owner.get(), 3); }, 1},
        {"the divisor's analysis after the first one", [&] { return ShowStatisticDivisorPage(owner.get(), 3); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TstatisticForm* opened = nullptr;
        const DesktopBoxRun run = RunWithDesktopBoxes(
            [&] { opened = c.open(); }, c.box, [] { PressThroughAccessibility(ShownStatisticWindow()->BtnExit); });
        EXPECT_TRUE(run.Acted);
        EXPECT_EQ(run.DialogsClosed, 0);
        EXPECT_EQ(opened, nullptr);
        EXPECT_EQ(run.Boxes, c.box);
        EXPECT_FALSE(StatisticsFormOpen);
        EXPECT_EQ(statisticForm, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(run.Shown.isNull());
    }
}

}  // namespace
