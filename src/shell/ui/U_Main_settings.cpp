// Saving the main window's state into the lottery's "Current_Set.ini" when
// the window closes.
#include "shell/ui/U_Main.h"

#include "platform/ui/Application.h"
#include "base/MainState.h"

#include <QCloseEvent>

namespace {
const char* const Param = "LotteryParam";
}

void TfrmMaim::SaveCurrentSettings() {
    RzRegIniFile.SetPath(LotteryPath + "Current_Set.ini");
    TIniFile& ini = RzRegIniFile;
    ini.WriteInteger(Param, "DraingsIndex", ComboDrawndata->currentIndex());
    SaveGeneratorSelection();
    ini.WriteString(Param, "RightCountValue", ComboRight->Text());
    ini.WriteInteger(Param, "i_TotalPage", TotalTicketPages);
    ini.WriteInteger(Param, "g_iCurrentPage", CurrentTicketPage);
    ini.WriteInteger(Param, "iz_Count", TotalTickets);
    ini.WriteInteger(Param, "Width", width());
    ini.WriteInteger(Param, "Height", height());
    SaveGeneratorPages();
    SaveBonusMemo();
    ini.WriteInteger(Param, "Run", Run);
}

void TfrmMaim::FormClose() { SaveCurrentSettings(); }

void TfrmMaim::closeEvent(QCloseEvent* event) {
    try {
        FormClose();
    } catch (const std::exception& error) {
        // A state that cannot be written (the lottery folder gone) is reported,
        // but it must not keep the user from leaving the program.
        ShowException(error);
    }
    event->accept();
}

void TfrmMaim::BtnExitClick() { close(); }
