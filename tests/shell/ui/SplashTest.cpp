/*
 * Tests for the start-up splash window Tfrmflash, which takes its title and address from the
 * [LotteryParam] section of the program folder's Current_Set.ini and shows its picture over the
 * whole window. Each test starts from the template file, builds and shows a window through
 * ShowSplash, then checks captions, picture, layout or clicks. A missing file keeps the window's
 * built-in captions, and a missing or broken picture only drops the picture. Closing the window,
 * by a picture click or by the start-up's close, frees it through deferred deletion and clears the
 * global frmflash, which the tests see by flushing DeferredDelete events.
 */
#include "shell/ui/U_flash.h"

#include "platform/ui/ScriptedDialogs.h"
#include "base/MainState.h"
#include "support/ProgramFolder.h"
#include "support/UiEvents.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

// The expected captions below are this file's ProgramName and Websiteurl values.
const char* const Template = "[LotteryParam]\r\nProgramName=Tavelium Test\r\nWebsiteurl=http://splash.example/\r\n";

class SplashTest : public ProgramFolderTest {
protected:
    // Rewritten before each test so every test starts with the template present, even after an
    // earlier test removed or replaced it.
    void SetUp() override { folder.WriteFile("Current_Set.ini", Template); }

    // A splash shown as the start-up shows it, freed at the end of the test.
    Tfrmflash& ShowSplash() {
        splash_ = new Tfrmflash(nullptr);
        // The global is set to the same window so the close tests can check that the window clears
        // it when it is freed.
        frmflash = splash_;
        splash_->ShowNow();
        return *splash_;
    }

    // splash_ is a QPointer, so it is null once the window has deleted itself or the picture loop
    // has deleted it; delete of that null pointer does nothing.
    void TearDown() override { delete splash_.data(); }

    QPointer<Tfrmflash> splash_;
};

}  // namespace

TEST_F(SplashTest, ShowsTitleAddressAndPictureOfTheProgramFolder) {
    Tfrmflash& splash = ShowSplash();
    EXPECT_TRUE(splash.isVisible());
    // A fixed 442 by 296 size, and at 46 the picture covers the whole window.
    EXPECT_EQ(splash.size(), QSize(442, 296));
    EXPECT_EQ(splash.LMDLabel1->Caption(), "Tavelium Test");
    EXPECT_EQ(splash.LMDLabel2->Caption(), "http://splash.example/");
    EXPECT_TRUE(splash.Image1->FromFile);
    EXPECT_EQ(splash.Image1->geometry(), splash.rect());
    // The picture is the shipped one: its top-left corner is light, not black.
    const QImage shown = splash.grab().toImage();
    // qGray is on a 0 to 255 scale, so above 200 means a light pixel at (5, 5).
    EXPECT_GT(qGray(shown.pixel(5, 5)), 200);
}

TEST_F(SplashTest, WithoutTheTemplateKeepsItsOwnCaptionsAndPicture) {
    // With the template removed, the window falls back to its built-in title, a non-empty built-in
    // address and its own picture.
    std::remove(folder.File("Current_Set.ini").c_str());
    Tfrmflash& splash = ShowSplash();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.LMDLabel1->Caption(), "Tavelium 2014");
    EXPECT_FALSE(splash.LMDLabel2->Caption().empty());
    EXPECT_FALSE(splash.Image1->FromFile);
}

// A picture that cannot be shown is decoration lost, not a failed start.
TEST_F(SplashTest, MissingOrDamagedPictureShowsTheSplashWithoutIt) {
    // The shipped picture is read so the cut-short case can write its first third back.
    const std::string picture = folder.ReadFile("Brimvale.jpg");
    const std::pair<const char*, std::string> cases[] = {
        {"missing", ""},
        {"not a picture", "Brimvale"},
        {"cut short", picture.substr(0, picture.size() / 3)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        std::remove(folder.File("Brimvale.jpg").c_str());
        // An empty byte string leaves the file removed, which is the missing case.
        if (!bytes.empty()) folder.WriteFile("Brimvale.jpg", bytes);
        Tfrmflash* splash = nullptr;
        // A throw is reported as a failure and leaves splash null, so the assertion then stops
        // this case.
        EXPECT_NO_THROW(splash = &ShowSplash());
        ASSERT_NE(splash, nullptr);
        EXPECT_TRUE(splash->isVisible());
        EXPECT_FALSE(splash->Image1->FromFile);
        EXPECT_EQ(splash->LMDLabel1->Caption(), "Tavelium Test");
        // Each window is freed inside the loop, so the QPointer is null by TearDown.
        delete splash;
    }
}

TEST_F(SplashTest, ReadsTheProgramFolderTemplateNeverTheLotteryCopy) {
    folder.WriteFile("Lotto/Current_Set.ini",
                     "[LotteryParam]\r\nProgramName=Edited copy\r\nWebsiteurl=http://copy.example/\r\n");
    // LotteryPath points at a copy with other values, and the captions must still come from the
    // program folder. EXPECT failures do not return, so the reset at 90 always runs.
    LotteryPath = folder.File("Lotto/");
    Tfrmflash& splash = ShowSplash();
    EXPECT_EQ(splash.LMDLabel1->Caption(), "Tavelium Test");
    EXPECT_EQ(splash.LMDLabel2->Caption(), "http://splash.example/");
    LotteryPath.clear();
}

TEST_F(SplashTest, ALongAddressStaysInsideTheWindow) {
    folder.WriteFile("Current_Set.ini", "[LotteryParam]\r\nProgramName=Tavelium\r\n"
                                        "Websiteurl=http://a-rather-long-address.tavelium.example/start\r\n");
    Tfrmflash& splash = ShowSplash();
    // QRect::right() is x + width - 1, so at most width() means the label ends inside the window.
    EXPECT_LE(splash.LMDLabel2->geometry().right(), splash.width());
    EXPECT_GE(splash.LMDLabel2->x(), 0);
}

TEST_F(SplashTest, AddressClickOpensIt) {
    // The scope collects the documents opened while it lives, so the click can be checked without
    // opening anything.
    TScriptedDialogsScope dialogs;
    Tfrmflash& splash = ShowSplash();
    Click(splash.LMDLabel2);
    ASSERT_EQ(dialogs->Documents().size(), 1u);
    EXPECT_EQ(dialogs->Documents()[0], "http://splash.example/");
}

TEST_F(SplashTest, PictureClickClosesAndFreesTheWindow) {
    Tfrmflash& splash = ShowSplash();
    Click(splash.Image1);
    // The click may already have freed the window, so visibility is read only while the pointer is
    // alive.
    EXPECT_FALSE(splash_.isNull() ? false : splash_->isVisible());
    // Runs the pending deferred deletes now, so the window freed on close is gone before the
    // checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash_.isNull());
    EXPECT_EQ(frmflash, nullptr);
}

TEST_F(SplashTest, StartUpCloseFreesTheWindowAndClearsItsPointer) {
    ShowSplash();
    // Closes through the global, as the start-up does.
    frmflash->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash_.isNull());
    EXPECT_EQ(frmflash, nullptr);
}
