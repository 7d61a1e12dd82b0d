/*
 * A dialog that checks the stored tickets against one drawing and shows the matches in a grid on
 * table CheckWinning. The constructor builds a toolbar with a drawing chooser, a numbers edit,
 * comparison and count combos, and the grid with its save and clear menu. On first show, FormShow
 * fills the drawing list from DrawingsFile, selects the last drawing, fills the match counts and
 * binds the grid to DataMod->checkQuery. The check button runs CheckTickets, which reads the
 * inputs into a WinningCheck and hands it to CheckWinningTickets while a progress dialog follows
 * the tickets read.
 */
#include "tickets/ui/U_CheckWinningForm.h"

#include "base/DrawingsInFile.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "base/U_generalunit.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "shell/ProgramFiles.h"
#include "base/TextFileLines.h"
#include "shell/ui/SaveGridToFile.h"
#include "shell/ui/U_ProgressForm.h"
#include "tickets/CheckWinnings.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

TcheckForm* checkForm = nullptr;

namespace {

// The button gets parent as its Qt parent, so it is deleted with it.
QToolButton* AddToolButton(QWidget* parent, QHBoxLayout* layout, const char* name, const char* caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QString::fromLatin1(caption));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(button);
    return button;
}

}  // namespace

TcheckForm::TcheckForm(QWidget* owner) : QDialog(owner) {
    setObjectName("checkForm");
    setWindowTitle(QStringLiteral("Check Winning"));
    // Only a title bar and a close button; no minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName("ToolBar1");
    auto* bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(2, 2, 2, 2);
    AddLabel(ToolBar1, bar, "  Check: ");
    fromComboBox = new TRzComboBox(ToolBar1);
    fromComboBox->setObjectName("fromComboBox");
    fromComboBox->setMaxVisibleItems(20);
    fromComboBox->setMinimumContentsLength(10);
    bar->addWidget(fromComboBox);
    AddLabel(ToolBar1, bar, "Drawing: ");
    winRzEdit = new TRzEdit(ToolBar1);
    winRzEdit->setObjectName("winRzEdit");
    winRzEdit->setMinimumWidth(180);
    bar->addWidget(winRzEdit);
    AddLabel(ToolBar1, bar, "Matching:  ");
    winfhRzComboBox = new TRzComboBox(ToolBar1);
    winfhRzComboBox->setObjectName("winfhRzComboBox");
    // The item order is what CheckTickets passes as Comparison: 0 ">", 1 "<", 2 "=", 3 ">=", 4
    // "<=".
    winfhRzComboBox->AddItems({">", "<", "=", ">=", "<="});
    // Index 2 selects "=".
    winfhRzComboBox->setCurrentIndex(2);
    bar->addWidget(winfhRzComboBox);
    winRzComboBox = new TRzComboBox(ToolBar1);
    winRzComboBox->setObjectName("winRzComboBox");
    bar->addWidget(winRzComboBox);
    BtnPost = AddToolButton(ToolBar1, bar, "BtnPost", "Check Now !");
    QFont bold = BtnPost->font();
    bold.setBold(true);
    BtnPost->setFont(bold);
    BtnHelp = AddToolButton(ToolBar1, bar, "BtnHelp", "Help");
    BtnCancel = AddToolButton(ToolBar1, bar, "BtnCancel", "Close");
    // The button is hidden, so the dialog is closed from its title bar.
    BtnCancel->setVisible(false);
    bar->addStretch();

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    // The page is created without a parent; addTab gives it the tab widget as parent.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, QStringLiteral("Matching Tickets "));
    checkDBGridEh = new TDBGridEh(TabSheet1);
    checkDBGridEh->setObjectName("checkDBGridEh");
    checkDBGridEh->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* page = new QVBoxLayout(TabSheet1);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(checkDBGridEh);

    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    AddGridSaveItems(editPopupMenu, SaveGridToHtmlH1, SaveGridToTxtT1, SaveToExcel1);
    editPopupMenu->addSeparator();
    Clear1 = editPopupMenu->addAction(QStringLiteral("Clear..."));
    Clear1->setObjectName("Clear1");
    // The grid's context menu offers the three save actions and Clear.
    PopUpOnRightClick(checkDBGridEh, editPopupMenu);

    ConnectGuarded(fromComboBox, &QComboBox::currentIndexChanged, this, &TcheckForm::fromComboBoxChange);
    // Both match combos lead to winfhRzComboBoxChange, which does nothing; their values are read
    // only when a check runs.
    ConnectGuarded(winfhRzComboBox, &QComboBox::currentIndexChanged, this, &TcheckForm::winfhRzComboBoxChange);
    ConnectGuarded(winRzComboBox, &QComboBox::currentIndexChanged, this, &TcheckForm::winfhRzComboBoxChange);
    ConnectGuarded(BtnPost, &QToolButton::clicked, this, &TcheckForm::BtnPostClick);
    ConnectGuarded(BtnHelp, &QToolButton::clicked, this, &TcheckForm::BtnHelpClick);
    ConnectGuarded(BtnCancel, &QToolButton::clicked, this, &TcheckForm::BtnCancelClick);
    ConnectGuarded(SaveGridToHtmlH1, &QAction::triggered, this, &TcheckForm::SaveGridToHtmlH1Click);
    ConnectGuarded(SaveGridToTxtT1, &QAction::triggered, this, &TcheckForm::SaveGridToTxtT1Click);
    ConnectGuarded(SaveToExcel1, &QAction::triggered, this, &TcheckForm::SaveToExcel1Click);
    ConnectGuarded(Clear1, &QAction::triggered, this, &TcheckForm::Clear1Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(ToolBar1);
    layout->addWidget(RzPageControl1, 1);
    resize(760, 480);
}

void TcheckForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show the program itself makes fills the dialog; spontaneous shows and later
    // shows leave it as it is.
    if (event->spontaneous() || shown_) return;
    shown_ = true;
    if (parentWidget()) CentreOver(this, parentWidget()->window());
    // FormShow runs through RunShowingException rather than directly inside the event handler.
    RunShowingException([this] { FormShow(); });
}

