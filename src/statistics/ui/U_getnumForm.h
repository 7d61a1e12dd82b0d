#pragma once
// The "Pick Next Drawing Numbers" dialog of the prediction window: the picks of
// the Next Drawing row as text, to read or copy.
#include "platform/ui/Controls.h"

#include <QDialog>

class TgetmnuForm : public QDialog {
    Q_OBJECT
public:
    explicit TgetmnuForm(QWidget* owner = nullptr);
    TRzMemo* Memo;
    TRzBitBtn* RzBitBtn2;  // "Ok(&S)"
public slots:
    void RzBitBtn2Click();
};

extern TgetmnuForm* getmnuForm;
