/*
 * Builds the divisor, multiple and locked condition editor on the shared item-list editor, adding
 * a locked-number box, a ten-item residue check group and a Statistic button in the bottom row.
 * The opener decides before the show whether the residue group is visible. FormShow then refills
 * the locked box and hides it together with its label when the residues are showing. Ticking
 * residues rebuilds RzEdit1 from the caption, the ticks and HighestNumber. The picker button opens
 * TnumPanelForm in mode 2 with the locked number's button disabled.
 */
#include "filters/definitions/ui/U_adv2Form.h"

#include "base/MainState.h"
#include "filters/definitions/ui/U_NumberPanel.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"

#include <QEvent>
#include <QGridLayout>

Tadv2Form* adv2Form = nullptr;

Tadv2Form::Tadv2Form(QWidget* owner) : TItemListEditorForm(owner, true) {
    setObjectName("adv2Form");
    resize(551, 365);

    Label1 = new TLabel(std::string("Locked Number:"), TabSheet1);
    Label1->setObjectName("Label1");
    lockedComboBox = new TRzComboBox(TabSheet1);
    lockedComboBox->setObjectName("lockedComboBox");
    lockedComboBox->setMaxVisibleItems(20);
    residueCheckGroup = new TRzCheckGroup(TabSheet1);
    residueCheckGroup->setObjectName("residueCheckGroup");
    residueCheckGroup->SetCaption("Residue Check Group");
    residueCheckGroup->SetColumns(5);
    for (int residue = 0; residue <= 9; ++residue) residueCheckGroup->Add(std::to_string(residue));
    // Residues 0 to 9 in five columns make two rows; the height allows three text lines plus 30
    // pixels.
    residueCheckGroup->setFixedHeight(residueCheckGroup->fontMetrics().height() * 3 + 30);
    residueCheckGroup->hide();
    StatisticBitBtn = new TRzBitBtn(std::string("Statistic"), this);
    StatisticBitBtn->setObjectName("StatisticBitBtn");
    StatisticBitBtn->setAutoDefault(false);

    ControlsGrid->addWidget(Label1, 1, 0);
    ControlsGrid->addWidget(lockedComboBox, 1, 1);
    // Where the kinds of the residue group have no locked number.
    ControlsGrid->addWidget(residueCheckGroup, 2, 0, 1, 3);
    // The button is inserted one slot ahead of the item that sits just before BitBtnOk in the
    // bottom row.
    BottomLayout->insertWidget(BottomLayout->indexOf(BitBtnOk) - 1, StatisticBitBtn);

    ConnectGuarded(residueCheckGroup, &TRzCheckGroup::Changed, this, &Tadv2Form::residueCheckGroupChange);
    ConnectGuarded(StatisticBitBtn, &QPushButton::clicked, this, &Tadv2Form::StatisticBitBtnClick);
    // The filter lets mouse presses on RzEdit1 refresh its tooltip.
    RzEdit1->installEventFilter(this);
    RzEdit1->setFocus();
}

Tadv2Form::~Tadv2Form() {
    if (adv2Form == this) adv2Form = nullptr;
}

void Tadv2Form::FormShow() {
    TItemListEditorForm::FormShow();
    lockedComboBox->clear();
    for (const std::string& number : NumberItems(HighestNumber)) lockedComboBox->addItem(ToQ(number));
    // The first number is selected when there is one; when NumberItems gives none, the box is left
    // with no selection.
    lockedComboBox->setCurrentIndex(lockedComboBox->count() > 0 ? 0 : -1);
    // The residue group takes the locked number's place.
    const bool residues = !residueCheckGroup->isHidden();
    Label1->setHidden(residues);
    lockedComboBox->setHidden(residues);
}

void Tadv2Form::residueCheckGroupChange() {
    std::vector<int> ticked;
    // The items are the texts "0" to "9", so ticked holds the residues themselves; for example,
    // ticks on 1 and 4 give {1, 4}.
    for (int i = 0; i < residueCheckGroup->Count(); ++i)
        if (residueCheckGroup->Checked(i)) ticked.push_back(StrToInt(residueCheckGroup->ItemText(i)));
    // The window caption is passed along with the ticks, since it is what distinguishes the kinds
    // that share this editor.
    RzEdit1->SetText(ResidueGroupText(FromQ(windowTitle()), ticked, HighestNumber));
}

void Tadv2Form::RzEdit1Click() { SetPlainToolTip(RzEdit1, RzEdit1->displayText()); }

bool Tadv2Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RzEdit1 && event->type() == QEvent::MouseButtonPress) RzEdit1Click();
    // The base filter's answer is returned, so the press still reaches RzEdit1.
    return TItemListEditorForm::eventFilter(watched, event);
}

void Tadv2Form::senumberRzBitBtnClick() {
    // The locked number is read before the picker opens; a text that is not an integer leaves
    // every number button enabled.
    const std::optional<int32_t> locked = TryStrToInt(lockedComboBox->Text());
    PickNumbers(this, [&](TnumPanelForm& panel) {
        panel.PanelMode = 2;
        panel.posLabel->hide();
        panel.InitialNumbers = RzEdit1->Text();
        // The locked number cannot be picked into its own group.
        for (QObject* component : FormComponents(&panel)) {
            const int tag = ComponentTag(component);
            if (IsComponentOfClass(component, "TRzButton") && tag >= 1 && tag <= 80 && locked && tag == *locked)
                static_cast<QWidget*>(component)->setEnabled(false);
        }
    });
}

void Tadv2Form::FillItemControls(ItemControls& controls) const { controls.Locked = lockedComboBox->Text(); }

bool Tadv2Form::CheckAddOnly() {
    if (!RzEdit1->isHidden() && RzEdit1->Text().empty()) {
        ShowMessage(this, "[Number] can't empty!", "Tavelium", MsgIcon::None);
        RzEdit1->setFocus();
        return false;
    }
    return true;
}

QWidget* Tadv2Form::FieldBox(ItemField field) const {
    return field == ItemField::Locked ? lockedComboBox : TItemListEditorForm::FieldBox(field);
}

void Tadv2Form::LoadHead(const ItemFields& fields) {
    switch (Head()) {
    case ItemHead::Locked:
        lockedComboBox->setCurrentIndex(lockedComboBox->findText(ToQ(fields.Head)));
        // A locked item keeps its number as the head and its group separately: the head selects
        // the locked box and the group goes into RzEdit1.
        RzEdit1->SetText(fields.Group);
        break;
    // A residue item stores the group itself as its head.
    case ItemHead::Residue: RzEdit1->SetText(fields.Head); break;
    default: break;
    }
}
