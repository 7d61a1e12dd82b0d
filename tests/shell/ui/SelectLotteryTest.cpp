/*
 * Exercises the Select Lottery catalogue and the New lottery dialog against the catalogue
 * database. RunCatalogue queues a handler for the modal dialog and then invokes the menu command,
 * so each test acts on the open TLotteryForm from inside that handler; a handler may queue a
 * further one for a dialog the catalogue opens in turn. The catalogue tests check what the dialog
 * shows, that Save writes the edit row to the current row, and that Ok switches the lottery,
 * moving window state, drawings and filter set between lottery folders and Lottery_Set.ini.
 * NewLotteryTest drives TNewLotteryForm directly and checks which names and numbers add a row.
 */
#include "MainWindowFixture.h"

#include "filters/definitions/FilterSets.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/QtText.h"
#include "shell/LotteryCatalogue.h"
#include "shell/ui/U_NewLottery.h"
#include "shell/ui/U_SelectLottery.h"
#include "support/AccentedLotteryName.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SelectLotteryTest : public MainWindowTest {
protected:
    // Opens the catalogue as the Select Lottery command does and hands it to act.
    void RunCatalogue(const std::function<void(TLotteryForm&)>& act) {
        // The handler runs when the command opens its dialog. PendingModals being 0 afterwards
        // shows it was used, so the checks inside it ran.
        dialogs->QueueModal([&](QDialog& dialog) {
            act(static_cast<TLotteryForm&>(dialog));
            return 0;
        });
        Window().MnuWelcomeClick();
        EXPECT_EQ(dialogs->PendingModals(), 0u);
    }

    static std::vector<std::string> Items(QComboBox* combo) {
        std::vector<std::string> items;
        for (int i = 0; i < combo->count(); ++i) items.push_back(FromQ(combo->itemText(i)));
        return items;
    }
    static std::string CurrentName() { return DataMod->QueLottery.FieldByName("Lottery_Name").AsString(); }
    // The four boxes are read in the order From, Match, Bouns and highest bonus number, as the
    // comparisons with CatalogueRow fields show.
    static std::vector<std::string> EditRow(TLotteryForm& form) {
        return {form.RzComboBox2->Text(), form.RzComboBox3->Text(), form.RzComboBox4->Text(), form.RzComboBox1->Text()};
    }
    // Moves the query cursor to the named row, then runs the grid's cell-click handler, which
    // fills the edit row from that row. A name not shown under the current state fails the test.
    static void ChooseRow(TLotteryForm& form, const std::string& name) {
        TADOQuery& rows = DataMod->QueLottery;
        for (rows.First(); !rows.Eof(); rows.Next())
            if (rows.FieldByName("Lottery_Name").AsString() == name) return form.DBGridEhFBaseCellClick();
        ADD_FAILURE() << name << " is not on show";
    }
    // Reads the program folder's Lottery_Set.ini; "<missing>" marks an absent key.
    std::string Ini(const std::string& section, const std::string& key) {
        return TIniFile(folder.File("Lottery_Set.ini")).ReadString(section, key, "<missing>");
    }
};

TEST_F(SelectLotteryTest, OpensOnTheGroupStateAndRowOfTheLastOk) {
    // Group=1 is the second group, "Other": its states are labelled as countries and it has no
    // multi-state box.
    folder.WriteFile("Lottery_Set.ini", "[SelectForm]\r\nGroup=1\r\nState=0\r\nRecNo=2\r\n");
    RunCatalogue([&](TLotteryForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Select Lottery"));
        EXPECT_EQ(form.ComboGroups->Text(), "Other");
        EXPECT_EQ(form.Label1->Caption(), "Country:");
        EXPECT_TRUE(form.multistateCheck->isHidden());
        const std::vector<std::string> countries = Items(form.ComboBoxState);
        EXPECT_EQ(countries, CatalogueStates(DataMod->QueLotteryEdit, "Other"));
        EXPECT_EQ(form.ComboBoxState->Text(), countries[0]);
        EXPECT_EQ(DataMod->QueLottery.RecNo(), 2);
        // The lottery's name stands out in bold, the numbers beside it do not.
        const auto* model = static_cast<const TDataSetModel*>(form.DBGridEhFBase->model());
        // Gives the font the grid model returns for a field's cell in the first row.
        const auto fontOf = [&](const char* field) {
            return model->index(0, model->ColumnOfField(field)).data(Qt::FontRole).value<QFont>();
        };
        EXPECT_TRUE(fontOf("Lottery_Name").bold());
        EXPECT_FALSE(fontOf("From").bold());
        const CatalogueRow row = ReadCatalogueRow(DataMod->QueLottery);
        EXPECT_EQ(EditRow(form), (std::vector<std::string>{std::to_string(row.From), std::to_string(row.Match),
                                                           std::to_string(row.Bouns), std::to_string(row.PbMax)}));
    });
    // Closing the catalogue closes its query.
    EXPECT_FALSE(DataMod->QueLottery.Active());
}

