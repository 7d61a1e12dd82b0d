#pragma once
// The dialog "Create a New Lottery": adds one row to table lottery with its
// group, state or country, name, number ranges and drawings file name.
#include "platform/ui/Controls.h"

#include <QDialog>

class TNewLotteryForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewLotteryForm(QWidget* owner);
    ~TNewLotteryForm() override;

    TRzComboBox* ComboGroups;  // "Group:"
    TLabel* Label1;            // caption of the state list
    TRzComboBox* ComboBoxState;
    TRzComboBox* RzComboBox2;  // "From:", "10" to "80"
    TRzComboBox* RzComboBox3;  // "Match:", "2" to "15"
    TRzComboBox* RzComboBox4;  // "Bouns:", "0" to "3"
    TRzComboBox* RzComboBox1;  // "Bouns-From:", "0" to "80"
    TRzEdit* Edit1;            // "Name:"
    TRzBitBtn* RzBitBtn2;      // "Ok(&S)"
    TRzBitBtn* RzBitBtn3;      // "Close(&C)"

public slots:
    void ComboGroupsChange();
    // Bouns-From follows the From picked from its list.
    void RzComboBox2Change();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
};

extern TNewLotteryForm* NewLotteryForm;
