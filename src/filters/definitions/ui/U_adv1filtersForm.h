#pragma once
// The combined and group condition editor of kinds 22 to 27, by caption:
//   "Adv Number Count", "Adv Number Sum", "Successive Number Filter"
//                                  items named by a sub-condition (fnameRzComboBox)
//   "Range Filter"                 items of a range (the two range boxes)
//   "Number Groups Filter"         items of a typed or picked group (RzEdit1)
//   "Must Contain the Numbers"     groups without a condition
// The opener sets the caption, shows and hides the controls of the kind and
// fills the sub-conditions or the range boxes (OpenItemListEditor).
#include "filters/definitions/ui/ItemListEditorForm.h"

class Tadv1Form : public TItemListEditorForm {
    Q_OBJECT
public:
    explicit Tadv1Form(QWidget* owner);
    ~Tadv1Form() override;

    TLabel* seLabel;                  // "Select:"
    TRzComboBox* fnameRzComboBox;     // the sub-condition (kinds 22 to 24)
    TLabel* intervaltcLabel;          // "Range:"
    TRzComboBox* Intervalt1ComboBox;  // lower end of the range (kind 25)
    TLabel* intervaltc2Label;         // "----"
    TRzComboBox* Intervalt2ComboBox;  // upper end of the range

public slots:
    void fnameRzComboBoxChange();
    // The number picker for RzEdit1 (kinds 26 and 27).
    void senumberRzBitBtnClick() override;

protected:
    void FillItemControls(ItemControls& controls) const override;
    void LoadHead(const ItemFields& fields) override;
    QWidget* FieldBox(ItemField field) const override;
};

// The editor while it exists; nothing otherwise.
extern Tadv1Form* adv1Form;
