// Commands of the condition editors that open windows still to come: the
// statistics window.
// Until they are part of the program the user is told so; each window replaces
// its definition here when it lands.
#include "filters/definitions/ui/U_Adv3Form.h"
#include "filters/definitions/ui/U_adv2Form.h"
#include "platform/ui/Dialogs.h"

void Tadv3Form::StatisticBitBtnClick() {
    ShowMessage(this, "The statistics window is not available in this version.", "Tip");
}

void Tadv2Form::StatisticBitBtnClick() {
    ShowMessage(this, "The statistics window is not available in this version.", "Tip");
}
