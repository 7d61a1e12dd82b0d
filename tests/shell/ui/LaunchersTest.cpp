/*
 * Tests of the main-window commands that hand work to the desktop (links, mail, the manual, a text
 * editor, a calculator, the updater), of the About and video forms, and of menu setup. The
 * fixture's dialogs object records opened documents, started programs, messages and modals instead
 * of carrying them out, and can be told to make desktop opens fail. EnvironmentScope and
 * CurrentFolderScope change process-wide state (PATH and the working folder) for one scope and put
 * it back when they are destroyed.
 */
#include "MainWindowFixture.h"

#include "shell/ui/U_AboutForm.h"
#include "shell/ui/U_Video.h"

#include <QAction>
#include <QKeySequence>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

// Sets an environment variable for the life of the object.
class EnvironmentScope {
public:
    // The old value is saved before overwriting; the destructor restores it, or unsets the
    // variable if it had none, so a variable absent before is absent after.
    EnvironmentScope(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvironmentScope() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the scope; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class CurrentFolderScope {
public:
    // The current folder is read before changing it; std::filesystem::current_path throws if the
    // folder cannot be entered.
    explicit CurrentFolderScope(const std::string& folder) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolderScope() { std::filesystem::current_path(old_); }

private:
    std::filesystem::path old_;
};

class LaunchersTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Window().LoadCurrentLottery();  // sets AppPath
        // Messages shown while loading are discarded, so each test sees only its own.
        dialogs->Clear();
    }
    // Writes a one-line shell script and sets its mode; 0644 leaves it without execute permission.
    void WriteProgram(const std::string& relative, mode_t mode = 0755) {
        folder.WriteFile(relative, "#!/bin/sh\n");
        chmod(folder.File(relative).c_str(), mode);
    }
};

TEST_F(LaunchersTest, LinkCommandsOpenTheirLinkTexts) {
    TfrmMaim& w = Window();
    w.Websiteshare = "http://share.invalid/";
    w.Blog = "http://blog.invalid/";
    w.Facebook = "http://facebook.invalid/";
    w.Twritter = "http://twitter.invalid/";
    w.Websiteurl = "http://home.invalid/";
    w.Websitemylotto = "http://play.invalid/";
    w.Mailtourl = "help@mail.invalid";
    struct Case {
        std::function<void()> command;
        std::string opened;
    };
    // Both VisitUsOnFacebook2 and RzBitBtn12Click open the Twritter link; the mail commands prefix
    // "mailto:"; Manual opens Manual.html in the program folder, which exists afterwards.
    const Case cases[] = {
        {[&] { w.Share1->trigger(); }, "http://share.invalid/"},
        {[&] { w.VisitUsBlog1->trigger(); }, "http://blog.invalid/"},
        {[&] { w.VisitUsOnFacebook1->trigger(); }, "http://facebook.invalid/"},
        {[&] { w.VisitUsOnFacebook2->trigger(); }, "http://twitter.invalid/"},
        {[&] { w.RzBitBtn12Click(); }, "http://twitter.invalid/"},
        {[&] { w.VisitHomepage1->trigger(); }, "http://home.invalid/"},
        {[&] { w.playRzBitBtn->click(); }, "http://play.invalid/"},
        {[&] { w.ContactUs1->trigger(); }, "mailto:help@mail.invalid"},
        {[&] { w.SubmitBug1->trigger(); }, "mailto:help@mail.invalid"},
        {[&] { w.Manual1->trigger(); }, folder.Path() + "Manual.html"},
    };
    for (const Case& c : cases) {
        dialogs->Clear();
        c.command();
        EXPECT_EQ(dialogs->Documents(), std::vector<std::string>{c.opened});
        EXPECT_TRUE(dialogs->Messages().empty());
    }
    EXPECT_TRUE(folder.Exists("Manual.html"));
}

