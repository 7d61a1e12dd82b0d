/*
 * Tests that TDataSetModel shows an open TADOQuery as a Qt item model, with fields as columns and
 * records as rows of text, and that it keeps its rows in step as the query appends, posts,
 * deletes, closes and reopens. Each case starts from a fresh fixture: the Jet file in the program
 * folder is opened, its lottery table is cut to fifteen rows, and the query on it is opened. Grid
 * cases join the query to a TDBGridEh through a TDataSource. They check that the grid's current
 * row follows the one-based RecNo, that column settings outlive a reopen, and that a check-box
 * field writes its value back, either by itself or through an update handler. Written values are
 * read back with a second query on the same connection.
 */
#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

namespace {

class DataSetModelTest : public ProgramFolderTest {
protected:
    DataSetModelTest() {
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
                                       folder.File("Data/Quorvant_data.mdb") + ";Persist Security Info=False");
        connection.Open();
        // These cases are written against the first fifteen catalogue rows.
        connection.Execute("delete from lottery where rowid > 15");
        // The query opens after the trim, so it sees exactly the fifteen rows the cases count on.
        lottery.SetSQL("select * from lottery");
        lottery.Open();
    }

    // The column is looked up by field name, so a case never depends on column order. The model
    // passed in must be a TDataSetModel, because of the static_cast.
    std::string Cell(const QAbstractItemModel& model, int row, const std::string& field) const {
        const auto* dataModel = static_cast<const TDataSetModel*>(&model);
        return model.index(row, dataModel->ColumnOfField(field)).data().toString().toStdString();
    }

    // The stored value, read past the query under test.
    std::string Stored(const std::string& sql) {
        // A second query on the same connection reads what reached the table, not what the model
        // or lottery's buffer holds. It returns the first field of the first row, for example "0"
        // for a count(*).
        TADOQuery check("check", &connection);
        check.SetSQL(sql);
        check.Open();
        return check.Fields(0).AsString();
    }

    // The connection is declared before lottery, so it is built before the query that takes its
    // address and outlives it.
    TADOConnection connection{"daConnect"};
    TADOQuery lottery{"QueLottery", &connection};
};

TEST_F(DataSetModelTest, ShowsTheFieldsAsColumnsAndTheRowsAsText) {
    TDataSetModel model(&lottery);
    ASSERT_EQ(model.rowCount(), 15);
    // There are nine columns because the table has nine fields.
    ASSERT_EQ(model.columnCount(), 9);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Groups");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Lottery_Name");
    EXPECT_EQ(Cell(model, 0, "Lottery_Name"), "Powerball-PB553");
    EXPECT_EQ(Cell(model, 0, "from"), "55");  // field names compared without case
    EXPECT_EQ(Cell(model, 14, "Lottery_File"), "Keno2080.Txt");
    EXPECT_EQ(model.ColumnOfField("Nothing"), -1);

    // The title is set by field name, matched without case, and lands on column 2.
    model.SetColumnTitle("lottery_name", "Lottery");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Lottery");
    // Text cells are shown, not edited.
    EXPECT_FALSE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
}

TEST_F(DataSetModelTest, FollowsAppendPostAndDelete) {
    TDataSetModel model(&lottery);
    int inserted = 0;
    int removed = 0;
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&] { ++removed; });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });

    lottery.Append();
    // Append shows the new row at once, before Post, as row 15 of 16.
    EXPECT_EQ(model.rowCount(), 16);
    lottery.FieldByName("Lottery_Name").SetAsString("Pick Caf\xE9");
    lottery.FieldByName("From").SetAsInteger(40);
    lottery.Post();
    // The field takes the Windows-1252 byte E9. The model's text is a QString, so toStdString
    // gives its UTF-8 form, C3 A9.
    EXPECT_EQ(Cell(model, 15, "Lottery_Name"), "Pick Caf\xC3\xA9");
    EXPECT_EQ(Cell(model, 15, "From"), "40");

    // RecNo is one-based: record 2 is Powerball at row 1. After the delete, row 1 holds what was
    // the third record.
    lottery.SetRecNo(2);
    lottery.Delete();
    EXPECT_EQ(model.rowCount(), 15);
    EXPECT_EQ(Cell(model, 1, "Lottery_Name"), "Mega Millions");
    EXPECT_EQ(Stored("select count(*) from lottery where Lottery_Name = 'Powerball'"), "0");
    // The append and the delete each arrive as one row signal, never as a reset.
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(resets, 0);

    // The same model empties on Close and rebuilds its columns from the new field set on Open.
    lottery.Close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    lottery.SetSQL("select Lottery_Name, \"From\" from lottery where \"From\" > 60");
    lottery.Open();
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.rowCount(), 2);  // Mega Millions and Keno 20-80
}

