// The main window's way into the Filters Assistant: a double click on a row of
// the "Base Filters" grid charts that filter over the main positions.
#include "shell/ui/U_Main.h"

#include "assistant/ui/U_AssistantFilter.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"

void TfrmMaim::DBGridEhFBaseDblClick() {
    if (!DataMod) throw EDatabaseError("The data module does not exist");
    TADOQuery& filters = DataMod->QueFilters;
    const int kind = StrToInt(filters.FieldByName("Condition_Tag").AsString());
    const std::string caption = filters.FieldByName("Condition_Caption").AsString();
    std::vector<std::pair<std::string, bool>> positions = LotteryPositionItems();
    for (int i = 0; i < BallsPerDrawing && i < static_cast<int>(positions.size()); ++i) positions[i].second = true;
    // The proposal is not read: the panel stores nothing.
    ShowFiltersAssistant(this, positions, true, kind, "Filters Assistant - " + caption);
}
