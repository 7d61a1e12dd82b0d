// The condition edit's button on the filter panel: opens the editor of the
// current filter's kind, filled from its row, modally; the editor stores the
// row itself on Ok.
#include "shell/ui/U_Main.h"

#include "base/U_DataMod.h"
#include "filters/definitions/ConditionMemo.h"
#include "filters/definitions/EditorTexts.h"
#include "filters/definitions/ui/ConditionEditors.h"
#include "filters/definitions/ui/U_Adv3Form.h"
#include "filters/definitions/ui/U_BaseFilters.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBEditEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"

#include <QListWidget>

#include <exception>
#include <memory>

namespace {

void OpenBaseFilterEditor(QWidget* owner, TADOQuery& row) {
    std::unique_ptr<TbasefiltersForm> editor(new TbasefiltersForm(owner));
    basefiltersForm = editor.get();
    editor->setWindowTitle(editor->windowTitle() + ": " + ToQ(row.FieldByName("Condition_Caption").AsString()));
    editor->filterEdit->SetText(row.FieldByName("Condition").AsString());
    Dialogs().ExecModal(*editor);
    editor.reset();
    basefiltersForm = nullptr;
}

void OpenDrawingsFilterEditor(QWidget* owner, TADOQuery& row, int kind) {
    std::unique_ptr<Tadv3Form> editor(new Tadv3Form(owner));
    adv3Form = editor.get();
    struct Release {
        ~Release() { adv3Form = nullptr; }
    } release;
    editor->setWindowTitle(ToQ(row.FieldByName("Condition_Caption").AsString()));
    const std::string memo = row.FieldByName("Condition_Memo").AsString();
    if (kind == 38) {
        // The show lists the drawings of the stored range in their place.
        if (!memo.empty())
            for (const std::string& drawing : ReadHistoryMemo(memo).Drawings) editor->conListBox->addItem(ToQ(drawing));
        editor->HistoryMatchCounts = ReadHistoryMatchCounts(memo);
    } else {
        editor->ShowHotColdControls();
        // Of a memo that does not read whole the editor gets what it can read,
        // and the user is told before it opens; the row changes only on Ok.
        const HotColdEditorTexts texts = ReadHotColdEditorTexts(memo);
        editor->RzEdit1->SetText(texts.HotNumbers);
        editor->fconditionEdit->SetText(texts.HotCondition);
        editor->RzEdit2->SetText(texts.ColdNumbers);
        editor->fconditionEdit2->SetText(texts.ColdCondition);
        editor->RzEdit1->setCursorPosition(0);
        editor->RzEdit2->setCursorPosition(0);
        if (!texts.Readable)
            ShowMessage(owner,
                        UnreadableConditionNote(row.FieldByName("Condition_Caption").AsString(), memo, texts.ItemsRead),
                        "Warning", MsgIcon::Warning);
    }
    Dialogs().ExecModal(*editor);
}

}  // namespace

void TfrmMaim::condDBEditEhEditButtons0Click() {
    TADOQuery& row = DataMod->QueFilters;
    if (!row.Active() || row.IsEmpty()) return;
    try {
        if (row.FieldByName("Condition_Type").AsString() == "1") {
            OpenBaseFilterEditor(this, row);
            // The edit shows the value just stored.
            condDBEditEh->setReadOnly(true);
            condDBEditEh->Refresh();
            return;
        }
        const std::string tag = row.FieldByName("Condition_Tag").AsString();
        for (int kind = 22; kind <= 39; ++kind) {
            if (tag != std::to_string(kind)) continue;
            if (kind >= 38) {
                OpenDrawingsFilterEditor(this, row, kind);
            } else {
                OpenItemListEditor(this, kind);
            }
            break;
        }
        condDBEditEh->Refresh();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}
