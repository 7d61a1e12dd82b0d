// The "Filters Report" window: table FilterReport in its grid on every show,
// and the grid saved as text, Excel and HTML through the save dialog.
#include "filters/definitions/ui/U_FilterRepForm.h"
#include "filters/engine/U_ThreadFiltering.h"
#include "platform/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/QtText.h"
#include "shell/ui/MainWindowFixture.h"
#include "shell/ui/SaveGridToFile.h"
#include "support/DrawnTexts.h"
#include "support/ShownToolTip.h"
#include "support/XlsReading.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QTabWidget>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each test gets a new report window, published through the global filterrepForm, and a
// FilterReport table holding two rows: filter 1 and an unnumbered total row.
class FilterReportWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        UseTestLottery();
        report_ = std::make_unique<TfilterrepForm>(nullptr);
        filterrepForm = report_.get();
        WriteReport({{"1", "Odd", "4"}, {"", "Total Faild", "6"}});
    }
    // The global pointer is cleared before the form is destroyed, so nothing can reach the window
    // after it is freed; the base teardown runs last.
    void TearDown() override {
        filterrepForm = nullptr;
        report_.reset();
        MainWindowTest::TearDown();
    }

    // Empties FilterReport, then appends each row through an open select. An empty first entry
    // leaves column 0 unset, so that row's number reads as "". Each row needs at least three
    // entries.
    void WriteReport(const Rows& rows) {
        TADOQuery query("testQuery", &DataMod->daConnect);
        query.SetSQL("delete from FilterReport");
        query.ExecSQL();
        query.SetSQL("select * from FilterReport");
        query.Open();
        for (const auto& row : rows) {
            query.Append();
            if (!row[0].empty()) query.Fields(0).SetAsString(row[0]);
            query.Fields(1).SetAsString(row[1]);
            query.Fields(2).SetAsString(row[2]);
            query.Post();
        }
    }
    // The rows the grid shows at this moment, which can differ from what the table holds if the
    // grid has not been refilled.
    Rows Shown() { return GridContent(*report_->DBGridEhFBase, true).Rows; }

    TfilterrepForm& Report() { return *report_; }

private:
    std::unique_ptr<TfilterrepForm> report_;
};

// The window starts hidden; it appears only when shown.
TEST_F(FilterReportWindowTest, TheWindowIsBuiltAsTheProgramShowsIt) {
    TfilterrepForm& w = Report();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Filters Report"));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.RzPageControl1->tabText(0), QStringLiteral("Filters Report"));
    EXPECT_EQ(w.BitBtnCnacel->Caption(), "Close");
    EXPECT_EQ(w.DBGridEhFBase->toolTip(), QStringLiteral("Filters"));
    EXPECT_EQ(w.DBGridEhFBase->selectionBehavior(), QAbstractItemView::SelectRows);
    QStringList items;
    for (QAction* action : w.editPopupMenu->actions()) items << action->text();
    EXPECT_EQ(items, (QStringList{"Save To Html", "Save To Txt", "Save To Excel"}));
    EXPECT_FALSE(w.isVisible());
}

// The table is read on every show. Hiding with Close and showing again gives the same rows.
// Rewriting the table while the window is closed changes what the next show lists.
TEST_F(FilterReportWindowTest, EveryShowListsTheTableAsItIsThen) {
    Report().show();
    const GridTable first = GridContent(*Report().DBGridEhFBase, true);
    EXPECT_EQ(first.Titles, (std::vector<std::string>{"No", "Filter", "Tickets"}));
    EXPECT_EQ(first.Rows, (Rows{{"1", "Odd", "4"}, {"", "Total Faild", "6"}}));

    Report().BitBtnCnacel->click();
    EXPECT_FALSE(Report().isVisible());
    Report().show();
    EXPECT_EQ(Shown(), first.Rows);

    Report().close();
    WriteReport({{"1", "Even", "2"}});
    Report().show();
    EXPECT_EQ(Shown(), (Rows{{"1", "Even", "2"}}));
}

