#pragma once
// The dialog "Arrange Your Chosen Numbers": the user types the selected numbers
// in the order that the positions of an abbreviated wheel are to follow.
#include "platform/ui/Controls.h"

#include <QDialog>

class TcustomwheelForm : public QDialog {
    Q_OBJECT
public:
    explicit TcustomwheelForm(QWidget* owner);

    TLabel* Label1;          // the prompt with a sample of the expected form
    TRzMemo* MemInfo;        // the order being typed; filled by the caller
    TRzBitBtn* BitBtnBuild;  // "OK"
    TRzBitBtn* RzBitBtn1;    // "Close"

public slots:
    // Accepts exactly the selected numbers, each once, with one or two digits,
    // separated by blanks: stores them on the main window as ArrangedNumbers
    // (two digits each), turns its arrangeButton red, writes the summary's
    // third line and closes. Anything else is named in a "Tip" box ("Error
    // Numbers Count" for a wrong count) and the dialog stays open.
    void BitBtnBuildClick();
    // Closes without storing anything.
    void RzBitBtn1Click();
};

// The resident instance created at start, or the one a command has open.
extern TcustomwheelForm* customwheelForm;