TEST_F(SelectLotteryTest, WithoutSelectFormTheFirstGroupStateAndRowShow) {
    RunCatalogue([&](TLotteryForm& form) {
        EXPECT_EQ(form.ComboGroups->Text(), "United States");
        EXPECT_EQ(form.ComboBoxState->currentIndex(), 0);
        EXPECT_EQ(DataMod->QueLottery.RecNo(), 1);
        EXPECT_FALSE(form.multistateCheck->isHidden());
    });
    // Without Lottery_Set.ini the dialog still opens on index 0, but the multi-state box starts
    // hidden.
    std::filesystem::remove(folder.File("Lottery_Set.ini"));
    RunCatalogue([&](TLotteryForm& form) {
        EXPECT_EQ(form.ComboBoxState->currentIndex(), 0);
        EXPECT_TRUE(form.multistateCheck->isHidden());  // until the group list changes
        // Each caption must appear on one of the four buttons; which button carries which caption
        // is not checked.
        for (const char* caption : {"New(&N)", "Ok(&S)", "Close(&C)", "Save"}) {
            bool found = false;
            for (TRzBitBtn* button : {form.RzBitBtn1, form.RzBitBtn2, form.RzBitBtn3, form.BitBtnBuild})
                found = found || button->Caption() == caption;
            EXPECT_TRUE(found) << caption;
        }
    });
}

TEST_F(SelectLotteryTest, TheMultiStateBoxIsAShortcutToTheMultiStateLotteries) {
    RunCatalogue([&](TLotteryForm& form) {
        // Running the group change handler shows the box and labels the first group's entries as
        // states.
        form.ComboGroupsChange();
        EXPECT_FALSE(form.multistateCheck->isHidden());
        EXPECT_EQ(form.Label1->Caption(), "State:");

        form.multistateCheck->setChecked(false);  // by hand: nothing else happens
        EXPECT_EQ(form.ComboBoxState->currentIndex(), 0);
        // Clicking the box checks it and jumps to state 23, Multi-State, with its first row
        // current and From 55 in the edit row.
        form.multistateCheck->click();
        EXPECT_EQ(form.ComboBoxState->currentIndex(), 23);
        EXPECT_EQ(form.ComboBoxState->Text(), "Multi-State");
        EXPECT_EQ(CurrentName(), "Powerball-PB553");
        EXPECT_EQ(form.RzComboBox2->Text(), "55");

        // Picking another state unchecks the box, and going back to 23 checks it again, so the box
        // follows the state list.
        form.ComboBoxState->setCurrentIndex(3);
        form.ComboBoxStateChange();
        EXPECT_FALSE(form.multistateCheck->isChecked());
        form.ComboBoxState->setCurrentIndex(23);
        form.ComboBoxStateChange();
        EXPECT_TRUE(form.multistateCheck->isChecked());
    });
}

TEST_F(SelectLotteryTest, MovingTheRowWithTheKeyboardRefillsTheEditRowThatSaveWrites) {
    RunCatalogue([&](TLotteryForm& form) {
        // Setting the box false and then true makes it change even if it already shows checked;
        // checking it runs the shortcut to Multi-State.
        form.multistateCheck->setChecked(false);
        form.multistateCheck->setChecked(true);
        ASSERT_EQ(CurrentName(), "Powerball-PB553");
        form.DBGridEhFBase->setFocus();
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        // Down moves from the first Multi-State row to the second, and the edit row refills with
        // that row's numbers.
        QApplication::sendEvent(form.DBGridEhFBase, &down);
        ASSERT_EQ(CurrentName(), "Powerball");
        EXPECT_EQ(EditRow(form), (std::vector<std::string>{"69", "5", "1", "26"}));

        form.RzComboBox2->SetText("70");
        // Save writes From 70 to that row in the database and puts the grid back on row 1.
        form.BitBtnBuild->click();
        EXPECT_EQ(DataMod->QueLottery.RecNo(), 1);  // the grid is back on row 1

        // A number that is not whole is refused with a message; nothing is written.
        ChooseRow(form, "Powerball");
        form.RzComboBox3->SetText("five");
        form.BitBtnBuild->click();
    });
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_NE(dialogs->Messages()[0].Text.find("Match"), std::string::npos);
    // The row read back holds From 70 from the first save, with Match 5 and PbMax 26 untouched by
    // the refused one.
    DataMod->QueLottery.Close();
    DataMod->QueLottery.SetSQL("select * from lottery where Lottery_Name = 'Powerball'");
    DataMod->QueLottery.Open();
    const CatalogueRow row = ReadCatalogueRow(DataMod->QueLottery);
    EXPECT_EQ(row.From, 70);
    EXPECT_EQ(row.Match, 5);
    EXPECT_EQ(row.PbMax, 26);
}

