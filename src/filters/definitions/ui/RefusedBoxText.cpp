/*
 * Shows a refusal message in a "Tip" box, then focuses the refused box and selects the one
 * offending character when it is a line edit or an editable combo box.
 */
#include "filters/definitions/ui/RefusedBoxText.h"

#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

void ShowBoxRefusal(QWidget* owner, const std::string& refusal, QWidget* box, std::size_t index) {
    ShowMessage(owner, refusal, "Tip", MsgIcon::Information);
    if (!box) return;
    box->setFocus();
    QLineEdit* edit = qobject_cast<QLineEdit*>(box);
    if (auto* combo = qobject_cast<QComboBox*>(box)) edit = combo->lineEdit();
    // The program's texts hold one character per byte.
    if (edit) edit->setSelection(static_cast<int>(index), 1);
}
