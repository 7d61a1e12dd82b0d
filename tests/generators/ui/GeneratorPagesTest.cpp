// The Position and Random generator pages of the main window: the rows the
// lottery uses, the builds from both pages, the random lines, and the pages'
// saved state.
#include "wheels/ui/SelectionWindowFixture.h"

#include "assistant/ui/U_AssistantFilter.h"
#include "filters/definitions/ui/U_NumberPanel.h"
#include "platform/DiskSpace.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/QtText.h"
#include "shell/ui/U_ProgressForm.h"
#include "support/ScriptedRandom.h"
#include "tickets/TicketsView.h"
#include "wheels/ui/SelectionSummary.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

// Fixture for the Position and Random pages; its helpers build on the selection-window fixture's
// lottery, store and dialog helpers, and ShowOldStore must run before ExpectOldStoreShown.
class GeneratorPagesTest : public SelectionWindowTest {
protected:
    // The tests call this after loading a lottery or ticking the bonus box, before counting rows.
    void Refresh() { UpdateSelectionSummary(Window()); }
    // The rows on show, each whole (label, edit, Pick, statistics) or not at all.
    int RowsShown() {
        // Checks rows 1 to 8 only: a row's label, Pick and statistics buttons must follow its
        // edit's visibility. Shown rows must run from row 1 without a gap: with rows 1, 2 and 4
        // shown, row 4 finds shown at 2, not 3, and fails.
        int shown = 0;
        for (int r = 1; r <= 8; ++r) {
            TfrmMaim& w = Window();
            const bool row = !w.posRzEdits[r - 1]->isHidden();
            EXPECT_EQ(!w.posLabels[r - 1]->isHidden(), row) << "row " << r;
            EXPECT_EQ(!w.selRzButtons[r - 1]->isHidden(), row) << "row " << r;
            EXPECT_EQ(!w.statRzButtons[r - 1]->isHidden(), row) << "row " << r;
            if (row) {
                EXPECT_EQ(shown, r - 1) << "rows on show are 1 upward";
                ++shown;
            }
        }
        return shown;
    }
    // Fills the first texts.size() position edits in order; edits past that keep whatever text
    // they had.
    void SetPositions(const Texts& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) Window().posRzEdits[i]->SetText(texts[i]);
    }
    // Puts a seven-row store in the ticket table and keeps its text, so a refused build can later
    // be proved to have left both untouched.
    void ShowOldStore() {
        WriteStore(7);
        RefreshTicketsStoreView(DataMod->QueTickets);
        oldStore_ = Store();
    }
    void ExpectOldStoreShown() {
        EXPECT_EQ(Store(), oldStore_);
        EXPECT_EQ(TableRows(), 7);
    }
    // Reads the random page's list from top to bottom, as shown.
    Texts ListLines() {
        Texts lines;
        for (int i = 0; i < Window().randomRzListBox->count(); ++i)
            lines.push_back(Window().randomRzListBox->item(i)->text().toStdString());
        return lines;
    }

private:
    // Only meaningful after ShowOldStore has set it.
    std::string oldStore_;
};

// What the progress dialog of a build showed: how often it appeared, its bar's
// range and each value its bar was painted with (a value painted again is
// counted once); also how many message boxes had been asked when the main
// window was last painted before the dialog appeared.
class BuildProgressWatch : public QObject {
public:
    // Watches the whole application, so the progress dialog, its bar and the main window all pass
    // through eventFilter; the destructor removes the filter again.
    BuildProgressWatch(TfrmMaim& window, TScriptedDialogs& dialogs) : window_(window), dialogs_(dialogs) {
        qApp->installEventFilter(this);
    }
    ~BuildProgressWatch() override { qApp->removeEventFilter(this); }
    // Starts at -1 and stays there if the main window was never painted before the first dialog
    // showed.
    int Shown = 0;
    QPointer<TprogresForm> Dialog;
    int Minimum = -1;
    int Maximum = -1;
    std::vector<int> Painted;
    int MessagesAtWindowPaint = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Any progress dialog's Show event counts; the QPointer goes null once that dialog is
        // destroyed.
        if (auto* dialog = qobject_cast<TprogresForm*>(watched); dialog && event->type() == QEvent::Show) {
            ++Shown;
            Dialog = dialog;
        }
        // Updated on every window paint until a dialog shows, so it holds the message count at the
        // last paint before it.
        if (watched == &window_ && event->type() == QEvent::Paint && Shown == 0)
            MessagesAtWindowPaint = static_cast<int>(dialogs_.Messages().size());
        // Only bars inside a progress dialog count. Repeats are dropped only when back to back:
        // paints of 0, 0, 5, 5, 0 record 0, 5, 0.
        auto* bar = qobject_cast<QProgressBar*>(watched);
        if (bar && event->type() == QEvent::Paint && qobject_cast<TprogresForm*>(bar->window())) {
            Minimum = bar->minimum();
            Maximum = bar->maximum();
            if (Painted.empty() || Painted.back() != bar->value()) Painted.push_back(bar->value());
        }
        // The base filter lets every event through, so watching changes nothing the window does.
        return QObject::eventFilter(watched, event);
    }

