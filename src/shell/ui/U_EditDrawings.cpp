/*
 * Edits the drawings file line by line through a list that mirrors it. Every command reloads the
 * file from disk, changes the loaded lines, saves them whole and only then refreshes the list. A
 * list row is checked against the file's current length before use; a row past the end means the
 * file changed meanwhile. Add and Insert go through the add/insert dialog, Export copies the saved
 * file, and Import replaces it with a checked drawings file. FormClose decides how much of the
 * main window to reload from two flags, DrawingsChanged and linesMoved_, and from the count at
 * showing.
 */
#include "shell/ui/U_EditDrawings.h"

#include "base/MainState.h"
#include "platform/FileCopy.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "shell/DrawingsFile.h"
#include "base/TextFileLines.h"
#include "shell/ui/U_AddInsert.h"
#include "shell/ui/U_Main.h"

#include <QDate>
#include <QDateEdit>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>

TDrawingsForm* DrawingsForm = nullptr;

namespace {

// The filter is a "description|pattern" string, shared by Export and Import.
const char* const DrawingsFilter = "Text file(*.Txt)|*.Txt";

}  // namespace

TDrawingsForm::TDrawingsForm(QWidget* owner) : QDialog(owner) {
    setObjectName("DrawingsForm");
    setWindowTitle("Edit Drawings");

    LabelLotteryName = new TLabel(std::string("Drawings:"), this);
    LabelLotteryName->setObjectName("LabelLotteryName");
    drawsListBox = new QListWidget(this);
    drawsListBox->setObjectName("drawsListBox");
    // With a fixed-width font the columns of the display lines line up.
    drawsListBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    drawsListBox->setMinimumSize(420, 300);
    RzEdit1 = new TRzEdit(this);
    RzEdit1->setObjectName("RzEdit1");
    RzBitBtn1 = NewBitBtn(this, "RzBitBtn1", "Modify(&M)");
    RzBitBtn2 = NewBitBtn(this, "RzBitBtn2", "Add(&A)");
    RzBitBtn7 = NewBitBtn(this, "RzBitBtn7", "Insert(&T)");
    RzBitBtn4 = NewBitBtn(this, "RzBitBtn4", "Delete(&D)");
    RzBitBtn5 = NewBitBtn(this, "RzBitBtn5", "Export(&E)");
    RzBitBtn6 = NewBitBtn(this, "RzBitBtn6", "Import(&I)");
    RzBitBtn9 = NewBitBtn(this, "RzBitBtn9", "Next(&E)");
    RzBitBtn8 = NewBitBtn(this, "RzBitBtn8", "Previous(&P)");
    RzBitBtn3 = NewBitBtn(this, "RzBitBtn3", "Close(&C)");
    totalLabel = new TLabel(std::string("Total Drawings: 0."), this);
    totalLabel->setObjectName("totalLabel");

    auto* editRow = new QHBoxLayout;
    editRow->addWidget(RzEdit1, 1);
    editRow->addWidget(RzBitBtn1);

    auto* side = new QVBoxLayout;
    for (TRzBitBtn* button : {RzBitBtn2, RzBitBtn7, RzBitBtn4, RzBitBtn5, RzBitBtn6, RzBitBtn9, RzBitBtn8})
        side->addWidget(button);
    side->addStretch(1);
    side->addWidget(RzBitBtn3);

    auto* left = new QVBoxLayout;
    left->addWidget(LabelLotteryName);
    left->addWidget(drawsListBox, 1);
    left->addLayout(editRow);
    left->addWidget(totalLabel);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(side);

    // itemClicked fires only on a mouse click, so moving through the list with the keyboard does
    // not refresh the edit.
    ConnectGuarded(drawsListBox, &QListWidget::itemClicked, this, [this] { drawsListBoxClick(); });
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn4, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn4Click);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn7, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn7Click);
    ConnectGuarded(RzBitBtn5, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn5Click);
    ConnectGuarded(RzBitBtn6, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn6Click);
    ConnectGuarded(RzBitBtn9, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn9Click);
    ConnectGuarded(RzBitBtn8, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn8Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TDrawingsForm::RzBitBtn3Click);
    resize(620, 460);
}

TDrawingsForm::~TDrawingsForm() {
    if (DrawingsForm == this) DrawingsForm = nullptr;
}

