/*
 * Checks SaveCurrentSettings and the exit paths. State set on the main window is written to the
 * current lottery's Current_Set.ini copy and read back by a fresh window's FormShow. The other
 * keys and sections of that copy, the template and other lotteries' copies are left as they were.
 * A write that fails is reported, and the window still closes.
 */
#include "MainWindowFixture.h"

#include "platform/ini/IniFile.h"

#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SaveSettingsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        UseTestLottery();
        WriteDrawings(ThreeDrawings());
    }
    // Reads the lottery's copy under LotteryParam; "<missing>" tells an absent key apart from an
    // empty one.
    std::string Value(const std::string& key) const {
        return TIniFile(folder.File("Test/Current_Set.ini")).ReadString("LotteryParam", key, "<missing>");
    }
};

TEST_F(SaveSettingsTest, ClosingAndRestartingRestoresTheWindowState) {
    WriteStore(250);
    TfrmMaim& w = Window();
    w.FormShow();
    w.ComboDrawndata->setCurrentIndex(1);
    w.ComboRight->SetText("1-2 4");
    CurrentTicketPage = 3;
    w.resize(1010, 720);
    w.Run = 6;
    w.SaveCurrentSettings();
    EXPECT_EQ(w.RzRegIniFile.Path(), folder.File("Test/Current_Set.ini"));
    DestroyWindow();

    // ResetMainState clears the program-wide values, so everything checked below has to come back
    // from disk.
    ResetMainState();
    TfrmMaim& again = Window();
    again.FormShow();
    EXPECT_EQ(again.ComboDrawndata->currentIndex(), 1);
    EXPECT_EQ(LastDrawnNumbers, (std::vector<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(again.ComboRight->Text(), "1-2 4");
    EXPECT_EQ(CurrentTicketPage, 3);
    // 250 tickets make 3 pages, recounted from the store.
    EXPECT_EQ(TotalTicketPages, 3);
    EXPECT_EQ(TotalTickets, 250);
    EXPECT_EQ(again.width(), 1010);
    EXPECT_EQ(again.height(), 720);
    EXPECT_EQ(again.Run, 6);
}

TEST_F(SaveSettingsTest, EveryKeyOfTheWindowStateIsWritten) {
    WriteStore(101);
    TfrmMaim& w = Window();
    w.FormShow();
    // Index -1, meaning no drawing chosen, is written as it stands.
    w.ComboDrawndata->setCurrentIndex(-1);
    w.SaveCurrentSettings();
    EXPECT_EQ(Value("DraingsIndex"), "-1");
    EXPECT_EQ(Value("RightCountValue"), "AND");
    // 101 tickets take 2 pages.
    EXPECT_EQ(Value("i_TotalPage"), "2");
    EXPECT_EQ(Value("g_iCurrentPage"), "1");
    EXPECT_EQ(Value("iz_Count"), "101");
    EXPECT_EQ(Value("Width"), "904");
    EXPECT_EQ(Value("Height"), "641");
    EXPECT_EQ(Value("Run"), "0");
}

TEST_F(SaveSettingsTest, KeysTheWindowDoesNotWriteAreKeptByteForByte) {
    const std::string others = "ProgramName=My Bench\r\nMailtourl=me@mail.invalid\r\nDBGridEh-Font-Size=9\r\n";
    WriteLotterySettings(others + "DraingsIndex=0\r\n");
    folder.WriteFile("Test/Current_Set.ini", LotterySettings() + "[Ramdom]\r\nRamdomNumbers=04 05 10-12\r\n");
    const std::string templateBytes = folder.ReadFile("Current_Set.ini");
    TfrmMaim& w = Window();
    w.FormShow();
    w.ComboDrawndata->setCurrentIndex(2);
    w.SaveCurrentSettings();

    const std::string saved = LotterySettings();
    // The untouched keys keep their order and bytes; only DraingsIndex changes in place, from 0 to
    // 2.
    EXPECT_EQ(saved.rfind("[LotteryParam]\r\n" + others + "DraingsIndex=2\r\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("[Ramdom]\r\nRamdomNumbers=04 05 10-12\r\n"), std::string::npos) << saved;
    EXPECT_EQ(folder.ReadFile("Current_Set.ini"), templateBytes);
}

TEST_F(SaveSettingsTest, AfterAnotherLotteryIsChosenTheStateGoesToTheNewLottery) {
    TfrmMaim& w = Window();
    w.FormShow();
    const std::string leftBehind = LotterySettings();

    // Lottery_Set.ini now names Other. After LoadCurrentLottery the save lands in Other's folder,
    // and Test's copy keeps what FormShow left in it.
    folder.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=Other\r\nLotteryFile=Test.Txt\r\n");
    w.LoadCurrentLottery();
    w.ComboRight->SetText("OR");
    w.SaveCurrentSettings();

    EXPECT_EQ(LotterySettings(), leftBehind);
    EXPECT_EQ(TIniFile(folder.File("Other/Current_Set.ini")).ReadString("LotteryParam", "RightCountValue", ""), "OR");
}

TEST_F(SaveSettingsTest, TheExitCommandsCloseTheWindowAndSaveTheState) {
    // Pass 0 uses the exit button and pass 1 the menu item. Each pass sets its own text, so the
    // saved value shows which pass wrote it.
    for (int viaMenu = 0; viaMenu < 2; ++viaMenu) {
        TfrmMaim& w = Window();
        w.show();
        w.ComboRight->SetText(viaMenu ? "menu" : "button");
        if (viaMenu) {
            w.MnuExit->trigger();
        } else {
            w.BtnExit->click();
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(Value("RightCountValue"), viaMenu ? "menu" : "button");
        DestroyWindow();
    }
}

TEST_F(SaveSettingsTest, AStateThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
    TfrmMaim& w = Window();
    w.show();
    // Removing the lottery folder makes the copy unwritable. Close still hides the window and
    // reports one error, and the folder is not created again.
    std::filesystem::remove_all(folder.File("Test"));
    w.close();
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_NE(dialogs->Messages()[0].Text.find("Unable to write to"), std::string::npos) << dialogs->Messages()[0].Text;
    EXPECT_FALSE(folder.Exists("Test"));
}

}  // namespace
