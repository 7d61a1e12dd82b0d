#pragma once
// The divisor, multiple and locked condition editor of kinds 28 to 37, by
// caption:
//   "Locked Numbers"                  items of a locked number and its group
//   "Divided by 3" .. "Divided by 10" items of a group of residues (residueCheckGroup)
//   "Multiple Filter"                 items of a group of multiples
// The opener sets the caption, shows and hides the controls of the kind and
// fills the residue group (OpenItemListEditor).
#include "filters/definitions/ui/ItemListEditorForm.h"

class TRzCheckGroup;

class Tadv2Form : public TItemListEditorForm {
    Q_OBJECT
public:
    explicit Tadv2Form(QWidget* owner);
    ~Tadv2Form() override;

    TLabel* Label1;                    // "Locked Number:"
    TRzComboBox* lockedComboBox;       // "01" .. HighestNumber, filled on show
    TRzCheckGroup* residueCheckGroup;  // residues or multiples making up the group
    TRzBitBtn* StatisticBitBtn;        // "Statistic"

public slots:
    // The shared show, and the locked numbers.
    void FormShow() override;
    // Every tick change: RzEdit1 := the group of all ticked items.
    void residueCheckGroupChange();
    void RzEdit1Click();
    // The number picker for RzEdit1 (kind 28), the locked number's button
    // disabled.
    void senumberRzBitBtnClick() override;
    void StatisticBitBtnClick();

protected:
    void FillItemControls(ItemControls& controls) const override;
    // "[Number] can't empty!" while the numbers are shown and empty.
    bool CheckAddOnly() override;
    void LoadHead(const ItemFields& fields) override;
    QWidget* FieldBox(ItemField field) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The editor while it exists; nothing otherwise.
extern Tadv2Form* adv2Form;
