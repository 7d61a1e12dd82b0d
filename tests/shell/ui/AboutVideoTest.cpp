/*
 * Checks the About window and the video tutorial window, each made from frmMaim and filled from
 * its name and link fields. LinkWindowTest points AppPath at a temporary program folder and makes
 * a TfrmMaim that it owns, setting the global frmMaim to it. TScriptedDialogsScope records each
 * document a click asks to open, so tests compare them as a list. It also hands a queued handler
 * the dialog that Dialogs().ExecModal shows. The video window takes up to five title and link
 * pairs from read2.ini in the folder.
 */
#include "shell/ui/U_AboutForm.h"
#include "shell/ui/U_Main.h"
#include "shell/ui/U_Video.h"

#include "platform/ui/ScriptedDialogs.h"
#include "base/MainState.h"
#include "support/ProgramFolder.h"
#include "support/UiEvents.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include <memory>

namespace {

// A program folder and a main window whose link texts the windows read.
class LinkWindowTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        // AppPath is set before the window is made.
        AppPath = folder.Path();
        main_ = std::make_unique<TfrmMaim>();
        // frmMaim is a plain pointer to the window that main_ owns.
        frmMaim = main_.get();
        frmMaim->ProgramName = "Tavelium Test";
        frmMaim->Websiteurl = "http://home.example/";
        frmMaim->Mailtourl = "help@home.example";
        frmMaim->WatchVideoTutorialurl = "http://home.example/more-videos";
    }
    void TearDown() override {
        // frmMaim is cleared before main_ destroys the window with the fixture, so the global is
        // never left pointing at it.
        frmMaim = nullptr;
        AppPath.clear();
    }

    TScriptedDialogsScope dialogs;
    std::unique_ptr<TfrmMaim> main_;
};

using AboutFormTest = LinkWindowTest;
using VideoFormTest = LinkWindowTest;

// The ten tagged labels in tag order (title 1, link 1, title 2 ...).
std::vector<TLabel*> TaggedLabels(TFormVideo& video) {
    // By tag, Label4 and Label5 take the first line, Label2 and Label1 the second, Label6 and
    // Label3 the third, Label7 and Label8 the fourth, and Label11 and Label12 the fifth.
    return {video.Label4, video.Label5, video.Label2, video.Label1,  video.Label6,
            video.Label3, video.Label7, video.Label8, video.Label11, video.Label12};
}

std::vector<std::string> Captions(const std::vector<TLabel*>& labels) {
    std::vector<std::string> captions;
    for (const TLabel* label : labels) captions.push_back(label->Caption());
    return captions;
}

}  // namespace

TEST_F(AboutFormTest, ShowsTheMainWindowsTitleAndLinks) {
    TaboutForm about(frmMaim);
    about.show();
    EXPECT_EQ(about.windowTitle(), "About");
    EXPECT_EQ(about.RzPageControl1->count(), 1);
    EXPECT_EQ(about.RzPageControl1->tabText(0), " About    ");
    EXPECT_EQ(about.Label4->Caption(), "Tavelium Test");
    // The version and last-update texts are fixed; they are not taken from the main window.
    EXPECT_EQ(about.Label2->Caption(), "Version: 2014.1");
    EXPECT_EQ(about.Label5->Caption(), "http://home.example/");
    EXPECT_EQ(about.Label7->Caption(), "help@home.example");
    EXPECT_EQ(about.Label6->Caption(), "Last Update: 4/26/2014");
    EXPECT_EQ(about.BitBtnOk->Caption(), "OK");
}

TEST_F(AboutFormTest, LinksOpenTheAddressAndAMailMessage) {
    TaboutForm about(frmMaim);
    about.show();
    Click(about.Label5);
    // Label5 opens its address as written, and Label7 opens the mail address with "mailto:" in
    // front.
    Click(about.Label7);
    const std::vector<std::string> expected = {"http://home.example/", "mailto:help@home.example"};
    EXPECT_EQ(dialogs->Documents(), expected);
}

TEST_F(AboutFormTest, EmptyMailAddressOpensMailtoAlone) {
    frmMaim->Mailtourl.clear();
    TaboutForm about(frmMaim);
    about.show();
    EXPECT_EQ(about.Label7->Caption(), "");
    // The click handler is called directly on the empty label, and it still opens "mailto:" with
    // nothing after it.
    about.Label7Click();
    ASSERT_EQ(dialogs->Documents().size(), 1u);
    EXPECT_EQ(dialogs->Documents()[0], "mailto:");
}