private:
    // Both are held by reference: a watch must not outlive the window or the scripted dialogs.
    TfrmMaim& window_;
    TScriptedDialogs& dialogs_;
};

TEST_F(GeneratorPagesTest, TheRowsFollowTheLotteryAndTheBonusBox) {
    // One lottery shape (K main numbers, Bonus bonus numbers), whether the bonus box is ticked,
    // and the rows expected.
    struct RowsCase {
        int K;
        int Bonus;
        bool Ticked;
        int Rows;
    };
    // 5+1 gives 5 rows, or 6 when ticked; 6+0 gives 6 either way. 8+1 and 7+3 ticked both stop at
    // 8, the most rows there are.
    for (const RowsCase& c : std::vector<RowsCase>{
             {5, 1, false, 5}, {5, 1, true, 6}, {6, 0, false, 6}, {6, 0, true, 6}, {8, 1, true, 8}, {7, 3, true, 8}}) {
        LoadLottery(c.K, c.Bonus);
        Window().bounRzCheckBox->setChecked(c.Ticked);
        Refresh();
        EXPECT_EQ(RowsShown(), c.Rows) << c.K << "+" << c.Bonus << (c.Ticked ? " ticked" : "");
        // Both bonus boxes appear only for a lottery with at least one bonus number.
        const bool bonus = c.Bonus > 0;
        EXPECT_EQ(!Window().bounRzCheckBox->isHidden(), bonus);
        EXPECT_EQ(!Window().ranbouRzCheckBox->isHidden(), bonus);
    }
    // Ticking and unticking the box adds and removes the bonus row at once.
    LoadLottery(5, 1);
    Window().bounRzCheckBox->setChecked(false);
    Refresh();
    // No Refresh follows the toggle, so ticking alone must add the row and unticking remove it.
    Window().bounRzCheckBox->setChecked(true);
    EXPECT_EQ(RowsShown(), 6);
    Window().bounRzCheckBox->setChecked(false);
    EXPECT_EQ(RowsShown(), 5);
}

TEST_F(GeneratorPagesTest, TheBuildButtonNamesWhatThePageDoes) {
    LoadLottery(6);
    // Page 2 comes first and again after page 0, so the caption is proved to change in both
    // directions.
    for (const auto& [page, caption] : std::vector<std::pair<int, std::string>>{{2, "Add to Tickets >>"},
                                                                                {0, "Generate Tickets >>"},
                                                                                {2, "Add to Tickets >>"},
                                                                                {1, "Generate Tickets >>"}}) {
        Window().GenRzPageControl->setCurrentIndex(page);
        EXPECT_EQ(Window().BitBtnBuild->Caption(), caption);
    }
    Window().GenRzPageControl->setCurrentIndex(2);
    // A click of Button(3) while page 2 shows is expected to leave its caption alone.
    Button(3)->click();
    EXPECT_EQ(Window().BitBtnBuild->Caption(), "Add to Tickets >>");
}

TEST_F(GeneratorPagesTest, APositionBuildWritesEveryLineAndTheStore) {
    LoadLottery(5, 1);
    Refresh();
    ShowOldStore();
    // Position 6 (bonus) holds numbers but is not on show: it takes no part.
    SetPositions({"01 02 ", "03 ", "", "04 05 ", "06 ", "09 "});
    Window().GenRzPageControl->setCurrentIndex(1);
    Window().BitBtnBuild->click();
    EXPECT_EQ(folder.ReadFile("poslinesfile.txt"), "01 03 04 06 \r\n01 03 05 06 \r\n02 03 04 06 \r\n02 03 05 06 \r\n");
    EXPECT_EQ(Store(), "01k03k04k06ktw01k03k05k06ktw02k03k04k06ktw02k03k05k06ktwp");
    // The table now shows the four new tickets in place of the seven old ones.
    EXPECT_EQ(TableRows(), 4);
    EXPECT_EQ(MessageTexts(), (Texts{"Position: 3 numbers is empty!",
                                     "Total Generates: 4 lines!\nYou can use filters to further optimize!"}));
    // The empty-position notice comes first, under "Tip", and the build still goes on.
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Tip");

    // With the box ticked the bonus position is the last number of every line.
    Window().bounRzCheckBox->setChecked(true);
    // Now 2 x 1 x 1 x 1 x 1 x 1 = 2 lines. Each keeps position order, not number order: 10 at
    // position 3 stands before 04.
    SetPositions({"01 02 ", "03 ", "10", "04 ", "06 ", "09 "});
    Window().BitBtnBuild->click();
    EXPECT_EQ(Store(), "01k03k10k04k06k09ktw02k03k10k04k06k09ktwp");
}

