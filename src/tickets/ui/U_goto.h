#pragma once
// The page dialog "Goto Specify Page": picks one page of the ticket store from
// a list of the page numbers.
#include "platform/ui/Controls.h"

#include <QDialog>

class TgotoForm : public QDialog {
    Q_OBJECT
public:
    explicit TgotoForm(QWidget* owner);

    TLabel* Label1;           // "Specify Page:"
    TRzComboBox* ComboPage;   // the page numbers, drop-down list, 15 shown
    TRzBitBtn* BitBtnOk;      // "Ok(&O)"
    TRzBitBtn* BitBtnCnacel;  // "Cancel(&C)"

    // True only after OK.
    bool Confirmed = false;

public slots:
    void BitBtnOkClick();
    void BitBtnCnacelClick();

public:
    // Enter acts as OK; returns true when the key was used.
    bool ComboPageKeyDown(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
