// The editors of the item-list filters (kinds 22 to 37) as the condition edit's
// button opens them: each set up for its kind and filled from the current row's
// memo before its modal show.
#include "filters/definitions/ui/ConditionEditors.h"

#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "filters/definitions/ConditionMemo.h"
#include "filters/definitions/EditorTexts.h"
#include "filters/definitions/ItemListEditing.h"
#include "filters/definitions/ItemVocabulary.h"
#include "filters/definitions/ui/U_adv1filtersForm.h"
#include "filters/definitions/ui/U_adv2Form.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"

#include <QListWidget>

#include <initializer_list>
#include <memory>

namespace {

void ShowControls(std::initializer_list<QWidget*> shown, std::initializer_list<QWidget*> hidden) {
    for (QWidget* widget : shown) widget->show();
    for (QWidget* widget : hidden) widget->hide();
}

void SetUpCombined(Tadv1Form& editor, int kind) {
    QWidget* const range[] = {editor.intervaltcLabel, editor.intervaltc2Label, editor.Intervalt1ComboBox,
                              editor.Intervalt2ComboBox};
    if (kind <= 24) {
        ShowControls({editor.seLabel, editor.fnameRzComboBox}, {range[0], range[1], range[2], range[3], editor.RzEdit1,
                                                                editor.senumberRzBitBtn, editor.numberLabel});
        editor.fnameRzComboBox->clear();
        for (const char* head : ItemHeads(kind)) editor.fnameRzComboBox->addItem(QString::fromLatin1(head));
        editor.fnameRzComboBox->setCurrentIndex(0);
    } else if (kind == 25) {
        ShowControls({range[0], range[1], range[2], range[3]}, {editor.fnameRzComboBox, editor.seLabel, editor.RzEdit1,
                                                                editor.numberLabel, editor.senumberRzBitBtn});
        for (TRzComboBox* box : {editor.Intervalt1ComboBox, editor.Intervalt2ComboBox}) {
            box->clear();
            for (const std::string& number : NumberItems(HighestNumber)) box->addItem(ToQ(number));
        }
        editor.Intervalt1ComboBox->setCurrentIndex(0);
        editor.Intervalt2ComboBox->setCurrentIndex(editor.Intervalt2ComboBox->count() > 9 ? 9 : -1);
    } else {
        ShowControls({editor.RzEdit1, editor.senumberRzBitBtn, editor.numberLabel},
                     {editor.fnameRzComboBox, editor.seLabel, range[0], range[1], range[2], range[3]});
        if (kind == 27) ShowControls({}, {editor.fconditionEdit, editor.tjLabel, editor.Label4, editor.assitBtn});
    }
}

void SetUpDivisors(Tadv2Form& editor, int kind) {
    if (kind == 28) {
        ShowControls({}, {editor.residueCheckGroup, editor.assitBtn});
        return;
    }
    ShowControls({editor.residueCheckGroup}, {editor.senumberRzBitBtn});
    editor.residueCheckGroup->Clear();
    for (const std::string& item : ResidueItems(kind)) editor.residueCheckGroup->Add(item);
    editor.residueCheckGroup->SetCaption(ResidueGroupCaption(kind));
    if (kind == 37) editor.setWindowTitle(QStringLiteral("Multiple Filter"));
}

// The row's items into the list, its logical condition into CheckRight and
// ComboRight; an empty memo leaves the editor's defaults. Of a memo that does
// not read whole the list gets the items it can read, the logical condition
// keeps its defaults, and the user is told before the editor opens; the row
// changes only when Ok stores what the editor shows.
void FillFromMemo(QWidget* owner, TItemListEditorForm& editor, const std::string& caption, const std::string& memo) {
    if (memo.empty()) return;
    const EditorItemListMemo read = SplitItemListMemo(memo);
    editor.SetItems(read.ItemTexts);
    if (read.HasTail) {
        editor.CheckRight->setChecked(read.LogicDigit != 0);
        editor.CheckRightClick();
        editor.ComboRight->SetText(read.LogicText);
    }
    if (!read.Readable)
        ShowMessage(owner, UnreadableConditionNote(caption, memo, static_cast<int>(read.ItemTexts.size())), "Warning",
                    MsgIcon::Warning);
}

template <class Editor>
void OpenEditor(QWidget* owner, Editor*& global, int kind, void (*setUp)(Editor&, int)) {
    TADOQuery& row = DataMod->QueFilters;
    std::unique_ptr<Editor> editor(new Editor(owner));
    global = editor.get();  // cleared by the editor when it goes
    editor->setWindowTitle(ToQ(row.FieldByName("Condition_Caption").AsString()));
    setUp(*editor, kind);
    FillFromMemo(owner, *editor, row.FieldByName("Condition_Caption").AsString(),
                 row.FieldByName("Condition_Memo").AsString());
    Dialogs().ExecModal(*editor);
}

}  // namespace

void OpenItemListEditor(QWidget* owner, int kind) {
    if (kind >= 22 && kind <= 27) {
        OpenEditor<Tadv1Form>(owner, adv1Form, kind, SetUpCombined);
    } else if (kind >= 28 && kind <= 37) {
        OpenEditor<Tadv2Form>(owner, adv2Form, kind, SetUpDivisors);
    }
}
