// Commands of the condition editors that open windows still to come: the
// filter assistant and the statistics window.
// Until they are part of the program the user is told so; each window replaces
// its definition here when it lands.
#include "filters/definitions/ui/U_Adv3Form.h"
#include "filters/definitions/ui/U_BaseFilters.h"
#include "filters/definitions/ui/U_adv2Form.h"
#include "platform/ui/Dialogs.h"

void TbasefiltersForm::RzBitBtn1Click() {
    ShowMessage(this, "The filter assistant is not available in this version.", "Tip");
}

void Tadv3Form::StatisticBitBtnClick() {
    ShowMessage(this, "The statistics window is not available in this version.", "Tip");
}

void TItemListEditorForm::assitBtnClick() {
    ShowMessage(this, "The filter assistant is not available in this version.", "Tip");
}

void Tadv2Form::StatisticBitBtnClick() {
    ShowMessage(this, "The statistics window is not available in this version.", "Tip");
}
