// The start filtering command of the main window: the checked rows of table
// Filters become CheckedFilters, the filtering dialog runs them over the ticket
// store, and the tickets view and the filter report show the outcome.
#include "shell/ui/U_Main.h"

#include "filters/definitions/ui/U_FilterRepForm.h"
#include "filters/engine/FilterKinds.h"
#include "filters/engine/FilterRecordBuilder.h"
#include "filters/engine/FilterRoute.h"
#include "filters/engine/LogicalCondition.h"
#include "filters/engine/ui/U_FilteringForm.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "base/MainState.h"
#include "base/DrawingsInFile.h"
#include "base/U_DataMod.h"
#include "base/U_generalunit.h"
#include "shell/FileChecks.h"
#include "tickets/TicketStore.h"
#include "tickets/TicketsView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>

#include <exception>
#include <memory>

namespace {

// The number of numbers of the ticket on the first row of table Tickets; 0 when
// the table is empty.
int TicketWidth(TADOQuery& tickets) {
    tickets.First();
    if (tickets.IsEmpty()) return 0;
    return static_cast<int>(ParseNumberList(tickets.FieldByName("Tickets").AsString()).size());
}

// Stores what the user typed into a filter grid's cell but has not confirmed.
// A dataset without rows has nothing pending (an edit there would add a row).
void PostPendingFilterEdit(TADOQuery& filters) {
    if (!filters.Active() || filters.IsEmpty()) return;
    filters.Edit();
    filters.Post();
}

}  // namespace

void TfrmMaim::BuildFilteringCommands() {
    BitBtnFiltering = new TRzBitBtn("Start Filtering >>", FilterCommandRow);
    BitBtnFiltering->setObjectName("BitBtnFiltering");
    ConnectGuarded(BitBtnFiltering, &QPushButton::clicked, this, &TfrmMaim::BitBtnFilteringClick);
    FilterCommandLayout->addWidget(BitBtnFiltering);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    FilteringNow1 = PopupMenu2->addAction(QStringLiteral("Start Filtering..."));
    FilteringNow1->setObjectName("FilteringNow1");
    PopupMenu2->addSeparator();
    FiltersReport1 = PopupMenu2->addAction(QStringLiteral("Filtering Report"));
    FiltersReport1->setObjectName("FiltersReport1");
    ConnectGuarded(FilteringNow1, &QAction::triggered, this, &TfrmMaim::BitBtnFilteringClick);
    ConnectGuarded(FiltersReport1, &QAction::triggered, this, &TfrmMaim::ShowLastFilteringReport1Click);
    // The filter pages offer the popup; the filter grids take it over when they
    // come.
    RzPageControl2->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(RzPageControl2, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& at) { PopupMenu2->popup(RzPageControl2->mapToGlobal(at)); });

    FilteringNow2 = MainMenuFilters->addAction(QStringLiteral("Start Filtering "));
    FilteringNow2->setObjectName("FilteringNow2");
    ConnectGuarded(FilteringNow2, &QAction::triggered, this, &TfrmMaim::BitBtnFilteringClick);
}

void TfrmMaim::ShowLastFilteringReport1Click() {
    if (!filterrepForm) return;
    if (filterrepForm->isVisible()) {
        filterrepForm->raise();
        filterrepForm->activateWindow();
        return;
    }
    filterrepForm->show();
}

