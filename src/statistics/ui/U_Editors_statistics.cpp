// The "Statistic" buttons of the condition editors: each opens the statistics
// window on the page of its filter kind, owned by the editor, so that the window
// goes with the editor.
#include "filters/definitions/ui/U_Adv3Form.h"
#include "statistics/ui/U_StatisticForm.h"

// Hot-cold mode: the "Hot-Cold " page.
void Tadv3Form::StatisticBitBtnClick() {
    ShowStatisticPage(this, 3);
}
