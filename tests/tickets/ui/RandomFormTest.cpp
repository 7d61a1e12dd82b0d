// The one-value input dialog in its three uses.
#include "tickets/ui/U_random.h"

#include "platform/ini/IniFile.h"
#include "platform/ui/ScriptedDialogs.h"
#include "base/MainState.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

#include <functional>
#include <optional>
#include <string>

namespace {

// Points the global LotteryPath at the program folder's "Test/" with its own Current_Set.ini, and
// restores the path in TearDown.
class RandomFormTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        saved_ = LotteryPath;
        UseLottery("Test");
    }
    void TearDown() override { LotteryPath = saved_; }

    // Overwrites Current_Set.ini with only a [LotteryParam] section, so any values remembered
    // there before are gone.
    void UseLottery(const std::string& name) {
        LotteryPath = folder.File(name + "/");
        folder.WriteFile(name + "/Current_Set.ini", "[LotteryParam]\r\ng_iCurrentPage=1\r\n");
    }
    std::string Remembered(TRandomUse use) const {
        const TRememberedKey key = RememberedKeyOf(use);
        // "<missing>" as the default tells a key never written apart from a key written with an
        // empty value.
        return TIniFile(LotteryPath + "Current_Set.ini").ReadString(key.Section, key.Key, "<missing>");
    }

    // Opens the use; the action plays the user on the open dialog.
    std::optional<std::string> Ask(TRandomUse use, const std::function<void(TrandomForm&)>& action) {
        // The action plays the user inside the modal run; returning form.result() passes on
        // whatever accept or reject the form itself chose.
        dialogs->QueueModal([&](QDialog& dialog) {
            auto& form = static_cast<TrandomForm&>(dialog);
            EXPECT_EQ(randomForm, &form);
            action(form);
            return form.result();
        });
        const std::optional<std::string> value = AskOneValue(nullptr, use);
        // After the modal run the global no longer points at the form.
        EXPECT_EQ(randomForm, nullptr);
        return value;
    }

    static void PressEnter(TrandomForm& form) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // The key press goes straight to the edit box, so no window focus is needed.
        QCoreApplication::sendEvent(form.Edit1, &press);
    }

    // The scope lasts for the whole test, so queued modals and recorded messages cover every Ask
    // in it.
    TScriptedDialogsScope dialogs;

private:
    std::string saved_;
};

// What each use must show and the ini section and key it remembers under, spelled as the code
// stores them.
struct UseCase {
    TRandomUse Use;
    const char* Caption;
    const char* Label1;
    const char* Label2;
    const char* Section;
    const char* Key;
};

const UseCase Uses[] = {
    {TRandomUse::Random, "Random", "Please input random numbers count:", "It's must be integer!", "Ramdom",
     "RamdomNumbers"},
    {TRandomUse::InputNumbers, "Input Numbers", "Please inpute your numbers:", "Formate: 4 7 13 16 20-26 36 52",
     "Select", "SelectNumbers"},
    {TRandomUse::AddTicket, "Add a Ticket", "Please inpute your numbers:", "Formate: 4 7 13 16 6 52", "AddSelect",
     "AddNumbers"},
};

