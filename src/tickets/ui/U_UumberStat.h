#pragma once
// The "Tickets Numbers Statistics" window: how many tickets of the store hold
// each single number, pair or triple of the lottery, in table nsStat, shown in
// a grid that can hide the combinations no ticket holds and be saved as text,
// Excel or HTML. The options live in the lottery's "Current_Set.ini".
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

#include <QDialog>

class QAction;
class QMenu;
class QModelIndex;
class QStyleOptionViewItem;
class QTabWidget;
class QToolButton;
class TDBGridEh;

class TnumstatForm : public QDialog {
    Q_OBJECT
public:
    explicit TnumstatForm(QWidget* owner = nullptr);
    ~TnumstatForm() override;

    TRzBitBtn* statBitBtn;       // "Stat. "
    QToolButton* MenuButtonOne;  // "Export", drops down editPopupMenu
    TRzBitBtn* RzBitBtn2;        // "Help": the manual
    TRzBitBtn* RzBitBtn3;        // "Close"
    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;              // "Multi-Number Combination of Stat."
    TRzRadioButton* nsRadioButton1;  // single numbers
    TRzRadioButton* nsRadioButton2;  // pairs
    TRzRadioButton* nsRadioButton3;  // triples
    TRzCheckBox* onlyCheckBox;       // "Only Show Appear Count > 0"
    TDBGridEh* nsDBGridEh;           // table nsStat
    QMenu* editPopupMenu;
    QAction* SaveGridToHtmlH1;  // "Save To Html"
    QAction* SaveGridToTxtT1;   // "Save To Txt"
    QAction* SaveToExcel1;      // "Save To Excel"
    QAction* N1;                // separator, hidden
    QAction* Clear1;            // "Clear...", hidden

    TDataSource nsSource{"nsSource"};

    // The look of one grid cell: the focused cell on green, a count above 0 in
    // maroon.
    void nsDBGridEhDrawColumnCell(const QModelIndex& index, QStyleOptionViewItem& option) const;

public slots:
    // Option captions with the combination counts, and the options from the
    // lottery's "Current_Set.ini".
    void FormShow();
    // Counts the chosen combinations over the store into table nsStat.
    void statBitBtnClick();
    void onlyCheckBoxClick();
    // Opens the manual through the desktop.
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Closes nsADOQuery and writes the options.
    void FormClose();
    void ShowStatRows();
    bool shown_ = false;
    bool closed_ = false;
};

extern TnumstatForm* numstatForm;