TEST_F(SelectLotteryTest, OkSwitchesTheLotteryWithItsWindowStateAndFilterSet) {
    UseTestLottery();
    WriteDrawings(ThreeDrawings());
    // Test starts at 700 by 500 on drawing 1; the resize and index 0 below are the state Ok must
    // save for it.
    WriteLotterySettings("Width=700\r\nHeight=500\r\nDraingsIndex=1\r\n");
    TfrmMaim& w = Window();
    w.FormShow();
    ASSERT_EQ(CurrentLotteryName, "Test");
    w.resize(810, 610);
    w.ComboDrawndata->setCurrentIndex(0);
    // Checking filter 4 marks Test's filter set so it can be recognised when Test returns.
    DataMod->daConnect.Execute("update Filters set Checked = '1' where ID = 4");

    RunCatalogue([&](TLotteryForm& form) {
        form.multistateCheck->setChecked(false);
        form.multistateCheck->setChecked(true);
        ChooseRow(form, "Powerball");
        form.RzBitBtn2->click();
    });
    // Ok writes the chosen row into PlayLottery: From 69 and BounsCount 26 come from the row, and
    // LotteryFile names its drawings file. SelectForm keeps group 0, state 23 and row 2 for the
    // next opening.
    EXPECT_EQ(Ini("PlayLottery", "LotteryName"), "Powerball");
    EXPECT_EQ(Ini("PlayLottery", "From"), "69");
    EXPECT_EQ(Ini("PlayLottery", "BounsCount"), "26");
    EXPECT_EQ(Ini("PlayLottery", "LotteryFile"), "Powerball.Txt");
    EXPECT_EQ(Ini("PlayLottery", "BounsName"), "Powerball");
    EXPECT_EQ(Ini("SelectForm", "Group"), "0");
    EXPECT_EQ(Ini("SelectForm", "State"), "23");
    EXPECT_EQ(Ini("SelectForm", "RecNo"), "2");

    // The state of the lottery left went into its own folder; the new one
    // starts from the template.
    TIniFile testSettings(folder.File("Test/Current_Set.ini"));
    EXPECT_EQ(testSettings.ReadInteger("LotteryParam", "Width", 0), 810);
    EXPECT_EQ(testSettings.ReadInteger("LotteryParam", "DraingsIndex", -5), 0);
    EXPECT_TRUE(folder.Exists("Test/Filters_Data.mdb"));
    EXPECT_EQ(CurrentLotteryName, "Powerball");
    EXPECT_EQ(HighestNumber, 69);
    // 904 is the template's width, not Test's 810.
    EXPECT_EQ(w.width(), 904);
    EXPECT_EQ(w.ProgramName, "Tavelium");
    // First time in Powerball: its positions are reset, the rows stay.
    for (const FilterSetRow& row : ReadFilterSetRows(folder.File("Test/Filters_Data.mdb")))
        if (row[0] == "4") {
            EXPECT_EQ(row[1], "1");
        }
    // With every filter cleared, a 1 on filter 4 later can only come from Test's saved set.
    DataMod->daConnect.Execute("update Filters set Checked = '0'");

    // Back to Test: its window state and its filter set return, and closing
    // writes nothing of Test into Powerball's folder.
    w.resize(850, 620);
    RunCatalogue([&](TLotteryForm& form) {
        form.ComboBoxState->setCurrentIndex(form.ComboBoxState->findText("Multi-State"));
        form.ComboBoxStateChange();
        ChooseRow(form, "Powerball");
        EXPECT_EQ(CurrentName(), "Powerball");
        form.RzBitBtn3->click();  // Close: no switch
    });
    // Close left the current lottery unchanged.
    EXPECT_EQ(CurrentLotteryName, "Powerball");
    // This file now names Test, yet the state of the lottery being left, width 850, still lands in
    // the current lottery's folder. The lottery left is therefore taken from the running program,
    // not from this file.
    folder.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=Test\r\nLotteryFile=Test.Txt\r\nFrom=49\r\n"
                                        "Match=6\r\nBouns=0\r\n[SelectForm]\r\nGroup=0\r\nState=0\r\n");
    // Make Test a catalogue row so that Ok can choose it; the row names its
    // drawings file "Test649.Txt".
    AppendLottery(DataMod->QueLotteryEdit, "United States", "Arizona", "Test", {"49", "6", "0", "0"});
    folder.WriteFile("Drawings/Test649.Txt", ThreeDrawings());
    DataMod->QueLotteryEdit.Close();
    RunCatalogue([&](TLotteryForm& form) {
        ChooseRow(form, "Test");
        form.RzBitBtn2->click();
    });
    EXPECT_EQ(CurrentLotteryName, "Test");
    // Test's width 810 and drawing 0 come back from its copy.
    EXPECT_EQ(w.width(), 810);
    EXPECT_EQ(w.ComboDrawndata->currentIndex(), 0);
    EXPECT_EQ(TIniFile(folder.File("Powerball/Current_Set.ini")).ReadInteger("LotteryParam", "Width", 0), 850);
    TADOQuery check("check", &DataMod->daConnect);
    check.SetSQL("select Checked from Filters where ID = 4");
    check.Open();
    // Test's filter set came back with filter 4 checked.
    EXPECT_EQ(check.Fields(0).AsString(), "1");
}

