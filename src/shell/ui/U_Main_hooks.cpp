// Steps of the main window's restore and save that belong to areas of the
// window still to come. Each does nothing yet; the area replaces its
// definitions here with its own when it lands.
#include "shell/ui/U_Main.h"

#include "platform/ui/Dialogs.h"

// Generator panel state: the selection and generator choice, the generator
// page with its position, random and bonus controls, the random list file,
// the bonus radio buttons and memo, and the wheel options.
void TfrmMaim::RestoreGeneratorSelection(const std::string& selectedNumbers) {
    (void)selectedNumbers;
}
void TfrmMaim::RestoreGeneratorPages() {}
void TfrmMaim::RestoreRandomLines() {}
void TfrmMaim::RestoreBonusAndWheelOptions() {}
void TfrmMaim::SaveGeneratorSelection() {}
void TfrmMaim::SaveGeneratorPages() {}
void TfrmMaim::SaveBonusMemo() {}

// Filter panel: the condition editors opened from the condition edit's button,
// and the filter assistant opened by a double click on a simple filter. Until
// they are part of the program the user is told so.
void TfrmMaim::condDBEditEhEditButtons0Click() {
    ShowMessage(this, "The condition editors are not available in this version.", "Tip");
}
void TfrmMaim::DBGridEhFBaseDblClick() {
    ShowMessage(this, "The filter assistant is not available in this version.", "Tip");
}
