#pragma once
// Routines of the main window's number selection that other areas call: the
// selection summary, restoring a stored selection and showing the wheel
// options.
#include <string>

class TfrmMaim;

// Rebuilds SelectedNumberList, RzEditSel and the summary MemInfo from the
// number buttons (ascending order), after cancelling the advanced wheel
// options; re-captions the Build button and refills the Random page's
// "Bouns Max:" list.
void UpdateSelectionSummary(TfrmMaim& window);

// Makes the numbers of a stored selection text the selection, keeping the
// text's order in SelectedNumberList and RzEditSel. A text that cannot be read
// gives an empty selection; numbers outside the lottery and repeats are left
// out without a message.
void ApplySelectedNumbers(TfrmMaim& window, const std::string& text);

// Shows or hides the advanced wheel options with the items of the tickets
// grid's menu that go with them.
void ShowWheelOptions(TfrmMaim& window, bool flag);
