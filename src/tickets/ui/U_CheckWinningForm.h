#pragma once
// The "Check Winning" window: every ticket of the store checked against the
// numbers of one drawing; the tickets whose count of matched main numbers
// passes the chosen comparison fill table CheckWinning, shown in the grid and
// saved from its popup as text, Excel or HTML.
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

#include <QDialog>

class QAction;
class QMenu;
class QTabWidget;
class QToolButton;
class TDBGridEh;

class TcheckForm : public QDialog {
    Q_OBJECT
public:
    explicit TcheckForm(QWidget* owner = nullptr);

    TRzComboBox* fromComboBox;     // one item per drawing: its date label
    TRzEdit* winRzEdit;            // the winning numbers as a number-list text
    TRzComboBox* winfhRzComboBox;  // ">", "<", "=", ">=", "<="
    TRzComboBox* winRzComboBox;    // BallsPerDrawing ... 0
    QToolButton* BtnPost;          // "Check Now !"
    QToolButton* BtnHelp;          // "Help"
    QToolButton* BtnCancel;        // "Close", hidden
    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;        // "Matching Tickets "
    TDBGridEh* checkDBGridEh;  // table CheckWinning
    QMenu* editPopupMenu;
    QAction* SaveGridToHtmlH1;  // "Save To Html"
    QAction* SaveGridToTxtT1;   // "Save To Txt"
    QAction* SaveToExcel1;      // "Save To Excel"
    QAction* Clear1;            // "Clear..."

    TDataSource checkSource{"checkSource"};

    // Checks the store against the edit's numbers into table CheckWinning.
    void CheckTickets();

public slots:
    // Fills the drawing list (newest selected, its numbers in the edit) and the
    // count list, and shows the rows of the last check.
    void FormShow();
    void fromComboBoxChange();
    void winfhRzComboBoxChange();
    void BtnPostClick();
    void BtnHelpClick();
    void BtnCancelClick();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();
    void Clear1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool shown_ = false;
};

extern TcheckForm* checkForm;
