/*
 * Checks which TDataSetObserver calls a query makes while opening, moving, editing, appending,
 * cancelling, deleting, requerying and closing. Recorder turns each call into a string, and Take
 * hands back and clears them so each step checks only its own calls. Also checks that
 * DisableControls nests and yields one DataSetChanged at the last EnableControls, and that an
 * observer may remove itself during a call.
 */
#include "DbFixture.h"

#include <string>
#include <vector>

namespace {

// Records the calls a bound grid would get, as "changed", "inserted 15" ...
class Recorder : public TDataSetObserver {
public:
    void DataSetChanged(TADOQuery&) override { calls.push_back("changed"); }
    void RowInserted(TADOQuery&, int row) override { calls.push_back("inserted " + std::to_string(row)); }
    void RowRemoved(TADOQuery&, int row) override { calls.push_back("removed " + std::to_string(row)); }
    void RowChanged(TADOQuery&, int row) override { calls.push_back("row " + std::to_string(row)); }
    // The RecNo is read at the time of the call, so each move shows the new position.
    void CurrentChanged(TADOQuery& dataSet) override { calls.push_back("current " + std::to_string(dataSet.RecNo())); }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(MainDatabaseTest, ObserversFollowOpeningMovingAndEditing) {
    TADOQuery lottery("QueLottery", &connection);
    Recorder grid;
    lottery.AddObserver(&grid);
    OpenQuery(lottery, "select * from lottery");
    EXPECT_EQ(grid.Take(), Calls{"changed"});

    lottery.Next();
    // Setting the position the cursor already has makes no call.
    lottery.SetRecNo(2);  // no move, no call
    EXPECT_EQ(grid.Take(), Calls{"current 2"});

    lottery.Edit();
    lottery.FieldByName("Des").SetAsString("edited");
    lottery.Post();
    // Row numbers in these calls count from 0: RecNo 2 is row 1.
    EXPECT_EQ(grid.Take(), Calls{"row 1"});

    lottery.Append();
    // With 15 rows the appended row is row 15, shown as RecNo 16.
    EXPECT_EQ(grid.Take(), (Calls{"inserted 15", "current 16"}));
    lottery.Cancel();
    // Cancel removes row 15 and returns to RecNo 2.
    EXPECT_EQ(grid.Take(), (Calls{"removed 15", "current 2"}));

    lottery.Delete();
    // After Delete RecNo stays 2 but shows another record, so CurrentChanged is still sent.
    EXPECT_EQ(grid.Take(), (Calls{"removed 1", "current 2"}));

    lottery.Requery();
    EXPECT_EQ(grid.Take(), Calls{"changed"});
    lottery.Close();
    EXPECT_EQ(grid.Take(), Calls{"changed"});
}

TEST_F(MainDatabaseTest, DisabledControlsHearOneChangeAtTheEnd) {
    TADOQuery lottery("QueLottery", &connection);
    Recorder grid;
    lottery.AddObserver(&grid);
    OpenQuery(lottery, "select * from lottery");
    grid.Take();

    // Disabling twice needs two EnableControls; the first sends nothing and leaves
    // ControlsDisabled true.
    lottery.DisableControls();
    lottery.DisableControls();
    for (lottery.First(); !lottery.Eof(); lottery.Next()) {
        lottery.Edit();
        lottery.FieldByName("Des").SetAsString("x");
        lottery.Post();
    }
    lottery.Append();
    lottery.Post();
    lottery.EnableControls();
    EXPECT_TRUE(grid.calls.empty());
    EXPECT_TRUE(lottery.ControlsDisabled());
    lottery.EnableControls();
    // All edits and the append are reported as one DataSetChanged.
    EXPECT_EQ(grid.Take(), Calls{"changed"});

    lottery.DisableControls();  // nothing happens: nothing to tell
    lottery.EnableControls();
    // With nothing changed while disabled, EnableControls sends no call.
    EXPECT_TRUE(grid.calls.empty());
}

TEST_F(MainDatabaseTest, ObserverMayRemoveItselfWhileNotified) {
    struct Leaver : TDataSetObserver {
        void DataSetChanged(TADOQuery& dataSet) override {
            ++calls;
            // Removing itself here must not make the query skip the next observer: grid still
            // hears both opening and closing, leaver only the first.
            dataSet.RemoveObserver(this);
        }
        int calls = 0;
    };
    TADOQuery lottery("QueLottery", &connection);
    Leaver leaver;
    Recorder grid;
    lottery.AddObserver(&leaver);
    lottery.AddObserver(&grid);
    OpenQuery(lottery, "select * from lottery");
    lottery.Close();
    EXPECT_EQ(leaver.calls, 1);
    EXPECT_EQ(grid.Take(), (Calls{"changed", "changed"}));
}
