/*
 * Builds the "Filters Report" window and fills its grid from table FilterReport each time the
 * program shows it. The constructor puts a grid that selects whole rows on a single tab, with a
 * popup offering the three grid saves, and a Close button below. showEvent centres the window on
 * the main window and runs FormShow. FormShow attaches tmpSource to the data module's
 * filterrepQuery once and then reopens the query, so the grid shows the table's current rows.
 */
#include "filters/definitions/ui/U_FilterRepForm.h"

#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/WindowGlue.h"
#include "base/U_DataMod.h"
#include "shell/ui/SaveGridToFile.h"
#include "shell/ui/U_Main.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

TfilterrepForm* filterrepForm = nullptr;

TfilterrepForm::TfilterrepForm(QWidget* owner) : QDialog(owner) {
    setObjectName("filterrepForm");
    setWindowTitle("Filters Report");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The size is fixed at 369 by 382 pixels; together with the fixed-size hint the user cannot
    // resize the window.
    setFixedSize(369, 382);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, QStringLiteral("Filters Report"));

    DBGridEhFBase = new TDBGridEh(TabSheet1);
    DBGridEhFBase->setObjectName("DBGridEhFBase");
    DBGridEhFBase->setToolTip("Filters");
    DBGridEhFBase->SetRowSelect(true);
    auto* pageLayout = new QVBoxLayout(TabSheet1);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(DBGridEhFBase);

    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    AddGridSaveItems(editPopupMenu, SaveGridToHtmlH1, SaveGridToTxtT1, SaveToExcel1);
    ConnectGuarded(SaveGridToHtmlH1, &QAction::triggered, this, &TfilterrepForm::SaveGridToHtmlH1Click);
    ConnectGuarded(SaveGridToTxtT1, &QAction::triggered, this, &TfilterrepForm::SaveGridToTxtT1Click);
    ConnectGuarded(SaveToExcel1, &QAction::triggered, this, &TfilterrepForm::SaveToExcel1Click);
    PopUpOnRightClick(DBGridEhFBase, editPopupMenu);

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    BitBtnCnacel = new TRzBitBtn(std::string("Close"), Panel1);
    BitBtnCnacel->setObjectName("BitBtnCnacel");
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TfilterrepForm::BitBtnCnacelClick);
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(BitBtnCnacel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(RzPageControl1, 1);
    layout->addWidget(Panel1);
}

void TfilterrepForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    // Centred on the main window, which does not own this resident window.
    if (frmMaim && frmMaim->isVisible()) CentreOver(this, frmMaim);
    // An exception from the query is shown by RunShowingException, and the window stays open with
    // whatever the grid already holds.
    RunShowingException([this] { FormShow(); });
}

void TfilterrepForm::FormShow() {
    TADOQuery& query = DataMod->filterrepQuery;
    // The data source is pointed at the query and given to the grid only on the first show; later
    // shows reuse that link.
    if (tmpSource.DataSet != &query) {
        tmpSource.DataSet = &query;
        DBGridEhFBase->SetDataSource(&tmpSource);
    }
    // Closing first makes Open run the SQL again and reread the table, picking up rows that a
    // later filtering run wrote.
    query.Close();
    query.SetSQL("select * from FilterReport");
    query.Open();
    // First moves the current record to the top row of the grid.
    query.First();
}

void TfilterrepForm::BitBtnCnacelClick() { close(); }

// All three saves pass the same grid and the same true flag; only the export kind differs.
void TfilterrepForm::SaveGridToHtmlH1Click() { SaveGridToFile(DBGridEhFBase, true, GridExportHtml); }
void TfilterrepForm::SaveGridToTxtT1Click() { SaveGridToFile(DBGridEhFBase, true, GridExportText); }
void TfilterrepForm::SaveToExcel1Click() { SaveGridToFile(DBGridEhFBase, true, GridExportExcel); }
