#pragma once
// The "Formate Export..." window: the whole ticket store written as a text file
// of one line per ticket in the line format picked from the list.
#include "platform/ui/Controls.h"

#include <QDialog>

class QListWidget;

class TforexpForm : public QDialog {
    Q_OBJECT
public:
    explicit TforexpForm(QWidget* owner = nullptr);

    TLabel* LabelTotal;      // "Select Lines Formate:"
    QListWidget* RzListBox;  // the four formats by their sample texts
    TRzBitBtn* RzBitBtn2;    // "Export"
    TRzBitBtn* RzBitBtn3;    // "Close"

public slots:
    // Focus to the list, its first format selected.
    void FormShow();
    // Asks for a file name (".txt" added unless it ends in ".Txt" or ".txt") and
    // writes the store there in the selected format, replacing the file.
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TforexpForm* forexpForm;