TEST_F(RandomFormTest, EachUseShowsItsTextsAndRemembersUnderItsOwnKeyOnly) {
    for (const UseCase& use : Uses) {
        SCOPED_TRACE(use.Caption);
        // The file is rewritten each pass, so every use starts from the same three remembered
        // values.
        folder.WriteFile("Test/Current_Set.ini", "[Ramdom]\r\nRamdomNumbers=7\r\n[Select]\r\nSelectNumbers=1 2\r\n"
                                                 "[AddSelect]\r\nAddNumbers=3 4\r\n");
        const TRememberedKey key = RememberedKeyOf(use.Use);
        EXPECT_STREQ(key.Section, use.Section);
        EXPECT_STREQ(key.Key, use.Key);
        const std::string before = Remembered(use.Use);

        const std::optional<std::string> value = Ask(use.Use, [&](TrandomForm& form) {
            EXPECT_EQ(form.windowTitle().toStdString(), use.Caption);
            EXPECT_EQ(form.Label1->Caption(), use.Label1);
            EXPECT_EQ(form.Label2->Caption(), use.Label2);
            EXPECT_EQ(form.Edit1->Text(), before);  // the remembered value
            EXPECT_FALSE(form.Confirmed);
            form.Edit1->SetText(" 12 ");
            // Random gets " 12" instead, since a trailing space makes its integer check fail (see
            // the "12 " case below).
            if (use.Use == TRandomUse::Random) form.Edit1->SetText(" 12");
            form.BitBtnOk->click();
            EXPECT_TRUE(form.Confirmed);
            EXPECT_FALSE(form.isVisible());
        });
        ASSERT_TRUE(value.has_value());
        // The caller gets the text without its outer spaces.
        EXPECT_EQ(*value, "12");  // trimmed for the caller
        // Written untrimmed (the ini reader trims values as it reads them).
        const std::string written = use.Use == TRandomUse::Random ? " 12" : " 12 ";
        EXPECT_NE(folder.ReadFile("Test/Current_Set.ini").find(std::string(use.Key) + "=" + written + "\r\n"),
                  std::string::npos);
        // The other two uses keep the values they had, so each use writes only its own key.
        for (const UseCase& other : Uses) {
            if (other.Use == use.Use) continue;
            const TRememberedKey otherKey = RememberedKeyOf(other.Use);
            EXPECT_EQ(TIniFile(LotteryPath + "Current_Set.ini").ReadString(otherKey.Section, otherKey.Key, ""),
                      other.Use == TRandomUse::Random         ? "7"
                      : other.Use == TRandomUse::InputNumbers ? "1 2"
                                                              : "3 4");
        }
    }
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(RandomFormTest, CancelAndTheCloseBoxStillRememberTheTypedText) {
    // Two ways to end without OK: the Cancel button and the window's close box.
    const std::function<void(TrandomForm&)> endings[] = {
        [](TrandomForm& form) { form.BitBtnCnacel->click(); },
        [](TrandomForm& form) { form.close(); },
    };
    for (const auto& end : endings) {
        // No value goes back to the caller when the dialog is not confirmed.
        EXPECT_FALSE(Ask(TRandomUse::AddTicket, [&](TrandomForm& form) {
            form.Edit1->SetText("5 6 7");
            end(form);
            EXPECT_FALSE(form.isVisible());
            EXPECT_FALSE(form.Confirmed);
        }));
        EXPECT_EQ(Remembered(TRandomUse::AddTicket), "5 6 7");
        // The next opening of the same use shows it; an emptied text is remembered too.
        Ask(TRandomUse::AddTicket, [&](TrandomForm& form) {
            EXPECT_EQ(form.Edit1->Text(), "5 6 7");
            form.Edit1->SetText("");
            end(form);
        });
        // The empty string here, not "<missing>", shows the key was written with no value.
        EXPECT_EQ(Remembered(TRandomUse::AddTicket), "");
    }
    // Random's key was never written in this test.
    EXPECT_EQ(Remembered(TRandomUse::Random), "<missing>");
}

TEST_F(RandomFormTest, RandomCountMustConvertAsAnInteger) {
    struct Case {
        const char* Text;
        bool Accepted;
    };
    // Accepted: plain digits, a leading space, a $-prefixed hexadecimal form and a negative
    // number. Refused: trailing letters, a trailing space, a decimal and 99999999999, which is
    // larger than 2147483647, the greatest 32-bit int.
    const Case cases[] = {{"12", true},   {" 12", true},  {"$0A", true},  {"-3", true},
                          {"12x", false}, {"12 ", false}, {"1.5", false}, {"99999999999", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Messages are cleared so each case counts only its own.
        dialogs->Clear();
        const std::optional<std::string> value = Ask(TRandomUse::Random, [&](TrandomForm& form) {
            form.Edit1->SetText(c.Text);
            PressEnter(form);  // Enter clicks OK
            EXPECT_EQ(form.isVisible(), !c.Accepted);
            EXPECT_EQ(form.Confirmed, c.Accepted);
            EXPECT_EQ(form.Edit1->Text(), c.Text);  // left for the user to correct
            // A refused text leaves the dialog open, so Cancel ends the modal run.
            if (form.isVisible()) form.BitBtnCnacel->click();
        });
        EXPECT_EQ(value.has_value(), c.Accepted);
        if (c.Accepted) {
            EXPECT_TRUE(dialogs->Messages().empty());
        } else {
            ASSERT_EQ(dialogs->Messages().size(), 1u);
            EXPECT_EQ(dialogs->Messages()[0].Text, "Formate error!");
            EXPECT_EQ(dialogs->Messages()[0].Buttons, MsgButtons::Ok);
            // The message box carries the application's name as its caption.
            EXPECT_EQ(dialogs->Messages()[0].QCaption, QApplication::applicationName());
        }
    }
}

TEST_F(RandomFormTest, OtherUsesLeaveTheirTextToTheCaller) {
    // These uses do no check: any text not empty, commas and letters included, goes back to the
    // caller as typed.
    for (TRandomUse use : {TRandomUse::InputNumbers, TRandomUse::AddTicket}) {
        EXPECT_EQ(Ask(use,
                      [](TrandomForm& form) {
                          form.Edit1->SetText("4,7 x");
                          PressEnter(form);
                      }),
                  std::optional<std::string>("4,7 x"));
    }
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(RandomFormTest, AnEmptyTextIsIgnoredByOkAndEnterInEveryUse) {
    for (const UseCase& use : Uses) {
        SCOPED_TRACE(use.Caption);
        // An empty text makes both OK and Enter do nothing: the dialog stays open and unconfirmed,
        // and closing it ends the run.
        Ask(use.Use, [](TrandomForm& form) {
            form.Edit1->SetText("");
            form.BitBtnOk->click();
            PressEnter(form);
            EXPECT_TRUE(form.isVisible());
            EXPECT_FALSE(form.Confirmed);
            form.Edit1->SetText("x");
            form.close();
        });
    }
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(RandomFormTest, EachLotteryRemembersItsOwnValues) {
    // The value goes to lottery "Test".
    Ask(TRandomUse::InputNumbers, [](TrandomForm& form) {
        form.Edit1->SetText("1-5");
        form.BitBtnOk->click();
    });
    // Switching lottery points LotteryPath at another folder, so the next dialog starts with an
    // empty text.
    UseLottery("Other");
    Ask(TRandomUse::InputNumbers, [](TrandomForm& form) {
        EXPECT_EQ(form.Edit1->Text(), "");
        form.Edit1->SetText("9 10");
        form.BitBtnOk->click();
    });
    EXPECT_EQ(Remembered(TRandomUse::InputNumbers), "9 10");
    UseLottery("Test");
    // Going back to "Test" rewrote its file, so the value typed there earlier is gone.
    EXPECT_EQ(Remembered(TRandomUse::InputNumbers), "<missing>");  // UseLottery rewrote the file
}

}  // namespace