TEST_F(GeneratorPagesTest, APositionBuildStepsTheProgressDialogAtEachWholePerCent) {
    LoadLottery(5, 1);
    Refresh();
    Window().GenRzPageControl->setCurrentIndex(1);
    // 10 x 10 x 10 x 5 x 1 = 5,000 lines, so each whole per cent is 50 lines.
    SetPositions({"1-10", "11-20", "21-30", "31-35", "36"});  // 5,000 lines
    BuildProgressWatch watch(Window(), *dialogs);
    Window().BitBtnBuild->click();
    EXPECT_EQ(StoreTickets(), 5000);
    EXPECT_EQ(MessageTexts(), (Texts{"Total Generates: 5000 lines!\nYou can use filters to further optimize!"}));

    EXPECT_EQ(watch.Shown, 1);
    EXPECT_EQ(watch.Minimum, 0);
    EXPECT_EQ(watch.Maximum, 100);
    std::vector<int> every;  // no line is 1 % of the work: each per cent shows
    for (int percent = 0; percent <= 100; ++percent) every.push_back(percent);
    // Every value from 0 to 100 is painted, each once and in ascending order.
    EXPECT_EQ(watch.Painted, every);
    EXPECT_TRUE(watch.Dialog.isNull()) << "the dialog is gone after the build";

    // A build of two lines shows it too, its bar still rising to 100.
    BuildProgressWatch small(Window(), *dialogs);
    // 2 x 1 x 1 x 1 x 1 = 2 lines.
    SetPositions({"1-2", "11", "21", "31", "36"});
    Window().BitBtnBuild->click();
    EXPECT_EQ(StoreTickets(), 2);
    EXPECT_EQ(small.Shown, 1);
    // At least 0, the 33 reached once the lines file is written, and 100.
    ASSERT_GE(small.Painted.size(), 3u);
    EXPECT_EQ(small.Painted.front(), 0);
    EXPECT_EQ(small.Painted.back(), 100);
    EXPECT_TRUE(std::is_sorted(small.Painted.begin(), small.Painted.end()));
    EXPECT_EQ(std::count(small.Painted.begin(), small.Painted.end(), 33), 1) << "the lines file is a third of the work";
    EXPECT_TRUE(small.Dialog.isNull());
}

TEST_F(GeneratorPagesTest, APositionBuildRefusesBeforeTheStoreOrTableIsTouched) {
    LoadLottery(2);
    Refresh();
    Window().GenRzPageControl->setCurrentIndex(1);
    // A lines file already in place shows whether a refused build rewrote it.
    folder.WriteFile("poslinesfile.txt", "07 08 \r\n");
    ShowOldStore();
    std::string many;  // 245,000 numbers: both positions give 60,025,000,000 lines
    for (int i = 0; i < 5000; ++i) many += "1-49 ";
    // Each pair must be refused: a word among the numbers, a second number 100, a doubled blank
    // between numbers, or 245,000 numbers at each position.
    for (const Texts& refused : std::vector<Texts>{{"01 x", "02"}, {"01", "05 100"}, {"01  02", "03"}, {many, many}}) {
        // Cleared each time, so exactly one Error message is counted per refused case.
        dialogs->Clear();
        SetPositions(refused);
        Window().BitBtnBuild->click();
        ASSERT_EQ(dialogs->Messages().size(), 1u) << refused[1];
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
        ExpectOldStoreShown();
        EXPECT_EQ(folder.ReadFile("poslinesfile.txt"), "07 08 \r\n");
    }
}

TEST_F(GeneratorPagesTest, APositionNumberOutOfTheLotteryIsRefusedAndTheStoreStays) {
    // Position 6 is the bonus row, shown here because the box is ticked.
    LoadLottery(5, 1);  // main numbers 1 to 49, one bonus number 1 to 20
    Refresh();
    Window().bounRzCheckBox->setChecked(true);
    Window().GenRzPageControl->setCurrentIndex(1);
    folder.WriteFile("poslinesfile.txt", "07 08 \r\n");
    ShowOldStore();
    // Each refusal names its position, the number and the range it broke.
    const std::pair<Texts, std::string> cases[] = {
        {{"1 2", "99", "3", "4", "5", "6"}, "Position 2: the number 99 is not from 1 to 49."},
        {{"1 2", "0", "3", "4", "5", "6"}, "Position 2: the number 0 is not from 1 to 49."},
        {{"1", "2", "3", "4", "5", "21"}, "Position 6: the bonus number 21 is not from 1 to 20."},
    };
    for (const auto& [positions, refusal] : cases) {
        dialogs->Clear();
        SetPositions(positions);
        Window().BitBtnBuild->click();
        EXPECT_EQ(MessageTexts(), (Texts{refusal}));
        ExpectOldStoreShown();
        EXPECT_EQ(folder.ReadFile("poslinesfile.txt"), "07 08 \r\n");
    }
    // The highest numbers themselves are built.
    dialogs->Clear();
    // 49 and 20 are the top of each range and are accepted, giving a single line with the bonus
    // number last.
    SetPositions({"1", "2", "3", "4", "49", "20"});
    Window().BitBtnBuild->click();
    EXPECT_EQ(Store(), "01k02k03k04k49k20ktwp");
}