TEST_F(AboutFormTest, OkClosesTheModalShow) {
    TaboutForm about(frmMaim);
    // The handler runs while ExecModal shows the window. Clicking OK there must hide it, and the
    // window's result is returned as the modal show's result.
    dialogs->QueueModal([&](QDialog&) {
        about.BitBtnOk->click();
        EXPECT_FALSE(about.isVisible());
        return about.result();
    });
    Dialogs().ExecModal(about);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(VideoFormTest, FiveLinesFillAllTenLabelsInLineOrder) {
    // The file has six lines, but only the first five reach the labels.
    folder.WriteFile("read2.ini", "T1|L1\r\nT2|L2\r\nT3|L3\r\nT4|L4\r\nT5|L5\r\nT6|L6\r\n");
    TFormVideo video(frmMaim);
    video.show();
    const std::vector<std::string> expected = {"T1", "L1", "T2", "L2", "T3", "L3", "T4", "L4", "T5", "L5"};
    EXPECT_EQ(Captions(TaggedLabels(video)), expected);
    EXPECT_EQ(video.Label9->Caption(), "Watch more videos please visit the following URL:");
    // Label10 shows WatchVideoTutorialurl.
    EXPECT_EQ(video.Label10->Caption(), "http://home.example/more-videos");
    EXPECT_EQ(video.windowTitle(), "Watch Video Tutorial");
    EXPECT_EQ(video.BitBtnOk->Caption(), "OK(&C)");
}

TEST_F(VideoFormTest, ShortListFillsWhatItHasAndLeavesTheRestEmpty) {
    // An empty file still shows the window with every label empty. In the third file, "C" has no
    // bar, so its title is empty and "C" is its link.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {"", "", "", "", "", "", "", "", "", ""}},
        {"Only|one\r\n", {"Only", "one", "", "", "", "", "", "", "", ""}},
        {"A|1\r\nB|2\r\nC", {"A", "1", "B", "2", "", "C", "", "", "", ""}},
    };
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(file);
        folder.WriteFile("read2.ini", file);
        TFormVideo video(frmMaim);
        video.show();
        // Any list file that exists keeps the window open, however short it is.
        EXPECT_TRUE(video.isVisible());
        EXPECT_EQ(Captions(TaggedLabels(video)), expected);
    }
}

TEST_F(VideoFormTest, LinkRunsToTheEndOfItsLine) {
    folder.WriteFile("read2.ini", "Intro|part1|part2\r\n");
    TFormVideo video(frmMaim);
    video.show();
    EXPECT_EQ(video.Label4->Caption(), "Intro");
    EXPECT_EQ(video.Label5->Caption(), "part1|part2");
}

TEST_F(VideoFormTest, EveryLinkLabelOpensItsCaption) {
    folder.WriteFile("read2.ini", "T1|L1\r\nT2|L2\r\nT3|L3\r\nT4|L4\r\nT5|L5\r\n");
    TFormVideo video(frmMaim);
    video.show();
    // Label10 is clicked last, so the more-videos link follows the five pair links.
    for (TLabel* link : {video.Label5, video.Label1, video.Label3, video.Label8, video.Label12, video.Label10})
        Click(link);
    // Clicking a title adds nothing, so seven clicks give six documents.
    Click(video.Label4);  // a title is no link
    const std::vector<std::string> expected = {"L1", "L2", "L3", "L4", "L5", "http://home.example/more-videos"};
    EXPECT_EQ(dialogs->Documents(), expected);
}

TEST_F(VideoFormTest, WithoutTheListTheWindowClosesAtOnce) {
    // Both the list file and the more-videos link are removed.
    std::remove(folder.File("read2.ini").c_str());
    frmMaim->WatchVideoTutorialurl.clear();
    TFormVideo video(frmMaim);
    video.show();
    // Visibility is checked only after pending events run, so a close posted during the show has
    // taken effect.
    QCoreApplication::processEvents();
    EXPECT_FALSE(video.isVisible());
    EXPECT_EQ(video.Label10->Caption(), "");
    EXPECT_EQ(video.Label4->Caption(), "");
}

// Closing during the show of a modal dialog must end its modal loop, not leave
// the loop running behind a hidden window.
TEST_F(VideoFormTest, ModalShowWithoutTheListEndsByItself) {
    std::remove(folder.File("read2.ini").c_str());
    TFormVideo video(frmMaim);
    bool rescued = false;
    // The timer belongs to the window, so it cannot fire once the window is gone. After 5 seconds
    // it ends the loop and marks the test failed, so a modal loop that never ends cannot hang the
    // run.
    QTimer::singleShot(5000, &video, [&] {
        rescued = true;
        video.done(QDialog::Rejected);
    });
    // exec returns only when the window ends its own modal loop or the timer ends it.
    video.exec();
    EXPECT_FALSE(rescued) << "the modal show had to be ended from outside";
}

TEST_F(VideoFormTest, OkClosesTheWindow) {
    TFormVideo video(frmMaim);
    video.show();
    video.BitBtnOk->click();
    EXPECT_FALSE(video.isVisible());
}
