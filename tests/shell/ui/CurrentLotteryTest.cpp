/*
 * Checks LoadCurrentLottery on the main window. It covers which lottery Lottery_Set.ini picks, the
 * globals the load sets, the number buttons and bonus controls it shows, and the drawings list
 * with the newest drawing chosen. It also covers the lottery folder the load makes with a copy of
 * the Current_Set.ini template. UseTestLottery picks a lottery named Test with any extra settings
 * lines given, and WriteDrawings writes its Drawings/Test.Txt. Looped cases end with
 * DestroyWindow, so each case loads into a new window. Emitting a combo's activated signal fills
 * LastDrawnNumbers and the status pane, while setting the index from code does not.
 */
#include "MainWindowFixture.h"

#include "platform/ini/IniFile.h"
#include "platform/text/Convert.h"

#include "platform/ui/QtText.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class CurrentLotteryTest : public MainWindowTest {
protected:
    std::vector<int> VisibleNumbers() {
        // Tag holds the number each button stands for, so the result lists the shown numbers in
        // button order.
        std::vector<int> shown;
        for (TRzButton* button : Window().NumberButtons)
            if (!button->isHidden()) shown.push_back(button->Tag);
        return shown;
    }
    std::vector<std::string> DrawingItems() {
        std::vector<std::string> items;
        for (int i = 0; i < Window().ComboDrawndata->count(); ++i)
            items.push_back(FromQ(Window().ComboDrawndata->itemText(i)));
        return items;
    }
    static std::vector<int> Range(int from, int to) {
        // Range includes both ends, and when from exceeds to the result is empty, so Range(1, 0)
        // stands for no buttons shown.
        std::vector<int> numbers;
        for (int n = from; n <= to; ++n) numbers.push_back(n);
        return numbers;
    }
};

TEST_F(CurrentLotteryTest, WithoutPlayLotterySectionTheDefaultLotteryIsLoaded) {
    // This settings file has no [PlayLottery] section.
    folder.WriteFile("Lottery_Set.ini", "[SelectForm]\r\nGroup=2\r\n");
    Window().LoadCurrentLottery();

    EXPECT_EQ(AppPath, folder.Path());
    EXPECT_EQ(TicketsFile, folder.Path() + "Data/Tickets.Txt");
    EXPECT_EQ(CurrentLotteryName, "Powerball-PB553");
    EXPECT_EQ(LotteryPath, folder.Path() + "Powerball-PB553/");
    EXPECT_EQ(HighestNumber, 55);
    EXPECT_EQ(BallsPerDrawing, 5);
    EXPECT_EQ(BonusBallCount, 1);
    EXPECT_EQ(HighestBonusNumber, 39);
    EXPECT_EQ(BonusBallName, "Poweball");
    EXPECT_EQ(DrawingsFile, folder.Path() + "Drawings/PowerballPB553.Txt");
    EXPECT_EQ(Window().RzRegIniFile.Path(), folder.Path() + "Lottery_Set.ini");

    // One button is shown for each number up to HighestNumber, which is 55 here.
    EXPECT_EQ(VisibleNumbers(), Range(1, 55));
    EXPECT_EQ(Window().LabelLotteryName->Caption(), "Lottery  Name: Powerball-PB553");
    EXPECT_EQ(Window().bounsLabel->Caption(), "Poweball:");
    EXPECT_FALSE(Window().bounsMemo->isHidden());
    // No drawings file of that name: the list stays empty.
    EXPECT_EQ(Window().ComboDrawndata->count(), 0);
    // The lottery folder is made, with a copy of the template.
    EXPECT_EQ(folder.ReadFile("Powerball-PB553/Current_Set.ini"), folder.ReadFile("Current_Set.ini"));
}

TEST_F(CurrentLotteryTest, TheShippedLotteryIsPowerballWithItsDrawings) {
    Window().LoadCurrentLottery();
    EXPECT_EQ(CurrentLotteryName, "Powerball");
    EXPECT_EQ(HighestNumber, 69);
    EXPECT_EQ(HighestBonusNumber, 26);
    EXPECT_EQ(BonusBallName, "Powerball");
    EXPECT_GT(Window().ComboDrawndata->count(), 100);
    // The newest drawing, last in the list, is chosen.
    EXPECT_EQ(Window().ComboDrawndata->currentIndex(), Window().ComboDrawndata->count() - 1);
    EXPECT_EQ(LastDrawnNumbers.size(), 6u);
}

