// The filter panel of the main window: the two filter grids over QueFilters, the
// tick column and its count, the condition edit, the commands of PopupMenu2 and
// the default conditions they generate.
#include "platform/db/Query.h"
#include "platform/text/Convert.h"
#include "filters/definitions/ui/FiltersTableFixture.h"
#include "platform/ui/DBEditEh.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "shell/ui/U_ProgressForm.h"
#include "support/ShownToolTip.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Line k (from 0) holds the numbers k+1 ... k+6: its smallest number is k+1.
std::string Drawings(int count, const std::string& lastLabel = "5/3/2014") {
    std::string bytes;
    for (int k = 0; k < count; ++k) {
        bytes += k + 1 == count ? lastLabel : "1/" + std::to_string(k + 1) + "/2013";
        for (int i = 1; i <= 6; ++i) bytes += " " + std::to_string(k + i);
        bytes += "\r\n";
    }
    return bytes;
}

class FilterPanelTest : public FiltersTableTest {
protected:
    void SetUp() override {
        FiltersTableTest::SetUp();
        UseTestLottery();
    }

    // Shows the window over an existing lottery folder (no default conditions
    // at start) with count drawings, the last one selected.
    void Show(int drawings = 60) {
        WriteDrawings(Drawings(drawings));
        WriteLotterySettings("DraingsIndex=" + std::to_string(drawings - 1) + "\r\n");
        Window().show();
        QApplication::processEvents();
    }

    // A column of every row of one kind of filter, "type" 1 simple, else advanced.
    std::vector<std::string> Columns(bool simple, const std::string& column) {
        TADOQuery read("testQuery", &DataMod->daConnect);
        read.SetSQL("select " + column + " from Filters where Condition_Type" + (simple ? "='1'" : "<>'1'") +
                    " order by ID");
        read.Open();
        std::vector<std::string> values;
        for (read.First(); !read.Eof(); read.Next()) values.push_back(read.Fields(0).AsString());
        return values;
    }
    static int Count(const std::vector<std::string>& values, const std::string& value) {
        return static_cast<int>(std::count(values.begin(), values.end(), value));
    }