void TfrmMaim::BitBtnFilteringClick() {
    if (!DataMod) throw EDatabaseError("The data module does not exist");
    TADOQuery& tickets = DataMod->QueTickets;
    TADOQuery& checkedRows = DataMod->tmpQuery;

    const int ticketWidth = TicketWidth(tickets);

    if (filterrepForm && filterrepForm->isVisible()) filterrepForm->close();

    // A condition typed into a filter grid reaches table Filters before any row
    // is read; the grids are looked up by name on the filter pages, they belong
    // to the filter panel.
    PostPendingFilterEdit(DataMod->QueFilters);
    for (const char* name : {"DBGridEhFBase", "DBGridEhAdv1", "DBGridEhAdv2"}) {
        auto* grid = RzPageControl2->findChild<TDBGridEh*>(name);
        if (grid && !grid->isHidden() && UpperCase(grid->SelectedField()) == "CONDITION")
            grid->SetSelectedField("Condition_Caption");
    }
    PostPendingFilterEdit(DataMod->QueFilters);

    // The run reads the same text again with the same reader.
    const std::string logicalText = ComboRight->Text();
    try {
        ReadLogicalCondition(logicalText);
    } catch (const ELogicalConditionError& error) {
        ShowMessage(this, error.Message(), "Error", MsgIcon::Information, MsgButtons::Ok);
        ComboRight->setFocus();
        return;
    }

    if (tickets.RecordCount() <= 0) return;

    // The checked rows in the order of their numbers; the first row that cannot
    // be read is reported and stops the command before anything is run.
    CheckedFilters.clear();
    checkedRows.Close();
    checkedRows.SetSQL("select * from Filters where Checked='1' order by ID");
    checkedRows.Open();
    for (checkedRows.First(); !checkedRows.Eof(); checkedRows.Next()) {
        try {
            std::optional<TFilters_Structure> record = BuildFilterRecord(ReadFilterRow(checkedRows), ticketWidth);
            if (record) CheckedFilters.push_back(std::move(*record));
        } catch (const EFilterRowError& error) {
            ShowMessage(this, error.Message(), "Tip", MsgIcon::Information, MsgButtons::Ok);
            return;
        } catch (const EFilterKindError& error) {
            ShowMessage(this, error.Message(), "Tip", MsgIcon::Information, MsgButtons::Ok);
            return;
        }
    }

    // A filter that compares with the last drawing runs only against the
    // drawing chosen in "Last Drawing:", as the drawings file still holds it:
    // never against no numbers, nor against a line the file no longer holds.
    for (const TFilters_Structure& record : CheckedFilters) {
        if (!ComparesWithLastDrawing(record.FilterKind)) continue;
        const std::vector<std::string> lines = ReadDrawingsFileLines(DrawingsFile);
        const LastDrawingCheck check =
            CheckLastDrawing(record.Caption, DrawingsFile, lines, BallsPerDrawing, chosenLine_);
        if (check.Stop.empty()) break;
        if (check.ListOutdated) LoadDrawingsIndex();
        ShowMessage(this, check.Stop, "Tip", MsgIcon::Information, MsgButtons::Ok);
        return;
    }

    FilteringOutcome outcome;
    std::string outcomeMessage;
    std::string reportError;
    {
        std::unique_ptr<TfilteringForm> dialog(new TfilteringForm(this, CheckedFilters, logicalText));
        filteringForm = dialog.get();
        Dialogs().ExecModal(*dialog);
        dialog->WaitForRun();
        outcome = dialog->Outcome();
        outcomeMessage = dialog->OutcomeMessage();
        reportError = dialog->ReportError();
    }
    filteringForm = nullptr;

    // A refused run left the store as it was: the tickets view keeps its page,
    // and the labels the counts they showed before the run, in this command's
    // form. Counting again would read whatever made the run fail. Otherwise the
    // tickets view shows the store as it is now.
    const bool refused = outcome == FilteringOutcome::Failed;
    if (!refused) {
        EmptyTicketsTable(tickets);
        RecountTicketStore();
    }
    LabelPage->SetCaption("Total " + IntToStr(TotalTicketPages) + " Pages.");
    LabelTotal->SetCaption("Total " + IntToStr(TotalTickets) + " Tickets.");
    if (refused) {
        checkedRows.Close();
        ShowMessage(this, outcomeMessage.empty() ? std::string("Filtering failed.") : outcomeMessage, "Error",
                    MsgIcon::Error, MsgButtons::Ok);
        return;
    }
    try {
        CurrentTicketPage = 1;
        LoadTicketsPage(1, tickets, TicketsFile, "Tickets");
        DBGridEhTickets->setToolTip(QStringLiteral("Current Page: %1").arg(CurrentTicketPage));
    } catch (const std::exception&) {
        // The page stays empty; the counters above already tell the store's size.
    }
    if (tickets.Active()) tickets.First();
    DBGridEhTickets->viewport()->update();
    checkedRows.Close();

    // The report and the delete question belong to a completed run only: after
    // an abort the table still holds an earlier run's rows and the marks in the
    // store are not this run's.
    if (outcome == FilteringOutcome::Aborted) {
        ShowMessage(this, outcomeMessage, "Tip", MsgIcon::Information, MsgButtons::Ok);
        return;
    }
    if (!reportError.empty()) {
        ShowMessage(this, "The filter report could not be written: " + reportError, "Error", MsgIcon::Error,
                    MsgButtons::Ok);
    } else if (filterrepForm) {
        Dialogs().ExecModal(*filterrepForm);
    }
    if (ShowMessage(this, "Delete all failed lines ?", "Tip!", MsgIcon::Warning, MsgButtons::YesNo) == MsgAnswer::Yes)
        DeleteTagX1Click();
}
