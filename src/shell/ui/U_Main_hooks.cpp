// Steps of the main window's restore and save that belong to areas of the
// window still to come. Each does nothing yet; the area replaces its
// definitions here with its own when it lands.
#include "shell/ui/U_Main.h"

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

// Filter panel: reopening QueFilters on the rows of the filter page on show.
// Until the filter panel lands QueFilters keeps every row of table Filters.
void TfrmMaim::RzPageControl2Change() {}
