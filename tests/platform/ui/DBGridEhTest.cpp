// The grid's column fit on long tables: a bounded sample of rows, measured once
// after each change of the rows, and a tooltip for the text the sample missed.
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGridEh.h"
#include "support/ProgramFolder.h"
#include "support/ShownToolTip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <map>
#include <string>

namespace {

class DBGridEhTest : public ProgramFolderTest {
protected:
    DBGridEhTest() {
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
                                       folder.File("Data/Quorvant_data.mdb") + ";Persist Security Info=False");
        connection.Open();
    }

    // Table tmp with `count` rows of "1", "2", "3", but the given Value texts
    // at the given rows.
    void Fill(int count, const std::map<int, std::string>& values) {
        connection.Execute("delete from tmp");
        TTransaction transaction(connection);
        for (int row = 0; row < count; ++row) {
            const auto value = values.find(row);
            connection.Execute("insert into tmp values ('" + (value != values.end() ? value->second : "1") +
                               "', '2', '3')");
        }
        transaction.Commit();
        tmp.Close();
        tmp.SetSQL("select * from tmp");
        tmp.Open();
    }

    int TextWidth(const std::string& text) const {
        return grid.fontMetrics().horizontalAdvance(QString::fromStdString(text));
    }

    // The tooltip the grid shows over a row's Value cell ("" when none).
    std::string Tooltip(int row) {
        grid.scrollTo(grid.model()->index(row, 0));
        const QPoint at = grid.visualRect(grid.model()->index(row, 0)).center();
        QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid.viewport(), &help);
        return QToolTip::isVisible() ? ShownToolTip(QToolTip::text()).toStdString() : std::string();
    }

    TADOConnection connection{"daConnect"};
    TADOQuery tmp{"tmpQuery", &connection};
    TDataSource source{"tmpSource", &tmp};
    TDBGridEh grid;
};

const std::string Wide = "a text wider than the least width of the column";
const std::string Wider = Wide + ", and wider";
const std::string Widest = Wider + ", and the widest of all";

// Row 0 and the last row are in every sample; row 1000 of 2,000 is in none.
TEST_F(DBGridEhTest, ALongTableFitsItsColumnToASampleOfRowsOnceAfterEachChange) {
    grid.resize(400, 300);
    grid.show();
    Fill(2000, {{0, Wide}, {1000, Widest}, {1999, Wider}});
    grid.SetDataSource(&source);
    grid.ResetMeasureCounts();
    grid.SetColumnWidth("Value", 20);
    EXPECT_GT(grid.columnWidth(0), TextWidth(Wider));
    EXPECT_LT(grid.columnWidth(0), TextWidth(Widest));
    EXPECT_EQ(grid.MeasureCounts().Columns, 1);
    EXPECT_LE(grid.MeasureCounts().Rows, TDBGridEh::MostRowsMeasured);

    // The text the sample missed shows whole as its cell's tooltip.
    EXPECT_EQ(Tooltip(1000), Widest);

    // Other settings do not measure the column again ...
    grid.SetColumnWidth("Frequency", 20);
    grid.SetColumnVisible("Percent", false);
    grid.SetColumnWidth("Value", 30);
    EXPECT_EQ(grid.MeasureCounts().Columns, 2);  // Value, then Frequency once
    // ... a change of the rows does, at the next fit.
    tmp.Last();
    tmp.Edit();
    tmp.Fields(0).SetAsString(Widest);
    tmp.Post();
    grid.SetColumnWidth("Value", 20);
    EXPECT_GT(grid.columnWidth(0), TextWidth(Widest));
    EXPECT_EQ(grid.MeasureCounts().Columns, 4);  // Value and Frequency again
}

// A table of up to MostRowsMeasured rows is measured whole.
TEST_F(DBGridEhTest, AShortTableFitsItsColumnToEveryRow) {
    Fill(TDBGridEh::MostRowsMeasured, {{57, Widest}});
    grid.SetDataSource(&source);
    grid.ResetMeasureCounts();
    grid.SetColumnWidth("Value", 20);
    EXPECT_GT(grid.columnWidth(0), TextWidth(Widest));
    EXPECT_EQ(grid.MeasureCounts().Rows, TDBGridEh::MostRowsMeasured);
}

// A grid told to measure every row fits a long table over all of it, and gives
// a column the width of its widest text.
TEST_F(DBGridEhTest, AGridThatMeasuresEveryRowFitsALongTableWhole) {
    grid.resize(400, 300);
    grid.show();
    Fill(2000, {{1000, Widest}});
    grid.SetDataSource(&source);
    grid.SetMeasuresEveryRow(true);
    grid.ResetMeasureCounts();
    grid.SetColumnWidth("Value", 20);
    EXPECT_GT(grid.columnWidth(0), TextWidth(Widest));
    EXPECT_EQ(grid.MeasureCounts().Rows, 2000);
    EXPECT_GE(grid.columnWidth(0), grid.ColumnTextWidth("Value"));
    EXPECT_GT(grid.ColumnTextWidth("Value"), TextWidth(Widest));
    EXPECT_FALSE(grid.wordWrap());  // a cut text never wraps onto a second line
}

// Columns that hold their titles widen to a longer title and to a larger title
// font, narrow again to the least width for a short one, and keep a width the
// user dragged.
TEST_F(DBGridEhTest, ColumnsThatHoldTheirTitlesFollowTheTitlesAndTheirFont) {
    Fill(3, {});
    grid.SetDataSource(&source);
    grid.SetColumnWidth("Value", 20);
    grid.SetColumnsHoldTitles(true);
    QHeaderView* header = grid.horizontalHeader();
    auto titleWidth = [header](const std::string& title) {
        QFont bold = header->font();
        bold.setBold(true);
        return QFontMetrics(bold).horizontalAdvance(QString::fromStdString(title));
    };
    const std::string title = "A title much wider than a hundred pixels";
    for (const char* field : {"Value", "Frequency"}) grid.SetColumnTitle(field, title);
    EXPECT_GT(grid.columnWidth(0), titleWidth(title));
    EXPECT_GT(grid.columnWidth(1), titleWidth(title));
    QFont larger = header->font();
    larger.setPointSize(larger.pointSize() * 2);
    header->setFont(larger);
    EXPECT_GT(grid.columnWidth(0), titleWidth(title));
    EXPECT_GT(grid.columnWidth(1), titleWidth(title));
    grid.SetColumnTitle("Value", "V");
    grid.SetColumnTitle("Frequency", "F");
    EXPECT_LT(grid.columnWidth(0), titleWidth(title));
    EXPECT_EQ(grid.columnWidth(1), header->defaultSectionSize());
    // A width the user dragged stays, title or not.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &press);
    header->resizeSection(1, 60);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &release);
    grid.SetColumnTitle("Frequency", title);
    EXPECT_EQ(grid.columnWidth(1), 60);
}

}  // namespace