TEST_F(DataSetModelTest, ChangesMadeWithControlsDisabledArriveAsOneReload) {
    TDataSetModel model(&lottery);
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    lottery.DisableControls();
    lottery.First();
    // Delete itself moves the cursor to the next record. Only a kept row calls Next, so no record
    // is skipped.
    while (!lottery.Eof()) {
        if (lottery.FieldByName("Bouns").AsInteger() == 0)
            lottery.Delete();
        else
            lottery.Next();
    }
    EXPECT_EQ(model.rowCount(), 15);  // not told yet
    lottery.EnableControls();
    EXPECT_EQ(resets, 1);
    // The deferred changes arrive as one reset: 15 rows less the 7 with Bouns 0 leaves 8.
    EXPECT_EQ(model.rowCount(), 8);
    EXPECT_EQ(Cell(model, 7, "Lottery_Name"), "UK Lotto");
}

TEST_F(DataSetModelTest, TheGridAndTheCursorMoveTogether) {
    TDataSource source("LotterySource", &lottery);
    TDBGridEh grid;
    grid.SetDataSource(&source);
    ASSERT_NE(grid.Model(), nullptr);
    EXPECT_EQ(grid.currentIndex().row(), 0);

    lottery.SetRecNo(5);
    // Record 5 shows as row 4, since the grid is zero-based and RecNo is not.
    EXPECT_EQ(grid.currentIndex().row(), 4);

    // Moving the grid moves the cursor: row 7 becomes RecNo 8, and column 2 selects Lottery_Name.
    grid.setCurrentIndex(grid.Model()->index(7, 2));
    EXPECT_EQ(lottery.RecNo(), 8);
    EXPECT_EQ(grid.SelectedField(), "Lottery_Name");
    // Selecting a field changes only the column; the row stays 7.
    grid.SetSelectedField("Lottery_File");
    EXPECT_EQ(grid.currentIndex().row(), 7);
    EXPECT_EQ(grid.SelectedField(), "Lottery_File");

    // Deleting the current row leaves the cursor where the dataset puts it.
    lottery.Delete();
    EXPECT_EQ(lottery.RecNo(), 8);
    EXPECT_EQ(grid.currentIndex().row(), 7);
    // Fourteen records remain, so deleting the last one leaves the cursor on the new last, RecNo
    // 13, which is row 12.
    lottery.Last();
    lottery.Delete();
    EXPECT_EQ(lottery.RecNo(), 13);
    EXPECT_EQ(grid.currentIndex().row(), 12);

    lottery.Append();
    EXPECT_EQ(grid.currentIndex().row(), 13);
    // Cancel drops the appended row, and the grid row follows wherever the cursor then stands.
    lottery.Cancel();
    EXPECT_EQ(grid.Model()->rowCount(), 13);
    EXPECT_EQ(grid.currentIndex().row(), lottery.RecNo() - 1);
}

TEST_F(DataSetModelTest, ColumnSettingsHoldAcrossReopening) {
    TDataSource source("LotterySource", &lottery);
    TDBGridEh grid;
    // Visibility is set by field name before any columns exist, and is applied once the data
    // source brings them.
    grid.SetColumnVisible("Des", false);
    grid.SetDataSource(&source);
    // "groups" matches the Groups field without case; it is column 0.
    grid.SetColumnWidth("groups", 48);
    grid.SetColumnTitle("Lottery_Name", "Filter Name");
    const int des = grid.Model()->ColumnOfField("Des");
    EXPECT_TRUE(grid.isColumnHidden(des));
    // The set width is the least: the column widens to its widest text.
    const int width = grid.columnWidth(0);
    EXPECT_GE(width, 48);

    lottery.Close();
    lottery.Open();
    // Hidden state, width and title are all applied again after the columns are rebuilt, and the
    // current row returns to 0.
    EXPECT_TRUE(grid.isColumnHidden(des));
    EXPECT_FALSE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.columnWidth(0), width);
    EXPECT_EQ(grid.Model()->headerData(2, Qt::Horizontal).toString(), "Filter Name");
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

