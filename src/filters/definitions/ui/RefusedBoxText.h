#pragma once
// How the condition editors refuse a box's text they cannot store.
#include <cstddef>
#include <string>

class QWidget;

// Shows refusal in a "Tip" box owned by owner, as the line editor refuses a
// line, then gives box the focus with the character at index of its text
// selected, for the user to mend it (a line edit, or an editable combo box's
// edit; any other box only gets the focus).
void ShowBoxRefusal(QWidget* owner, const std::string& refusal, QWidget* box, std::size_t index);
