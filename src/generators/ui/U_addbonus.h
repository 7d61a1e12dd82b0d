#pragma once
// "Add Bouns Numbers": appends bonus numbers to every ticket already in the
// ticket store. The user types a number list, chooses how many of its numbers
// each ticket gets ("Add Count:", 1 to 10) and whether they are drawn at random
// for each ticket ("Random " ticked) or every combination of that many of them
// is appended, each combination giving a ticket of its own (unticked). The
// dialog remembers its three fields in section "AddBouns" of the lottery's
// "Current_Set.ini" at every close.
#include "generators/BonusCombinations.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Controls.h"

#include <QDialog>

#include <cstdint>

class QTabWidget;

class TbounsForm : public QDialog {
    Q_OBJECT
public:
    explicit TbounsForm(QWidget* owner);

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;        // "Add Bouns Numbers"
    TLabel* Label3;            // "Add Count:"
    TRzComboBox* RzComboBox1;  // "1" to "10"
    TLabel* Label1;            // "Add Number:"
    TRzEdit* RzEdit1;          // the number list
    TLabel* Label2;            // "Example: 01 02 10-12", navy
    TRzCheckBox* RzCheckBox1;  // "Random "
    TRzBitBtn* RzBitBtn1;      // "Ok(&O)"
    TRzBitBtn* RzBitBtn3;      // "Close(&C)"
    TIniFile RzRegIniFile;     // writes section "AddBouns"

    // 1 once Ok was accepted, else 0.
    uint8_t ResultFlag = 0;

    // Rewrites the ticket store with the bonus numbers the dialog holds; the
    // store stays as it was when the rewrite is refused or fails (the error
    // passes to the caller).
    void AddBonusNumbersToTickets();

public slots:
    // Accepts a list of at least Add Count numbers; with fewer, nothing
    // happens. A list that cannot be added (a number below 1 or above 80, or
    // above the lottery's highest bonus number, too few different numbers to
    // draw at random) is named in a message and the dialog stays open.
    void RzBitBtn1Click();
    void RzBitBtn3Click();

protected:
    // Every way the dialog ends passes here: the fields are remembered first.
    void done(int result) override;

private:
    void FormClose();
};

// Held while the main window has the dialog open.
extern TbounsForm* bounsForm;

// The combinations the last rewrite without "Random " appended.
extern Combinations AddedBonusCombinations;
