#pragma once
// The "Numbers Hits" window: how often each number occurs in the tickets of
// the store, from hot to cold, as text in one memo. Created by the number-hits
// command into frequencyForm, shown modally and destroyed by it.
#include "platform/ui/Controls.h"

#include <QDialog>
#include <QTabWidget>

class TfrequencyForm : public QDialog {
    Q_OBJECT
public:
    explicit TfrequencyForm(QWidget* owner);

    QTabWidget* RzPageControl1;
    TRzMemo* Memo;
    TRzBitBtn* RzBitBtn3;  // "Close(&C)"

public slots:
    void RzBitBtn3Click();
};

extern TfrequencyForm* frequencyForm;

// The number-hits command ("Numbers Hits" of the tickets popup, "Numbers
// Frequency" of the Tickets menu): counts the numbers of the store at
// TicketsFile, fills a new window's memo with the report and shows it modally.
// A store that cannot be read gives the report's headings alone.
void ShowNumberHitsReport(QWidget* owner);
