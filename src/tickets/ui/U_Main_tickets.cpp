// The main window's tickets store: the grid of the page on show, page
// navigation and the commands that edit the store from the grid.
#include "shell/ui/U_Main.h"

#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "base/U_generalunit.h"
#include "tickets/TicketEdits.h"
#include "tickets/TicketInput.h"
#include "tickets/TicketStore.h"
#include "tickets/TicketsView.h"
#include "tickets/ui/U_NumbersFrequency.h"
#include "tickets/ui/U_goto.h"
#include "tickets/ui/U_random.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

namespace {

// A missing data module becomes an EDatabaseError. Inside RunTicketCommand this turns into a
// message instead of a null dereference.
TADOQuery& TicketsQuery() {
    if (!DataMod) throw EDatabaseError("The data module does not exist");
    return DataMod->QueTickets;
}

// Shared by the commands that refuse to run on a store with no rows.
const char* const EmptyStoreMessage = "There are no tickets.";

}  // namespace

// ===== Construction ========================================================

void TfrmMaim::BuildTicketCommands() {
    // The grid: one page of the store, rows at the font's height, several rows
    // selectable; ID, Tickets and Tag all in view at the window's default size.
    TDBGridEh* grid = DBGridEhTickets;
    // Whole-row selection together with extended selection lets CopySelected1Click read
    // selectedRows for any set of rows the user picks.
    grid->SetRowSelect(true);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const int idWidth = 45, ticketsWidth = 129, tagWidth = 26;
    grid->SetColumnWidth("ID", idWidth);
    grid->SetColumnWidth("Tickets", ticketsWidth);
    grid->SetColumnWidth("Tag", tagWidth);
    grid->setWordWrap(false);
    // Rows are fixed at the font height plus 4 pixels, so a 16-pixel font gives 20-pixel rows that
    // the user cannot resize.
    const int rowHeight = grid->fontMetrics().height() + 4;
    grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setStretchLastSection(false);
    // The columns widen to their texts; the grid keeps room for the widest a
    // page can hold (IDs of nine digits, tickets of seven numbers) beside the
    // Tag, so that no column goes out of view.
    const int widestId = std::max(idWidth, CellWidthForText(grid, QStringLiteral("888888888")));
    const int widestTicket = std::max(ticketsWidth, CellWidthForText(grid, QStringLiteral("88 88 88 88 88 88 88")));
    // The minimum width covers at least 45 + 129 + 26 = 200 pixels of columns plus what
    // WidthForColumns adds around them.
    grid->setMinimumWidth(grid->WidthForColumns(widestId + widestTicket + tagWidth));

    // PopupMenu3 is created here, before BuildTicketFileCommands and the other builders that
    // append to it.
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    QMenu* p = PopupMenu3;
    AddaTicket1 = AddMenuItem(p, "AddaTicket1", "Add Ticket...");
    DeleteaTicket1 = AddMenuItem(p, "DeleteaTicket1", "Delete Ticket...");
    ArraySmallBig1 = AddMenuItem(p, "ArraySmallBig1", "Sort: Low to High");
    CopySelected1 = AddMenuItem(p, "CopySelected1", "Copy Selected...");
    p->addSeparator();
    Goto1 = AddMenuItem(p, "Goto1", "Goto Specify Page");
    // Goto1 is hidden but still connected, and PopupMenu3Popup enables or disables it like the
    // other items.
    Goto1->setVisible(false);
    p->addSeparator();
    DeleteTagX1 = AddMenuItem(p, "DeleteTagX1", "Delete 'x' Tag Tickets");
    DeleteTag1 = AddMenuItem(p, "DeleteTag1", "Delete  ' ' Tag Tickets");
    ClearTickets1 = AddMenuItem(p, "ClearTickets1", "Clear All Tickets...");
    ConnectGuarded(AddaTicket1, &QAction::triggered, this, &TfrmMaim::AddaTicket1Click);
    ConnectGuarded(DeleteaTicket1, &QAction::triggered, this, &TfrmMaim::DeleteaTicket1Click);
    ConnectGuarded(ArraySmallBig1, &QAction::triggered, this, &TfrmMaim::ArraySmallBig1Click);
    ConnectGuarded(CopySelected1, &QAction::triggered, this, &TfrmMaim::CopySelected1Click);
    ConnectGuarded(Goto1, &QAction::triggered, this, &TfrmMaim::Goto1Click);
    ConnectGuarded(DeleteTagX1, &QAction::triggered, this, &TfrmMaim::DeleteTagX1Click);
    ConnectGuarded(DeleteTag1, &QAction::triggered, this, &TfrmMaim::DeleteTag1Click);
    ConnectGuarded(ClearTickets1, &QAction::triggered, this, &TfrmMaim::ClearTickets1Click);

    QMenu* m = MainMenuTickets;
    ArraySmallBig2 = AddMenuItem(m, "ArraySmallBig2", "Array: Low->High");
    DeleteTag2 = AddMenuItem(m, "DeleteTag2", "Delete 'x' Tag Tickets");
    DeleteTag3 = AddMenuItem(m, "DeleteTag3", "Delete  ' ' Tag Tickets");
    ClearTickets2 = AddMenuItem(m, "ClearTickets2", "Clear All Tickets...");
    ConnectGuarded(ArraySmallBig2, &QAction::triggered, this, &TfrmMaim::ArraySmallBig1Click);
    ConnectGuarded(DeleteTag2, &QAction::triggered, this, &TfrmMaim::DeleteTagX1Click);
    ConnectGuarded(DeleteTag3, &QAction::triggered, this, &TfrmMaim::DeleteTag1Click);
    ConnectGuarded(ClearTickets2, &QAction::triggered, this, &TfrmMaim::ClearTickets1Click);
    m->addSeparator();

    // Called here so that the file and drawings items fall between "Clear All Tickets..." and
    // "Numbers Hits" in the popup, and after the delete items in the Tickets menu.
    BuildTicketFileCommands();

    PopupMenu3->addSeparator();
    StatNumbersCont1 = AddMenuItem(PopupMenu3, "StatNumbersCont1", "Numbers Hits");
    ConnectGuarded(StatNumbersCont1, &QAction::triggered, this, &TfrmMaim::StatNumbersCont1Click);
    m->addSeparator();
    NumbersFrequency1 = AddMenuItem(m, "NumbersFrequency1", "Numbers Frequency");
    ConnectGuarded(NumbersFrequency1, &QAction::triggered, this, &TfrmMaim::StatNumbersCont1Click);

    // Just before the popup opens, its items are enabled or disabled to match the rows loaded at
    // that moment.
    ConnectGuarded(PopupMenu3, &QMenu::aboutToShow, this, &TfrmMaim::PopupMenu3Popup);
    PopUpOnRightClick(grid, PopupMenu3);

    // The tool column, top to bottom after "Delete 'x' Tag Tickets".
    const auto tool = [this](TRzBitBtn*& button, const char* name, const char* hint, QStyle::StandardPixmap icon,
                             void (TfrmMaim::*handler)()) {
        button = new TRzBitBtn(Panel12);
        button->setObjectName(name);
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(hint);
        button->setAccessibleName(hint);
        ConnectGuarded(button, &QPushButton::clicked, this, handler);
        Panel12Layout->insertWidget(Panel12Layout->count() - 1, button);
    };
    tool(RzBitBtn4, "RzBitBtn4", "Load Tickets From Txt File", QStyle::SP_DialogOpenButton,
         &TfrmMaim::LoadFromTxtFile1Click);
    tool(RzBitBtn2, "RzBitBtn2", "Save Tickets to Txt File", QStyle::SP_DialogSaveButton,
         &TfrmMaim::SaveToTxtFile1Click);
    tool(RzBitBtn8, "RzBitBtn8", "Add Ticket", QStyle::SP_FileIcon, &TfrmMaim::AddaTicket1Click);
    tool(RzBitBtn6, "RzBitBtn6", "Delete Ticket", QStyle::SP_DialogDiscardButton, &TfrmMaim::DeleteaTicket1Click);
    tool(RzBitBtn5, "RzBitBtn5", "Clear All Tickets", QStyle::SP_DialogResetButton, &TfrmMaim::ClearTickets1Click);
}

