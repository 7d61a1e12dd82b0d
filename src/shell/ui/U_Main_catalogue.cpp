// The main window's lottery commands: choosing a lottery in the catalogue, the
// drawings editor and download, projects, and filter sets.
#include "shell/ui/U_Main.h"

#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "filters/definitions/FilterSets.h"
#include "platform/Exceptions.h"
#include "platform/FileCopy.h"
#include "platform/text/MessagePaths.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "shell/ProjectFiles.h"
#include "base/TextFileLines.h"
#include "shell/ui/U_DrawingsUpdateForm.h"
#include "shell/ui/U_EditDrawings.h"
#include "shell/ui/U_SelectLottery.h"
#include "statistics/ui/U_StatisticForm.h"
#include "tickets/StoreLock.h"
#include "wheels/ui/SelectionSummary.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// Type filters handed to the file dialogs below: the first for projects in BtnSaveClick and
// BtnOpenClick, the second for filter sets in SaveFilters1Click and LoadFilters1Click.
const char* const ProjectFilter = "Project file(*.prj)|*.prj";
const char* const FilterSetFilter = "Filters (*.FLT)|*.FLT";

// Creates the button as a child of the bar but does not place it; the caller inserts it with
// insertWidget. The icon comes from the bar's style, and the text sits under it.
QToolButton* MakeToolButton(QToolBar* bar, const char* objectName, const char* caption, QStyle::StandardPixmap icon,
                            const char* hint) {
    auto* button = new QToolButton(bar);
    button->setObjectName(objectName);
    button->setText(QString::fromLatin1(caption));
    button->setIcon(bar->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setToolTip(QString::fromLatin1(hint));
    return button;
}

// The action is owned by the menu and inserted just before `before`, so repeated calls with the
// same `before` leave the items in call order above that entry.
QAction* MakeItem(QMenu* menu, QAction* before, const char* objectName, const char* caption) {
    auto* action = new QAction(QString::fromLatin1(caption), menu);
    action->setObjectName(objectName);
    menu->insertAction(before, action);
    return action;
}

}  // namespace

// The menu's Load Project and Save Project items share their handlers with the BtnOpen and BtnSave
// tool buttons, and BttEditDrawings shares its handler with BttDrawings, so each command behaves
// the same from every place it is offered.
void TfrmMaim::BuildLotteryCommands() {
    // Every item goes in before MnuExit, so the calls read top to bottom as the final menu: Select
    // Lottery, separator, Load Project, Save Project, separator, Drawings Update, separator, then
    // Exit.
    MnuWelcome = MakeItem(MainMenuFile, MnuExit, "MnuWelcome", "Select Lottery");
    MnuWelcome->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    MainMenuFile->insertSeparator(MnuExit);
    MnuCustomFraming = MakeItem(MainMenuFile, MnuExit, "MnuCustomFraming", "Load Project");
    MnuWidgets = MakeItem(MainMenuFile, MnuExit, "MnuWidgets", "Save Project");
    MainMenuFile->insertSeparator(MnuExit);
    DrawingsUpdate1 = MakeItem(MainMenuFile, MnuExit, "DrawingsUpdate1", "Drawings Update");
    MainMenuFile->insertSeparator(MnuExit);
    ConnectGuarded(MnuWelcome, &QAction::triggered, this, &TfrmMaim::MnuWelcomeClick);
    ConnectGuarded(MnuCustomFraming, &QAction::triggered, this, &TfrmMaim::BtnOpenClick);
    ConnectGuarded(MnuWidgets, &QAction::triggered, this, &TfrmMaim::BtnSaveClick);
    ConnectGuarded(DrawingsUpdate1, &QAction::triggered, this, &TfrmMaim::DrawingsUpdate1Click);

    BtnNew = MakeToolButton(MainToolBar, "BtnNew", "Lottery", QStyle::SP_DirHomeIcon, "Select a Lottery");
    BttDrawings =
        MakeToolButton(MainToolBar, "BttDrawings", "Drawings", QStyle::SP_FileDialogListView, "Edit Drawings");
    BtnOpen = MakeToolButton(MainToolBar, "BtnOpen", "Load ", QStyle::SP_DialogOpenButton, "Load Project");
    BtnSave = MakeToolButton(MainToolBar, "BtnSave", "Save", QStyle::SP_DialogSaveButton, "Save Project As");
    // The first action is taken before anything is inserted, so the four buttons land ahead of it
    // in the order BtnNew, BttDrawings, BtnOpen, BtnSave. The separator then sits between them and
    // the toolbar's earlier items. With an empty toolbar the null position appends them at the
    // end.
    QAction* first = MainToolBar->actions().isEmpty() ? nullptr : MainToolBar->actions().first();
    for (QToolButton* button : {BtnNew, BttDrawings, BtnOpen, BtnSave}) MainToolBar->insertWidget(first, button);
    MainToolBar->insertSeparator(first);
    ConnectGuarded(BtnNew, &QToolButton::clicked, this, &TfrmMaim::BtnNewClick);
    ConnectGuarded(BttDrawings, &QToolButton::clicked, this, &TfrmMaim::BttDrawingsClick);
    ConnectGuarded(BtnOpen, &QToolButton::clicked, this, &TfrmMaim::BtnOpenClick);
    ConnectGuarded(BtnSave, &QToolButton::clicked, this, &TfrmMaim::BtnSaveClick);

    // The Edit button is made a child of the row holding ComboDrawndata. It is placed in that
    // row's layout only when the layout is a QHBoxLayout.
    QWidget* lotteryRow = ComboDrawndata->parentWidget();
    BttEditDrawings = new TRzBitBtn(std::string("Edit"), lotteryRow);
    BttEditDrawings->setObjectName("BttEditDrawings");
    BttEditDrawings->setToolTip(QStringLiteral("Edit Drawings"));
    if (auto* rowLayout = qobject_cast<QHBoxLayout*>(lotteryRow->layout())) rowLayout->addWidget(BttEditDrawings);
    ConnectGuarded(BttEditDrawings, &QPushButton::clicked, this, &TfrmMaim::BttDrawingsClick);

    // The filter panel's popup holds the two filter-set entries.
    SaveFilters1->setEnabled(true);
    LoadFilters1->setEnabled(true);
    ConnectGuarded(SaveFilters1, &QAction::triggered, this, &TfrmMaim::SaveFilters1Click);
    ConnectGuarded(LoadFilters1, &QAction::triggered, this, &TfrmMaim::LoadFilters1Click);
}

