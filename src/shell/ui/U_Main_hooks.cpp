// Steps of the main window's restore and save that belong to areas of the
// window still to come. Each does nothing yet; the area replaces its
// definitions here with its own when it lands.
#include "shell/ui/U_Main.h"

#include "platform/ui/Dialogs.h"

// Bonus options: the bonus radio buttons and memo, restored and saved by the
// bonus generator, which replaces these with its own.
void TfrmMaim::RestoreBonusOptions() {}
void TfrmMaim::SaveBonusMemo() {}

// The build command's bonus numbers: attached to the tickets of a Standard
// page build by the bonus generator, which replaces this with the attachment.
void TfrmMaim::AttachBonusNumbers() {}