// Five positions of 1 to 49: 282,475,249 lines of 17 bytes, in the lines file
// and again in the store. None of them is written here: the room the disk has
// is made up, and the build is asked about or refused before it writes.
class LargePositionBuildTest : public GeneratorPagesTest {
protected:
    // Loads a 5+1 lottery on the Position page and fills five positions with 1-49, so each test
    // here only sets the disk room and the answer.
    void SetUp() override {
        GeneratorPagesTest::SetUp();
        LoadLottery(5, 1);
        Refresh();
        Window().GenRzPageControl->setCurrentIndex(1);
        folder.WriteFile("poslinesfile.txt", "07 08 \r\n");
        // A folder where the lines file's temporary copy would go: a build that
        // went ahead unasked fails at once instead of writing gigabytes.
        folder.WriteFile("poslinesfile.txt.tmp/tripwire", "");
        ShowOldStore();
        SetPositions({"1-49", "1-49", "1-49", "1-49", "1-49"});
        dialogs->Clear();
    }
    // Puts back the disk-space handler that DiskHas replaced.
    void TearDown() override {
        SetDiskSpaceHandler(previous_);
        GeneratorPagesTest::TearDown();
    }
    void DiskHas(uint64_t available) {
        // Every disk-space query, whatever path it names, gets a FolderSpace holding the given
        // byte count; the earlier handler is kept for TearDown.
        previous_ = SetDiskSpaceHandler([available](const std::string&) { return FolderSpace{true, 1, available}; });
    }
    // Proves nothing was written: old store, old lines file, the tripwire still in place and no
    // temporary store file.
    void ExpectNothingWritten() {
        ExpectOldStoreShown();
        EXPECT_EQ(folder.ReadFile("poslinesfile.txt"), "07 08 \r\n");
        EXPECT_TRUE(std::filesystem::exists(folder.File("poslinesfile.txt.tmp/tripwire")));
        EXPECT_FALSE(std::filesystem::exists(folder.File("Data/Tickets.Txt.tmp")));
    }

private:
    DiskSpaceHandler previous_;
};

TEST_F(LargePositionBuildTest, AsksFirstAndNoWritesNothing) {
    // 1 << 40 is 1,099,511,627,776 bytes, far above the 9.6 GB needed, so the build asks instead
    // of refusing.
    DiskHas(uint64_t(1) << 40);
    dialogs->QueueAnswer(MsgAnswer::No);
    Window().BitBtnBuild->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    const auto& question = dialogs->Messages()[0];
    // 282,475,249 lines x 17 bytes = 4,802,079,233 bytes, shown as 4.8 GB per file; both files
    // together make 9,604,158,466 bytes, 9.6 GB.
    EXPECT_EQ(question.Text, "The positions give 282,475,249 lines, which take 9.6 GB of disk space: 4.8 GB for the "
                             "lines file " +
                                 folder.File("poslinesfile.txt") + " and 4.8 GB for the ticket store " +
                                 folder.File("Data/Tickets.Txt") + ".\n\nGenerate them?");
    EXPECT_EQ(question.Caption, "Tip!");
    EXPECT_EQ(question.Icon, MsgIcon::Warning);
    // No is the default, so only a deliberate Yes starts such a build.
    EXPECT_EQ(question.Buttons, MsgButtons::YesNoDefaultNo);
    ExpectNothingWritten();
}

TEST_F(LargePositionBuildTest, AYesDrawsTheWindowAgainBeforeTheFirstLineIsWritten) {
    DiskHas(uint64_t(1) << 40);
    Window().show();  // the restore sets the page and the positions anew
    // Lets the show and its restore run before the page and positions are set again.
    QApplication::processEvents();
    Window().GenRzPageControl->setCurrentIndex(1);
    SetPositions({"1-49", "1-49", "1-49", "1-49", "1-49"});
    dialogs->Clear();
    dialogs->QueueAnswer(MsgAnswer::Yes);
    // Made after the answer is queued, so it sees only this build's paints and dialog.
    BuildProgressWatch watch(Window(), *dialogs);
    // The tripwire keeps the lines file's temporary copy from being made: the
    // build fails before its first line.
    EXPECT_ANY_THROW(Window().BitBtnBuildClick());
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    // A count of 1 means the window was painted again after the question was answered and before
    // the progress dialog appeared.
    EXPECT_EQ(watch.MessagesAtWindowPaint, 1) << "painted after the question, before the dialog";
    EXPECT_EQ(watch.Shown, 1);
    EXPECT_TRUE(watch.Dialog.isNull()) << "the dialog is gone when the build fails";
    ExpectNothingWritten();
}

TEST_F(LargePositionBuildTest, ADiskTooSmallRefusesWithoutAsking) {
    // 5,000,000,000 bytes would hold either 4.8 GB file alone but not the 9.6 GB both need, so the
    // build is refused without a question.
    DiskHas(5000000000);
    Window().BitBtnBuild->click();
    EXPECT_EQ(MessageTexts(),
              (Texts{"Not enough disk space for 282,475,249 lines: the lines file " + folder.File("poslinesfile.txt") +
                     " (4.8 GB) and the ticket store " + folder.File("Data/Tickets.Txt") +
                     " (4.8 GB) need 9.6 GB, and the disk has 5.0 GB free. Take fewer numbers at "
                     "some positions."}));
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    ExpectNothingWritten();
}