// ----- Filter set of the current lottery -------------------------------------

void TfrmMaim::SaveFilterSet() { ::SaveFilterSet(); }

// The filter grid is redrawn through RzPageControl2Change on both outcomes. On failure the redraw
// runs first and the same exception is then rethrown to the caller.
void TfrmMaim::LoadFilterSet(const std::string& path) {
    try {
        ::LoadFilterSet(path);
    } catch (...) {
        // The rows are as they were; the grid shows them again.
        RzPageControl2Change();
        throw;
    }
    RzPageControl2Change();
}

void TfrmMaim::ResetFilterPositions() { ::ResetFilterPositions(); }

// ----- Select Lottery ----------------------------------------------------------

void TfrmMaim::MnuWelcomeClick() {
    // The statistics window shows the lottery that is current now.
    CloseStatisticForm();
    // The filter set is saved while the old lottery is still current, before the selection window
    // can change it.
    SaveFilterSet();
    {
        // LotteryForm points at the window only while it runs modally. The window is destroyed
        // before the pointer goes back to null.
        std::unique_ptr<TLotteryForm> window(new TLotteryForm(this));
        LotteryForm = window.get();
        Dialogs().ExecModal(*window);
        window.reset();
        LotteryForm = nullptr;
    }
    // Runs after the window closes, so the summary reflects whatever lottery was chosen.
    UpdateSelectionSummary(*this);
}

// Triggers the menu action rather than calling the handler directly, so both paths reach
// MnuWelcomeClick through the same connection.
void TfrmMaim::BtnNewClick() { MnuWelcome->trigger(); }

// ----- Drawings editor and download --------------------------------------------

void TfrmMaim::BttDrawingsClick() {
    // As when selecting a lottery, the statistics window is closed before the drawings editor
    // opens.
    CloseStatisticForm();
    std::unique_ptr<TDrawingsForm> window(new TDrawingsForm(this));
    DrawingsForm = window.get();
    Dialogs().ExecModal(*window);
    window.reset();
    DrawingsForm = nullptr;
}

// Unlike the editor, the download window leaves the statistics window open. updateForm is set only
// while it is shown.
void TfrmMaim::DrawingsUpdate1Click() {
    std::unique_ptr<TupdateForm> window(new TupdateForm(this));
    updateForm = window.get();
    Dialogs().ExecModal(*window);
    window.reset();
    updateForm = nullptr;
}

// ----- Projects ----------------------------------------------------------------