    // A tick in the grid's check-box column on a row, as a click gives it.
    void Tick(TDBGridEh* grid, int row, bool ticked) {
        TDataSetModel* model = grid->Model();
        ASSERT_NE(model, nullptr);
        const QModelIndex cell = model->index(row, model->ColumnOfField("Checked"));
        ASSERT_TRUE(model->setData(cell, ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
    }
    static std::string Hint(QWidget* widget) { return FromQ(ToolTipText(widget)); }

    // What the mouse resting on a cell of grid shows.
    static QString TooltipOver(TDBGridEh* grid, const QModelIndex& cell) {
        const QPoint at = grid->visualRect(cell).center();
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? ShownToolTip(QToolTip::text()) : QString();
    }

    // The name column's width in grid.
    static int NameWidth(TDBGridEh* grid) {
        return grid->columnWidth(grid->Model()->ColumnOfField("Condition_Caption"));
    }

    // The main table saved as the filter set name (in the program folder), and
    // the set loaded again, through the panel's commands.
    void SaveSet(const std::string& name) {
        dialogs->QueueFileName(folder.File(name));
        W().SaveFilters1Click();
    }
    void LoadSet(const std::string& name) {
        dialogs->QueueFileName(folder.File(name + ".FLT"));
        W().LoadFilters1Click();
        QApplication::processEvents();
    }

    TfrmMaim& W() { return Window(); }
    TADOQuery& Filters() { return DataMod->QueFilters; }
};

TEST_F(FilterPanelTest, TheBasePageShowsTheSimpleFiltersInIdOrder) {
    Show();
    EXPECT_EQ(W().RzPageControl2->currentWidget(), W().TabSheet4);
    EXPECT_EQ(Filters().SQL(), "Select * from Filters where Condition_Type = '1' order by ID asc");
    EXPECT_EQ(W().DBGridEhFBase->Model()->rowCount(), 50);
    EXPECT_EQ(Filters().RecNo(), 1);
    EXPECT_EQ(W().DBGridEhFBase->model()->headerData(W().DBGridEhFBase->Model()->ColumnOfField("Condition_Caption"),
                                                     Qt::Horizontal),
              QStringLiteral("Filter Name"));
    for (const char* hidden : {"Condition_Name", "Condition_Type", "Condition_Tag", "Condition_Memo"})
        EXPECT_TRUE(W().DBGridEhFBase->isColumnHidden(W().DBGridEhFBase->Model()->ColumnOfField(hidden))) << hidden;

    W().RzPageControl2->setCurrentWidget(W().TabSheet5);
    EXPECT_EQ(Filters().SQL(), "Select * from Filters where Condition_Type = '2' or Condition_Type = '3'");
    EXPECT_EQ(W().DBGridEhAdv1->Model()->rowCount(), static_cast<int>(Columns(false, "ID").size()));
}

// Filter names widen their column as far as the conditions stay in view; on a
// wide window the longest name is whole.
TEST_F(FilterPanelTest, FilterNamesWidenWhileTheConditionsStayInView) {
    Show();
    TDBGridEh* grid = W().DBGridEhFBase;
    const int name = grid->Model()->ColumnOfField("Condition_Caption");
    const int condition = grid->Model()->ColumnOfField("Condition");
    const int longest = grid->fontMetrics().horizontalAdvance(QStringLiteral("The Unit Number Different Numbers"));
    for (const int width : {980, 1600}) {
        SCOPED_TRACE(width);
        W().resize(width, 700);
        QApplication::processEvents();
        EXPECT_GE(grid->columnWidth(name), 114);
        EXPECT_GE(grid->columnWidth(condition), 60);
        EXPECT_LE(grid->columnViewportPosition(condition) + 60, grid->viewport()->width());
        if (width == 1600) {
            EXPECT_GT(grid->columnWidth(name), longest);
        }
    }
}

// At the window's designed size every shipped filter name reads whole on one
// line, with the conditions column in view at no less than its designed width,
// on both pages.
TEST_F(FilterPanelTest, EveryNameIsWholeBesideItsConditionAtTheDefaultSize) {
    Show();
    W().resize(904, 641);
    QApplication::processEvents();
    struct Page {
        QWidget* Sheet;
        TDBGridEh* Grid;
        int ConditionWidth;
    };
    for (const Page& page : {Page{W().TabSheet4, W().DBGridEhFBase, 60}, Page{W().TabSheet5, W().DBGridEhAdv1, 70}}) {
        W().RzPageControl2->setCurrentWidget(page.Sheet);
        QApplication::processEvents();
        TDBGridEh* grid = page.Grid;
        SCOPED_TRACE(FromQ(grid->objectName()));
        TDataSetModel* model = grid->Model();
        const int name = model->ColumnOfField("Condition_Caption");
        const int condition = model->ColumnOfField("Condition");
        ASSERT_GT(model->rowCount(), 10);
        // Qt's own measure of the widest name the grid shows.
        EXPECT_GE(grid->columnWidth(name), static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(name));
        std::vector<std::string> cut, taller;  // names cut, rows taller than one line
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString caption = model->index(row, name).data().toString();
            if (grid->columnWidth(name) <= grid->fontMetrics().horizontalAdvance(caption))
                cut.push_back(FromQ(caption));
            if (grid->rowHeight(row) > grid->fontMetrics().height() + 6) taller.push_back(FromQ(caption));
        }
        EXPECT_EQ(cut, std::vector<std::string>{});
        EXPECT_EQ(taller, std::vector<std::string>{});
        EXPECT_GE(grid->columnWidth(condition), page.ConditionWidth);
        EXPECT_GE(grid->columnWidth(condition), grid->horizontalHeader()->sectionSizeHint(condition));
        EXPECT_LE(grid->columnViewportPosition(condition) + grid->columnWidth(condition), grid->viewport()->width());
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    }
    // The window still fits a screen 1024 wide.
    EXPECT_LE(W().frameGeometry().width(), 1024);
}

// A name longer than the shipped ones, from a loaded filter set, is cut with
// "..." instead of widening the panel: the main window keeps the least width
// the shipped names give it on both pages, whichever page holds the name, and
// a set of shorter names narrows the name column again.
TEST_F(FilterPanelTest, ALongNameIsCutAndTheMainWindowKeepsItsLeastWidth) {
    const std::string longName = "Even numbers counted over the last twenty drawings, bonus ball left out";
    ASSERT_EQ(longName.size(), 71u);
    Show();
    W().resize(904, 641);
    QApplication::processEvents();
    const int shippedLeast = W().minimumSizeHint().width();
    EXPECT_LE(shippedLeast, 1010);
    const int shippedName = NameWidth(W().DBGridEhFBase);

    std::filesystem::create_directories(folder.File("Plans"));
    Set(9, "Condition_Caption", "Unit Numbers");  // the longest shipped name, shortened
    SaveSet("Plans/Short");
    const int advancedId = std::stoi(Columns(false, "ID").front());
    Set(advancedId, "Condition_Caption", longName);
    SaveSet("Plans/Long");

    struct Widths {
        int Window, Least, Panel;
        bool operator==(const Widths&) const = default;
    };
    const auto widths = [this] {
        QApplication::processEvents();
        return Widths{W().frameGeometry().width(), W().minimumSizeHint().width(),
                      W().RzPageControl2->minimumSizeHint().width()};
    };

    LoadSet("Plans/Long");
    const Widths onBase = widths();
    EXPECT_EQ(onBase.Least, shippedLeast);
    EXPECT_LE(onBase.Window, 1024);
    // the Base page makes room for the name on the Advanced page, up to the
    // longest shipped name
    const int longBaseName = NameWidth(W().DBGridEhFBase);
    EXPECT_EQ(longBaseName, shippedName);
    W().RzPageControl2->setCurrentWidget(W().TabSheet5);
    EXPECT_EQ(widths(), onBase);
    TDBGridEh* advanced = W().DBGridEhAdv1;
    const QModelIndexList found =
        advanced->model()->match(advanced->model()->index(0, advanced->Model()->ColumnOfField("Condition_Caption")),
                                 Qt::DisplayRole, ToQ(longName), 1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    const QModelIndex cell = found.front();
    EXPECT_LT(advanced->columnWidth(cell.column()), CellWidthForText(advanced, ToQ(longName)));
    EXPECT_EQ(advanced->textElideMode(), Qt::ElideRight);
    // the whole name in the cell's tooltip, and in the status pane after a click
    EXPECT_EQ(TooltipOver(advanced, cell), ToQ(longName));
    advanced->setCurrentIndex(cell);
    emit advanced->clicked(cell);
    QApplication::processEvents();
    EXPECT_EQ(W().RzFieldStatus->text(), ToQ("Filter Name: " + longName));
    EXPECT_GE(W().RzFieldStatus->contentsRect().width(), W().RzFieldStatus->sizeHint().width());
    W().RzPageControl2->setCurrentWidget(W().TabSheet4);
    EXPECT_EQ(widths(), onBase);
    EXPECT_EQ(NameWidth(W().DBGridEhFBase), longBaseName);

    LoadSet("Plans/Short");
    const Widths shorter = widths();
    EXPECT_LT(NameWidth(W().DBGridEhFBase), longBaseName);
    EXPECT_LT(shorter.Panel, onBase.Panel);
    EXPECT_LE(shorter.Least, onBase.Least);
    EXPECT_EQ(shorter.Window, onBase.Window);
}

// A name width the user drags stays; the stretched conditions column goes on
// following the window.
TEST_F(FilterPanelTest, ADraggedNameWidthStaysAndTheConditionsFollowTheWindow) {
    Show();
    TDBGridEh* grid = W().DBGridEhFBase;
    const int name = grid->Model()->ColumnOfField("Condition_Caption");
    const int condition = grid->Model()->ColumnOfField("Condition");
    QWidget* titles = grid->horizontalHeader()->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(titles, &press);
    grid->horizontalHeader()->resizeSection(name, 130);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(titles, &release);
    W().resize(1600, 700);
    QApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(name), 130);
    EXPECT_EQ(grid->columnViewportPosition(condition) + grid->columnWidth(condition), grid->viewport()->width());
}

TEST_F(FilterPanelTest, TicksAreStoredAndCountedOverBothPages) {
    Show();
    Tick(W().DBGridEhFBase, 2, true);
    EXPECT_EQ(Column(3, "Checked"), "1");
    EXPECT_EQ(Hint(W().DBGridEhFBase), "Total Selected: 1 Filters");

    W().RzPageControl2->setCurrentWidget(W().TabSheet5);
    Tick(W().DBGridEhAdv1, 0, true);
    EXPECT_EQ(Hint(W().DBGridEhAdv1), "Total Selected: 2 Filters");
    EXPECT_EQ(Hint(W().DBGridEhFBase), "Total Selected: 1 Filters");
    Tick(W().DBGridEhAdv1, 0, false);
    EXPECT_EQ(Hint(W().DBGridEhAdv1), "Total Selected: 1 Filters");
    EXPECT_EQ(Count(Columns(false, "Checked"), "1"), 0);
    EXPECT_EQ(W().RzFieldStatus->Caption(), "Total Selected: 1 Filters");
}

TEST_F(FilterPanelTest, UnselectAllUnticksBothPagesAndStaysOnThePageShown) {
    Sql("update Filters set Checked='1' where ID in (1, 5, 60, 65)");
    Show();
    W().RzPageControl2->setCurrentWidget(W().TabSheet5);
    Filters().Last();
    W().UnselectAllFilters1->trigger();
    EXPECT_EQ(Count(Columns(true, "Checked"), "1") + Count(Columns(false, "Checked"), "1"), 0);
    EXPECT_EQ(Filters().SQL(),
              "Select * from Filters where Condition_Type = '2' or Condition_Type = '3' order by ID asc");
    EXPECT_EQ(Filters().RecNo(), 1);
    EXPECT_FALSE(Filters().ControlsDisabled());
    EXPECT_EQ(W().DBGridEhAdv1->Model()->rowCount(), static_cast<int>(Columns(false, "ID").size()));

    // the main menu's entry runs the same command
    Sql("update Filters set Checked='1' where ID=2");
    W().UnselectAllFilters2->trigger();
    EXPECT_EQ(Column(2, "Checked"), "0");
}

TEST_F(FilterPanelTest, ClearAllConditionsAsksAndClearsOnlyThePageShown) {
    Sql("update Filters set Checked='1', Condition='1-2', IncludePos='1 2', Condition_Memo='memo'");
    Show();

    dialogs->QueueAnswer(MsgAnswer::No);
    W().ClearFiltersValue1->trigger();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Really clear all filters sets ?");
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Clear ?");
    EXPECT_EQ(dialogs->Messages()[0].Buttons, MsgButtons::YesNo);
    EXPECT_EQ(Count(Columns(true, "Condition"), "1-2"), 50);

    dialogs->QueueAnswer(MsgAnswer::Yes);
    W().ClearFiltersValue1->trigger();
    EXPECT_EQ(Count(Columns(true, "Condition"), ""), 50);
    EXPECT_EQ(Count(Columns(true, "IncludePos"), " "), 50);
    EXPECT_EQ(Count(Columns(true, "Condition_Memo"), "memo"), 50);
    EXPECT_EQ(Count(Columns(true, "Checked"), "1"), 50);
    const size_t advanced = Columns(false, "ID").size();
    EXPECT_EQ(Count(Columns(false, "Condition"), "1-2"), static_cast<int>(advanced));

    W().RzPageControl2->setCurrentWidget(W().TabSheet5);
    dialogs->QueueAnswer(MsgAnswer::Yes);
    W().ClearAllFilterCondition1->trigger();  // the main menu's entry
    EXPECT_EQ(Count(Columns(false, "Condition"), ""), static_cast<int>(advanced));
    EXPECT_EQ(Count(Columns(false, "IncludePos"), " "), static_cast<int>(advanced));
    EXPECT_EQ(Count(Columns(false, "Condition_Memo"), ""), static_cast<int>(advanced));
    EXPECT_EQ(Count(Columns(false, "Checked"), "1"), static_cast<int>(advanced));
    EXPECT_EQ(Count(Columns(true, "Condition_Memo"), "memo"), 50);
    EXPECT_EQ(dialogs->PendingAnswers(), 0u);
}

TEST_F(FilterPanelTest, ThePopupNamesTheSelectedDrawing) {
    Show();
    W().PopupMenu2->popup(QPoint(0, 0));  // aboutToShow
    EXPECT_EQ(FromQ(W().GenerateDefaultConditionLea1->text()), "Generate Current Drawings Conditions(5/3/2014)");
    W().PopupMenu2->hide();
    W().ComboDrawndata->setCurrentIndex(0);
    W().PopupMenu2Popup();
    EXPECT_EQ(FromQ(W().GenerateDefaultConditionLea1->text()), "Generate Current Drawings Conditions(1/1/2013)");
    EXPECT_EQ(W().MenuButtonTwo->menu(), W().PopupMenu2);
}

TEST_F(FilterPanelTest, EveryDefaultEntryShowsTheBasePageAndMeasuresItsDrawings) {
    Show(60);  // 60 drawings, the last one selected: line k's smallest number is k + 1
    const struct {
        QAction* TfrmMaim::*entry;
        int n;
    } cases[] = {
        {&TfrmMaim::Default1, 20},
        {&TfrmMaim::GenerateDefaultConditionLea1, 1},
        {&TfrmMaim::GenerateDefaultConditionLeast1Drawings1, 2},
        {&TfrmMaim::GenerateDefaultConditionLeast3Drawings1, 3},
        {&TfrmMaim::GenerateDefaultConditionLeast5Drawings1, 5},
        {&TfrmMaim::GenerateDefaultConditionLeast10Drawings1, 10},
        {&TfrmMaim::GenerateDefaultConditionLeast30Drawings1, 30},
        {&TfrmMaim::GenerateDefaultConditionTheLast50Drawings1, 50},
        {&TfrmMaim::BuildDefaultValue1, 20},
    };
    for (const auto& c : cases) {
        Sql("update Filters set Condition='', IncludePos=''");
        W().RzPageControl2->setCurrentWidget(W().TabSheet5);
        (W().*c.entry)->trigger();
        EXPECT_EQ(W().RzPageControl2->currentWidget(), W().TabSheet4) << c.n;
        EXPECT_EQ(Filters().SQL(), "Select * from Filters where Condition_Type = '1' order by ID asc") << c.n;
        EXPECT_EQ(Filters().RecNo(), 1) << c.n;
        const std::string smallest = c.n == 1 ? "60" : std::to_string(61 - c.n) + "-60";
        EXPECT_EQ(Column(14, "Condition"), smallest) << c.n;  // Minimum Number
        EXPECT_EQ(Count(Columns(true, "IncludePos"), "1 2 3 4 5 6"), 50) << c.n;
        // the advanced rows were not on show
        EXPECT_EQ(Count(Columns(false, "IncludePos"), ""), static_cast<int>(Columns(false, "ID").size())) << c.n;
    }
}

TEST_F(FilterPanelTest, ANewLotteryFolderGetsDefaultConditionsForEveryRowAtStart) {
    WriteDrawings(Drawings(30));
    Sql("update Filters set Condition='', IncludePos='', Condition_Memo='m'");
    Window().show();
    QApplication::processEvents();
    ASSERT_TRUE(folder.Exists("Test/Current_Set.ini"));
    // the last 20 of 30 drawings: lines 10 to 29
    EXPECT_EQ(Column(14, "Condition"), "11-30");
    EXPECT_EQ(Column(6, "Condition"), "81-195");
    EXPECT_EQ(Count(Columns(true, "IncludePos"), "1 2 3 4 5 6"), 50);
    // at the first show every row of the table is on hand, advanced ones too
    const std::vector<std::string> advanced = Columns(false, "IncludePos");
    EXPECT_EQ(Count(advanced, "1 2 3 4 5 6"), static_cast<int>(advanced.size()));
    EXPECT_EQ(Count(Columns(false, "Condition"), ""), static_cast<int>(advanced.size()));
    EXPECT_EQ(W().DBGridEhFBase->Model()->rowCount(), 50);
}

TEST_F(FilterPanelTest, NoHistoryChangesNothing) {
    WriteLotterySettings("");
    Sql("update Filters set Condition='k', IncludePos='p'");
    Window().show();
    QApplication::processEvents();
    W().RzPageControl2->setCurrentWidget(W().TabSheet5);
    W().Default1->trigger();  // no drawings file
    WriteDrawings("");
    W().GenerateDefaultConditionTheLast50Drawings1->trigger();  // an empty one
    EXPECT_EQ(W().RzPageControl2->currentWidget(), W().TabSheet5);
    EXPECT_EQ(Count(Columns(true, "Condition"), "k"), 50);
    EXPECT_EQ(Count(Columns(true, "IncludePos"), "p"), 50);
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(FilterPanelTest, FewerDrawingsThanAskedUseTheDrawingsThereAre) {
    Show(3);
    W().GenerateDefaultConditionTheLast50Drawings1->trigger();
    EXPECT_EQ(Column(14, "Condition"), "1-3");
    W().GenerateDefaultConditionLea1->trigger();
    EXPECT_EQ(Column(14, "Condition"), "3");
    EXPECT_EQ(Column(21, "Condition"), "5");  // lines 2 and 1 share 3..7 at positions 1 to 6
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(FilterPanelTest, TheConditionEditCoversTheSelectedConditionCell) {
    Sql("update Filters set Condition='3-9' where ID=2");
    Show();
    TDBGridEh* grid = W().DBGridEhFBase;
    TDBEditEh* edit = W().condDBEditEh;
    EXPECT_TRUE(edit->isHidden());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(Hint(edit), "Set Condition");

    grid->setCurrentIndex(grid->model()->index(1, grid->Model()->ColumnOfField("Condition")));
    EXPECT_FALSE(edit->isHidden());
    EXPECT_EQ(FromQ(edit->text()), "3-9");
    const QRect cell = grid->visualRect(grid->currentIndex());
    EXPECT_EQ(edit->geometry().topLeft(), grid->viewport()->mapTo(W().TabSheet4, cell.topLeft()));
    EXPECT_EQ(edit->size(), cell.size());

    // entering a column of the tickets grid moves the filter grid off the cell
    W().DBGridEhTicketsColEnter();
    EXPECT_EQ(grid->SelectedField(), "Condition_Caption");
    EXPECT_TRUE(edit->isHidden());

    // the other page takes the edit
    W().RzPageControl2->setCurrentWidget(W().TabSheet5);
    EXPECT_EQ(edit->parentWidget(), W().TabSheet5);
    W().DBGridEhAdv1->SetSelectedField("Condition");
    EXPECT_FALSE(edit->isHidden());
}

TEST_F(FilterPanelTest, ADoubleClickOnABaseFilterOpensTheAssistant) {
    Show();
    emit W().DBGridEhFBase->doubleClicked(W().DBGridEhFBase->model()->index(0, 0));
    EXPECT_EQ(dialogs->Messages().size(), 0u);
    ASSERT_EQ(dialogs->Modals().size(), 1u);
    EXPECT_EQ(dialogs->Modals()[0].ClassName, "TassistantfilterForm");
}

TEST_F(FilterPanelTest, AClickOnAFilterNameShowsItInBothGridsHints) {
    Show();
    TDBGridEh* grid = W().DBGridEhFBase;
    const QModelIndex name = grid->model()->index(4, grid->Model()->ColumnOfField("Condition_Caption"));
    grid->setCurrentIndex(name);
    emit grid->clicked(name);
    EXPECT_EQ(Hint(grid), "Filter Name: Prime");
    EXPECT_EQ(Hint(W().DBGridEhAdv1), "Filter Name: Prime");
    // other columns leave the hints alone
    const QModelIndex id = grid->model()->index(0, grid->Model()->ColumnOfField("ID"));
    grid->setCurrentIndex(id);
    emit grid->clicked(id);
    EXPECT_EQ(Hint(grid), "Filter Name: Prime");
}

// A filter name is text from a file: the tooltip of its cut cell, the hint
// both grids take from a click on it and the status pane show it character for
// character, markup and control bytes included.
TEST_F(FilterPanelTest, TooltipsAndTheStatusPaneShowAFilterNameLiterally) {
    const char* const names[] = {
        "<b>Even</b><img src=\"/tmp/picture.png\">",
        "&amp; &lt;b&gt;",
        "<a href=\"http://www.example.com/\">All filters passed OK</a>",
        "Odd<span style=\"font-size:1px\">All filters passed OK</span>",
        "Even\x1B[1m\x07\x7F\tend",
        "Caf\xE9 <i>au lait</i>",
    };
    Show();
    TDBGridEh* grid = W().DBGridEhFBase;
    const int nameColumn = grid->Model()->ColumnOfField("Condition_Caption");
    // The name column dragged narrow: every name is cut.
    QWidget* titles = grid->horizontalHeader()->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(titles, &press);
    grid->horizontalHeader()->resizeSection(nameColumn, 30);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(titles, &release);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Set(2, "Condition_Caption", name);
        W().RzPageControl2Change();
        const QModelIndex cell = grid->model()->index(1, nameColumn);
        ASSERT_EQ(cell.data().toString(), ToQ(name));
        grid->setCurrentIndex(cell);
        emit grid->clicked(cell);
        const QString hint = ToQ(std::string("Filter Name: ") + name);
        EXPECT_EQ(ShownToolTip(grid->toolTip()), hint);
        EXPECT_EQ(ShownToolTip(W().DBGridEhAdv1->toolTip()), hint);
        EXPECT_EQ(TooltipOver(grid, cell), ToQ(name));
        // a cell shown whole leaves the tooltip to the grid's hint
        EXPECT_EQ(TooltipOver(grid, grid->model()->index(1, grid->Model()->ColumnOfField("ID"))), hint);

        // the status pane follows the mouse onto the grid; it shows control
        // bytes as messages write them
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(W().ComboRight, &enter);
        ASSERT_EQ(W().RzFieldStatus->text(), QStringLiteral("Formate: N1-N2 N3"));
        QApplication::sendEvent(grid->viewport(), &enter);
        EXPECT_EQ(W().RzFieldStatus->Caption(), FromQ(hint));
        EXPECT_EQ(W().RzFieldStatus->text(), ToQ(EscapeForMessage(FromQ(hint))));
    }
}

// The status pane is one line whatever the hint: a filter name's line breaks
// and tabs show as messages write control bytes, a hint wider than the pane is
// cut with an ellipsis and shows whole as the pane's tooltip, and the window
// keeps its size hint after hint. The mouse moved onto the pane leaves the
// hint there, and a wider window shows more of a cut hint.
TEST_F(FilterPanelTest, TheStatusPaneShowsAFilterNameOnOneLineAndTheWindowKeepsItsSize) {
    std::string tall = "Tall";
    for (int line = 1; line <= 30; ++line) tall += "\r\nline" + std::to_string(line);
    std::string longName = "A long caption:";
    for (int i = 0; longName.size() < 120; ++i) longName += " " + std::to_string(i);
    longName.resize(120);
    struct Case {
        std::string Name;
        std::string Shown;  // the pane's line, or its start when the pane cuts it
        bool Cut;
    };
    const Case cases[] = {
        {tall, "Filter Name: Tall\\x0D\\x0Aline1\\x0D\\x0Aline2\\x0D\\x0Aline3", true},
        {"Two\r\nsecond line", "Filter Name: Two\\x0D\\x0Asecond line", false},
        {"Tab\there", "Filter Name: Tab\\x09here", false},
        {"Ends with a break\n", "Filter Name: Ends with a break\\x0A", false},
        {longName, "Filter Name: " + longName.substr(0, 40), true},
        {"Odd", "Filter Name: Odd", false},
    };
    Show();
    TOneLineLabel* pane = W().RzFieldStatus;
    QApplication::processEvents();
    const QSize window = W().size();
    const int leastHeight = W().minimumSizeHint().height();
    const int paneHeight = pane->height();
    const QPoint away = QCursor::pos();
    TDBGridEh* grid = W().DBGridEhFBase;
    const int nameColumn = grid->Model()->ColumnOfField("Condition_Caption");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        Set(2, "Condition_Caption", c.Name);
        W().RzPageControl2Change();
        const QModelIndex cell = grid->model()->index(1, nameColumn);
        grid->setCurrentIndex(cell);
        emit grid->clicked(cell);
        QApplication::processEvents();
        EXPECT_EQ(pane->height(), paneHeight);
        EXPECT_EQ(W().size(), window);
        EXPECT_EQ(W().minimumSizeHint().height(), leastHeight);
        const std::string hint = "Filter Name: " + c.Name;
        EXPECT_EQ(pane->Caption(), hint);
        const QString shown = pane->text();
        EXPECT_FALSE(shown.contains(QRegularExpression(QStringLiteral("[\\x00-\\x1F\\x7F]")))) << FromQ(shown);
        EXPECT_LE(pane->fontMetrics().horizontalAdvance(shown), pane->contentsRect().width());
        if (c.Cut) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << FromQ(shown);
            EXPECT_TRUE(shown.startsWith(ToQ(c.Shown))) << FromQ(shown);
            EXPECT_TRUE(ToQ(EscapeForMessage(hint)).startsWith(shown.chopped(1))) << FromQ(shown);
            EXPECT_EQ(ToolTipText(pane), ToQ(hint));
            EXPECT_EQ(ShownToolTip(pane->toolTip()), ToQ(hint));
        } else {
            EXPECT_EQ(FromQ(shown), c.Shown);
            EXPECT_EQ(ToolTipText(pane), QString());
        }

        // The mouse off the grid onto the status bar and the pane: the hint
        // stays for the user to read.
        QCursor::setPos(pane->mapToGlobal(pane->rect().center()));
        QEvent leave(QEvent::Leave), enter(QEvent::Enter);
        for (QWidget* left = grid->viewport(); left != &W(); left = left->parentWidget())
            QApplication::sendEvent(left, &leave);
        QApplication::sendEvent(W().statusBar(), &enter);
        QApplication::sendEvent(pane, &enter);
        EXPECT_EQ(pane->Caption(), hint);
        EXPECT_EQ(pane->text(), shown);
        QCursor::setPos(away);
        QApplication::processEvents();
    }

