// What the assistant reads of the advanced filter editor it was opened from,
// and the editors' "Assistant(&A)", which takes the proposal back into their
// condition edit.
#include "assistant/ui/U_AssistantFilter.h"

#include "base/MainState.h"
#include "filters/definitions/ui/U_adv1filtersForm.h"
#include "filters/definitions/ui/U_adv2Form.h"
#include "platform/text/Convert.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/CheckList.h"

std::optional<EditorReading> TassistantfilterForm::ReadOpenEditor() const {
    EditorReading reading;
    if (ConditionTag >= 22 && ConditionTag <= 26) {
        if (!adv1Form) return std::nullopt;
        reading.ChoiceIndex = adv1Form->fnameRzComboBox->currentIndex();
        reading.Interval1 = adv1Form->Intervalt1ComboBox->Text();
        reading.Interval2 = adv1Form->Intervalt2ComboBox->Text();
        reading.NumbersText = Trim(adv1Form->RzEdit1->Text());
        return reading;
    }
    if (ConditionTag >= 29 && ConditionTag <= 37) {
        if (!adv2Form) return std::nullopt;
        reading.NumbersText = Trim(adv2Form->RzEdit1->Text());
        const TRzCheckGroup& residues = *adv2Form->residueCheckGroup;
        for (int i = 0; i < residues.Count(); ++i)
            reading.Residues.emplace_back(residues.ItemText(i), residues.Checked(i));
        return reading;
    }
    return std::nullopt;
}

void TItemListEditorForm::assitBtnClick() {
    ShowAssistantForFilterRow(this, *seposCheckList);
    // Nothing reaches the list until Add or Replace.
    if (!DefaultConditionValue.empty()) fconditionEdit->SetText(DefaultConditionValue);
}