TEST_F(DataSetModelTest, TheCheckBoxColumnWritesOneOrZeroBack) {
    TDataSource source("LotterySource", &lottery);
    TDBGridEh grid;
    grid.SetDataSource(&source);
    grid.SetCheckBoxField("Bouns");
    TDataSetModel& model = *grid.Model();
    const int bouns = model.ColumnOfField("Bouns");
    const QModelIndex fantasy = model.index(5, bouns);  // "Fantasy 5", Bouns 0
    // Row 0 has a nonzero Bouns, so it shows as Checked. The cell's text gives way to the box.
    EXPECT_EQ(model.index(0, bouns).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(fantasy.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(fantasy.data(Qt::DisplayRole).isNull());
    EXPECT_TRUE(model.flags(fantasy) & Qt::ItemIsUserCheckable);

    // The user ticks the box with the space key, as on any checkable cell.
    grid.setCurrentIndex(fantasy);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    // The key goes to the grid, which toggles the checkable current cell through setData.
    QApplication::sendEvent(&grid, &space);
    EXPECT_EQ(fantasy.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(Stored("select Bouns from lottery where Lottery_Name = 'Fantasy 5'"), "1");
    // dsBrowse shows that the write was posted and no edit was left open.
    EXPECT_EQ(lottery.State(), TDataSetState::dsBrowse);

    EXPECT_TRUE(model.setData(fantasy, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(Stored("select Bouns from lottery where Lottery_Name = 'Fantasy 5'"), "0");
}

TEST_F(DataSetModelTest, ATickGoesToTheUpdateHandlerOnTheTickedRow) {
    TDataSource source("LotterySource", &lottery);
    TDBGridEh grid;
    grid.SetDataSource(&source);
    std::vector<std::pair<int, std::string>> calls;
    grid.SetCheckBoxField("Bouns", [&](const std::string& text) {
        // The handler gets "1" or "0" while the cursor stands on the ticked row. It writes 3 or 2,
        // so the stored value proves which side wrote.
        calls.emplace_back(lottery.RecNo(), text);
        lottery.Edit();
        lottery.FieldByName("Bouns").SetAsString(text == "1" ? "3" : "2");
        lottery.Post();
        return true;  // stored; the grid writes nothing itself
    });
    TDataSetModel& model = *grid.Model();
    const int bouns = model.ColumnOfField("Bouns");

    // Row 9 is RecNo 10, and row 2 is RecNo 3, matching the recorded calls.
    EXPECT_TRUE(model.setData(model.index(9, bouns), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(model.index(2, bouns), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(calls, (std::vector<std::pair<int, std::string>>{{10, "1"}, {3, "0"}}));
    EXPECT_EQ(Stored("select Bouns from lottery where Lottery_Name = 'Cash Five'"), "3");
    EXPECT_EQ(Stored("select Bouns from lottery where Lottery_Name = 'Mega Millions'"), "2");
    // The grid is left on the last ticked row.
    EXPECT_EQ(grid.currentIndex().row(), 2);

    // Without a handler, or when it leaves the value to the grid, the grid stores it.
    grid.SetCheckBoxField("Bouns", [](const std::string&) { return false; });
    EXPECT_TRUE(model.setData(model.index(9, bouns), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(Stored("select Bouns from lottery where Lottery_Name = 'Cash Five'"), "1");
}

// The user's tick runs the update handler inside Qt's key handling: a failure
// of the handler is shown there, and the box keeps its value.
TEST_F(DataSetModelTest, ATickWhoseUpdateFailsIsShownAndChangesNothing) {
    // The scope records messages instead of showing them, so the error box can be checked without
    // a screen.
    TScriptedDialogsScope dialogs;
    TDataSource source("LotterySource", &lottery);
    TDBGridEh grid;
    grid.SetDataSource(&source);
    grid.SetCheckBoxField("Bouns", [](const std::string&) -> bool { throw EDatabaseError("database is locked"); });
    TDataSetModel& model = *grid.Model();
    const QModelIndex fantasy = model.index(5, model.ColumnOfField("Bouns"));
    grid.setCurrentIndex(fantasy);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&grid, &space);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(dialogs->Messages()[0].Text, "database is locked");
    // The failed tick leaves the box unchecked and the table unchanged.
    EXPECT_EQ(fantasy.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(Stored("select Bouns from lottery where Lottery_Name = 'Fantasy 5'"), "0");
}

TEST_F(DataSetModelTest, AGridWithoutADataSetShowsNothing) {
    TDataSource empty("Empty", nullptr);
    TDBGridEh grid;
    grid.SetDataSource(&empty);
    // A data source with no dataset gives no model and no selected field.
    EXPECT_EQ(grid.Model(), nullptr);
    EXPECT_EQ(grid.SelectedField(), "");
    TDataSource source("LotterySource", &lottery);
    grid.SetDataSource(&source);
    // Clearing the data source drops the model built for lottery.
    grid.SetDataSource(nullptr);
    EXPECT_EQ(grid.Model(), nullptr);
    lottery.SetRecNo(3);  // the dropped model no longer listens
}

}  // namespace
