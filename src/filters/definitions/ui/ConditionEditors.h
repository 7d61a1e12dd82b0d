#pragma once
// The editors of the advanced filters that keep their items in a list (kinds 22
// to 37: the combined, group, divisor, multiple and locked condition editors),
// opened by the condition edit's button for the current row of QueFilters.
class QWidget;

void OpenItemListEditor(QWidget* owner, int kind);