TEST_F(GeneratorPagesTest, AnUnwritableLinesFileIsReportedAndItsOldLinesAreNotConverted) {
    LoadLottery(2);
    Refresh();
    Window().GenRzPageControl->setCurrentIndex(1);
    // A folder with the lines file's name makes writing it fail.
    folder.WriteFile("poslinesfile.txt/in the way", "");  // a folder where the lines file goes
    ShowOldStore();
    SetPositions({"01", "02"});
    // Called directly so the failure reaches EXPECT_ANY_THROW; the store must keep its old
    // tickets.
    EXPECT_ANY_THROW(Window().BitBtnBuildClick());
    ExpectOldStoreShown();
}

TEST_F(GeneratorPagesTest, GenerateDrawsTheLinesAndARandomBuildConvertsTheFile) {
    LoadLottery(5, 1);
    Refresh();
    ShowOldStore();
    Window().GenRzPageControl->setCurrentIndex(2);
    // Without a lines file there is nothing to build from.
    Window().BitBtnBuild->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    ExpectOldStoreShown();

    // Random values come from the given script while this scope lives.
    ScriptedRandomScope random({0});
    Window().randomRzComboBox->setCurrentIndex(0);  // "1"
    Window().RzButton85->click();
    EXPECT_EQ(ListLines(), (Texts{"01 02 03 04 05 "}));
    Window().randomRzComboBox->setCurrentIndex(1);  // "5"
    Window().ranbouRzCheckBox->setChecked(true);
    EXPECT_FALSE(Window().bounmaxRzComboBox->isHidden());
    // The bonus numbers are then drawn from 1 to 13.
    Window().bounmaxRzComboBox->setCurrentIndex(12);  // "13"
    Window().RzButton85->click();
    const Texts lines = ListLines();
    ASSERT_EQ(lines.size(), 5u);
    std::string file;
    for (const std::string& line : lines) {
        // Six two-digit numbers, each followed by a blank: 6 x 3 = 18 characters.
        EXPECT_EQ(line.size(), 18u);
        file += line + "\r\n";
    }
    // Generating writes the list to the file as well, one line per list row, each ending in CRLF.
    EXPECT_EQ(folder.ReadFile("randomlines.txt"), file);

    dialogs->Clear();
    Window().BitBtnBuild->click();
    EXPECT_EQ(StoreTickets(), 5);
    // The offsets 0, 3, 6, 9, 12 and 15 take the six numbers of the first line; the store's first
    // 18 characters carry them in the same order.
    EXPECT_EQ(Store().substr(0, 18), lines[0].substr(0, 2) + "k" + lines[0].substr(3, 2) + "k" + lines[0].substr(6, 2) +
                                         "k" + lines[0].substr(9, 2) + "k" + lines[0].substr(12, 2) + "k" +
                                         lines[0].substr(15, 2) + "k");
    EXPECT_EQ(ListLines(), lines);  // the build leaves the page as it was
}

TEST_F(GeneratorPagesTest, AGenerateThatCannotDrawKeepsTheFileAndClearEmptiesIt) {
    LoadLottery(5, 2);
    Refresh();
    folder.WriteFile("randomlines.txt", "01 02 03 04 05 \r\n");
    Window().randomRzListBox->addItem("01 02 03 04 05 ");
    Window().ranbouRzCheckBox->setChecked(true);
    // Two bonus balls from a range of 1 cannot be drawn, so Generate stops with an Error.
    Window().bounmaxRzComboBox->setCurrentIndex(0);  // "1" for two bonus balls
    Window().RzButton85->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    // The list is emptied but the file keeps its earlier line.
    EXPECT_TRUE(ListLines().empty());
    EXPECT_EQ(folder.ReadFile("randomlines.txt"), "01 02 03 04 05 \r\n");

    Window().randomRzListBox->addItem("01 02 03 04 05 ");
    // Clear empties both the list and the file, leaving an empty file, not a missing one.
    Window().randomclearButton->click();
    EXPECT_TRUE(ListLines().empty());
    EXPECT_TRUE(folder.Exists("randomlines.txt"));
    EXPECT_EQ(folder.ReadFile("randomlines.txt"), "");
}

TEST_F(GeneratorPagesTest, BounsMaxOffersTheBonusRangeAfterEveryRefresh) {
    // Main numbers 1 to 55, the bonus number 1 to 20.
    UseTestLottery("From=55\r\nMatch=5\r\nBouns=1\r\nBounsCount=20\r\n");
    Window().LoadCurrentLottery();
    Refresh();
    TRzComboBox* bonusMax = Window().bounmaxRzComboBox;
    // Items 1 to 20, one per bonus number, whatever the main range is.
    ASSERT_EQ(bonusMax->count(), 20);
    for (int i = 0; i < bonusMax->count(); ++i) EXPECT_EQ(FromQ(bonusMax->itemText(i)), std::to_string(i + 1));
    EXPECT_EQ(bonusMax->Text(), "20");
    bonusMax->setCurrentIndex(12);
    // After Button(4) the box must show 20 again, though 13 was chosen.
    Button(4)->click();
    EXPECT_EQ(bonusMax->Text(), "20");

    // Every line drawn with the largest choice keeps its bonus number in range.
    Window().GenRzPageControl->setCurrentIndex(2);
    Window().ranbouRzCheckBox->setChecked(true);
    // The last item of the line count, which draws 1,000 lines.
    Window().randomRzComboBox->setCurrentIndex(Window().randomRzComboBox->count() - 1);
    Window().RzButton85->click();
    const Texts lines = ListLines();
    ASSERT_EQ(lines.size(), 1000u);
    for (const std::string& line : lines) {
        ASSERT_EQ(line.size(), 18u) << line;
        // The bonus number is the sixth one, at characters 15 and 16.
        const int bonus = std::stoi(line.substr(15, 2));
        EXPECT_TRUE(bonus >= 1 && bonus <= 20) << line;
    }
}