// A lottery named with accents keeps its folder and drawings file under the
// name's characters; a pair an earlier build named with the Windows-1252
// bytes takes those names when Ok chooses the lottery, and Ok finds its saved
// filter set there.
TEST_F(SelectLotteryTest, OkFindsTheFolderAndFilterSetOfAnAccentedLotteryByItsCharacters) {
    const std::string& name = AccentedLotteryName;
    const std::string& onDisk = AccentedLotteryNameOnDisk;
    AppendLottery(DataMod->QueLotteryEdit, "United States", "Arizona", name, {"40", "5", "0", "0"});
    DataMod->QueLotteryEdit.Close();
    // The drawings file sits under the on-disk form of the name, with Match 5 and From 40 making
    // "540"; it holds two drawings.
    folder.WriteFile("Drawings/" + onDisk + "540.Txt", "1/2/2014 01 02 03 04 05\r\n1/5/2014 06 07 08 09 10\r\n");
    TfrmMaim& w = Window();
    w.FormShow();
    const auto choose = [&](const std::string& state, const std::string& row) {
        RunCatalogue([&](TLotteryForm& form) {
            form.ComboBoxState->setCurrentIndex(form.ComboBoxState->findText(ToQ(state)));
            form.ComboBoxStateChange();
            ChooseRow(form, row);
            form.RzBitBtn2->click();
        });
    };
    const auto checked = [] {
        TADOQuery row("row", &DataMod->daConnect);
        row.SetSQL("select Checked from Filters where ID = 4");
        row.Open();
        return row.Fields(0).AsString();
    };

    choose("Arizona", name);
    ASSERT_EQ(CurrentLotteryName, name);
    // LotteryPath uses the on-disk form of the name.
    EXPECT_EQ(LotteryPath, folder.File(onDisk + "/"));
    EXPECT_EQ(w.ComboDrawndata->count(), 2);
    DataMod->daConnect.Execute("update Filters set Checked = '1' where ID = 4");
    choose("Multi-State", "Powerball");
    // Lottery_Set.ini does not carry the on-disk bytes. The filter set goes into the on-disk
    // folder, and no folder under the other form is made.
    EXPECT_EQ(ReadBytes(folder.File("Lottery_Set.ini")).find(onDisk), std::string::npos);
    EXPECT_TRUE(folder.Exists(onDisk + "/Filters_Data.mdb"));
    EXPECT_FALSE(folder.Exists(name));
    // The lottery just chosen is visited for the first time, so its filter 4 starts unchecked.
    EXPECT_EQ(checked(), "0");

    // The pair as an earlier build named it.
    std::filesystem::rename(folder.File(onDisk), folder.File(name));
    std::filesystem::rename(folder.File("Drawings/" + onDisk + "540.Txt"), folder.File("Drawings/" + name + "540.Txt"));
    choose("Arizona", name);
    // Ok renames the folder and drawings file back to the on-disk form and uses them.
    EXPECT_EQ(LotteryPath, folder.File(onDisk + "/"));
    EXPECT_TRUE(folder.Exists(onDisk + "/Filters_Data.mdb"));
    EXPECT_TRUE(folder.Exists("Drawings/" + onDisk + "540.Txt"));
    EXPECT_FALSE(folder.Exists(name));
    EXPECT_FALSE(folder.Exists("Drawings/" + name + "540.Txt"));
    EXPECT_EQ(w.ComboDrawndata->count(), 2);
    EXPECT_EQ(checked(), "1");  // the saved filter set, not reset positions
    // Lottery_Set.ini names the drawings file by the name's form, not by the bytes on disk.
    EXPECT_EQ(TIniFile(folder.File("Lottery_Set.ini")).ReadString("PlayLottery", "LotteryFile", ""), name + "540.Txt");
}

