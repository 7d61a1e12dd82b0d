// The "Statistic" buttons of the condition editors: each opens the statistics
// window on the page of its filter kind, owned by the editor, so that the window
// goes with the editor.
#include "filters/definitions/ui/U_Adv3Form.h"
#include "filters/definitions/ui/U_adv2Form.h"
#include "platform/text/Convert.h"
#include "platform/ui/QtText.h"
#include "statistics/ui/U_StatisticForm.h"

// Hot-cold mode: the "Hot-Cold " page.
void Tadv3Form::StatisticBitBtnClick() { ShowStatisticPage(this, 3); }

// By caption: "Locked Numbers" the Locked Number page, "Divided by N" the
// Divided page with divisor N, "Multiple Filter" the Multiple page.
void Tadv2Form::StatisticBitBtnClick() {
    const std::string caption = FromQ(windowTitle());
    if (caption == "Locked Numbers") {
        ShowStatisticPage(this, 13);
    } else if (caption.rfind("Div", 0) == 0) {
        const size_t digits = caption.find_last_not_of("0123456789") + 1;
        const int divisor = StrToIntDef(caption.substr(digits), 0);
        if (divisor >= 3 && divisor <= 10)
            ShowStatisticDivisorPage(this, divisor);
        else
            ShowStatisticPage(this, 11);
    } else if (caption == "Multiple Filter") {
        ShowStatisticPage(this, 12);
    }
}
