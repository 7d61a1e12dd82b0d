// A lottery's first start, or the first time it is chosen, sets up its folder:
// the template settings, default conditions measured on the drawings that can
// be read, and one warning that names a drawing line passed over; a later
// start or choice names such lines again. A folder an earlier start left
// incomplete gets the template keys it lacks.
#include "MainWindowFixture.h"

#include "platform/db/Query.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/QtText.h"
#include "shell/ui/U_SelectLottery.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Thirty Powerball drawings; line k (from 0) holds k+1 ... k+5 and the bonus
// number 1, so its smallest number is k+1.
std::vector<std::string> PowerballLines() {
    std::vector<std::string> lines;
    for (int k = 0; k < 30; ++k) {
        std::string line = "7/" + std::to_string(k + 1) + "/2026";
        for (int i = 1; i <= 5; ++i) line += " " + std::to_string(k + i);
        lines.push_back(line + " 01");
    }
    return lines;
}
std::string Bytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

class NewLotteryFolderTest : public MainWindowTest {
protected:
    enum class Path { Start, Switch };

    // Starts the program in Powerball, or starts it in the lottery "Test"
    // (a folder of its own) and chooses Powerball in "Select Lottery".
    void BringUpPowerball(Path path) {
        if (path == Path::Start) {
            Window().show();
            QApplication::processEvents();  // the warning follows the first paint
            return;
        }
        UseTestLottery();
        WriteDrawings(ThreeDrawings());
        WriteLotterySettings("ProgramName=Test bench\r\n");
        Window().show();
        QApplication::processEvents();
        dialogs->Clear();
        dialogs->QueueModal([](QDialog& dialog) {
            auto& form = static_cast<TLotteryForm&>(dialog);
            form.multistateCheck->setChecked(false);
            form.multistateCheck->setChecked(true);
            TADOQuery& rows = DataMod->QueLottery;
            for (rows.First(); !rows.Eof(); rows.Next())
                if (rows.FieldByName("Lottery_Name").AsString() == "Powerball") {
                    form.DBGridEhFBaseCellClick();
                    break;
                }
            form.RzBitBtn2->click();
            return 0;
        });
        Window().MnuWelcomeClick();
        EXPECT_EQ(dialogs->PendingModals(), 0u);
    }

