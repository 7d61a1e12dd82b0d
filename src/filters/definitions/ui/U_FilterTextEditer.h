#pragma once
// "Text Editer": the items of an advanced condition editor's list as plain
// lines, changed freely and handed back only when the user accepts them.
#include "filters/definitions/ConditionMemo.h"
#include "platform/ui/Controls.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <span>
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
    // The first line Ok refuses, with the refusal naming it (FindRefusedLine
    // for the characters the text the caller saves its items in cannot hold):
    // Ok shows the refusal, selects the line and keeps the dialog open. None
    // set: every line is taken.
    using LinesCheck = std::function<std::optional<RefusedLine>(std::span<const std::string> lines)>;
    LinesCheck Refuse;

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
// as they were. refuse: the lines Ok refuses (see Refuse); refused: the
// characters no line may hold.
bool EditItemsAsText(QWidget* owner, std::vector<std::string>& items, TftexteditForm::LinesCheck refuse);
bool EditItemsAsText(QWidget* owner, std::vector<std::string>& items, const RefusedCharacters& refused = {});
