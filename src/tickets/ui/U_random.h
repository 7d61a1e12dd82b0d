#pragma once
// The one-value input dialog: asks for one line of text. One class serves three
// uses, told apart by the caption the caller gives it:
//   "Random"         a count of random numbers; OK needs an integer
//   "Input Numbers"  a number list to select
//   "Add a Ticket"   the numbers of one ticket to add
// Each use remembers the text it closed with in the lottery's "Current_Set.ini"
// (LotteryPath), under its own section and key, on every close: OK, Cancel or
// the close box alike.
#include "platform/ini/IniFile.h"
#include "platform/ui/Controls.h"

#include <QDialog>

#include <optional>
#include <string>

enum class TRandomUse { Random, InputNumbers, AddTicket };

class TrandomForm : public QDialog {
    Q_OBJECT
public:
    explicit TrandomForm(QWidget* owner);

    TLabel* Label1;           // first prompt line
    TLabel* Label2;           // hint or format example, navy
    TRzEdit* Edit1;           // the value, bold
    TRzBitBtn* BitBtnOk;      // "Ok(&O)"
    TRzBitBtn* BitBtnCnacel;  // "Cancel(&C)"
    TIniFile RzRegIniFile;    // writes the remembered value at close

    // True only after an accepted OK.
    bool Confirmed = false;

    // Gives the dialog the caption and prompt lines of a use ("Random" keeps
    // the dialog's own texts).
    void SetUse(TRandomUse use);

public slots:
    // Empty text: nothing. "Random": the text must convert as an integer, else
    // "Formate error!" and the dialog stays open. Otherwise closes, confirmed.
    void BitBtnOkClick();
    void BitBtnCnacelClick();

public:
    // Enter clicks BitBtnOk; returns true when the key was used.
    bool Edit1KeyDown(int key);

protected:
    // Every way the dialog ends passes here: the value is remembered first.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // OnClose: writes Edit1's text, untrimmed, under the key of the caption.
    void FormClose();
};

// Held while a caller has the dialog open.
extern TrandomForm* randomForm;

// Section and key of "Current_Set.ini" that remember a use's text.
struct TRememberedKey {
    const char* Section;
    const char* Key;
};
TRememberedKey RememberedKeyOf(TRandomUse use);

// The whole calling sequence for one use: creates the dialog owned by owner,
// sets its texts, puts the remembered value into Edit1, shows it modally and
// destroys it. Returns the trimmed text after an accepted OK, nullopt otherwise.
std::optional<std::string> AskOneValue(QWidget* owner, TRandomUse use);