TEST_F(GeneratorPagesTest, AStoredBounsMaxPastTheBonusRangeChoosesTheLargest) {
    UseTestLottery("From=55\r\nMatch=5\r\nBouns=1\r\nBounsCount=20\r\n");
    WriteDrawings(ThreeDrawings());
    // A stored index past the list's last index, 19, shows the largest item, 20. Indices in range
    // show item index + 1, so 5 shows 6. -1 shows no item.
    const struct {
        int Stored;
        std::string Shown;
    } cases[] = {
        {68, "20"},                                // an earlier build's last item of 1 to 55 (or 1 to 69)
        {20, "20"},                                // one past the list
        {19, "20"}, {5, "6"}, {0, "1"}, {-1, ""},  // no item, as before
    };
    for (const auto& c : cases) {
        WriteLotterySettings("SelectedNumbers=\r\n[bounCheckBox]\r\nranbouCheckBox=1\r\n[bounsComboBox]\r\n"
                             "bounmaxComboBox=" +
                             std::to_string(c.Stored) + "\r\n");
        Window().FormShow();
        EXPECT_EQ(Window().bounmaxRzComboBox->count(), 20) << c.Stored;
        EXPECT_EQ(Window().bounmaxRzComboBox->Text(), c.Shown) << c.Stored;
        // The index is the shown number less 1, or -1 when nothing is shown.
        EXPECT_EQ(Window().bounmaxRzComboBox->currentIndex(), c.Shown.empty() ? -1 : std::stoi(c.Shown) - 1)
            << c.Stored;
    }

    // A project saved by an earlier build brings its index back the same way.
    dialogs->QueueFileName(folder.File("Plan"));
    Window().BtnSaveClick();
    folder.WriteFile("Plan.prj", "[LotteryParam]\r\nSelectedNumbers=\r\n[bounsComboBox]\r\nbounmaxComboBox=68\r\n");
    // A different choice first, so the 20 seen afterwards must come from the opened project.
    Window().bounmaxRzComboBox->setCurrentIndex(3);
    dialogs->QueueFileName(folder.File("Plan.prj"));
    Window().BtnOpenClick();
    // rfind at position 0 checks only that the last message starts with that text.
    EXPECT_EQ(dialogs->Messages().back().Text.rfind("Project has been open from: ", 0), 0u)
        << dialogs->Messages().back().Text;
    EXPECT_EQ(Window().bounmaxRzComboBox->Text(), "20");
}

TEST_F(GeneratorPagesTest, ClearEmptiesEveryPositionAndTheCopyTakesTheSelection) {
    LoadLottery(5);
    Refresh();
    SetPositions({"01 ", "02 ", "03 ", "04 ", "05 ", "06 ", "07 ", "08 "});
    // Clearing empties all eight edits, shown rows or not.
    Window().RzButton86->click();
    for (TRzEdit* edit : Window().posRzEdits) EXPECT_EQ(edit->Text(), "");

    ClickNumbers({9, 2, 40});
    Window().GenRzPageControl->setCurrentIndex(2);
    QApplication::clipboard()->clear();
    Window().CopySelectedNumbers1->trigger();
    // The copy lists the picked numbers ascending, each followed by a blank, not in click order.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "02 09 40 ");
}