TEST_F(CurrentLotteryTest, HighestNumberDecidesWhichNumberButtonsShow) {
    struct Case {
        std::string from;
        int lastShown;
    };
    // A value of 95 is capped at 80, zero and negative values show no button, and a value that is
    // not a number gives 55.
    for (const Case& c :
         {Case{"49", 49}, Case{"80", 80}, Case{"95", 80}, Case{"0", 0}, Case{"-3", 0}, Case{"many", 55}}) {
        UseTestLottery("From=" + c.from + "\r\n");
        Window().LoadCurrentLottery();
        EXPECT_EQ(VisibleNumbers(), Range(1, c.lastShown)) << "From=" << c.from;
        DestroyWindow();
    }
}

TEST_F(CurrentLotteryTest, BonusControlsFollowTheBonusBalls) {
    UseTestLottery("Bouns=0\r\nBounsName=Star\r\n");
    Window().LoadCurrentLottery();
    // These are the seven bonus controls, which are hidden or shown together.
    QWidget* const controls[] = {Window().bounsLabel,       Window().bounsMemo,       Window().bomclearButton,
                                 Window().bounsselButton,   Window().allbRadioButton, Window().inbRadioButton,
                                 Window().randonRadioButton};
    for (QWidget* control : controls) EXPECT_TRUE(control->isHidden()) << FromQ(control->objectName());
    EXPECT_EQ(Window().bounsLabel->Caption(), "Bouns:");  // untouched without bonus balls

    UseTestLottery("Bouns=1\r\nBounsName=   \r\n");
    Window().LoadCurrentLottery();
    for (QWidget* control : controls) EXPECT_FALSE(control->isHidden()) << FromQ(control->objectName());
    // A name made only of blanks gives the name "Bouns", and the label keeps "Bouns:".
    EXPECT_EQ(BonusBallName, "Bouns");
    EXPECT_EQ(Window().bounsLabel->Caption(), "Bouns:");

    UseTestLottery("Bouns=2\r\nBounsName=Lucky Star\r\n");
    Window().LoadCurrentLottery();
    // With a name given, the label shows that name followed by a colon.
    EXPECT_EQ(Window().bounsLabel->Caption(), "Lucky Star:");
}

// A lottery's name may be 200 characters long: the window keeps its size and
// cuts the name, whole in the label's tooltip.
TEST_F(CurrentLotteryTest, ALongLotteryNameIsCutAndTheWindowKeepsItsSize) {
    const auto useLottery = [&](const std::string& name) {
        folder.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=" + name + "\r\nLotteryFile=Test.Txt\r\n");
        Window().LoadCurrentLottery();
        // Events run after each load so that the label's new text reaches the layout before any
        // size is read.
        QApplication::processEvents();
    };
    Window().show();
    useLottery("Short");
    // The window's first layouts settle over a few rounds of events.
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    const QSize window = Window().size();
    const int leastWidth = Window().minimumSizeHint().width();
    TOneLineLabel* label = Window().LabelLotteryName;
    EXPECT_EQ(label->text(), QStringLiteral("Lottery  Name: Short"));
    EXPECT_EQ(ToolTipText(label), QString());

    const std::string name(200, 'N');
    useLottery(name);
    // The long name changes neither the window's size nor its least width.
    EXPECT_EQ(Window().size(), window);
    EXPECT_EQ(Window().minimumSizeHint().width(), leastWidth);
    // Caption keeps the whole text, while the shown text is cut to end with the ellipsis U+2026
    // and fits the label's contents width.
    EXPECT_EQ(label->Caption(), "Lottery  Name: " + name);
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Lottery  Name: NNN")));
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    // The tooltip holds the whole text, whereas with the short name it was empty.
    EXPECT_EQ(ToolTipText(label), ToQ("Lottery  Name: " + name));
}

TEST_F(CurrentLotteryTest, ThreeDrawingsFillTheListAndTheLastOneIsChosen) {
    UseTestLottery();
    WriteDrawings(ThreeDrawings());
    Window().LoadCurrentLottery();

    // Each list item shows its line's date.
    EXPECT_EQ(DrawingItems(), (std::vector<std::string>{"1/2/2014", "1/5/2014", "1/9/2014"}));
    EXPECT_EQ(Window().ComboDrawndata->currentIndex(), 2);
    // The status pane shows the date, " - " and the numbers of the chosen line.
    EXPECT_EQ(Window().RzGlyphStatus1->Caption(), "1/9/2014 - 13 14 15 16 17 18");
    EXPECT_EQ(LastDrawnNumbers, Range(13, 18));
}

