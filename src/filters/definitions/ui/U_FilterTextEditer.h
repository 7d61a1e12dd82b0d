#pragma once
// "Text Editer": the items of an advanced condition editor's list as plain
// lines, changed freely and handed back only when the user accepts them.
#include "filters/definitions/ConditionMemo.h"
#include "platform/ui/Controls.h"

#include <QDialog>

#include <string>
#include <vector>

class QTabWidget;

class TftexteditForm : public QDialog {
    Q_OBJECT
public:
    explicit TftexteditForm(QWidget* owner);

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;       // "Text Editer"
    TRzMemo* textMemo;        // one item per line
    TRzBitBtn* BitBtnOk;      // "Ok(&O)"
    TRzBitBtn* BitBtnCnacel;  // "Closel(&C)"

    // False from creation; true after Ok, false after Cancel.
    bool TextAccepted = false;
    // The characters no line may hold: those the text the caller saves its
    // items in cannot hold. Ok refuses a line with one of them, names the line
    // and the character, and keeps the dialog open. None: every line is taken.
    RefusedCharacters Refused;

    // The items as lines: each followed by a line end, as a string list gives
    // its text, so that a single empty item stays one line.
    void SetItems(const std::vector<std::string>& items);
    // The lines, empty ones included; a last line end adds no item.
    std::vector<std::string> Items() const;

public slots:
    void BitBtnOkClick();
    void BitBtnCnacelClick();
};

extern TftexteditForm* ftexteditForm;

// The whole calling sequence: the dialog owned by owner shows items; after Ok
// they are replaced by its lines and true is returned; otherwise they are left
// as they were. refused: the characters no line may hold (see Refused).
bool EditItemsAsText(QWidget* owner, std::vector<std::string>& items, const RefusedCharacters& refused = {});
