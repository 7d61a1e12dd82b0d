// The main window's ticket file commands: tickets files (".Tck", a copy of the
// store), ticket lists (".Txt"), the wheel file made from the store, and
// drawings of the lottery loaded as tickets.
#include "shell/ui/U_Main.h"

#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/text/MessagePaths.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "base/DrawingsInFile.h"
#include "base/MainState.h"
#include "base/TextFileLines.h"
#include "tickets/StoreCheck.h"
#include "tickets/TicketFiles.h"
#include "tickets/TicketInput.h"
#include "tickets/StoreLock.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketStore.h"

#include <QMenu>

#include <cstdio>
#include <optional>

namespace {

// Each filter is a description and a pattern joined by '|', as the dialog seam expects;
// ChooseSaveName applies the matching extension to the chosen name.
const char* const TicketsFileFilter = "Tickets file(*.Tck)|*.Tck";
const char* const TxtFileFilter = "Txt file(*.Txt)|*.Txt";

// Removes a file when it goes out of scope.
class ScratchFile {
public:
    // Copying is deleted, so exactly one owner removes the path. The result of std::remove is
    // ignored, so a file that was never created does no harm.
    explicit ScratchFile(std::string path) : path_(std::move(path)) {}
    ~ScratchFile() { std::remove(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

// PopupMenu3 and its earlier items have to exist first, since BuildTicketCommands creates them and
// then calls this; the items added here follow ClearTickets1 in that menu.
void TfrmMaim::BuildTicketFileCommands() {
    QMenu* p = PopupMenu3;
    p->addSeparator();
    SavetoTicketsFile1 = AddMenuItem(p, "SavetoTicketsFile1", "Save Tickets File");
    // The popup's tickets-file items stay hidden, while SaveTicketsFile1 and LoadTicketsFile2 in
    // the Tickets menu run the same handlers.
    SavetoTicketsFile1->setVisible(false);
    LoadTicketsFile1 = AddMenuItem(p, "LoadTicketsFile1", "Load Tickets File");
    LoadTicketsFile1->setVisible(false);
    SaveToTxtFile1 = AddMenuItem(p, "SaveToTxtFile1", "Save To Txt File");
    LoadFromTxtFile1 = AddMenuItem(p, "LoadFromTxtFile1", "Load From Txt File");
    ConvertTicketstoWheel1Split = p->addSeparator();
    ConvertTicketstoWheel1Split->setObjectName("ConvertTicketstoWheel1Split");
    ConvertTicketstoWheel1 = AddMenuItem(p, "ConvertTicketstoWheel1", "Convert Tickets to Wheel");
    // Shown with the advanced wheel options.
    ConvertTicketstoWheel1Split->setVisible(false);
    ConvertTicketstoWheel1->setVisible(false);
    p->addSeparator();
    LoadDrawings1 = p->addMenu(QStringLiteral("Load Drawings..."));
    LoadDrawings1->setObjectName("LoadDrawings1");

    QMenu* m = MainMenuTickets;
    SaveTicketsFile1 = AddMenuItem(m, "SaveTicketsFile1", "Save Tickets File");
    LoadTicketsFile2 = AddMenuItem(m, "LoadTicketsFile2", "Load Tickets File");
    m->addSeparator();
    // LoadFromTxtFile2 carries the save caption and is connected to SaveToTxtFile1Click below,
    // like SaveToTxtFile1.
    LoadFromTxtFile2 = AddMenuItem(m, "LoadFromTxtFile2", "Save To Txt File");
    LoadFromTxtFile3 = AddMenuItem(m, "LoadFromTxtFile3", "Load From Txt File");
    m->addSeparator();
    LoadDrawings2 = m->addMenu(QStringLiteral("Load Drawings..."));
    LoadDrawings2->setObjectName("LoadDrawings2");

    ConnectGuarded(SavetoTicketsFile1, &QAction::triggered, this, &TfrmMaim::SavetoTicketsFile1Click);
    ConnectGuarded(SaveTicketsFile1, &QAction::triggered, this, &TfrmMaim::SavetoTicketsFile1Click);
    ConnectGuarded(LoadTicketsFile1, &QAction::triggered, this, &TfrmMaim::LoadTicketsFile1Click);
    ConnectGuarded(LoadTicketsFile2, &QAction::triggered, this, &TfrmMaim::LoadTicketsFile1Click);
    ConnectGuarded(SaveToTxtFile1, &QAction::triggered, this, &TfrmMaim::SaveToTxtFile1Click);
    ConnectGuarded(LoadFromTxtFile2, &QAction::triggered, this, &TfrmMaim::SaveToTxtFile1Click);
    ConnectGuarded(LoadFromTxtFile1, &QAction::triggered, this, &TfrmMaim::LoadFromTxtFile1Click);
    ConnectGuarded(LoadFromTxtFile3, &QAction::triggered, this, &TfrmMaim::LoadFromTxtFile1Click);
    ConnectGuarded(ConvertTicketstoWheel1, &QAction::triggered, this, &TfrmMaim::ConvertTicketstoWheel1Click);

    // Pointers to members let one loop create each popup item, store it in its own TfrmMaim field
    // and connect its handler, so a drawings choice is declared only once.
    struct Choice {
        QAction* TfrmMaim::*Member;
        const char* Name;
        const char* Caption;
        void (TfrmMaim::*Handler)();
    };
    const Choice choices[] = {
        {&TfrmMaim::Last10Drawings1, "Last10Drawings1", "Last 10 Drawings", &TfrmMaim::Last10Drawings1Click},
        {&TfrmMaim::Last30Drawings1, "Last30Drawings1", "Last 30 Drawings", &TfrmMaim::Last30Drawings1Click},
        {&TfrmMaim::Last20Drawings1, "Last20Drawings1", "Last 20 Drawings", &TfrmMaim::Last20Drawings1Click},
        {&TfrmMaim::Last50Drawings1, "Last50Drawings1", "Last 50 Drawings", &TfrmMaim::Last50Drawings1Click},
        {&TfrmMaim::Last10Drawings2, "Last10Drawings2", "Last 100 Drawings", &TfrmMaim::Last10Drawings2Click},
        {&TfrmMaim::Last200Drawings1, "Last200Drawings1", "Last 200 Drawings", &TfrmMaim::Last200Drawings1Click},
        {&TfrmMaim::Last500Drawings1, "Last500Drawings1", "Last 500 Drawings", &TfrmMaim::Last500Drawings1Click},
        {&TfrmMaim::AllDrawings1, "AllDrawings1", "All Drawings", &TfrmMaim::AllDrawings1Click},
    };
    for (const Choice& choice : choices) {
        // Only the popup items are kept in fields. The Tickets menu copies stay unnamed, belong to
        // LoadDrawings2 and are reached only through their signal.
        this->*choice.Member = AddMenuItem(LoadDrawings1, choice.Name, choice.Caption);
        ConnectGuarded(this->*choice.Member, &QAction::triggered, this, choice.Handler);
        // The Tickets menu offers the same choices.
        QAction* same = LoadDrawings2->addAction(QString::fromLatin1(choice.Caption));
        ConnectGuarded(same, &QAction::triggered, this, choice.Handler);
    }
}

// Asks before a chosen file is replaced; true when it may be.
bool TfrmMaim::AskOverwrite(const std::string& path) {
    // A name with no file behind it is accepted without a question. Otherwise only a Yes answer
    // returns true, so No or closing the box keeps the file.
    if (!FileExists(path)) return true;
    return ShowMessage(this, QStringLiteral("File already exists, overwrite\uFF1F"), QStringLiteral("Tip!"),
                       MsgIcon::Warning, MsgButtons::YesNo) == MsgAnswer::Yes;
}

namespace {

// Returns nullopt when the dialog is cancelled; otherwise the name passes through
// WithFileExtension with the given extension before it is checked for overwrite.
std::optional<std::string> ChooseSaveName(QWidget* owner, const char* filter, const char* extension) {
    const std::optional<std::string> chosen = Dialogs().SaveFileName(owner, filter, "");
    if (!chosen) return std::nullopt;
    return WithFileExtension(*chosen, extension);
}

}  // namespace

// The empty-store test comes before the dialog, so no file name is asked for when there is nothing
// to write. On No at the overwrite question nothing is copied.
void TfrmMaim::SavetoTicketsFile1Click() {
    RunTicketCommand([this] {
        if (!StoreHasContent(TicketsFile)) {
            ShowMessage(this, "There are no tickets to save.", "Information");
            return;
        }
        const std::optional<std::string> target = ChooseSaveName(this, TicketsFileFilter, ".Tck");
        if (!target || !AskOverwrite(*target)) return;
        CopyFileReplacing(TicketsFile, *target);
    });
}

void TfrmMaim::LoadTicketsFile1Click() {
    RunTicketCommand([this] {
        const std::optional<std::string> source =
            Dialogs().OpenFileName(this, TicketsFileFilter, "", impOpenDialogTitle);
        if (!source) return;
        // Only a file that reads as a store takes the store's place.
        const std::string problem = FindStoreProblem(*source);
        if (!problem.empty()) {
            ShowMessage(this,
                        "The tickets file cannot be loaded; the tickets were not changed.\n" +
                            StoreProblemMessage(*source, problem),
                        "Error", MsgIcon::Error);
            return;
        }
        {
            const StoreLock lock(TicketsFile);  // the store is replaced: one writer at a time
            CopyFileReplacing(*source, TicketsFile);
        }
        // The lock covers only the copy and is released when its block ends, before the view reads
        // the store again.
        RefreshTicketsView();
    });
}

void TfrmMaim::SaveToTxtFile1Click() {
    RunTicketCommand([this] {
        if (!StoreHasContent(TicketsFile)) {
            ShowMessage(this, "There are no tickets to save.", "Information");
            return;
        }
        const std::optional<std::string> target = ChooseSaveName(this, TxtFileFilter, ".Txt");
        if (!target || !AskOverwrite(*target)) return;
        ExportTicketsToText(TicketsFile, *target);
    });
}

void TfrmMaim::LoadFromTxtFile1Click() {
    RunTicketCommand([this] {
        const std::optional<std::string> source = Dialogs().OpenFileName(this, TxtFileFilter, "", impOpenDialogTitle);
        if (!source) return;
        // The current lottery's shape is handed to the conversion so that every line is judged
        // against it. Only EConvertError is answered here; other errors go on to RunTicketCommand.
        const LotteryShape lottery = CurrentLotteryShape();
        try {
            ConvertLinesToTickets(*source, TicketsFile, &lottery);
        } catch (const EConvertError& error) {
            // A line that is no ticket: the store was not touched.
            ShowMessage(this,
                        "The text file cannot be loaded; the tickets were not changed.\n" + PathInMessage(*source) +
                            ": " + error.Message(),
                        "Error", MsgIcon::Error);
            return;
        }
        RefreshTicketsView();
    });
}

// Both preconditions are checked before any dialog. The wheel is written from the arranged numbers
// and a text export of the store, one number list per ticket line.
void TfrmMaim::ConvertTicketstoWheel1Click() {
    RunTicketCommand([this] {
        if (ArrangedNumbers.empty()) {
            ShowMessage(this, "Arrange the selected numbers first (\"Arrange Numbers\").", "Information");
            return;
        }
        if (!StoreHasContent(TicketsFile)) {
            ShowMessage(this, "There are no tickets to convert.", "Information");
            return;
        }
        const std::optional<std::string> target = ChooseSaveName(this, TxtFileFilter, ".Txt");
        if (!target) return;
        // For a target "wheel.Txt" the scratch export is "wheel.Txt1". It is removed when the
        // lambda ends, also when a step throws.
        const ScratchFile scratch(*target + "1");
        ExportTicketsToText(TicketsFile, scratch.Path());
        AtomicFileWriter out(*target);
        WriteWheelLines(scratch.Path(), ArrangedNumbers, BallsPerDrawing, out);
        // The question comes only after the wheel lines have gone into the writer; Yes commits
        // them to the target and No abandons the writer, so an existing file stays unless
        // confirmed.
        if (!AskOverwrite(*target)) {
            out.Abandon();
            return;
        }
        out.Commit();
    });
}

// count is how many drawings the choice asks for; AllDrawingsCount stands for the whole file. The
// drawings are turned into ticket lines, written to a scratch file and converted into the store.
void TfrmMaim::LoadDrawingsAsTickets(int count) {
    RunTicketCommand([this, count] {
        if (!FileExists(DrawingsFile)) {
            ShowMessage(this, "There is no drawings file for this lottery.", "Information");
            return;
        }
        // Every line is read before the store is touched; a line that holds no
        // drawing is passed over, and a drawing out of the lottery's ranges
        // leaves the store as it was.
        const std::vector<std::string> drawings = ReadDrawings(DrawingsFile, BallsPerDrawing);
        if (drawings.empty()) {
            ShowMessage(this, "The drawings file of this lottery holds no drawing.", "Information");
            return;
        }
        // Each chosen drawing becomes one ticket line shaped by the current lottery, ended by
        // "\r\n"; with 10 drawings the text holds 10 lines.
        const std::vector<std::string> chosen = LastDrawingLines(drawings, count);
        std::string text;
        const LotteryShape lottery = CurrentLotteryShape();
        for (const std::string& line : chosen) text += DrawingTicketLine(line, lottery) + "\r\n";
        // The scratch path is AppPath plus "tmp.tmp" and is removed when the lambda ends, after
        // the conversion has read it.
        const ScratchFile scratch(AppPath + "tmp.tmp");
        {
            // The writer is committed inside its own block so that the scratch file is complete
            // and closed before ConvertLinesToTickets opens it.
            AtomicFileWriter out(scratch.Path());
            out.Write(text.data(), text.size());
            out.Commit();
        }
        // No lottery shape is passed here; the lines were already built from it by
        // DrawingTicketLine.
        ConvertLinesToTickets(scratch.Path(), TicketsFile);
        RefreshTicketsView();
    });
}

// Each menu choice only fixes a count; the work is in LoadDrawingsAsTickets.
void TfrmMaim::Last10Drawings1Click() { LoadDrawingsAsTickets(10); }
void TfrmMaim::Last30Drawings1Click() { LoadDrawingsAsTickets(30); }
void TfrmMaim::Last20Drawings1Click() { LoadDrawingsAsTickets(20); }
void TfrmMaim::Last50Drawings1Click() { LoadDrawingsAsTickets(50); }
void TfrmMaim::Last10Drawings2Click() { LoadDrawingsAsTickets(100); }
void TfrmMaim::Last200Drawings1Click() { LoadDrawingsAsTickets(200); }
void TfrmMaim::Last500Drawings1Click() { LoadDrawingsAsTickets(500); }
// AllDrawingsCount takes every drawing the file holds.
void TfrmMaim::AllDrawings1Click() { LoadDrawingsAsTickets(AllDrawingsCount); }