void TcheckForm::FormShow() {
    if (FileExists(DrawingsFile)) {
        // The drawings alone: a line that holds none is passed over.
        const std::vector<std::string> lines = ReadTextLines(DrawingsFile);
        // The combo's item i stands for drawings.Lines[i], which fromComboBoxChange relies on.
        const DrawingsInFile drawings = SelectDrawings(lines, BallsPerDrawing);
        // Blocked so that clearing and adding items does not call fromComboBoxChange once per
        // item; it is called once below.
        const QSignalBlocker block(fromComboBox);
        fromComboBox->clear();
        for (const std::size_t line : drawings.Lines) fromComboBox->addItem(ToQ(DrawingLabel(lines[line])));
        // The last drawing is selected; with no drawings the index is -1.
        fromComboBox->setCurrentIndex(fromComboBox->count() - 1);
    }
    // Called directly because signals were blocked; it fills winRzEdit.
    if (fromComboBox->count() > 0) fromComboBoxChange();

    {
        const QSignalBlocker block(winRzComboBox);
        winRzComboBox->clear();
        // Items run from BallsPerDrawing down to 0, so index 0 selects BallsPerDrawing: 6 gives
        // "6", "5", … "0".
        for (int n = BallsPerDrawing; n >= 0; --n) winRzComboBox->addItem(ToQ(IntToStr(n)));
        winRzComboBox->setCurrentIndex(0);
    }

    // Without DataMod the lists are filled but the grid stays unbound.
    if (!DataMod) return;
    TADOQuery& query = DataMod->checkQuery;
    // Bound only once; CheckTickets and Clear1Click repeat this test, so whichever runs first
    // binds the grid.
    if (checkSource.DataSet != &query) {
        checkSource.DataSet = &query;
        checkDBGridEh->SetDataSource(&checkSource);
    }
    // Wide enough for a ticket of six numbers and its bonus numbers.
    checkDBGridEh->SetColumnWidth("MatchNo", 70);
    checkDBGridEh->SetColumnWidth("TicketNo", 70);
    checkDBGridEh->SetColumnWidth("TicketNumbers", 260);
    checkDBGridEh->SetColumnWidth("Matched", 80);
    query.Close();
    query.SetSQL("select * from CheckWinning");
    query.Open();
    query.First();
}