// A lottery without drawings keeps nothing of the drawings shown before: the
// filters that compare with the last drawing find none.
TEST_F(CurrentLotteryTest, AMissingOrEmptyDrawingsFileEmptiesTheListNumbersAndStatus) {
    for (const bool exists : {false, true}) {
        UseTestLottery();
        std::filesystem::remove(folder.File("Drawings/Test.Txt"));
        if (exists) WriteDrawings("");
        // Entries left from an earlier lottery are set before the load, so the checks show that
        // the load clears them.
        Window().ComboDrawndata->addItem("8/5/2026");
        Window().RzGlyphStatus1->SetCaption("8/5/2026 - 14 20 59 60 61 25");
        LastDrawnNumbers = {14, 20, 59, 60, 61, 25};
        Window().LoadCurrentLottery();
        EXPECT_EQ(Window().ComboDrawndata->count(), 0) << exists;
        EXPECT_EQ(Window().ComboDrawndata->currentIndex(), -1) << exists;
        EXPECT_EQ(Window().RzGlyphStatus1->Caption(), "") << exists;
        EXPECT_TRUE(LastDrawnNumbers.empty()) << exists;
        DestroyWindow();
    }
}

// A newest line that holds no drawing stays in the list, but the list selects
// the drawing before it; chosen, it leaves no numbers and the status pane
// marks it.
TEST_F(CurrentLotteryTest, DrawingLinesAreTrimmedAndAChosenLineWithoutDrawingLeavesNoNumbers) {
    struct Case {
        std::string lastLine;
        bool readable;
        std::vector<int> numbers;
    };
    // Trailing blanks and a second blank after the date are trimmed. A double blank between
    // numbers, a letter, a missing number, 00 or control bytes make the line unreadable.
    const Case cases[] = {
        {"1/9/2014 13 14 15 16 17 18 ", true, Range(13, 18)},
        {"1/9/2014 13 14 15 16 17 18\t", true, Range(13, 18)},
        {"1/9/2014  13 14 15 16 17 18", true, Range(13, 18)},
        {"1/9/2014 13 14  15 16 17 18", false, {}},
        {"1/9/2014 13 14 1o 16 17 18", false, {}},
        {"1/9/2014 13 14 15 16 17", false, {}},
        {"1/9/2014 00 14 15 16 17 18", false, {}},
        // Bytes that do not print are shown as a message quotes them.
        {"1/9/2014 13\x01\x02 15", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLine);
        UseTestLottery();
        // The first line is always readable, so an unreadable newest line falls back to it.
        WriteDrawings("1/5/2014 07 08 09 10 11 12\r\n" + c.lastLine + "\r\n");
        LastDrawnNumbers = {1, 2, 3};
        Window().LoadCurrentLottery();
        EXPECT_EQ(Window().ComboDrawndata->count(), 2);
        // An unreadable newest line stays in the list, but the line before it is chosen and gives
        // the numbers 7 to 12.
        EXPECT_EQ(Window().ComboDrawndata->currentIndex(), c.readable ? 1 : 0);
        EXPECT_EQ(LastDrawnNumbers, c.readable ? c.numbers : Range(7, 12));

        Window().ComboDrawndata->setCurrentIndex(1);
        // Setting the index from code runs nothing, so activated is emitted by hand to choose the
        // newest line.
        emit Window().ComboDrawndata->activated(1);
        const std::string status = Window().RzGlyphStatus1->Caption();
        // substr(9) drops the 8-character date and its blank, so "1/9/2014 13 14 ..." gives "13 14
        // ...".
        const std::string numbers = c.lastLine.substr(9);
        // A readable line shows its numbers as written, and an unreadable one shows them in the
        // form QuoteForMessage gives.
        EXPECT_EQ(status.rfind("1/9/2014 - " + (c.readable ? numbers : QuoteForMessage(numbers)), 0), 0u) << status;
        // An unreadable chosen line leaves LastDrawnNumbers empty.
        EXPECT_EQ(LastDrawnNumbers, c.numbers);
        EXPECT_EQ(status.find("could not be read") != std::string::npos, !c.readable) << status;
        DestroyWindow();
    }
}

