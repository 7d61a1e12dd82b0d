#pragma once
// The quick-pick menu of a condition edit.
class QAction;
class QLineEdit;
class QMenu;

// Fills menu with "Copy", "Past" and the quick-pick ranges for ballsPerDrawing,
// a separator after each group.
void FillConditionsMenu(QMenu* menu, int ballsPerDrawing);

// Carries out item on edit: "Copy" puts the whole text on the clipboard, "Past"
// replaces it by the clipboard's, a range becomes the text. A separator or no
// item does nothing.
void ApplyConditionsMenuItem(const QAction* item, QLineEdit* edit);
