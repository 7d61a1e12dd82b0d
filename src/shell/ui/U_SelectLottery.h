#pragma once
// The lottery catalogue window "Select Lottery": browses table lottery by group
// and state, corrects the number columns of a row, opens the new-lottery
// dialog, and on "Ok(&S)" makes the chosen row the current lottery.
#include "platform/ini/IniFile.h"
#include "platform/ui/Controls.h"

#include <QDialog>

class TDBGridEh;

class TLotteryForm : public QDialog {
    Q_OBJECT
public:
    explicit TLotteryForm(QWidget* owner);
    ~TLotteryForm() override;

    TRzComboBox* ComboGroups;  // "United States", "Other"
    TLabel* Label1;            // "State:" or "Country:"
    TRzComboBox* ComboBoxState;
    TRzCheckBox* multistateCheck;  // "Multi-State"
    TDBGridEh* DBGridEhFBase;      // over LotterySource
    TRzComboBox* RzComboBox2;      // "From:"
    TRzComboBox* RzComboBox3;      // "Match:"
    TRzComboBox* RzComboBox4;      // "Bouns:"
    TRzComboBox* RzComboBox1;      // "Bouns-From:"
    TRzBitBtn* BitBtnBuild;        // "Save"
    TRzBitBtn* RzBitBtn1;          // "New(&N)"
    TRzBitBtn* RzBitBtn2;          // "Ok(&S)"
    TRzBitBtn* RzBitBtn3;          // "Close(&C)"
    TIniFile RzRegIniFile;

public slots:
    void FormShow();
    void ComboGroupsChange();
    void ComboBoxStateChange();
    void multistateCheckClick();
    // The edit row: the four combos take the number columns of the current row.
    void DBGridEhFBaseCellClick();
    void BitBtnBuildClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // Every way of closing: the catalogue queries are closed.
    void FormClose();
    void FillStates();
    void OpenRows();
    bool HasRow() const;
};

extern TLotteryForm* LotteryForm;
