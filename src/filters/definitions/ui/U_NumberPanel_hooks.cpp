// The picker's statistics button opens the filter assistant, which is not part
// of the program yet: until it is, the user is told so. The assistant replaces
// this definition when it lands.
#include "filters/definitions/ui/U_NumberPanel.h"
#include "platform/ui/Dialogs.h"

void ShowPositionAnalysis(TnumPanelForm& panel, int) {
    ShowMessage(&panel, "The filter assistant is not available in this version.", "Tip");
}