// On failure it shows the error and returns false, leaving lines as they were. Commands then stop
// without saving, while FormShow shows an empty list.
bool TDrawingsForm::Load(std::vector<std::string>& lines) {
    try {
        lines = LoadDrawingsLines(DrawingsFile);
        return true;
    } catch (const std::exception& error) {
        ShowMessage(this, "The drawings file cannot be read:\n" + std::string(error.what()), "Error", MsgIcon::Error);
        return false;
    }
}

// On failure the user is told the file keeps its previous lines, and callers skip refreshing the
// list.
bool TDrawingsForm::Save(const std::vector<std::string>& lines) {
    try {
        SaveDrawingsLines(DrawingsFile, lines);
        return true;
    } catch (const std::exception& error) {
        ShowMessage(
            this, "The drawings file could not be written; it keeps its previous lines.\n" + std::string(error.what()),
            "Error", MsgIcon::Error);
        return false;
    }
}

// Rebuilds the list from the lines and selects the last row. The edit gets the last raw line, not
// its display form; an empty file leaves the edit's text as it was.
void TDrawingsForm::RefreshDrawingsList(const std::vector<std::string>& lines) {
    drawsListBox->clear();
    for (const std::string& line : lines) drawsListBox->addItem(ToQ(DrawingDisplayLine(line)));
    if (!lines.empty()) drawsListBox->setCurrentRow(static_cast<int>(lines.size()) - 1);
    totalLabel->SetCaption("Total Drawings: " + std::to_string(lines.size()) + ".");
    if (!lines.empty()) RzEdit1->SetText(lines.back());
}

// A negative index clears the selection. After the last of 10 lines is deleted, index 9 is past
// the 9 rows, so the last-row selection from RefreshDrawingsList stays.
void TDrawingsForm::SelectEntry(int index) {
    // An entry past the last one leaves the selection where it is.
    if (index >= 0 && index < drawsListBox->count())
        drawsListBox->setCurrentRow(index);
    else if (index < 0)
        drawsListBox->setCurrentRow(-1);
}

void TDrawingsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows, such as restoring the window, do not reload the file.
    if (!event->spontaneous()) RunShowingException([this] { FormShow(); });
}

void TDrawingsForm::FormShow() {
    std::vector<std::string> lines;
    Load(lines);
    RefreshDrawingsList(lines);
    // FormClose compares the row count against this value to see whether drawings were added.
    InitialDrawingsCount = drawsListBox->count();
    drawsListBox->setFocus();
}

void TDrawingsForm::drawsListBoxClick() {
    const int index = drawsListBox->currentRow();
    // The handler needs a current row whose item is also selected. After Previous from row 0 there
    // is no current row, so the edit keeps its text.
    if (index < 0 || drawsListBox->currentItem() == nullptr || !drawsListBox->currentItem()->isSelected()) return;
    std::vector<std::string> lines;
    // The edit gets the raw line, read fresh from the file, rather than the list's display text.
    if (!Load(lines)) return;
    if (index < static_cast<int>(lines.size())) RzEdit1->SetText(lines[static_cast<size_t>(index)]);
}

void TDrawingsForm::RzBitBtn1Click() {
    const int index = drawsListBox->currentRow();
    if (index < 0) {
        ShowMessage(this, "Choose the drawing to change in the list first.", "Tip");
        return;
    }
    // The edited text is checked before the file is touched, and the saved line is built from the
    // checked drawing.
    const CheckedDrawing drawing = CheckDrawingLine(RzEdit1->Text(), CurrentLotteryShape(), DrawingRules::Editor);
    if (!drawing.Problem.empty()) {
        ShowMessage(this, RefusedDrawingMessage(drawing.Problem), "Tip");
        return;
    }
    const std::string line = DrawingLineText(drawing);
    std::vector<std::string> lines;
    if (!Load(lines)) return;
    // A row past the file's end means the file shrank since the list was filled. The list is
    // rebuilt from the file and nothing is written.
    if (index >= static_cast<int>(lines.size())) {
        ShowMessage(this, "The drawings file has changed: that drawing is no longer there.", "Tip");
        RefreshDrawingsList(lines);
        return;
    }
    lines[static_cast<size_t>(index)] = line;
    if (!Save(lines)) return;
    RefreshDrawingsList(lines);
    // RefreshDrawingsList selected the last row; this moves the selection back to the changed row
    // and loads its line into the edit.
    SelectEntry(index);
    drawsListBoxClick();
    // Modify keeps every line in its place, so linesMoved_ is left alone and FormClose can keep
    // the main window's choice.
    DrawingsChanged = true;
}