// An empty modal list shows the menu entry opened the window without waiting on it. Triggering the
// entry again while the window is open keeps the old rows, even though the table now holds {"1",
// "Even", "2"}.
TEST_F(FilterReportWindowTest, TheMenuEntryShowsTheWindowWithoutWaitingAndOnlyOnce) {
    Window().FiltersReport1->trigger();
    EXPECT_TRUE(Report().isVisible());
    EXPECT_TRUE(dialogs->Modals().empty());
    WriteReport({{"1", "Even", "2"}});
    Window().FiltersReport1->trigger();  // already open: brought forward, not read again
    EXPECT_EQ(Shown(), (Rows{{"1", "Odd", "4"}, {"", "Total Faild", "6"}}));
}

// The separator row a filtering run writes reads as a rule however narrow its
// cells: drawn whole up to the cell's edge, without an ellipsis, and with no
// tooltip of its own, while a value the column cuts (a long filter name) ends
// with an ellipsis and shows whole as its tooltip.
TEST_F(FilterReportWindowTest, TheSeparatorRowFillsItsCellsWithoutAnEllipsis) {
    // The name is long enough that the Filter column must cut it, which gives the ellipsis case
    // below.
    TFilters_Structure named = NewFilterRecord("Even numbers counted over the last twenty drawings", 1, 2, "1");
    named.Hits = 3;
    WriteFilterReport(DataMod->filterrepQuery, FilterReportRows({named}, 10, 3));
    Report().show();
    // Lets the grid lay out and paint before its drawn text and cell rectangles are read.
    QCoreApplication::processEvents();
    TDBGridEh* grid = Report().DBGridEhFBase;
    // Sends a tooltip help event to the centre of the cell. It returns the tooltip that appears,
    // or an empty string if none does.
    const auto tooltip = [grid](const QModelIndex& cell) {
        const QPoint at = grid->visualRect(cell).center();
        QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? ShownToolTip(QToolTip::text()) : QString();
    };
    struct Cell {
        int Row, Column;
        bool Rule;
    };
    // Row 1 is the separator, made only of '=' in all three columns. Row 0, column 1 holds the
    // long filter name.
    for (const Cell& c : {Cell{1, 0, true}, Cell{1, 1, true}, Cell{1, 2, true}, Cell{0, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.Row) + "," + std::to_string(c.Column));
        const QModelIndex cell = grid->model()->index(c.Row, c.Column);
        const QString text = cell.data().toString();
        // Checks the kind of cell before any drawing check, so a report with a different layout
        // fails here rather than on a misleading text comparison.
        ASSERT_EQ(text.count(QLatin1Char('=')) == text.size(), c.Rule);
        const QString drawn = DrawnTextIn(grid->viewport(), grid->visualRect(cell));
        if (c.Rule) {
            EXPECT_EQ(FromQ(drawn), FromQ(text));
            // the grid's own hint, not the rule
            EXPECT_EQ(FromQ(tooltip(cell)), "Filters");
        } else {
            // The cut value ends in U+2026. Without that character, what is drawn must be a prefix
            // of the full value.
            ASSERT_TRUE(drawn.endsWith(QChar(0x2026))) << FromQ(drawn);
            EXPECT_TRUE(text.startsWith(drawn.chopped(1)));
            EXPECT_EQ(FromQ(tooltip(cell)), FromQ(text));
        }
    }
    // the rules are wider than their cells: each is cut at the cell's edge
    for (int column = 1; column <= 2; ++column)
        EXPECT_GT(grid->fontMetrics().horizontalAdvance(grid->model()->index(1, column).data().toString()),
                  grid->columnWidth(column));
}