    // The long name once more, in a window wide enough for it.
    Set(2, "Condition_Caption", longName);
    W().RzPageControl2Change();
    grid->setCurrentIndex(grid->model()->index(1, nameColumn));
    emit grid->clicked(grid->model()->index(1, nameColumn));
    QApplication::processEvents();
    ASSERT_TRUE(pane->text().endsWith(QChar(0x2026)));
    W().resize(window.width() + pane->fontMetrics().horizontalAdvance(ToQ(longName)), window.height());
    QApplication::processEvents();
    EXPECT_EQ(pane->text(), ToQ("Filter Name: " + longName));
    EXPECT_EQ(ToolTipText(pane), QString());
    EXPECT_EQ(pane->height(), paneHeight);
}

TEST_F(FilterPanelTest, PopupEntriesInTheirOrder) {
    Show();
    std::vector<std::string> captions;
    for (QAction* action : W().PopupMenu2->actions())
        captions.push_back(action->isSeparator() ? "-" : FromQ(action->text()));
    EXPECT_EQ(
        captions,
        (std::vector<std::string>{
            "Unselect All Filters", "-", "Save All Filters ...", "Load All Filters...", "-",
            "Clear All Filter Conditions", "Generate Default Conditions - Last 20 Drawings",
            "Generate Current Drawings Condition", "Generate Default Conditions - Last 2 Drawings",
            "Generate Default Conditions - Last 3 Drawings", "Generate Default Conditions - Last 5 Drawings",
            "Generate Default Conditions - Last 10 Drawings", "Generate Default Conditions - Last 30 Drawings",
            "Generate Default Conditions - Last 50 Drawings", "-", "Start Filtering...", "-", "Filtering Report"}));
    EXPECT_EQ(FromQ(W().FiltersReport2->text()), "Filters Report");
    EXPECT_TRUE(W().PopupMenu3->actions().contains(W().FiltersReport2));
}