    static std::string Condition(int id) {
        TADOQuery read("testQuery", &DataMod->daConnect);
        read.SetSQL("select Condition from Filters where ID=" + std::to_string(id));
        read.Open();
        return read.Fields(0).AsString();
    }
    static std::string LotteryKey(const std::string& path, const std::string& key) {
        return TIniFile(path).ReadString("LotteryParam", key, "<missing>");
    }
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

TEST_F(NewLotteryFolderTest, DamagedDrawingsNeitherStopTheFirstStartNorLeaveTheFolderHalfMade) {
    const std::string drawings = folder.File("Drawings/Powerball.Txt");
    const std::string settings = folder.File("Powerball/Current_Set.ini");
    std::vector<std::string> withLetter = PowerballLines();
    withLetter[27] = "8/1/2026 06 17 27 48 5O 05";
    std::vector<std::string> withText = PowerballLines();
    for (const char* n : {"01", "02", "03"}) withText.push_back(std::string("line ") + n + " of damaged data end");
    // What an earlier start cut short left at exit: the window state alone.
    const std::string cutShort = "[LotteryParam]\r\nDraingsIndex=29\r\nWidth=1100\r\nHeight=700\r\nRun=1\r\n";

    const struct Case {
        const char* what;
        std::function<std::string()> drawings;
        std::string earlierSettings;       // the folder as an earlier start left it; "" no folder
        std::string minimumNumber;         // the condition of "Minimum Number" afterwards
        std::vector<std::string> warning;  // parts of the one warning; none: no message
        int named = 0;                     // drawing lines the warning names
    } cases[] = {
        {"a clean history", [] { return Bytes(PowerballLines()); }, "", "11-30", {}},
        {"a letter in one of the newest twenty lines",
         [&] { return Bytes(withLetter); },
         "",
         // the twenty readable lines up to the newest: 9 to 29 but 27
         "10-30",
         {drawings + ": line 28 cannot be read: \"8/1/2026 06 17 27 48 5O 05\"\n\nEvery window passes over the 1 "
                     "line of the drawings file that holds no drawing; \"Edit Drawings\" lists it, to mend or delete "
                     "it."},
         1},
        {"a JPEG picture",
         [&] { return folder.ReadFile("Brimvale.jpg"); },
         "",
         "kept",
         {drawings + ": line 1 cannot be read: \"", " more lines\n\nEvery window passes over the ",
          " lines of the drawings file that hold no drawing; \"Edit Drawings\" lists them, to mend or delete "
          "them.\nNo line of the drawings file can be read as a drawing: the filter conditions stay as they were."},
         10},
        {"a clean history after a start cut short", [] { return Bytes(PowerballLines()); }, cutShort, "kept", {}},
        // The folder is there: no conditions are measured, and the lines are
        // named all the same.
        {"three text lines at the newest end at a later start",
         [&] { return Bytes(withText); },
         cutShort,
         "kept",
         {drawings + ": line 31 cannot be read: \"line 01 of damaged data end\"\n" + drawings +
          ": line 32 cannot be read: \"line 02 of damaged data end\"\n" + drawings +
          ": line 33 cannot be read: \"line 03 of damaged data end\"\n\nEvery window passes over the 3 lines of "
          "the drawings file that hold no drawing; \"Edit Drawings\" lists them, to mend or delete them."},
         3},
    };
    const std::string shippedChoice = folder.ReadFile("Lottery_Set.ini");
    for (const Path path : {Path::Start, Path::Switch}) {
        for (const Case& c : cases) {
            const std::string where = std::string(c.what) + (path == Path::Start ? " at start" : " at a switch");
            // A fresh start on the shipped choice of lottery, without lottery folders.
            TearDown();
            std::filesystem::remove_all(folder.File("Powerball"));
            std::filesystem::remove_all(folder.File("Test"));
            folder.WriteFile("Lottery_Set.ini", shippedChoice);
            dialogs->Clear();
            SetUp();
            folder.WriteFile("Drawings/Powerball.Txt", c.drawings());
            if (!c.earlierSettings.empty()) folder.WriteFile("Powerball/Current_Set.ini", c.earlierSettings);
            DataMod->daConnect.Execute("update Filters set Condition = 'kept'");

            BringUpPowerball(path);

            ASSERT_EQ(CurrentLotteryName, "Powerball") << where;
            EXPECT_EQ(Condition(14), c.minimumNumber) << where;
            // The template is in the folder, and the restore ran to its end.
            EXPECT_EQ(LotteryKey(settings, "ProgramName"), "Tavelium") << where;
            EXPECT_EQ(LotteryKey(settings, "Websiteurl"), "http://www.tavelium.example/") << where;
            EXPECT_EQ(FromQ(Window().windowTitle()), "Tavelium") << where;
            if (!c.earlierSettings.empty()) {
                EXPECT_EQ(LotteryKey(settings, "Width"), "1100") << where;
                EXPECT_EQ(Window().width(), 1100) << where;
            }

            std::string shown;
            for (const auto& message : dialogs->Messages()) shown += message.Caption + ": " + message.Text + "\n";
            if (c.warning.empty()) {
                EXPECT_TRUE(dialogs->Messages().empty()) << where << "\n" << shown;
            } else {
                ASSERT_EQ(dialogs->Messages().size(), 1u) << where << "\n" << shown;
                const auto& message = dialogs->Messages()[0];
                EXPECT_EQ(message.Caption, "Warning") << where;
                EXPECT_EQ(message.Icon, MsgIcon::Warning) << where;
                for (const std::string& part : c.warning)
                    EXPECT_NE(message.Text.find(part), std::string::npos) << where << ": " << message.Text;
                EXPECT_EQ(Count(message.Text, drawings), c.named) << where << ": " << message.Text;
            }

            // Leaving keeps what the template gave.
            Window().SaveCurrentSettings();
            EXPECT_EQ(LotteryKey(settings, "ProgramName"), "Tavelium") << where;
        }
    }
}

}  // namespace