// All three queued names are "report". Each format adds its own extension, so the writes go to
// report.txt, report.xls and report.html, and none overwrites another.
TEST_F(FilterReportWindowTest, TheThreeSaveItemsWriteTheWholeGrid) {
    Report().show();
    Report().DBGridEhFBase->selectRow(0);  // a selection does not limit the export
    dialogs->QueueFileName(folder.File("report"));
    dialogs->QueueFileName(folder.File("report"));
    dialogs->QueueFileName(folder.File("report"));

    Report().SaveGridToTxtT1->trigger();
    Report().SaveToExcel1->trigger();
    Report().SaveGridToHtmlH1->trigger();

    ASSERT_EQ(dialogs->FileDialogs().size(), 3u);
    EXPECT_EQ(dialogs->FileDialogs()[0].Filter, "Txt File(*.txt)|*.txt");
    EXPECT_EQ(dialogs->FileDialogs()[1].Filter, "Excel File(*.xls)|*.xls");
    EXPECT_EQ(dialogs->FileDialogs()[2].Filter, "Html File(*.html)|*.html");
    EXPECT_EQ(dialogs->FileDialogs()[0].Owner, nullptr);
    EXPECT_EQ(dialogs->FileDialogs()[0].Title, "Save As");
    EXPECT_TRUE(dialogs->Messages().empty());

    // Tab-separated with CRLF line ends and the titles first. The total row's empty No cell leaves
    // the line starting with a tab.
    EXPECT_EQ(folder.ReadFile("report.txt"), "No\tFilter\tTickets\r\n1\tOdd\t4\r\n\tTotal Faild\t6\r\n");

    EXPECT_EQ(xls::Sheets(folder.ReadFile("report.xls")),
              (std::vector<xls::Sheet>{{{"No", "Filter", "Tickets"}, {"1", "Odd", "4"}, {"", "Total Faild", "6"}}}));

    const std::string html = folder.ReadFile("report.html");
    EXPECT_NE(html.find("<tr><th>No</th><th>Filter</th><th>Tickets</th></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>1</td><td>Odd</td><td>4</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<td>Total Faild</td>"), std::string::npos);
}

// Answering No to the overwrite question leaves the old content untouched. A second save answered
// Yes writes the grid over it.
TEST_F(FilterReportWindowTest, AnExistingFileIsReplacedOnlyAfterYes) {
    Report().show();
    folder.WriteFile("old.txt", "keep me");
    dialogs->QueueFileName(folder.File("old.txt"));
    dialogs->QueueAnswer(MsgAnswer::No);
    Report().SaveGridToTxtT1->trigger();

    ASSERT_EQ(dialogs->Messages().size(), 1u);
    const auto& question = dialogs->Messages()[0];
    // The question wraps the path between a fullwidth colon (U+FF1A) and a fullwidth question mark
    // (U+FF1F).
    EXPECT_EQ(question.QText, QStringLiteral("File") + QChar(0xFF1A) + PathToQ(folder.File("old.txt")) +
                                  QStringLiteral("Exists Replace ") + QChar(0xFF1F));
    EXPECT_EQ(question.Caption, "Tip!");
    EXPECT_EQ(question.Icon, MsgIcon::Warning);
    EXPECT_EQ(question.Buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.Owner, nullptr);
    EXPECT_EQ(folder.ReadFile("old.txt"), "keep me");

    dialogs->QueueFileName(folder.File("old.txt"));
    dialogs->QueueAnswer(MsgAnswer::Yes);
    Report().SaveGridToTxtT1->trigger();
    EXPECT_EQ(folder.ReadFile("old.txt"), "No\tFilter\tTickets\r\n1\tOdd\t4\r\n\tTotal Faild\t6\r\n");
}

// With no name queued, the dialog is still recorded once, but nothing is written and no message
// appears. A folder that does not exist makes SaveGridToFile throw EFileError and leaves no file
// behind.
TEST_F(FilterReportWindowTest, CancelWritesNothingAndAnUnwritableTargetRaises) {
    Report().show();
    Report().SaveToExcel1->trigger();  // no file name queued: cancelled
    EXPECT_EQ(dialogs->FileDialogs().size(), 1u);
    EXPECT_TRUE(dialogs->Messages().empty());

    dialogs->QueueFileName(folder.File("no such folder/report.xls"));
    EXPECT_THROW(SaveGridToFile(Report().DBGridEhFBase, true, GridExportExcel), EFileError);
    EXPECT_FALSE(folder.Exists("no such folder/report.xls"));
}

}  // namespace