// ===== The view of the store ===============================================

void TfrmMaim::RunTicketCommand(const std::function<void()>& command) {
    // Every ticket command runs through here so that any std::exception ends as a message box
    // instead of leaving the slot. Exceptions of other types are not caught.
    try {
        command();
    } catch (const EWriteUnconfirmed& error) {
        // The new store may be in place: the grid shows what it holds now, so
        // that the change is not made a second time.
        try {
            RefreshTicketsView();
        } catch (const std::exception&) {
            // The message below is the one that matters.
        }
        ShowException(error);
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

// Shows the counters as they stand, so RecountTicketStore or RefreshTicketsStoreView has to set
// them first.
void TfrmMaim::ShowTicketTotals() {
    LabelPage->SetCaption("Total: " + IntToStr(TotalTicketPages) + " Pages.");
    LabelTotal->SetCaption("Total: " + IntToStr(TotalTickets) + " Tickets.");
}

// Puts the page number in the grid's hint, moves the query to its first record and lays out and
// repaints the grid from the top.
void TfrmMaim::FinishTicketsView() {
    const std::string hint = "Current Page: " + IntToStr(CurrentTicketPage);
    DBGridEhTickets->setToolTip(ToQ(hint));
    // The status pane shows the grid's hint while the mouse is on it: it follows the page.
    if (shownHint_.rfind("Current Page: ", 0) == 0) ShowHint(hint);
    if (DataMod && DataMod->QueTickets.Active()) DataMod->QueTickets.First();
    DBGridEhTickets->scrollToTop();
    DBGridEhTickets->doItemsLayout();
    DBGridEhTickets->viewport()->update();
}

// The failure is held back so that the totals and the grid are still refreshed from whatever state
// the store is in, and is then rethrown to RunTicketCommand.
void TfrmMaim::RefreshTicketsView() {
    TADOQuery& tickets = TicketsQuery();
    std::exception_ptr failure;
    try {
        RefreshTicketsStoreView(tickets);
    } catch (...) {
        failure = std::current_exception();
    }
    ShowTicketTotals();
    FinishTicketsView();
    if (failure) std::rethrow_exception(failure);
}

// Unlike RefreshTicketsView, this leaves the totals untouched, so callers that change the ticket
// count call ShowTicketTotals themselves.
void TfrmMaim::ReloadTicketsPage() {
    TADOQuery& tickets = TicketsQuery();
    std::exception_ptr failure;
    try {
        ReloadCurrentTicketsPage(tickets);
    } catch (...) {
        failure = std::current_exception();
    }
    FinishTicketsView();
    if (failure) std::rethrow_exception(failure);
}

void TfrmMaim::ShowTicketsStoreAtStart() {
    // Table Tickets and the counters saved with this lottery may be stale: the
    // store is shared by every lottery and may have changed since.
    TADOQuery& tickets = TicketsQuery();
    std::exception_ptr failure;
    try {
        EmptyTicketsTable(tickets);
        RecountTicketStore();
        // A saved page outside the current range falls back to 1: saved page 7 with 3 pages now
        // shows page 1, and an empty store with 0 pages also gets 1.
        if (CurrentTicketPage < 1 || CurrentTicketPage > TotalTicketPages) CurrentTicketPage = 1;
        ReloadCurrentTicketsPage(tickets);
    } catch (...) {
        failure = std::current_exception();
    }
    ShowTicketTotals();
    FinishTicketsView();
    if (failure) std::rethrow_exception(failure);
}

// ===== Page navigation =====================================================

void TfrmMaim::BitBtnPriorClick() {
    // At page 1 nothing is reloaded, but FinishTicketsView still runs and puts the cursor back on
    // the first row.
    RunTicketCommand([this] {
        if (CurrentTicketPage > 1) {
            --CurrentTicketPage;
            ReloadTicketsPage();
        }
        FinishTicketsView();
    });
}

void TfrmMaim::BitBtnNextClick() {
    RunTicketCommand([this] {
        // At the last page the button only returns to the first row; with TotalTicketPages 0 no
        // reload happens.
        if (CurrentTicketPage < TotalTicketPages) {
            ++CurrentTicketPage;
            ReloadTicketsPage();
        }
        FinishTicketsView();
    });
}

void TfrmMaim::Goto1Click() {
    RunTicketCommand([this] {
        if (TotalTicketPages <= 0) {
            ShowMessage(this, "The tickets store has no pages.", "Information");
            return;
        }
        // The dialog is held by unique_ptr so that it is freed on each return path, including the
        // cancel path and a throw.
        std::unique_ptr<TgotoForm> dialog(new TgotoForm(this));
        QStringList pages;
        pages.reserve(TotalTicketPages);
        for (int page = 1; page <= TotalTicketPages; ++page) pages.append(QString::number(page));
        dialog->ComboPage->addItems(pages);
        // The combo is 0-based and pages are 1-based; current page 0 with 5 pages is clamped to 1
        // and selects index 0, and page 5 selects index 4.
        dialog->ComboPage->setCurrentIndex(std::clamp(CurrentTicketPage, 1, TotalTicketPages) - 1);
        Dialogs().ExecModal(*dialog);
        if (!dialog->Confirmed) return;
        // StrToInt reads the combo's text, which holds only page numbers from the list above; the
        // dialog is freed before the page is reloaded.
        const int page = StrToInt(dialog->ComboPage->Text());
        dialog.reset();
        CurrentTicketPage = page;
        ReloadTicketsPage();
    });
}

// ===== Ticket commands =====================================================

void TfrmMaim::AddaTicket1Click() {
    RunTicketCommand([this] {
        // A cancelled prompt returns nullopt and nothing changes.
        const std::optional<std::string> text = AskOneValue(this, TRandomUse::AddTicket);
        if (!text) return;
        std::vector<int> numbers;
        try {
            // ParseNumberList throws EConvertError on text that is not a list of numbers, and that
            // error becomes its own message here.
            numbers = ParseNumberList(*text);
        } catch (const EConvertError& error) {
            ShowMessage(this, error.Message(), "Error", MsgIcon::Error);
            return;
        }
        // An empty string means the numbers fit the lottery's main and bonus ranges and counts;
        // any other text is shown as a tip and nothing is written.
        const std::string problem =
            TicketNumbersProblem(numbers, {HighestNumber, BallsPerDrawing, BonusBallCount, HighestBonusNumber});
        if (!problem.empty()) {
            ShowMessage(this, problem, "Tip", MsgIcon::Information);
            return;
        }
        AddTicketToFile(TicketsFile, numbers);
        // ReloadTicketsPage does not update the totals, so the store is recounted and the totals
        // are shown before the page reload.
        RecountTicketStore();
        ShowTicketTotals();
        // A store that was empty may leave the page below 1, and the reload needs a real page to
        // show the new ticket.
        if (CurrentTicketPage < 1) CurrentTicketPage = 1;
        ReloadTicketsPage();
    });
}

void TfrmMaim::DeleteaTicket1Click() {
    RunTicketCommand([this] {
        TADOQuery& tickets = TicketsQuery();
        // The test uses the loaded page; with no rows there is no current record to delete.
        if (tickets.RecordCount() <= 0) {
            ShowMessage(this, EmptyStoreMessage, "Information");
            return;
        }
        if (ShowMessage(this, "Delete current line?", "Delete ?", MsgIcon::Information, MsgButtons::YesNo) !=
            MsgAnswer::Yes)
            return;
        // Assumes 100 tickets per page: row 5 of page 3 gives 5 + 2 * 100 = 205. The 64-bit
        // arithmetic keeps large page numbers from overflowing int.
        const int64_t index = static_cast<int64_t>(tickets.RecNo()) + static_cast<int64_t>(CurrentTicketPage - 1) * 100;
        DeleteTicketFromFile(TicketsFile, index);
        RecountTicketStore();
        ShowTicketTotals();
        ReloadTicketsPage();
    });
}

void TfrmMaim::ArraySmallBig1Click() {
    RunTicketCommand([this] {
        // The sort runs when either the loaded page has rows or the file itself counts tickets, so
        // a store with no page loaded can still be sorted.
        if (TicketsQuery().RecordCount() <= 0 && CountTickets(TicketsFile) == 0) {
            ShowMessage(this, EmptyStoreMessage, "Information");
            return;
        }
        SortTicketNumbers(TicketsFile, BallsPerDrawing, BonusBallCount);
        ReloadTicketsPage();
    });
}

void TfrmMaim::CopySelected1Click() {
    RunTicketCommand([this] {
        QItemSelectionModel* selection = DBGridEhTickets->selectionModel();
        TDataSetModel* model = DBGridEhTickets->Model();
        if (!selection || !model || model->rowCount() == 0) {
            ShowMessage(this, EmptyStoreMessage, "Information");
            return;
        }
        QModelIndexList rows = selection->selectedRows();
        // With nothing selected, the current row is copied on its own; if there is no current row
        // either, the clipboard receives empty text.
        if (rows.isEmpty() && DBGridEhTickets->currentIndex().isValid())
            rows.append(model->index(DBGridEhTickets->currentIndex().row(), 0));
        // Sorting by row makes the clipboard follow the grid's order rather than the order in
        // which the rows were selected.
        std::sort(rows.begin(), rows.end(),
                  [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        QString text;
        for (const QModelIndex& row : rows) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                // Only visible columns are copied, each row's cells joined by tabs and the rows
                // ended by "\r\n".
                if (DBGridEhTickets->isColumnHidden(column)) continue;
                cells.append(model->index(row.row(), column).data(Qt::DisplayRole).toString());
            }
            text += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
        }
        QApplication::clipboard()->setText(text);
    });
}

void TfrmMaim::DeleteTagX1Click() {
    RunTicketCommand([this] {
        // Emptiness is judged by the loaded page only; the delete itself runs on the whole store
        // file.
        if (TicketsQuery().RecordCount() <= 0) {
            ShowMessage(this, EmptyStoreMessage, "Information");
            return;
        }
        DeleteXTaggedTickets(TicketsFile);
        RefreshTicketsView();
    });
}

void TfrmMaim::DeleteTag1Click() {
    RunTicketCommand([this] {
        // Same check as the 'x' delete; this one removes the tickets whose tag is blank.
        if (TicketsQuery().RecordCount() <= 0) {
            ShowMessage(this, EmptyStoreMessage, "Information");
            return;
        }
        DeleteBlankTaggedTickets(TicketsFile);
        RefreshTicketsView();
    });
}

void TfrmMaim::ClearTickets1Click() {
    RunTicketCommand([this] {
        if (ShowMessage(this, "Clear All Tickets? ", "Information", MsgIcon::Information, MsgButtons::YesNo) !=
            MsgAnswer::Yes)
            return;
        std::remove(TicketsFile.c_str());  // a store that stays is what the refresh shows
        // With the file gone, the refresh shows an empty store and sets the totals to match.
        RefreshTicketsView();
    });
}

void TfrmMaim::PopupMenu3Popup() {
    // One flag drives every listed item: all are enabled only when the page query is active and
    // has rows.
    const bool rows = DataMod && DataMod->QueTickets.Active() && DataMod->QueTickets.RecordCount() > 0;
    for (QAction* item : {Goto1, SavetoTicketsFile1, SaveToTxtFile1, DeleteaTicket1, ArraySmallBig1, CopySelected1,
                          AddBonusNumber1, StatNumbersCont1, DeleteTagX1, DeleteTag1, ClearTickets1})
        item->setEnabled(rows);
    // The bonus-number item also stays disabled when the lottery has no bonus balls, even with
    // rows loaded.
    if (BonusBallCount <= 0) AddBonusNumber1->setEnabled(false);
}

// The popup's "Numbers Hits" and the menu's "Numbers Frequency" both open this report.
void TfrmMaim::StatNumbersCont1Click() { ShowNumberHitsReport(this); }
