#pragma once
// The "Export" dialog of the prediction window: saves the trend grid as an
// HTML, text or Excel file.
#include "platform/ui/Controls.h"

#include <QDialog>

class TexportForm : public QDialog {
    Q_OBJECT
public:
    explicit TexportForm(QWidget* owner = nullptr);

    TRzRadioButton* htmlRadioButton;   // "Export to Html", ticked
    TRzRadioButton* txtRadioButton;    // "Export to Txt"
    TRzRadioButton* excelRadioButton;  // "Export to Excel"
    TRzBitBtn* RzBitBtn2;              // "Ok(&S)"
    TRzBitBtn* RzBitBtn3;              // "Close(&C)"

public slots:
    void RzBitBtn2Click();
    void RzBitBtn3Click();
};

extern TexportForm* exportForm;
