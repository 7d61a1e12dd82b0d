#pragma once
// "Base Filters": the allowed values (Condition) and the positions (IncludePos)
// of one simple filter, the current row of the data module's QueFilters. Ok
// writes both into the row; Cancel leaves it as it was.
#include "platform/ui/Controls.h"

#include <QDialog>

class QAction;
class QMenu;
class TRzCheckList;

class TbasefiltersForm : public QDialog {
    Q_OBJECT
public:
    explicit TbasefiltersForm(QWidget* owner);

    TLabel* Label1;                // "Please input your condition:"
    TLabel* Label2;                // "Formate: 1-2 5 7", navy
    TRzEdit* filterEdit;           // the allowed values, bold on pale yellow
    TLabel* Label3;                // "Filtering Contain Position:"
    TRzCheckList* seposCheckList;  // the positions, rebuilt on show
    TRzBitBtn* BitBtnOk;           // "Ok(&O)"
    TRzBitBtn* BitBtnCnacel;       // "Closel(&C)"
    TRzBitBtn* RzBitBtn1;          // "Assistant(&A)"
    TRzBitBtn* RzBitBtn2;          // "Watch Video Tutorial"
    QMenu* conditionsPopupMenu;    // filterEdit's popup, built on every popup

public slots:
    // Positions ticked from the row's IncludePos (the main positions when it is
    // empty); the format hint of kind 41.
    void FormShow();
    // Condition as typed and the ticked positions into the row, one edit and
    // one post; then closes.
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    // "Copy", "Past", then the ranges 0-B ... B-1-B down to 0-1, a separator
    // after each group.
    void conditionsPopupMenuPopup();
    void conditionsTMenuItem(QAction* item);

public:
    // Enter clicks BitBtnOk; returns true when the key was used.
    bool filterEditKeyDown(int key);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TbasefiltersForm* basefiltersForm;