TEST_F(SelectLotteryTest, SaveRefusesBonusBallsWithoutAHighestBonusNumberAndSuchRowsStaySelectable) {
    // A row stored before the check: two bonus balls, no highest bonus number.
    AppendLottery(DataMod->QueLotteryEdit, "United States", "Multi-State", "Old Bonus", {"49", "6", "2", ""});
    DataMod->QueLotteryEdit.Close();
    Window().FormShow();
    RunCatalogue([&](TLotteryForm& form) {
        form.multistateCheck->setChecked(false);
        form.multistateCheck->setChecked(true);
        ChooseRow(form, "Powerball");
        // Saving a highest bonus number of 0 on a row with bonus balls is refused; this is the
        // single message checked below.
        form.RzComboBox1->SetText("0");
        form.BitBtnBuild->click();
        ChooseRow(form, "Old Bonus");
        // The empty stored value shows as "0" in the edit row.
        EXPECT_EQ(EditRow(form), (std::vector<std::string>{"49", "6", "2", "0"}));
        // Ok still switches to this row, so the bonus check is made by Save, not by Ok.
        form.RzBitBtn2->click();
    });
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Bouns-From must be from 1 to 80 when Bouns is above 0.");
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Tavelium");  // as the new-lottery dialog titles it
    EXPECT_EQ(CurrentLotteryName, "Old Bonus");
    EXPECT_EQ(BonusBallCount, 2);
    TADOQuery row("row", &DataMod->daConnect);
    row.SetSQL("select * from lottery where Lottery_Name = 'Powerball'");
    row.Open();
    // The refused Save left the stored value 26 in place.
    EXPECT_EQ(ReadCatalogueRow(row).PbMax, 26);
}

TEST_F(SelectLotteryTest, ChoosingTheCurrentLotteryAgainKeepsTheFilterTable) {
    TfrmMaim& w = Window();
    w.FormShow();
    ASSERT_EQ(CurrentLotteryName, "Powerball");
    DataMod->daConnect.Execute("update Filters set Checked = '1', IncludePos = '2 3' where ID = 6");

    // Close: the filter set is saved all the same, nothing else changes.
    RunCatalogue([&](TLotteryForm& form) { form.RzBitBtn3->click(); });
    ASSERT_TRUE(folder.Exists("Powerball/Filters_Data.mdb"));

    RunCatalogue([&](TLotteryForm& form) {
        form.multistateCheck->setChecked(false);
        form.multistateCheck->setChecked(true);
        // Ok on the lottery that is already current.
        ChooseRow(form, "Powerball");
        form.RzBitBtn2->click();
    });
    TADOQuery row("row", &DataMod->daConnect);
    row.SetSQL("select Checked, IncludePos from Filters where ID = 6");
    row.Open();
    // Filter 6 keeps its checked state and positions, so choosing the current lottery again does
    // not reset them.
    EXPECT_EQ(row.Fields(0).AsString(), "1");
    EXPECT_EQ(row.Fields(1).AsString(), "2 3");
    EXPECT_EQ(CurrentLotteryName, "Powerball");
}

