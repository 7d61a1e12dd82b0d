// Commands of the main window that open another window, the manual, a web
// page, an e-mail message or an outside program.
#include "shell/ui/U_Main.h"

#include "platform/ui/Dialogs.h"
#include "base/MainState.h"
#include "shell/ProgramFiles.h"
#include "base/TextFileLines.h"
#include "shell/ui/U_AboutForm.h"
#include "shell/ui/U_Video.h"
#include "platform/text/MessagePaths.h"

#include <memory>

namespace {

std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Starts the first of the desktop programs found, or says that none is installed.
void StartDesktopProgram(QWidget* owner, const std::vector<std::string>& names, const std::string& what) {
    const std::string program = FindProgramOnPath(names);
    if (program.empty()) {
        ShowMessage(owner,
                    "No " + what + " was found on this computer.\nInstall one of these programs: " + NameList(names) +
                        ".",
                    "Tip", MsgIcon::Information);
        return;
    }
    StartOnDesktop(owner, program);
}

}  // namespace

// An empty link opens nothing (the desktop would show the current folder): the
// user is told that it is not set, as when the desktop cannot open it.
void TfrmMaim::OpenLink(const std::string& link, const std::string& what) { OpenOnDesktop(this, link, what); }

void TfrmMaim::Notepad1Click() { StartDesktopProgram(this, TextEditorNames(), "text editor"); }

void TfrmMaim::calculatorcounter1Click() { StartDesktopProgram(this, CalculatorNames(), "calculator"); }

void TfrmMaim::Manual1Click() { OpenOnDesktop(this, HelpFilePath(), "manual"); }

void TfrmMaim::ShowVideoTutorial() {
    if (!FileExists(TutorialListPath())) return;
    std::unique_ptr<TFormVideo> window(new TFormVideo(this));
    FormVideo = window.get();
    Dialogs().ExecModal(*window);
    window.reset();
    FormVideo = nullptr;
}

void TfrmMaim::WatchVideoTutorial1Click() { ShowVideoTutorial(); }

void TfrmMaim::BtnVideoClick() { ShowVideoTutorial(); }

void TfrmMaim::Share1Click() { OpenLink(Websiteshare, "share link"); }

void TfrmMaim::VisitUsBlog1Click() { OpenLink(Blog, "blog link"); }

void TfrmMaim::VisitUsOnFacebook1Click() { OpenLink(Facebook, "Facebook link"); }

// "Visit Us On Twitter" opens the Twitter link, as its caption says.
void TfrmMaim::VisitUsOnFacebook2Click() { RzBitBtn12Click(); }

void TfrmMaim::RzBitBtn12Click() { OpenLink(Twritter, "Twitter link"); }

void TfrmMaim::CheckUpdate1Click() {
    // Only the program's own folder is looked in: a program of the same name
    // in the current folder is never started in its place.
    const std::string updater = UpdaterPath();
    if (!FileExists(updater)) {
        ShowMessage(this, "Cannot find the updater " + PathInMessage(updater) + ".", "Tip", MsgIcon::Information);
        return;
    }
    StartOnDesktop(this, updater);
}

void TfrmMaim::VisitHomepage1Click() { OpenLink(Websiteurl, "homepage link"); }

void TfrmMaim::ContactUs1Click() { OpenOnDesktop(this, "mailto:" + Mailtourl); }

void TfrmMaim::SubmitBug1Click() { OpenOnDesktop(this, "mailto:" + Mailtourl); }

void TfrmMaim::About1Click() {
    std::unique_ptr<TaboutForm> window(new TaboutForm(this));
    aboutForm = window.get();
    Dialogs().ExecModal(*window);
    window.reset();
    aboutForm = nullptr;
}

void TfrmMaim::playRzBitBtnClick() { OpenLink(Websitemylotto, "play-online link"); }

void TfrmMaim::DisplaySet1Click() {}
