// The selection, the generator choice and the wheel options in the restore
// and save of the main window's generator panel, read and written through the
// window's ini component wherever the restore or the save has pointed it.
#include "shell/ui/U_Main.h"

#include "wheels/ui/SelectionSummary.h"

namespace {
const char* const Param = "LotteryParam";
constexpr int FullWheelsChoice = 1;
constexpr int WheelsChoice = 2;
}  // namespace

void TfrmMaim::RestoreGeneratorSelection(const std::string& selectedNumbers) {
    ApplySelectedNumbers(*this, selectedNumbers);
    const int choice = RzRegIniFile.ReadInteger(Param, "ForWIndex", FullWheelsChoice);
    if (choice == FullWheelsChoice) RadFullWheels->setChecked(true);
    if (choice == WheelsChoice) {
        RadWheels->setChecked(true);  // lists the formulas for the selection
        const int formula = RzRegIniFile.ReadInteger(Param, "FormulaIndex", -1);
        ComFormula->setCurrentIndex(formula >= 0 && formula < ComFormula->count() ? formula : -1);
        // The summary counts the formula now shown, not the last one listed.
        ComFormulaChange();
    }
}

void TfrmMaim::SaveGeneratorSelection() {
    RzRegIniFile.WriteString(Param, "SelectedNumbers", RzEditSel->Text());
    RzRegIniFile.WriteInteger(Param, "FormulaIndex", ComFormula->currentIndex());
    if (RadFullWheels->isChecked()) RzRegIniFile.WriteInteger(Param, "ForWIndex", FullWheelsChoice);
    if (RadWheels->isChecked()) RzRegIniFile.WriteInteger(Param, "ForWIndex", WheelsChoice);
}

void TfrmMaim::RestoreBonusAndWheelOptions() {
    RestoreBonusOptions();
    ShowWheelOptions(*this, WheelOptionsEnabled);
}