TEST_F(CurrentLotteryTest, ChoosingADrawingAndTheRandomCountReadTheChosenLine) {
    UseTestLottery();
    WriteDrawings(ThreeDrawings());
    Window().LoadCurrentLottery();

    Window().ComboDrawndata->setCurrentIndex(0);
    emit Window().ComboDrawndata->activated(0);
    EXPECT_EQ(LastDrawnNumbers, Range(1, 6));
    EXPECT_EQ(Window().RzGlyphStatus1->Caption(), "1/2/2014 - 01 02 03 04 05 06");

    // Setting the index from code runs nothing; the random-count combo re-reads it.
    Window().ComboDrawndata->setCurrentIndex(1);
    EXPECT_EQ(LastDrawnNumbers, Range(1, 6));
    // Any index of the random-count combo re-reads the drawing now selected, the second one, so
    // the numbers become 7 to 12.
    emit Window().randomRzComboBox->activated(3);
    EXPECT_EQ(LastDrawnNumbers, Range(7, 12));
}

TEST_F(CurrentLotteryTest, ALineWithoutBlankIsAllNumbersWithAnEmptyLabel) {
    UseTestLottery("From=49\r\nMatch=1\r\nBouns=0\r\n");
    // "05 06" splits at its blank into the label "05" and the number 6. "07" has no blank, so its
    // label is empty and the whole line is numbers.
    WriteDrawings("05 06\r\n07\r\n");
    Window().LoadCurrentLottery();
    EXPECT_EQ(DrawingItems(), (std::vector<std::string>{"05", ""}));
    // The second line is the newest, so its single number 7 is the drawing chosen.
    EXPECT_EQ(LastDrawnNumbers, std::vector<int>{7});
}

TEST_F(CurrentLotteryTest, ANewFolderGetsTheTemplateAndAnExistingCopyKeepsItsKeys) {
    UseTestLottery();
    Window().LoadCurrentLottery();
    // A new folder named after the lottery holds an exact copy of the template.
    ASSERT_TRUE(folder.Exists("Test"));
    EXPECT_EQ(LotterySettings(), folder.ReadFile("Current_Set.ini"));

    // An existing folder whose copy is gone gets the copy again.
    std::filesystem::remove(folder.File("Test/Current_Set.ini"));
    // The folder already exists, but its copy is made again.
    Window().LoadCurrentLottery();
    EXPECT_EQ(LotterySettings(), folder.ReadFile("Current_Set.ini"));

    // A copy of its own keeps its keys and gets those of the template it lacks,
    // once.
    WriteLotterySettings("Run=5\r\nProgramName=\r\n");
    Window().LoadCurrentLottery();
    const std::string completed = LotterySettings();
    // The copy's own lines stay first and unchanged, the empty ProgramName included, and the keys
    // it lacked from the template follow them.
    EXPECT_EQ(
        completed.rfind("[LotteryParam]\r\nRun=5\r\nProgramName=\r\nWebsiteurl=http://www.tavelium.example/\r\n", 0),
        0u)
        << completed;
    TIniFile settings(folder.File("Test/Current_Set.ini"));
    TIniFile shipped(folder.File("Current_Set.ini"));
    // Every key of every template section must now be present in the copy.
    for (const std::string& section : shipped.ReadSections())
        for (const std::string& key : shipped.ReadSection(section))
            EXPECT_TRUE(settings.ValueExists(section, key)) << section << " " << key;
    // The copy's own Run=5 survives the completion.
    EXPECT_EQ(settings.ReadInteger("LotteryParam", "Run", 0), 5);
    Window().LoadCurrentLottery();
    // A second load finds nothing missing and leaves the copy byte for byte the same.
    EXPECT_EQ(LotterySettings(), completed);

    // A copy whose lines do not read is left as it is.
    folder.WriteFile("Test/Current_Set.ini", "Run=5\r\n");
    // Without a section line the keys do not read, so the copy is not completed.
    Window().LoadCurrentLottery();
    EXPECT_EQ(LotterySettings(), "Run=5\r\n");
}

TEST_F(CurrentLotteryTest, AMissingTemplateLeavesTheNewFolderWithoutCopy) {
    UseTestLottery();
    std::filesystem::remove(folder.File("Current_Set.ini"));
    // With no template, the lottery folder is still made but stays without a copy.
    Window().LoadCurrentLottery();
    EXPECT_TRUE(folder.Exists("Test"));
    EXPECT_FALSE(folder.Exists("Test/Current_Set.ini"));
}

}  // namespace