TEST_F(GeneratorPagesTest, ThePagesComeBackAfterARestart) {
    UseTestLottery("From=49\r\nMatch=5\r\nBouns=1\r\nBounsCount=20\r\n");
    WriteLotterySettings("SelectedNumbers=\r\n");
    WriteDrawings(ThreeDrawings());
    {
        TfrmMaim& w = Window();
        w.FormShow();
        w.GenRzPageControl->setCurrentIndex(1);
        // The blanks at both ends must not survive the restart.
        SetPositions({" 01 02 ", "3-5 7", "", "", "", "10 "});
        w.bounRzCheckBox->setChecked(true);
        w.ranbouRzCheckBox->setChecked(true);
        // Index 8 comes back as "1000" and index 12 as "13".
        w.randomRzComboBox->setCurrentIndex(8);
        w.bounmaxRzComboBox->setCurrentIndex(12);
        w.randomRzListBox->addItem("01 02 03 04 05 06 ");
        w.SaveCurrentSettings();
        DestroyWindow();
    }
    // Saving settings wrote the list's one line to the file.
    EXPECT_EQ(folder.ReadFile("randomlines.txt"), "01 02 03 04 05 06 \r\n");
    TfrmMaim& w = Window();
    w.FormShow();
    EXPECT_EQ(w.GenRzPageControl->currentIndex(), 1);
    // The ini file keeps no blanks at either end of a value; the readers trim them anyway.
    EXPECT_EQ(w.posRzEdits[0]->Text(), "01 02");
    EXPECT_EQ(w.posRzEdits[1]->Text(), "3-5 7");
    EXPECT_EQ(w.posRzEdits[5]->Text(), "10");
    EXPECT_TRUE(w.bounRzCheckBox->isChecked());
    EXPECT_EQ(RowsShown(), 6);
    EXPECT_TRUE(w.ranbouRzCheckBox->isChecked());
    EXPECT_FALSE(w.bounmaxRzComboBox->isHidden());
    EXPECT_EQ(w.randomRzComboBox->Text(), "1000");
    EXPECT_EQ(w.bounmaxRzComboBox->Text(), "13");
    EXPECT_EQ(ListLines(), (Texts{"01 02 03 04 05 06 "}));

    // An empty list leaves the file as it was.
    w.randomRzListBox->clear();
    w.SaveCurrentSettings();
    EXPECT_EQ(folder.ReadFile("randomlines.txt"), "01 02 03 04 05 06 \r\n");
}

