// The main window's statistics commands and the commands that close the
// statistics window first.
#include "shell/ui/MainWindowFixture.h"

#include "filters/definitions/ui/U_Adv3Form.h"
#include "filters/definitions/ui/U_adv2Form.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/QtText.h"
#include "statistics/ui/StatisticWindowClosing.h"
#include "statistics/ui/U_StatisticForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

class StatisticLaunchersTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        UseTestLottery();
        std::string drawings;
        for (int i = 1; i <= 25; ++i)
            drawings += "1/" + std::to_string(i) + "/2014 0" + std::to_string(1 + i % 9) + " 12 23 34 41 4" +
                        std::to_string(2 + i % 7) + "\r\n";
        WriteDrawings(drawings);
        Window().LoadCurrentLottery();
        dialogs->Clear();
    }
    void TearDown() override {
        CloseStatisticForm();
        MainWindowTest::TearDown();
    }
    int Page() const { return statisticForm->RzPageControl->currentIndex(); }
};

TEST_F(StatisticLaunchersTest, EachMenuItemOpensItsPage) {
    TfrmMaim& w = Window();
    QAction* items[] = {w.ComprehensiveAnalyze1,
                        w.DrawingsDistributing1,
                        w.DrawingsNumber1,
                        w.HotColdAnalyze1,
                        w.OddEvenAnalyze1,
                        w.BigSmallAnalyze1,
                        w.BeJoinedAnalyze1,
                        w.SumAnalyze1,
                        w.ApartAnalyze1,
                        w.IntervalAnalyze1,
                        w.ACAnalyze1,
                        w.ResidueAnalyze1,
                        w.MultipleAnalyze1,
                        w.SameTheTimeAppearCountAnalyze1,
                        w.DraingsAnalyze1,
                        w.UnitsNumber1,
                        w.LottoNumberHits1};
    // Each on a new window, then each bringing the open window to its page.
    for (int page = 0; page < 17; ++page) {
        items[page]->trigger();
        ASSERT_TRUE(StatisticsFormOpen);
        EXPECT_EQ(Page(), page) << FromQ(items[page]->text());
        CloseStatisticForm();
    }
    TstatisticForm* window = nullptr;
    for (int page = 16; page >= 0; --page) {
        items[page]->trigger();
        if (!window) window = statisticForm;
        EXPECT_EQ(statisticForm, window);
        EXPECT_EQ(Page(), page);
    }
    EXPECT_EQ(w.ComprehensiveAnalyze1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(FromQ(statisticForm->RzPageControl->tabText(14)), "Prior Drawings");
    EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(StatisticLaunchersTest, ToolBarOpensOnBaseAndKeepsThePageOfAnOpenWindow) {
    TfrmMaim& w = Window();
    w.BtnInsertImage->click();
    ASSERT_TRUE(StatisticsFormOpen);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(statisticForm->AnalysisRunCount, 1);
    w.SumAnalyze1->trigger();
    w.BtnInsertImage->click();
    EXPECT_EQ(Page(), 7);
    EXPECT_EQ(statisticForm->AnalysisRunCount, 2);
}

TEST_F(StatisticLaunchersTest, ChartGraphChartsColumnTwoOfANewWindowAndTheCurrentColumnOfAnOpenOne) {
    TfrmMaim& w = Window();
    w.ChartGraph1->trigger();
    ASSERT_TRUE(StatisticsFormOpen);
    TstatisticForm* window = statisticForm;
    TDBGridEh* grid = window->comDBGridEh;
    EXPECT_EQ(grid->currentIndex().column(), 2);
    EXPECT_EQ(window->comChart2->TitleLines().at(0),
              "Base (" + FromQ(grid->model()->headerData(2, Qt::Horizontal).toString()) + ")");
    // Open: the page's current column, the page kept.
    grid->setCurrentIndex(grid->model()->index(0, 6));
    w.ChartGraph1->trigger();
    EXPECT_EQ(window->comChart2->TitleLines().at(0),
              "Base (" + FromQ(grid->model()->headerData(6, Qt::Horizontal).toString()) + ")");
    EXPECT_EQ(Page(), 0);
}

TEST_F(StatisticLaunchersTest, SelectLotteryAndTheDrawingsEditorCloseTheWindowFirst) {
    TfrmMaim& w = Window();
    const std::function<void()> commands[] = {[&] { w.MnuWelcomeClick(); }, [&] { w.BttDrawingsClick(); }};
    for (const auto& command : commands) {
        w.SumAnalyze1->trigger();
        ASSERT_TRUE(StatisticsFormOpen);
        dialogs->Clear();
        bool openWhileModal = true;
        dialogs->QueueModal([&](QDialog&) {
            openWhileModal = StatisticsFormOpen || statisticForm != nullptr;
            return 0;
        });
        command();
        EXPECT_FALSE(openWhileModal);
        EXPECT_FALSE(StatisticsFormOpen);
        EXPECT_EQ(statisticForm, nullptr);
    }
    w.ComprehensiveAnalyze1->trigger();  // a new window again
    EXPECT_TRUE(StatisticsFormOpen);
    EXPECT_EQ(statisticForm->AnalysisRunCount, 1);
}

TEST_F(StatisticLaunchersTest, TheHotColdEditorsStatisticOpensTheHotColdPageThatGoesWithTheEditor) {
    auto editor = std::make_unique<Tadv3Form>(&Window());
    editor->StatisticBitBtn->click();
    ASSERT_TRUE(StatisticsFormOpen);
    TstatisticForm* window = statisticForm;
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(window->parentWidget(), editor.get());
    Window().SumAnalyze1->trigger();  // the main window's command reuses it
    EXPECT_EQ(statisticForm, window);
    editor->StatisticBitBtn->click();  // a second press: forward, on its page again
    EXPECT_EQ(statisticForm, window);
    EXPECT_EQ(Page(), 3);
    editor.reset();
    EXPECT_FALSE(StatisticsFormOpen);
    EXPECT_EQ(statisticForm, nullptr);
    Window().SumAnalyze1->trigger();
    EXPECT_TRUE(StatisticsFormOpen);
    EXPECT_EQ(Page(), 7);
}

TEST_F(StatisticLaunchersTest, TheDivisorMultipleAndLockedEditorsStatisticOpensThePageOfItsCaption) {
    const struct {
        const char* caption;
        int page;
        const char* divisor;
    } cases[] = {{"Locked Numbers", 13, "3"},
                 {"Multiple Filter", 12, "3"},
                 {"Divided by 7", 11, "7"},
                 {"Divided by 10", 11, "10"},
                 {"Divided by 3", 11, "3"}};
    for (const auto& c : cases) {
        auto editor = std::make_unique<Tadv2Form>(&Window());
        editor->setWindowTitle(QString::fromLatin1(c.caption));
        editor->StatisticBitBtn->click();
        ASSERT_TRUE(StatisticsFormOpen) << c.caption;
        EXPECT_EQ(Page(), c.page) << c.caption;
        EXPECT_EQ(statisticForm->divRzComboBox->Text(), c.divisor) << c.caption;
        if (c.page == 11) {
            // The divisor's analysis is on show: the columns past it hidden.
            TDBGridEh* grid = statisticForm->divDBGridEh;
            const int divisor = std::stoi(c.divisor);
            for (int column = 3; column < grid->model()->columnCount(); ++column)
                EXPECT_EQ(grid->isColumnHidden(column), column >= divisor + 3) << c.caption << " " << column;
        }
        editor.reset();
        EXPECT_FALSE(StatisticsFormOpen);
    }
}

// A lottery without its drawings file: the window's analysis reports it in a
// box. The window closed while that box is up (its Exit, or Select Lottery and
// Drawings, which close it first) outlives the box and frees itself once the
// box is answered; its opener stops, and the main window goes on.
TEST_F(StatisticLaunchersTest, TheWindowClosedWhileItsBoxIsUpLeavesTheMainWindowWorking) {
    std::filesystem::remove(folder.File("Drawings/Test.Txt"));
    TfrmMaim& w = Window();
    std::unique_ptr<Tadv2Form> editor;
    const auto pressExit = [] { ShownStatisticWindow()->BtnExit->click(); };
    const struct {
        const char* name;
        std::function<void()> open;
        size_t box;  // the action runs while this box (1, 2 ...) is up
        std::function<void()> action;
        size_t modals;  // the action's own dialogs
    } cases[] = {
        {"Statistics, then Select Lottery", [&] { w.BtnInsertImage->click(); }, 1, [&] { w.MnuWelcomeClick(); }, 1},
        {"Statistics, then Drawings", [&] { w.BtnInsertImage->click(); }, 1, [&] { w.BttDrawingsClick(); }, 1},
        {"a menu's page, then Exit", [&] { w.SumAnalyze1->trigger(); }, 1, pressExit, 0},
        {"Chart, then Exit", [&] { w.ChartGraph1->trigger(); }, 1, pressExit, 0},
        {"the Divided by 3 editor's Statistic, then Exit during its second box",
         [&] {
             editor = std::make_unique<Tadv2Form>(&w);
             editor->setWindowTitle(QStringLiteral("Divided by 3"));
             editor->StatisticBitBtn->click();
         },
         2, pressExit, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->Clear();
        ScriptedBoxClose run;
        CloseWhileScriptedBoxIsUp(*dialogs, c.box, c.action, run);
        c.open();
        EXPECT_TRUE(run.GoneAtOnce);
        const QPointer<TstatisticForm>& closed = run.Closed;
        EXPECT_EQ(dialogs->Modals().size(), c.modals);
        // The window's boxes up to the one answered, and nothing after it.
        ASSERT_EQ(dialogs->Messages().size(), c.box);
        for (const auto& message : dialogs->Messages()) {
            EXPECT_EQ(message.Caption, "Error");
            EXPECT_NE(message.Text.find("Test.Txt"), std::string::npos) << message.Text;
        }
        EXPECT_FALSE(StatisticsFormOpen);
        EXPECT_EQ(statisticForm, nullptr);
        ASSERT_FALSE(closed.isNull()) << "the window outlives its box";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closed.isNull());
        editor.reset();
    }
    // The main window's command opens a new window, once the drawings are there.
    dialogs->Clear();
    WriteDrawings("1/1/2014 01 12 23 34 41 42\r\n1/2/2014 02 12 23 34 41 43\r\n");
    w.BtnInsertImage->click();
    ASSERT_TRUE(StatisticsFormOpen);
    ASSERT_NE(statisticForm, nullptr);
    EXPECT_EQ(statisticForm->AnalysisRunCount, 1);
    EXPECT_TRUE(dialogs->Messages().empty());
}

// The same through the desktop's own box, whose event loop runs while it is up
// and deletes what is deleted later: Select Lottery or Drawings pressed through
// its accessibility action while the box is up, its dialog closed, then the box
// answered.
TEST_F(StatisticLaunchersTest, SelectLotteryOrDrawingsPressedWhileTheDesktopBoxIsUpLeavesTheMainWindowWorking) {
    std::filesystem::remove(folder.File("Drawings/Test.Txt"));
    TfrmMaim& w = Window();
    for (QToolButton* command : {w.BtnNew, w.BttDrawings}) {
        SCOPED_TRACE(FromQ(command->text()));
        const DesktopBoxRun run =
            RunWithDesktopBoxes([&] { w.BtnInsertImage->click(); }, 1, [&] { PressThroughAccessibility(command); });
        EXPECT_TRUE(run.Acted);
        EXPECT_EQ(run.DialogsClosed, 1);
        EXPECT_EQ(run.Boxes, 1);
        EXPECT_FALSE(StatisticsFormOpen);
        EXPECT_EQ(statisticForm, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(run.Shown.isNull());
    }
}

}  // namespace