void TfrmMaim::BtnSaveClick() {
    // A cancelled dialog leaves everything untouched.
    const auto chosen = Dialogs().SaveFileName(this, ProjectFilter, "");
    if (!chosen) return;
    // The overwrite check below tests this derived name, while the success message reports the
    // name the user chose.
    const std::string projectFile = ProjectFileName(*chosen);
    // The settings are written to disk first, so the Current_Set.ini lines read next hold the
    // current state. This happens before the overwrite question, so answering No still leaves that
    // file rewritten.
    SaveCurrentSettings();
    const std::vector<std::string> settings = ReadTextLines(LotteryPath + "Current_Set.ini");
    if (FileExists(projectFile) &&
        ShowMessage(this, QStringLiteral("File already exists, overwrite\uFF1F"), QStringLiteral("Tip!"),
                    MsgIcon::Warning, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // A failed save is reported and returns early, so the success message appears only when
    // SaveProjectFiles completes.
    try {
        SaveProjectFiles(projectFile, settings);
    } catch (const std::exception& error) {
        ShowMessage(this, "The project could not be saved completely:\n" + std::string(error.what()), "Error",
                    MsgIcon::Error);
        return;
    }
    ShowMessage(this, "Project has been saved to: " + PathInMessage(*chosen), "Tip!", MsgIcon::Information);
}

void TfrmMaim::BtnOpenClick() {
    const auto chosen = Dialogs().OpenFileName(this, ProjectFilter, "", impOpenDialogTitle);
    if (!chosen) return;  // the work on screen stays as it is
    ProjectContent project;
    try {
        // The whole project is read into memory first. If this fails, no file on disk has been
        // touched yet.
        project = ReadProject(*chosen);
    } catch (const std::exception& error) {
        ShowMessage(this, "The project cannot be loaded; nothing was changed.\n" + std::string(error.what()), "Error",
                    MsgIcon::Error);
        return;
    }
    try {
        // The steps that can fail come first: the store's lock (another window
        // may be writing the store), the filters in one transaction, then the
        // store through a complete copy.
        const StoreLock lock(TicketsFile);
        ReplaceMainFilters(project.Filters);
        // The ticket store is replaced only when the project carries a copy; otherwise the current
        // store stays.
        if (project.HasTickets) CopyFileReplacing(project.TicketsCopy, TicketsFile);
        // randomlines.txt is rewritten only when the project has random lines. Current_Set.ini is
        // always rewritten.
        if (project.HasRandomLines) WriteLinesFile(AppPath + "randomlines.txt", project.RandomLines);
        WriteLinesFile(LotteryPath + "Current_Set.ini", project.SettingsLines);
    } catch (const std::exception& error) {
        // The filters may already be replaced when a later step fails, so the grid is redrawn
        // before the error is shown.
        RzPageControl2Change();
        ShowMessage(this, "The project could not be loaded completely:\n" + std::string(error.what()), "Error",
                    MsgIcon::Error);
        return;
    }
    // Reached only after every file step succeeded.
    FormShow();
    try {
        // A failure here is shown but does not stop the load, so the filter grid and random lines
        // below are still restored.
        RefreshTicketsView();
    } catch (const std::exception& error) {
        // The store is in place; only its first page could not be shown.
        ShowException(error);
    }
    RzPageControl2Change();
    RestoreRandomLines();
    std::string loaded = "Project has been open from: " + PathInMessage(*chosen);
    // A folder without its copy of the store loads the rest: the store shown is not the project's.
    if (!project.HasTickets) loaded += "\n\nThe project holds no Tickets.Txt; the ticket store was left as it was.";
    ShowMessage(this, loaded, "Tip!", MsgIcon::Information);
}

// ----- Filter-set files ----------------------------------------------------------

void TfrmMaim::SaveFilters1Click() {
    const auto chosen = Dialogs().SaveFileName(this, FilterSetFilter, "");
    if (!chosen) return;
    try {
        // Errors are shown here, not rethrown, unlike LoadFilters1Click.
        SaveFilterSetFiles(FilterSetMarkerName(*chosen));
    } catch (const std::exception& error) {
        ShowMessage(this, "The filter set could not be saved completely:\n" + std::string(error.what()), "Error",
                    MsgIcon::Error);
    }
}

void TfrmMaim::LoadFilters1Click() {
    const auto chosen = Dialogs().OpenFileName(this, FilterSetFilter, "", impOpenDialogTitle);
    if (!chosen) return;
    // The database path is derived from the chosen file. If it is missing, an Exception naming it
    // is thrown before any filter is changed.
    const std::string database = FilterSetDatabaseFor(*chosen);
    if (!FileExists(database)) throw Exception("Cannot find file:  " + PathInMessage(database));
    // As in LoadFilterSet, the grid is redrawn whether reading succeeds or fails, and a failure is
    // rethrown after the redraw.
    try {
        ReadFilterSetDatabase(database);
    } catch (...) {
        RzPageControl2Change();
        throw;
    }
    RzPageControl2Change();
}