TEST_F(GeneratorPagesTest, PickOffersTheNumbersTheOtherMainPositionsLeave) {
    LoadLottery(5, 1);
    Window().bounRzCheckBox->setChecked(true);
    Refresh();
    // Positions 1 to 5 are main positions; position 6 is the bonus one, shown because the box is
    // ticked.
    SetPositions({"01 02 ", "04 05 ", "05 ", "", "", "07 "});
    std::vector<int> disabled;
    std::vector<int> marked;
    std::string title;
    // Records which of 1 to 49 are disabled or marked, and the panel's title; any number not
    // offered fails the test.
    const auto look = [&](TnumPanelForm& panel) {
        disabled.clear();
        marked.clear();
        for (int n = 1; n <= 49; ++n) {
            if (panel.NumberButtons[n - 1]->isHidden()) ADD_FAILURE() << n << " not offered";
            if (!panel.NumberButtons[n - 1]->isEnabled()) disabled.push_back(n);
            if (panel.IsSelected(n)) marked.push_back(n);
        }
        title = panel.posLabel->Caption();
    };
    // The queued function runs when the panel opens modally and its return value becomes the
    // dialog's result.
    dialogs->QueueModal([&](QDialog& dialog) {
        auto& panel = static_cast<TnumPanelForm&>(dialog);
        look(panel);
        EXPECT_TRUE(panel.RzButton81->isHidden());
        EXPECT_FALSE(panel.statRzButton->isHidden());
        // Unmarks 04 and marks 03 and 09, so OK writes "03 09 ".
        panel.ClickNumber(4);
        panel.ClickNumber(3);
        panel.ClickNumber(9);
        panel.BitBtnOk->click();
        return dialog.result();
    });
    Window().selRzButtons[1]->click();
    EXPECT_EQ(title, "Position 2 Numbers");
    // 05 stands at position 3 and in position 2's own list: disabled, not marked.
    EXPECT_EQ(disabled, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(marked, (std::vector<int>{4}));
    EXPECT_EQ(Window().posRzEdits[1]->Text(), "03 09 ");

    // A bonus position excludes nothing; "Closel(&C)" leaves its text.
    dialogs->QueueModal([&](QDialog& dialog) {
        auto& panel = static_cast<TnumPanelForm&>(dialog);
        look(panel);
        // The 08 marked here is lost because the panel is closed without OK.
        panel.ClickNumber(8);
        panel.BitBtnCnacel->click();
        return dialog.result();
    });
    Window().selRzButtons[5]->click();
    EXPECT_EQ(title, "Position 6 Numbers");
    EXPECT_TRUE(disabled.empty());
    EXPECT_EQ(marked, (std::vector<int>{7}));
    EXPECT_EQ(Window().posRzEdits[5]->Text(), "07 ");
}

TEST_F(GeneratorPagesTest, TheStatisticsButtonChartsItsPositionOnly) {
    LoadLottery(7, 3);
    Window().bounRzCheckBox->setChecked(true);
    Refresh();
    std::string title;
    int tag = 0;
    bool enabled = true;
    std::vector<std::pair<std::string, bool>> items;
    dialogs->QueueModal([&](QDialog& dialog) {
        auto& assistant = static_cast<TassistantfilterForm&>(dialog);
        title = FromQ(assistant.windowTitle());
        tag = assistant.ConditionTag;
        enabled = assistant.seposCheckList->isEnabled();
        for (int i = 0; i < assistant.seposCheckList->Count(); ++i)
            items.emplace_back(assistant.seposCheckList->ItemText(i), assistant.seposCheckList->Checked(i));
        return 0;
    });
    // The button of position 3, so only the third item comes back ticked.
    Window().statRzButtons[2]->click();
    EXPECT_EQ(title, "Position: 3 Numbers Analyze");
    EXPECT_EQ(tag, 109);
    EXPECT_FALSE(enabled);
    // Ten items here, as many as 7 plus 3.
    ASSERT_EQ(items.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(items[i].first, std::to_string(i + 1));
        EXPECT_EQ(items[i].second, i == 2);
    }
}

// Fixture for the Pick menu: a small lottery and lookup of its actions by object name.
class PickMenuTest : public GeneratorPagesTest {
protected:
    // A lottery of 10 numbers, two a drawing and one bonus ball from a larger range.
    void LoadSmallLottery(const std::string& drawings) {
        UseTestLottery("From=10\r\nMatch=2\r\nBouns=1\r\nBounsCount=20\r\n");
        WriteDrawings(drawings);
        Window().LoadCurrentLottery();
        // The drawings index must load after the lottery so the menu reads this lottery's
        // drawings.
        Window().LoadDrawingsIndex();
    }
    // Null when no action has that object name.
    QAction* Item(const char* name) { return Window().PopupMenu4->findChild<QAction*>(name); }
};

TEST_F(PickMenuTest, TheMenuOffersHotColdAndLastDrawingsItems) {
    LoadSmallLottery("1/1/2014 01 02 03\r\n");
    Texts captions;
    for (QAction* action : Window().PopupMenu4->actions())
        if (!action->isSeparator()) captions.push_back(action->text().toStdString());
    // Items 0 to 7 are hot and cold picks and items 8 to 22 are Last 1 to 15 drawings: 8 + 15 =
    // 23.
    ASSERT_EQ(captions.size(), 23u);
    EXPECT_EQ(captions[0], "Pick Hot Numbers (Last 10 Drawings)");
    EXPECT_EQ(captions[7], "Pick Cold Numbers (Last 50 Drawings)");
    EXPECT_EQ(captions[8], "Last Drawing Numbers");
    EXPECT_EQ(captions[9], "Last 2 Drawings Numbers");
    EXPECT_EQ(captions[22], "Last 15 Drawings Numbers");
    EXPECT_EQ(Item("Before6Numbers1")->text().toStdString(), "Last 7 Drawings Numbers");
    EXPECT_EQ(Window().pickRzMenuButton->menu(), Window().PopupMenu4);
}

TEST_F(PickMenuTest, LastDrawingsReplaceTheSelectionInAscendingOrder) {
    LoadSmallLottery("1/1/2014 07 02 03\r\n1/2/2014 09 02 15\r\n1/3/2014 01 04 05\r\n");
    ClickNumbers({10});
    Window().ComboDrawndata->setCurrentIndex(1);                   // an older drawing
    Item("Before3Numbers1")->trigger();                            // the last 2 drawings
    // Made from the first two drawings, 07 02 03 and 09 02 15. 15 lies outside 1 to 10 and is
    // dropped, and the clicked 10 is replaced.
    EXPECT_EQ(SelectedButtons(), (std::vector<int>{2, 3, 7, 9}));  // 15 is above the lottery's range
    EXPECT_EQ(SelectedNumberList, (Texts{"02", "03", "07", "09"}));
    EXPECT_EQ(Window().RzEditSel->Text(), "02 03 07 09");
    EXPECT_EQ(Summary()[0], "Total Selected: 4 Numbers.");

    // Three drawings lead up to the one chosen: four are refused, the selection stays.
    Window().ComboDrawndata->setCurrentIndex(2);
    Item("Before10Numbers1")->trigger();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(Window().RzEditSel->Text(), "02 03 07 09");
}

TEST_F(PickMenuTest, HotAndColdKeepTheirRankingOrderInTheSelectionText) {
    LoadSmallLottery("1/1/2014 07 02 11\r\n1/2/2014 07 05 12\r\n1/3/2014 07 09 13\r\n1/4/2014 02 05 14\r\n");
    Item("PickColdNumbersLast10Drawings1")->trigger();
    // Only 07, 02, 05 and 09 appear in the main columns; 06, 08 and 10 are taken in the ranked
    // order shown in the edit, not ascending.
    EXPECT_EQ(SelectedButtons(), (std::vector<int>{6, 8, 10}));
    EXPECT_EQ(SelectedNumberList, (Texts{"10", "08", "06"}));
    EXPECT_EQ(Window().RzEditSel->Text(), "10 08 06");
    Item("PickHotNumbersLast10Drawings1")->trigger();
    EXPECT_EQ(Window().RzEditSel->Text(), "07 02 05");

    // A line too short to be a drawing is passed over without a word: the
    // hot numbers of the one drawing left.
    WriteDrawings("1/1/2014 07 02 11\r\n1/2/2014 07\r\n");
    Item("PickHotNumbers1")->trigger();
    // The short line yields no message, and the picks come from the first drawing alone.
    EXPECT_TRUE(dialogs->Messages().empty());
    EXPECT_EQ(Window().RzEditSel->Text(), "02 07 01");
}

}  // namespace
