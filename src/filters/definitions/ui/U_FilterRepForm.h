#pragma once
// The "Filters Report" window: table FilterReport as the last filtering run left
// it (one row per checked filter with the tickets it took out, a separator and
// the totals), with the grid's save items. One instance, created hidden at
// start-up into filterrepForm, lives until the program ends: the start command
// shows it modally after a run, the menus show it without waiting.
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

#include <QDialog>

class QAction;
class QMenu;
class QTabWidget;
class TDBGridEh;

class TfilterrepForm : public QDialog {
    Q_OBJECT
public:
    explicit TfilterrepForm(QWidget* owner = nullptr);

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;         // "Filters Report"
    TDBGridEh* DBGridEhFBase;   // every column of FilterReport, whole rows selected
    TRzBitBtn* BitBtnCnacel;    // "Close"
    QMenu* editPopupMenu;       // the grid's popup
    QAction* SaveGridToHtmlH1;  // "Save To Html"
    QAction* SaveGridToTxtT1;   // "Save To Txt"
    QAction* SaveToExcel1;      // "Save To Excel"

    // The grid's data source, over the data module's filterrepQuery.
    TDataSource tmpSource{"tmpSource"};

public slots:
    // Every show: filterrepQuery reopened on "select * from FilterReport".
    void FormShow();
    // Hides the window; the instance stays for the next show.
    void BitBtnCnacelClick();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfilterrepForm* filterrepForm;