TEST_F(LaunchersTest, EmptyLinksOpenNothingAndSaySoWhileAnEmptyMailAddressOpensMailtoAlone) {
    TfrmMaim& w = Window();
    struct Case {
        std::function<void()> command;
        std::string said;
    };
    const Case cases[] = {
        {[&] { w.Share1->trigger(); }, "No share link is set."},
        {[&] { w.VisitHomepage1->trigger(); }, "No homepage link is set."},
        {[&] { w.playRzBitBtn->click(); }, "No play-online link is set."},
        {[&] { w.VisitUsOnFacebook2->trigger(); }, "No Twitter link is set."},
    };
    for (const Case& c : cases) {
        dialogs->Clear();
        c.command();
        EXPECT_TRUE(dialogs->Documents().empty());
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Text, c.said);
    }
    dialogs->Clear();
    w.ContactUs1->trigger();
    // Unlike an empty web link, an empty mail address still opens a bare "mailto:" with no
    // message.
    EXPECT_EQ(dialogs->Documents(), std::vector<std::string>{"mailto:"});
    EXPECT_TRUE(dialogs->Messages().empty());
}

// On a desktop with no browser or mail program every launch says what could
// not be opened or started instead of doing nothing.
TEST_F(LaunchersTest, ALaunchTheDesktopRefusesIsNamedInAnErrorBox) {
    TfrmMaim& w = Window();
    w.Websiteurl = "http://home.invalid/";
    w.Mailtourl = "help@mail.invalid";
    WriteProgram("update.exe");
    // update.exe is present, so the updater's failure comes from the refused desktop launch, not
    // from a missing file.
    dialogs->SetDesktopResult(false);
    struct Case {
        std::function<void()> command;
        std::string named;
    };
    const Case cases[] = {
        {[&] { w.VisitHomepage1->trigger(); }, "http://home.invalid/"},
        {[&] { w.ContactUs1->trigger(); }, "mailto:help@mail.invalid"},
        {[&] { w.Manual1->trigger(); }, folder.Path() + "Manual.html"},
        {[&] { w.CheckUpdate1->trigger(); }, folder.Path() + "update.exe"},
    };
    for (const Case& c : cases) {
        dialogs->Clear();
        c.command();
        ASSERT_EQ(dialogs->Messages().size(), 1u) << c.named;
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
        EXPECT_NE(dialogs->Messages()[0].Text.find(c.named), std::string::npos) << dialogs->Messages()[0].Text;
    }
    // A link read from the settings is named whole, its control bytes written out.
    w.Websiteurl = "http://home.invalid/\x1B[2J";
    dialogs->Clear();
    w.VisitHomepage1->trigger();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(
        dialogs->Messages()[0].Text,
        "The desktop could not open http://home.invalid/\\x1B[2J.\nNo program on this computer is set to open it.");
}