TEST_F(SelectLotteryTest, NewAddsARowThatTheGridShowsAfterwards) {
    RunCatalogue([&](TLotteryForm& form) {
        form.multistateCheck->setChecked(false);
        form.multistateCheck->setChecked(true);
        const int rowsBefore = DataMod->QueLottery.RecordCount();
        // Queued inside the catalogue's handler: New opens a second modal dialog, which this
        // handler fills and accepts.
        dialogs->QueueModal([&](QDialog& dialog) {
            auto& lottery = static_cast<TNewLotteryForm&>(dialog);
            EXPECT_EQ(lottery.ComboBoxState->Text(), "Multi-State");
            EXPECT_EQ(lottery.Label1->Caption(), "State:");
            lottery.Edit1->SetText("Daily Pick");
            // From 39 is picked from the list, and Bouns-From follows it, giving PbMax 39 below.
            // The file name is the name plus Match plus From: "Daily Pick" + "5" + "39".
            lottery.RzComboBox2->setCurrentIndex(lottery.RzComboBox2->findText("39"));
            lottery.RzComboBox3->SetText("5");
            lottery.RzBitBtn2->click();
            return 1;
        });
        form.RzBitBtn1->click();
        // The grid shows the new row straight away.
        EXPECT_EQ(DataMod->QueLottery.RecordCount(), rowsBefore + 1);
    });
    TADOQuery row("row", &DataMod->daConnect);
    row.SetSQL("select * from lottery where Lottery_Name = 'Daily Pick'");
    row.Open();
    const CatalogueRow added = ReadCatalogueRow(row);
    EXPECT_EQ(added.File, "Daily Pick539.Txt");
    EXPECT_EQ(added.State, "Multi-State");
    EXPECT_EQ(added.From, 39);
    EXPECT_EQ(added.PbMax, 39);
}

class NewLotteryTest : public MainWindowTest {
protected:
    // A dialog with no parent, filled with the catalogue groups and set on the first one, so the
    // state list and the default From of 40 are in place before each test.
    void SetUp() override {
        MainWindowTest::SetUp();
        form = std::make_unique<TNewLotteryForm>(nullptr);
        form->ComboGroups->AddItems(CatalogueGroups());
        form->ComboGroups->setCurrentIndex(0);
        form->ComboGroupsChange();
    }
    // Looks the row up by a bound parameter, so names with quotes or accents need no escaping. The
    // test fails unless exactly one row matches.
    CatalogueRow Stored(const std::string& name) {
        TADOQuery row("row", &DataMod->daConnect);
        row.SetSQL("select * from lottery where Lottery_Name = :Name");
        row.SetParam(":Name", name);
        row.Open();
        EXPECT_EQ(row.RecordCount(), 1) << name;
        return ReadCatalogueRow(row);
    }
    int Rows() {
        TADOQuery count("count", &DataMod->daConnect);
        count.SetSQL("select count(*) from lottery");
        count.Open();
        return count.Fields(0).AsInteger();
    }
    std::unique_ptr<TNewLotteryForm> form;
};