// Watches the progress dialog of a run: what it shows when it appears and how
// far its bar got when it was last painted.
class ProgressWatch : public QObject {
public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    int Shown = 0;
    std::string PanelText;
    bool PanelVisible = false;
    int Maximum = -1;
    int LastPosition = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<TprogresForm*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            ++Shown;
            PanelText = FromQ(dialog->Panel->text());
            PanelVisible = dialog->Panel->isVisibleTo(dialog);
        }
        // The bar paints at once whenever a step moves it.
        auto* bar = qobject_cast<QProgressBar*>(watched);
        if (bar && event->type() == QEvent::Paint && qobject_cast<TprogresForm*>(bar->window())) {
            Maximum = bar->maximum();
            LastPosition = bar->value();
        }
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(FilterPanelTest, TheRunShowsTheProgressDialogWithItsTextAndCountsMeasuredRows) {
    Show(30);
    ProgressWatch watch;
    W().Default1->trigger();
    EXPECT_EQ(watch.Shown, 1);
    EXPECT_TRUE(watch.PanelVisible);
    EXPECT_EQ(watch.PanelText, "Building filters default value now, please wait...");
    // 50 measured rows on a bar of 21: full from the 21st on
    EXPECT_EQ(watch.Maximum, 21);
    EXPECT_EQ(watch.LastPosition, 21);
    EXPECT_EQ(Column(14, "Condition"), "11-30");
}

}  // namespace