void TDrawingsForm::RzBitBtn4Click() {
    const int index = drawsListBox->currentRow();
    if (index < 0) {
        ShowMessage(this, "Choose the drawing to delete in the list first.", "Tip");
        return;
    }
    if (ShowMessage(this, "Delete this line?", "Tip", MsgIcon::Information, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    std::vector<std::string> lines;
    if (!Load(lines)) return;
    // The file shrank past the chosen row, so only the list is brought up to date.
    if (index >= static_cast<int>(lines.size())) {
        RefreshDrawingsList(lines);
        return;
    }
    lines.erase(lines.begin() + index);
    if (!Save(lines)) return;
    RefreshDrawingsList(lines);
    SelectEntry(index);
    drawsListBoxClick();
    DrawingsChanged = true;
    // Deleting shifts later lines, so FormClose reloads the index instead of keeping the main
    // window's choice.
    linesMoved_ = true;
}

void TDrawingsForm::AddOrInsert(bool insert) {
    const int index = drawsListBox->currentRow();
    // Insert needs a row to go before; Add appends and ignores the selection.
    if (insert && index < 0) {
        ShowMessage(this, "Choose the drawing before which the new one goes in the list first.", "Tip");
        return;
    }
    std::unique_ptr<TAddInsertForm> dialog(new TAddInsertForm(this));
    // The global pointer names the open dialog for the time it runs modally.
    AddInsertForm = dialog.get();
    if (insert) dialog->SetCaptions("Insert Drawings");
    Dialogs().ExecModal(*dialog);
    if (dialog->Accepted) {
        const QDate date = dialog->RzDateTimePicker1->date();
        // The dialog's values are checked again here. A refused drawing shows the message and
        // writes nothing.
        const CheckedDrawing drawing =
            CheckDrawingLine(ComposeDrawingLine(date.year(), date.month(), date.day(), dialog->RzEdit1->Text()),
                             CurrentLotteryShape(), DrawingRules::Editor);
        const std::string line = DrawingLineText(drawing);
        std::vector<std::string> lines;
        if (!drawing.Problem.empty()) {
            ShowMessage(this, RefusedDrawingMessage(drawing.Problem), "Tip");
        } else if (Load(lines)) {
            bool placed = true;
            if (!insert)
                lines.push_back(line);
            else if (index < static_cast<int>(lines.size()))
                lines.insert(lines.begin() + index, line);
            else
                placed = false;
            if (!placed) {
                ShowMessage(this, "The drawings file has changed: the chosen drawing is no longer there.", "Tip");
                RefreshDrawingsList(lines);
            } else if (Save(lines)) {
                RefreshDrawingsList(lines);
                // For Insert this selects the new line. For Add it returns the selection to the
                // previously chosen row instead of the new last line.
                SelectEntry(index);
                drawsListBoxClick();
                DrawingsChanged = true;
                linesMoved_ = true;
            }
        }
    }
    // The dialog is destroyed first; its destructor already clears the pointer while it still
    // points at it.
    dialog.reset();
    AddInsertForm = nullptr;
}

void TDrawingsForm::RzBitBtn2Click() { AddOrInsert(false); }

void TDrawingsForm::RzBitBtn7Click() { AddOrInsert(true); }

void TDrawingsForm::RzBitBtn5Click() {
    // The suggested name is the trimmed part of DrawingsFile before the first ';'. With no ';',
    // npos keeps the whole string.
    const size_t semicolon = DrawingsFile.find(';');
    const std::string initial = Trim(DrawingsFile.substr(0, semicolon));
    const auto chosen = Dialogs().SaveFileName(this, DrawingsFilter, initial);
    if (!chosen) return;
    if (!FileExists(DrawingsFile)) {
        ShowMessage(this, "There is no drawings file to export yet: add or import drawings first.", "Tip");
        return;
    }
    std::vector<std::string> lines;
    // Loading and saving again before the copy writes the file in SaveDrawingsLines' form. A
    // failure of either stops the export; its message has already been shown.
    if (!Load(lines) || !Save(lines)) return;
    // The target may differ from the chosen name, so the replace question is asked about the
    // target.
    const std::string target = DrawingsExportTarget(*chosen);
    if (FileExists(target) && ShowMessage(this, "The file already exist, replace? ", "Replace?", MsgIcon::Warning,
                                          MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    try {
        CopyFileReplacing(DrawingsFile, target);
    } catch (const std::exception& error) {
        ShowMessage(this, "The drawings could not be exported.\n" + std::string(error.what()), "Error", MsgIcon::Error);
    }
}

void TDrawingsForm::RzBitBtn6Click() {
    const auto chosen = Dialogs().OpenFileName(this, DrawingsFilter, "");
    if (!chosen) return;
    // Only a file of drawings of this lottery takes the place of the drawings.
    DrawingsText imported;
    try {
        // A file this large is no drawings file; it is not read into memory.
        std::error_code sizeError;
        // The size is read with an error code, so an unreadable size does not throw. The file is
        // then read and checked as usual.
        const std::uintmax_t size = std::filesystem::file_size(*chosen, sizeError);
        if (!sizeError && size > MaxDrawingsFileBytes)
            imported.Problem = TooLargeDrawingsProblem;
        else
            imported = CheckDrawingsText(ReadTextLines(*chosen), CurrentLotteryShape());
    } catch (const std::exception& error) {
        ShowMessage(this,
                    "The drawings could not be imported; the drawings file is unchanged.\n" + std::string(error.what()),
                    "Error", MsgIcon::Error);
        return;
    }
    if (!imported.Problem.empty()) {
        ShowMessage(this,
                    "The file \"" + PathInMessage(std::filesystem::path(*chosen).filename().string()) +
                        "\" is not a drawings file of this lottery: " + imported.Problem +
                        ".\n\nThe drawings file is unchanged.",
                    "File Error", MsgIcon::Information);
        return;
    }
    try {
        // Only the checked lines are written, and they replace the whole file.
        SaveDrawingsLines(DrawingsFile, imported.Lines);
    } catch (const std::exception& error) {
        ShowMessage(this,
                    "The drawings could not be imported; the drawings file is unchanged.\n" + std::string(error.what()),
                    "Error", MsgIcon::Error);
        return;
    }
    // The checked lines are shown directly, without reading the file back.
    RefreshDrawingsList(imported.Lines);
    DrawingsChanged = true;
    linesMoved_ = true;
}

void TDrawingsForm::RzBitBtn9Click() {
    const int next = drawsListBox->currentRow() + 1;
    // At the last row Next keeps the selection. With no selection currentRow is -1, so Next goes
    // to row 0.
    if (next < drawsListBox->count()) drawsListBox->setCurrentRow(next);
    drawsListBoxClick();
}

void TDrawingsForm::RzBitBtn8Click() {
    const int previous = drawsListBox->currentRow() - 1;
    // From row 0 Previous clears the selection, and drawsListBoxClick then leaves the edit as it
    // is.
    drawsListBox->setCurrentRow(previous >= 0 ? previous : -1);
    drawsListBoxClick();
}

void TDrawingsForm::RzBitBtn3Click() { close(); }

// In Qt, close, Escape, accept and reject all end in done, so FormClose runs on every way of
// closing.
void TDrawingsForm::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TDrawingsForm::FormClose() {
    if (!frmMaim) return;
    // However the window closes, the main window shows the file as the
    // commands left it: the filters compare with the drawing it shows.
    try {
        // More rows than at showing reload the whole lottery. A change that moved lines reloads
        // the index, a modify-only change reloads it keeping the main window's choice, and no
        // change reloads nothing. With 50 rows at showing, one added and one deleted give 50
        // again, so the index is reloaded rather than the lottery.
        if (drawsListBox->count() > InitialDrawingsCount)
            frmMaim->LoadCurrentLottery();
        else if (DrawingsChanged && linesMoved_)
            frmMaim->LoadDrawingsIndex();
        else if (DrawingsChanged)
            frmMaim->LoadDrawingsIndexKeepingChoice();
    } catch (const std::exception& error) {
        // A reload error is shown rather than thrown, so the dialog still closes.
        ShowException(error);
    }
}
