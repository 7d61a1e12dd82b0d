// The "Filters Report" window: table FilterReport in its grid on every show,
// and the grid saved as text, Excel and HTML through the save dialog.
#include "filters/definitions/ui/U_FilterRepForm.h"
#include "platform/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/QtText.h"
#include "shell/ui/MainWindowFixture.h"
#include "shell/ui/SaveGridToFile.h"
#include "support/XlsReading.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

using Rows = std::vector<std::vector<std::string>>;

class FilterReportWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        UseTestLottery();
        report_ = std::make_unique<TfilterrepForm>(nullptr);
        filterrepForm = report_.get();
        WriteReport({{"1", "Odd", "4"}, {"", "Total Faild", "6"}});
    }
    void TearDown() override {
        filterrepForm = nullptr;
        report_.reset();
        MainWindowTest::TearDown();
    }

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
    Rows Shown() { return GridContent(*report_->DBGridEhFBase, true).Rows; }

    TfilterrepForm& Report() { return *report_; }

private:
    std::unique_ptr<TfilterrepForm> report_;
};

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

TEST_F(FilterReportWindowTest, TheMenuEntryShowsTheWindowWithoutWaitingAndOnlyOnce) {
    Window().FiltersReport1->trigger();
    EXPECT_TRUE(Report().isVisible());
    EXPECT_TRUE(dialogs->Modals().empty());
    WriteReport({{"1", "Even", "2"}});
    Window().FiltersReport1->trigger();  // already open: brought forward, not read again
    EXPECT_EQ(Shown(), (Rows{{"1", "Odd", "4"}, {"", "Total Faild", "6"}}));
}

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

    EXPECT_EQ(folder.ReadFile("report.txt"), "No\tFilter\tTickets\r\n1\tOdd\t4\r\n\tTotal Faild\t6\r\n");

    EXPECT_EQ(xls::Sheets(folder.ReadFile("report.xls")),
              (std::vector<xls::Sheet>{{{"No", "Filter", "Tickets"}, {"1", "Odd", "4"}, {"", "Total Faild", "6"}}}));

    const std::string html = folder.ReadFile("report.html");
    EXPECT_NE(html.find("<tr><th>No</th><th>Filter</th><th>Tickets</th></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>1</td><td>Odd</td><td>4</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<td>Total Faild</td>"), std::string::npos);
}

TEST_F(FilterReportWindowTest, AnExistingFileIsReplacedOnlyAfterYes) {
    Report().show();
    folder.WriteFile("old.txt", "keep me");
    dialogs->QueueFileName(folder.File("old.txt"));
    dialogs->QueueAnswer(MsgAnswer::No);
    Report().SaveGridToTxtT1->trigger();

    ASSERT_EQ(dialogs->Messages().size(), 1u);
    const auto& question = dialogs->Messages()[0];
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
