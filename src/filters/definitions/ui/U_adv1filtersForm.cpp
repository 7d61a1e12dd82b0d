/*
 * Builds the combined and group condition editor on top of the shared item-list editor, adding a
 * sub-condition box and a two-box range row to its grid. Every added control starts hidden, and
 * the opener reveals those of the kind. The overrides feed the base class: FillItemControls hands
 * over the boxes' texts, LoadHead puts a stored item's head back into the box of its kind, and
 * FieldBox maps a field to its box. The picker button reaches TnumPanelForm through PickNumbers in
 * mode 1, whose Ok writes back into adv1Form's RzEdit1.
 */
#include "filters/definitions/ui/U_adv1filtersForm.h"

#include "filters/definitions/ui/U_NumberPanel.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtText.h"

#include <QGridLayout>
#include <QHBoxLayout>

Tadv1Form* adv1Form = nullptr;

namespace {

// Gives the three boxes a shared look: bold text, with up to 20 items in the open list.
TRzComboBox* ComboBox(const char* name, QWidget* parent) {
    auto* box = new TRzComboBox(parent);
    box->setObjectName(name);
    box->setMaxVisibleItems(20);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    return box;
}

// Selects the item whose text is text; none when there is none.
void SelectItem(TRzComboBox* box, const std::string& text) { box->setCurrentIndex(box->findText(ToQ(text))); }

}  // namespace

Tadv1Form::Tadv1Form(QWidget* owner) : TItemListEditorForm(owner, false) {
    setObjectName("adv1Form");
    resize(555, 367);

    seLabel = new TLabel(std::string("Select:"), TabSheet1);
    seLabel->setObjectName("seLabel");
    fnameRzComboBox = ComboBox("fnameRzComboBox", TabSheet1);
    intervaltcLabel = new TLabel(std::string("Range:"), TabSheet1);
    intervaltcLabel->setObjectName("intervaltcLabel");
    Intervalt1ComboBox = ComboBox("Intervalt1ComboBox", TabSheet1);
    // The range ends are editable, so an end can be typed as well as chosen.
    Intervalt1ComboBox->setEditable(true);
    intervaltc2Label = new TLabel(std::string("----"), TabSheet1);
    intervaltc2Label->setObjectName("intervaltc2Label");
    QFont bold = intervaltc2Label->font();
    bold.setBold(true);
    intervaltc2Label->setFont(bold);
    Intervalt2ComboBox = ComboBox("Intervalt2ComboBox", TabSheet1);
    Intervalt2ComboBox->setEditable(true);
    for (QWidget* hidden : std::initializer_list<QWidget*>{RzEdit1, senumberRzBitBtn, seLabel, fnameRzComboBox,
                                                           Intervalt1ComboBox, intervaltc2Label, Intervalt2ComboBox})
        hidden->hide();

    auto* range = new QHBoxLayout;
    range->addWidget(Intervalt1ComboBox, 1);
    range->addWidget(intervaltc2Label);
    range->addWidget(Intervalt2ComboBox, 1);
    ControlsGrid->addWidget(seLabel, 1, 0);
    ControlsGrid->addWidget(fnameRzComboBox, 1, 1, 1, 2);
    ControlsGrid->addWidget(intervaltcLabel, 2, 0);
    ControlsGrid->addLayout(range, 2, 1, 1, 2);

    ConnectGuarded(fnameRzComboBox, &QComboBox::activated, this, &Tadv1Form::fnameRzComboBoxChange);
    fconditionEdit->setFocus();
}

Tadv1Form::~Tadv1Form() {
    // The global is cleared only while it still points at this editor, so destroying another
    // instance leaves the recorded one in place.
    if (adv1Form == this) adv1Form = nullptr;
}

void Tadv1Form::fnameRzComboBoxChange() { fconditionEdit->setFocus(); }

void Tadv1Form::FillItemControls(ItemControls& controls) const {
    controls.SubCondition = fnameRzComboBox->Text();
    controls.RangeFirst = Intervalt1ComboBox->Text();
    controls.RangeLast = Intervalt2ComboBox->Text();
}

void Tadv1Form::LoadHead(const ItemFields& fields) {
    switch (Head()) {
    case ItemHead::Named: SelectItem(fnameRzComboBox, fields.Head); break;
    case ItemHead::Range:
        // A range head is split into its two ends; an end missing from its box's list makes
        // findText return -1, which leaves that box with no selection.
        SelectItem(Intervalt1ComboBox, RangeHeadFirst(fields.Head));
        SelectItem(Intervalt2ComboBox, RangeHeadLast(fields.Head));
        break;
    case ItemHead::Group:
    case ItemHead::MustContain: RzEdit1->SetText(fields.Head); break;
    default: break;
    }
}

QWidget* Tadv1Form::FieldBox(ItemField field) const {
    switch (field) {
    case ItemField::SubCondition: return fnameRzComboBox;
    case ItemField::RangeFirst: return Intervalt1ComboBox;
    case ItemField::RangeLast: return Intervalt2ComboBox;
    default: return TItemListEditorForm::FieldBox(field);
    }
}

void Tadv1Form::senumberRzBitBtnClick() {
    // The return value is ignored because Ok itself writes the selection into adv1Form's RzEdit1,
    // which is this editor when it is the one recorded there.
    PickNumbers(this, [this](TnumPanelForm& panel) {
        panel.PanelMode = 1;
        // There is no position target here, so the position label is hidden.
        panel.posLabel->hide();
        panel.InitialNumbers = RzEdit1->Text();
    });
}
