// The filter dialogs' ways into the Filters Assistant: "Assistant(&A)" of the
// base filter dialog, which takes the proposal back into its condition, and
// the number picker's statistics button for one position.
#include "assistant/MeasureTable.h"
#include "assistant/ui/U_AssistantFilter.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "filters/definitions/ui/U_BaseFilters.h"
#include "filters/definitions/ui/U_NumberPanel.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/ui/CheckList.h"

namespace {

std::vector<std::pair<std::string, bool>> ListItems(const TRzCheckList& list) {
    std::vector<std::pair<std::string, bool>> items;
    for (int i = 0; i < list.Count(); ++i) items.emplace_back(list.ItemText(i), list.Checked(i));
    return items;
}

}  // namespace

// The current filter row's kind and the caption "Filters Assistant - <name>".
void ShowAssistantForFilterRow(QWidget* owner, const TRzCheckList& positions) {
    if (!DataMod) throw EDatabaseError("The data module does not exist");
    TADOQuery& filters = DataMod->QueFilters;
    const int kind = StrToInt(filters.FieldByName("Condition_Tag").AsString());
    ShowFiltersAssistant(owner, ListItems(positions), true, kind,
                         "Filters Assistant - " + filters.FieldByName("Condition_Caption").AsString());
}

void TbasefiltersForm::RzBitBtn1Click() {
    ShowAssistantForFilterRow(this, *seposCheckList);
    if (!DefaultConditionValue.empty()) filterEdit->SetText(DefaultConditionValue);
}

void ShowPositionAnalysis(TnumPanelForm& panel, int position) {
    std::vector<std::pair<std::string, bool>> positions = LotteryPositionItems();
    if (position >= 1 && position <= static_cast<int>(positions.size())) positions[position - 1].second = true;
    ShowFiltersAssistant(&panel, positions, false, PositionAnalysisTag,
                         "Position " + IntToStr(position) + " Numbers Analyze");
}