TEST_F(LaunchersTest, EditorAndCalculatorStartTheFirstDesktopProgramFound) {
    WriteProgram("bin1/gnome-text-editor", 0644);  // not executable: passed over
    WriteProgram("bin2/mousepad");
    WriteProgram("bin1/gedit");
    WriteProgram("bin2/kcalc");
    // PATH is "bin1", an empty entry, then "bin2/" with a trailing slash. gnome-text-editor in
    // bin1 is not executable and is skipped, gedit in bin1 is chosen over mousepad in bin2, and
    // kcalc is found in bin2 despite the trailing slash.
    EnvironmentScope path("PATH", folder.File("bin1") + "::" + folder.File("bin2") + "/");

    Window().Notepad1->trigger();
    Window().calculatorcounter1->trigger();
    ASSERT_EQ(dialogs->Programs().size(), 2u);
    EXPECT_EQ(dialogs->Programs()[0].Program, folder.File("bin1/gedit"));
    EXPECT_EQ(dialogs->Programs()[1].Program, folder.File("bin2/kcalc"));
    EXPECT_TRUE(dialogs->Programs()[0].Args.empty());
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(LaunchersTest, WithoutEditorOrCalculatorAClearMessageIsShown) {
    std::filesystem::create_directories(folder.File("empty"));
    // PATH points only at an empty folder, so neither search finds a program and each command
    // shows its own message.
    EnvironmentScope path("PATH", folder.File("empty"));
    Window().Notepad1->trigger();
    Window().calculatorcounter1->trigger();
    EXPECT_TRUE(dialogs->Programs().empty());
    ASSERT_EQ(dialogs->Messages().size(), 2u);
    EXPECT_NE(dialogs->Messages()[0].Text.find("No text editor was found"), std::string::npos);
    EXPECT_NE(dialogs->Messages()[0].Text.find("gedit"), std::string::npos);
    EXPECT_NE(dialogs->Messages()[1].Text.find("No calculator was found"), std::string::npos);
    EXPECT_EQ(dialogs->Messages()[1].Caption, "Tip");
}

TEST_F(LaunchersTest, TheUpdaterIsTakenOnlyFromTheProgramFolder) {
    // One in the current folder is never started in its place.
    WriteProgram("elsewhere/update.exe");
    {
        // The scope ends with this block, so the working folder is restored before update.exe is
        // placed in the program folder.
        CurrentFolderScope current(folder.File("elsewhere"));
        Window().CheckUpdate1->trigger();
    }
    EXPECT_TRUE(dialogs->Programs().empty());
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_NE(dialogs->Messages()[0].Text.find(folder.Path() + "update.exe"), std::string::npos)
        << dialogs->Messages()[0].Text;

    dialogs->Clear();
    WriteProgram("update.exe");
    Window().CheckUpdate1->trigger();
    EXPECT_TRUE(dialogs->Messages().empty());
    ASSERT_EQ(dialogs->Programs().size(), 1u);
    EXPECT_EQ(dialogs->Programs()[0].Program, folder.Path() + "update.exe");
}

TEST_F(LaunchersTest, AboutShowsItsWindowModallyAndFreesIt) {
    Window().About1->trigger();
    ASSERT_EQ(dialogs->Modals().size(), 1u);
    EXPECT_EQ(dialogs->Modals()[0].ClassName, "TaboutForm");
    // The global form pointer is null once the modal ends, so the form does not outlive its
    // showing.
    EXPECT_EQ(aboutForm, nullptr);
}

TEST_F(LaunchersTest, VideoTutorialOpensOnlyWithItsList) {
    TfrmMaim& w = Window();
    // The video list file holds one title|link line; both commands open the video form while it
    // exists.
    folder.WriteFile("read2.ini", "Intro|http://videos.invalid/intro\r\n");
    w.WatchVideoTutorial1->trigger();
    w.BtnVideo->click();
    ASSERT_EQ(dialogs->Modals().size(), 2u);
    EXPECT_EQ(dialogs->Modals()[0].ClassName, "TFormVideo");
    EXPECT_EQ(dialogs->Modals()[1].ClassName, "TFormVideo");
    EXPECT_EQ(FormVideo, nullptr);

    dialogs->Clear();
    std::filesystem::remove(folder.File("read2.ini"));
    w.WatchVideoTutorial1->trigger();
    w.BtnVideo->click();
    // Without read2.ini neither command opens the form, and neither shows a message.
    EXPECT_TRUE(dialogs->Modals().empty());
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(LaunchersTest, MenusCarryTheirShortcutsAndHiddenItems) {
    TfrmMaim& w = Window();
    EXPECT_EQ(w.ComprehensiveAnalyze1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(w.Manual1->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(w.MnuExit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    EXPECT_FALSE(w.ChartGraph1->isVisible());
    EXPECT_FALSE(w.DisplaySet1->isVisible());
    EXPECT_FALSE(w.CheckUpdate1->isVisible());
    EXPECT_EQ(w.DraingsAnalyze1->text().toStdString(), "Prior Drawing");
    EXPECT_EQ(w.HotColdAnalyze1->text().toStdString(), "Hot-Cold");
    EXPECT_EQ(w.BtnInsertImage->toolTip().toStdString(), "Statistic Drawings");
}

}  // namespace
