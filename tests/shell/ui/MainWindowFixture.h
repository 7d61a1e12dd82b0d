#pragma once
// A main window over a fresh program folder, with the data module connected
// and the desktop's dialogs replaced by a scripted stand-in.
#include "platform/ui/ScriptedDialogs.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "shell/ui/U_Main.h"
#include "support/ProgramFolder.h"

#include <QTimer>

#include <memory>
#include <string>

class MainWindowTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ResetMainState();
        DataMod = new TDataMod;
        DataMod->DataModuleCreate();
    }

    void TearDown() override {
        window_.reset();
        frmMaim = nullptr;
        delete DataMod;
        DataMod = nullptr;
    }

    // Created on first use; its first-run timer is stopped, tests run it by hand.
    TfrmMaim& Window() {
        if (!window_) {
            window_ = std::make_unique<TfrmMaim>();
            window_->Timer->stop();
            frmMaim = window_.get();
        }
        return *window_;
    }
    void DestroyWindow() {
        window_.reset();
        frmMaim = nullptr;
    }

    static void ResetMainState() {
        AppPath.clear();
        TicketsFile.clear();
        CurrentLotteryName.clear();
        LotteryPath.clear();
        LotteryFile.clear();
        DrawingsFile.clear();
        HighestNumber = BallsPerDrawing = BonusBallCount = HighestBonusNumber = 0;
        BonusBallName.clear();
        LastDrawnNumbers.clear();
        TotalTicketPages = TotalTickets = 0;
        CurrentTicketPage = 1;
    }

    // "Lottery_Set.ini" for the lottery "Test" with its drawings in "Test.Txt".
    void UseTestLottery(const std::string& extraKeys = "From=49\r\nMatch=6\r\nBouns=0\r\n") {
        folder.WriteFile("Lottery_Set.ini",
                         "[PlayLottery]\r\nLotteryName=Test\r\nLotteryFile=Test.Txt\r\n" + extraKeys);
    }
    void WriteDrawings(const std::string& bytes) { folder.WriteFile("Drawings/Test.Txt", bytes); }
    static std::string ThreeDrawings() {
        return "1/2/2014 01 02 03 04 05 06\r\n1/5/2014 07 08 09 10 11 12\r\n1/9/2014 13 14 15 16 17 18\r\n";
    }
    // The lottery's own "Current_Set.ini" ([LotteryParam] with the given key lines).
    void WriteLotterySettings(const std::string& keyLines) {
        folder.WriteFile("Test/Current_Set.ini", "[LotteryParam]\r\n" + keyLines);
    }
    std::string LotterySettings() const { return folder.ReadFile("Test/Current_Set.ini"); }

    // A ticket store of count tickets, paged by 100.
    void WriteStore(int count) {
        std::string bytes;
        for (int i = 1; i <= count; ++i) {
            bytes += "01k02k03k04k05ktw";
            if (i % 100 == 0 || i == count) bytes += 'p';
        }
        folder.WriteFile("Data/Tickets.Txt", bytes);
    }

    TScriptedDialogsScope dialogs;

private:
    std::unique_ptr<TfrmMaim> window_;
};
