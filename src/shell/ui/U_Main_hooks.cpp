// Steps of the main window's restore and save that belong to areas of the
// window still to come. Each does nothing yet; the area replaces its
// definitions here with its own when it lands.
#include "shell/ui/U_Main.h"

#include "base/MainState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/ui/Dialogs.h"

// Generator panel state: the generator page with its position and random
// controls, and the random list file.
// (The selection, the generator choice and the wheel options are restored and
// saved by the wheels area.)
void TfrmMaim::RestoreGeneratorPages() {}
void TfrmMaim::RestoreRandomLines() {}
void TfrmMaim::SaveGeneratorPages() {}

// Generator pages: the Build button's caption follows the page on show; the
// Position page's per-position rows join here with that page.
void TfrmMaim::GenRzPageControlChange() {
    const int page = GenRzPageControl->currentIndex();
    if (page == 0 || page == 1) BitBtnBuild->SetCaption("Generate Tickets >>");
    if (page == 2) BitBtnBuild->SetCaption("Add to Tickets >>");
}

// The build command's Position page: the lines of the per-position lists go
// to "poslinesfile.txt", whose name is returned. Until the Position page has
// its position edits there is no list, and the file is left empty.
std::string TfrmMaim::GeneratePositionLines() {
    const std::string name = AppPath + "poslinesfile.txt";
    AtomicFileWriter file(name);
    file.Commit();
    return name;
}