TEST_F(NewLotteryTest, TheNameIsTrimmedAndBounsFromFollowsAnUntouchedFrom) {
    EXPECT_EQ(form->Label1->Caption(), "Satete:");
    EXPECT_EQ(form->RzComboBox2->Text(), "40");
    // Spaces around the name are trimmed before it is stored and before it forms "Evening
    // Pick540.Txt".
    form->Edit1->SetText("  Evening Pick  ");
    form->RzBitBtn2Click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    const CatalogueRow row = Stored("Evening Pick");
    EXPECT_EQ(row.File, "Evening Pick540.Txt");
    EXPECT_EQ(row.From, 40);
    // No Bouns-From was picked, so it followed From's 40.
    EXPECT_EQ(row.PbMax, 40);
    EXPECT_EQ(row.Group, "United States");
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(NewLotteryTest, BadInputIsRefusedWithAMessageAndAddsNoRow) {
    struct Case {
        std::string name, from, match;
        std::string message;
    };
    // Each case draws one message: a name empty after trimming, a taken name, a character no file
    // name may hold, a 130-character name too long for the paths, Match 45 above From 40, and a
    // From of "4o" that is not a number.
    const Case cases[] = {
        {"   ", "40", "5", "Lottery Name is empty!"},
        {"Powerball", "40", "5", "Lottery Name already exist!"},
        {"North/South", "40", "5", "cannot contain"},
        {"Lotto?", "40", "5", "cannot contain"},
        {std::string(130, '\xE9'), "40", "5", "A lottery name is too long to name its folder and drawings file."},
        {"Big Match", "40", "45", "Match cannot be greater than From"},
        {"Typed From", "4o", "5", "From"},
    };
    const int before = Rows();
    for (const Case& c : cases) {
        dialogs->Clear();
        form->Edit1->SetText(c.name);
        form->RzComboBox2->SetText(c.from);
        form->RzComboBox3->SetText(c.match);
        form->RzBitBtn2Click();
        ASSERT_EQ(dialogs->Messages().size(), 1u) << c.name;
        EXPECT_NE(dialogs->Messages()[0].Text.find(c.message), std::string::npos) << dialogs->Messages()[0].Text;
        EXPECT_EQ(Rows(), before) << c.name;
    }
}

TEST_F(NewLotteryTest, BonusBallsNeedAHighestBonusNumber) {
    struct Case {
        std::string name, bouns;
        int bounsFrom;  // the index of Bouns-From, -1 for none chosen
        bool added;
    };
    // Bouns above 0 needs a Bouns-From index above 0, so index 0 or none is refused. Index 26
    // stores 26, and Bouns 0 with none chosen stores 0.
    const Case cases[] = {
        {"Zero Max", "1", 0, false},
        {"No Max", "2", -1, false},
        {"Ball Max", "1", 26, true},
        {"No Ball", "0", -1, true},
    };
    for (const Case& c : cases) {
        dialogs->Clear();
        const int before = Rows();
        form->Edit1->SetText(c.name);
        form->RzComboBox4->SetText(c.bouns);
        form->RzComboBox1->setCurrentIndex(c.bounsFrom);
        form->RzBitBtn2Click();
        if (c.added) {
            EXPECT_TRUE(dialogs->Messages().empty()) << c.name;
            EXPECT_EQ(Stored(c.name).PbMax, c.bounsFrom < 0 ? 0 : c.bounsFrom);
            continue;
        }
        ASSERT_EQ(dialogs->Messages().size(), 1u) << c.name;
        EXPECT_EQ(dialogs->Messages()[0].Text, "Bouns-From must be from 1 to 80 when Bouns is above 0.");
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Tavelium") << c.name;
        EXPECT_EQ(Rows(), before) << c.name;
    }
}

// The name is stored in the files' code page (Windows-1252): a character it
// lacks is named as it was typed, before any conversion could make it "?".
TEST_F(NewLotteryTest, ACharacterTheFilesCannotStoreIsNamedAndNothingIsAdded) {
    const std::pair<QString, QString> refused[] = {
        {QString::fromUtf8("Loter\303\255a \303\221and\303\272 \345\275\251"), QString::fromUtf8("\"\345\275\251\"")},
        {QString::fromUtf8("Pick \360\237\230\200 Day"), QString::fromUtf8("\"\360\237\230\200\"")},
        {QString::fromUtf8("\316\251 Omega"), QString::fromUtf8("\"\316\251\"")},
        {QString::fromUtf8("Zero\342\200\213width"), QStringLiteral("U+200B")},  // a zero-width space
        {QString::fromUtf8("Mq\314\203"), QStringLiteral("U+0303")},             // a combining tilde no letter takes
    };
    const int before = Rows();
    // Each refused name must leave the dialog unaccepted and add no row.
    for (const auto& [name, character] : refused) {
        dialogs->Clear();
        form->Edit1->setText(name);
        form->RzBitBtn2Click();
        ASSERT_EQ(dialogs->Messages().size(), 1u) << name.toStdString();
        EXPECT_EQ(dialogs->Messages()[0].QText, QStringLiteral("A lottery name cannot contain the character ") +
                                                    character +
                                                    QStringLiteral(": the lottery's files cannot store it."));
        EXPECT_EQ(Rows(), before) << name.toStdString();
        EXPECT_NE(form->result(), QDialog::Accepted);
    }
    // The code page's own characters are the name's, and the other checks
    // keep their messages.
    dialogs->Clear();
    // A code page character that file names cannot hold still meets the older check and its
    // message.
    form->Edit1->setText(QString::fromUtf8("Lotto?"));
    form->RzBitBtn2Click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_NE(dialogs->Messages()[0].Text.find("cannot contain any of"), std::string::npos);
    const std::pair<QString, std::string> accepted[] = {
        {QString::fromUtf8("Loter\303\255a \303\221and\303\272 \342\202\254"), "Loter\355a \321and\372 \200"},
        {QString::fromUtf8("Cafe\314\201 Pick"), "Caf\351 Pick"},  // e and a combining acute: one letter
    };
    // The stored name is the code page form, so Stored and the file name use those bytes.
    for (const auto& [name, stored] : accepted) {
        dialogs->Clear();
        form->Edit1->setText(name);
        form->RzBitBtn2Click();
        EXPECT_TRUE(dialogs->Messages().empty()) << dialogs->Messages()[0].Text;
        EXPECT_EQ(Stored(stored).File, stored + "540.Txt");
    }
}

// A new lottery whose drawings file another lottery has, or whose folder
// would be one of the program's own, is refused; the dialog stays open.
TEST_F(NewLotteryTest, ATakenDrawingsFileOrAProgramFolderNameIsRefused) {
    // A1 with From 20 and Match 2 owns "A1" + "2" + "20" = "A1220.Txt". A lottery "A" with Match
    // 12 and From 20 builds the same file name.
    AppendLottery(DataMod->QueLotteryEdit, "United States", "Arizona", "A1", {"20", "2", "0", "0"});
    const auto fileTaken = [](const std::string& file, const std::string& owner) {
        return "The drawings file " + file + " already belongs to the lottery " + owner + ".";
    };
    const auto programName = [](const std::string& name) {
        return "A lottery cannot be named " + name + ": the program uses that name in its folder.";
    };
    struct Case {
        std::string Name, Match, From;
        std::string Message;  // "" when the lottery is added
    };
    // The program's names are refused whatever their case, as "drawings" and "FORMULA" show, but
    // "Data Pick" is allowed. Match 2 gives "A220.Txt" and From 48 gives "Lotto648.Txt", and both
    // are free.
    const Case cases[] = {
        {"A", "12", "20", fileTaken("A1220.Txt", "A1")},
        {"Lotto", "6", "49", fileTaken("Lotto649.Txt", "Lotto 6-49")},
        {"  Lotto  ", " 6 ", "49", fileTaken("Lotto649.Txt", "Lotto 6-49")},
        {"Data", "5", "40", programName("Data")},
        {"FORMULA", "5", "40", programName("FORMULA")},
        {"drawings", "5", "40", programName("drawings")},
        {"Manual.html", "5", "40", programName("Manual.html")},
        {"randomlines.txt", "5", "40", programName("randomlines.txt")},
        {"poslinesfile.txt.tmp", "5", "40", programName("poslinesfile.txt.tmp")},
        {"tavelium", "5", "40", programName("tavelium")},
        {"Lotto", "6", "48", ""},
        {"A", "2", "20", ""},
        {"Data Pick", "5", "40", ""},
    };
    for (const Case& c : cases) {
        dialogs->Clear();
        const int before = Rows();
        // The result is reset before each click, so Accepted can only come from this click.
        form->setResult(QDialog::Rejected);
        form->Edit1->SetText(c.Name);
        form->RzComboBox2->SetText(c.From);
        form->RzComboBox3->SetText(c.Match);
        form->RzBitBtn2Click();
        if (c.Message.empty()) {
            EXPECT_TRUE(dialogs->Messages().empty()) << c.Name;
            EXPECT_EQ(Rows(), before + 1) << c.Name;
            EXPECT_EQ(form->result(), QDialog::Accepted) << c.Name;
            continue;
        }
        ASSERT_EQ(dialogs->Messages().size(), 1u) << c.Name;
        EXPECT_EQ(dialogs->Messages()[0].Text, c.Message);
        EXPECT_EQ(Rows(), before) << c.Name;
        EXPECT_NE(form->result(), QDialog::Accepted) << c.Name;
    }
    EXPECT_EQ(Stored("Lotto").File, "Lotto648.Txt");
}

TEST_F(NewLotteryTest, PickingFromSelectsTheSameBounsFrom) {
    form->RzComboBox1->setCurrentIndex(12);
    form->RzComboBox2->setCurrentIndex(form->RzComboBox2->findText("55"));
    EXPECT_EQ(form->RzComboBox1->Text(), "55");
    // Typed text that reads as a number is followed too. "4x" does not read as one, so Bouns-From
    // keeps 47.
    form->RzComboBox2->SetText("47");  // typed
    EXPECT_EQ(form->RzComboBox1->Text(), "47");
    form->RzComboBox2->SetText("4x");
    EXPECT_EQ(form->RzComboBox1->Text(), "47");
    // The second group labels its entries as countries and fills the list with the states of
    // Other.
    form->ComboGroups->setCurrentIndex(1);
    form->ComboGroupsChange();
    EXPECT_EQ(form->Label1->Caption(), "Country:");
    EXPECT_EQ(form->ComboBoxState->Text(), CatalogueStates(DataMod->QueLotteryEdit, "Other")[0]);
}

}  // namespace