void TcheckForm::fromComboBoxChange() {
    const int index = fromComboBox->currentIndex();
    // The file is read again on each change. An index past the current list leaves the edit as it
    // was.
    if (index < 0 || !FileExists(DrawingsFile)) return;
    const std::vector<std::string> lines = ReadTextLines(DrawingsFile);
    const DrawingsInFile drawings = SelectDrawings(lines, BallsPerDrawing);
    if (index < static_cast<int>(drawings.Lines.size()))
        winRzEdit->SetText(DrawingNumbersText(lines[drawings.Lines[static_cast<std::size_t>(index)]]));
}

void TcheckForm::winfhRzComboBoxChange() {}

void TcheckForm::BtnPostClick() { CheckTickets(); }

void TcheckForm::CheckTickets() {
    if (!DataMod) throw EDatabaseError("The data module does not exist");
    // QueTickets is the table on show; with no rows, or no TicketsFile, the user is told and no
    // check runs.
    if (DataMod->QueTickets.RecordCount() <= 0 || !FileExists(TicketsFile)) {
        ShowMessage(this, "Tickets is emptry!", "Information");
        return;
    }
    WinningCheck check;
    // A text that is no number counts as 0 wanted matches.
    check.Wanted = StrToIntDef(winRzComboBox->Text(), 0);
    try {
        // No drawing holds more than 80 numbers; a longer list is refused
        // before its ranges are expanded.
        check.Winning = ParseListedNumbers(Trim(winRzEdit->Text()), "The winning numbers");
    } catch (const EConvertError&) {
        ShowMessage(this, "Win number formate error!", "Error");
        winRzEdit->setFocus();
        return;
    }
    // The combo's index is passed as it stands, in the item order set up in the constructor.
    check.Comparison = winfhRzComboBox->currentIndex();
    check.BallsPerDrawing = BallsPerDrawing;
    check.BonusBallCount = BonusBallCount;

    // An empty store ends the check silently, with the last results on show.
    std::error_code error;
    // A file_size error does not stop here; the check goes on.
    if (std::filesystem::file_size(TicketsFile, error) == 0 && !error) return;

    TADOQuery& query = DataMod->checkQuery;
    if (checkSource.DataSet != &query) {
        checkSource.DataSet = &query;
        checkDBGridEh->SetDataSource(&checkSource);
    }
    CheckResult result;
    {
        // The scope ends with this block, so the progress dialog is gone before the result
        // message.
        TProgressDialogScope progress(this);
        progress->ShowNow();
        progress->Label->repaint();
        // The bar shows the tickets read; it is moved a few hundred times at most.
        const int64_t total = std::max(TotalTickets, 1);
        const int64_t every = std::max<int64_t>(1, total / 200);
        progress->ProgressBar->setRange(0, static_cast<int>(total));
        QThread::msleep(200);
        // The lambda keeps a plain pointer to the dialog, not the scope object.
        TprogresForm* dialog = &*progress;
        result = CheckWinningTickets(
            query, TicketsFile, check,
            [dialog, total](int64_t read) {
                // Clamped to total because TotalTickets may count fewer tickets than the file now
                // holds.
                dialog->ProgressBar->setValue(static_cast<int>(std::min(read, total)));
                dialog->ProgressBar->repaint();
            },
            every);
    }
    // An empty store shows no message.
    if (result == CheckResult::EmptyStore) return;
    // The count shown is the query's record count after the check.
    ShowMessage(this, "Matching " + IntToStr(query.RecordCount()) + " tickets.", "Information");
    query.First();
}

void TcheckForm::BtnHelpClick() { OpenOnDesktop(this, HelpFilePath(), "manual"); }

void TcheckForm::BtnCancelClick() { close(); }

void TcheckForm::SaveGridToHtmlH1Click() { SaveGridToFile(checkDBGridEh, true, GridExportHtml); }
void TcheckForm::SaveGridToTxtT1Click() { SaveGridToFile(checkDBGridEh, true, GridExportText); }
void TcheckForm::SaveToExcel1Click() { SaveGridToFile(checkDBGridEh, true, GridExportExcel); }

// Without DataMod nothing is cleared; otherwise the grid is bound first, as in FormShow.
void TcheckForm::Clear1Click() {
    if (!DataMod) return;
    TADOQuery& query = DataMod->checkQuery;
    if (checkSource.DataSet != &query) {
        checkSource.DataSet = &query;
        checkDBGridEh->SetDataSource(&checkSource);
    }
    ClearCheckWinning(query);
}
