// The Filters Assistant window over a real program folder: opened by a double
// click on a base filter, its range lists, positions and chart types, the
// proposal it hands back by each way of closing, and its tool bar.
#include "assistant/MeasureTable.h"
#include "assistant/ui/U_AssistantFilter.h"
#include "filters/definitions/ui/U_BaseFilters.h"
#include "filters/definitions/ui/U_adv1filtersForm.h"
#include "filters/definitions/ui/U_adv2Form.h"
#include "filters/definitions/ui/U_NumberPanel.h"
#include "platform/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/Chart.h"
#include "platform/ui/CheckGroup.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/DBEditEh.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/QtText.h"
#include "shell/ui/MainWindowFixture.h"
#include "support/DamagedDrawings.h"

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPrinterInfo>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// count drawings labelled "1/<k>/2013", k from 1: five main numbers k .. k+4
// (from k = 77 on, where they would pass 80, 1 2 3 4 and k-72) and the bonus
// number 40 + k % 9. Odd at positions 1 to 5 is 3 for odd k, 2 for even k, and
// no two drawings from k = 16 on have the same sum.
std::string Drawings(int count) {
    std::string bytes;
    for (int k = 1; k <= count; ++k) {
        bytes += "1/" + std::to_string(k) + "/2013";
        for (int i = 0; i < 5; ++i) {
            // From k = 77 on, k + 4 passes 80, so the numbers become 1 2 3 4 and then k - 72: k =
            // 77 gives 1 2 3 4 5 and k = 80 gives 1 2 3 4 8. Below that, k = 11 gives 11 12 13 14
            // 15.
            const int n = k + 4 <= 80 ? k + i : (i < 4 ? i + 1 : k - 72);
            // Numbers below 10 get a leading zero, so drawing 1 reads 01 02 03 04 05.
            bytes += " " + std::string(n < 10 ? "0" : "") + std::to_string(n);
        }
        // The bonus 40 + k % 9 lies between 40 and 48. For k = 11 it is 42, which is why drawing
        // 11 reads "11 12 13 14 15 42".
        bytes += " " + std::to_string(40 + k % 9) + "\r\n";
    }
    return bytes;
}

// Each test runs over a shown main window with a test lottery whose settings are From=49, Match=5
// and Bouns=1. DefaultConditionValue is preset to a marker so a test can see whether the assistant
// wrote it.
class AssistantWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        UseTestLottery("From=49\r\nMatch=5\r\nBouns=1\r\n");
        WriteLotterySettings("");
        // The marker is never a proposal. A test that afterwards expects a value, or an empty
        // string, therefore proves the assistant overwrote the global. TearDown clears it so the
        // next test does not start with the marker.
        DefaultConditionValue = "left from before";
    }
    void TearDown() override {
        DefaultConditionValue.clear();
        MainWindowTest::TearDown();
    }

    // The main window shown over count drawings: the current lottery is loaded.
    void Show(int count) { ShowFile(Drawings(count)); }
    // ... over a drawings file; what the lottery's loading says is passed by.
    void ShowFile(const std::string& bytes) {
        WriteDrawings(bytes);
        Window().show();
        QApplication::processEvents();
        // Messages raised while the window loads the file are dropped, so a test counts only the
        // dialogs its own steps cause.
        dialogs->Clear();
    }

    // Opens the assistant as the callers do; inspect runs while it is shown and
    // closes it (or it is rejected as the close box does).
    void Open(int kind, const std::vector<std::pair<std::string, bool>>& positions,
              const std::function<void(TassistantfilterForm&)>& inspect, bool enabled = true) {
        // The queued handler takes the place of the modal loop. It runs inspect on the shown form
        // and then returns Rejected, as the close box would.
        dialogs->QueueModal([&inspect](QDialog& dialog) {
            auto& form = dynamic_cast<TassistantfilterForm&>(dialog);
            inspect(form);
            return static_cast<int>(QDialog::Rejected);
        });
        ShowFiltersAssistant(&Window(), positions, enabled, kind, "Filters Assistant - Test");
        // The global form pointer is set only while the assistant is shown; after it returns the
        // pointer must be null again.
        EXPECT_EQ(assistantfilterForm, nullptr);
    }
    // Positions 1 to 5 are ticked and position 6 is not. These are the five main numbers Drawings
    // writes; the sixth number, the bonus, stays out.
    static std::vector<std::pair<std::string, bool>> MainPositions() {
        return {{"1", true}, {"2", true}, {"3", true}, {"4", true}, {"5", true}, {"6", false}};
    }

    // Reads one field of every record of the query as text, in record order.
    static std::vector<std::string> Column(TADOQuery& query, int field) {
        std::vector<std::string> texts;
        for (int row = 0; row < query.RecordCount(); ++row) texts.push_back(query.CellValue(row, field).AsString());
        return texts;
    }
    // The label of each point the chart holds, in the chart's order.
    static std::vector<std::string> Labels(const TChart& chart) {
        std::vector<std::string> labels;
        for (const TChart::Point& point : chart.Points()) labels.push_back(point.Label);
        return labels;
    }
    static std::string Header(TDBGridEh* grid, int column) {
        return FromQ(grid->model()->headerData(column, Qt::Horizontal).toString());
    }
    // Tmp holds the table of measured values followed by its statistics rows. TmpDrawings holds
    // the drawings of the chosen range.
    TADOQuery& Tmp() { return DataMod->tmpQuery; }
    TADOQuery& TmpDrawings() { return DataMod->tmpDrawings; }
};

TEST_F(AssistantWindowTest, ADoubleClickOnABaseFilterChartsItOverTheMainPositions) {
    Show(30);
    TADOQuery& filters = DataMod->QueFilters;
    // A double click opens the assistant for the current filter row, so the query is first moved
    // to the row whose Condition_Tag is 1.
    for (filters.First(); !filters.Eof() && filters.FieldByName("Condition_Tag").AsString() != "1";) filters.Next();
    const std::string caption = filters.FieldByName("Condition_Caption").AsString();

    bool shown = false;
    dialogs->QueueModal([&](QDialog& dialog) {
        auto& f = dynamic_cast<TassistantfilterForm&>(dialog);
        shown = true;
        EXPECT_EQ(assistantfilterForm, &f);
        EXPECT_EQ(FromQ(f.windowTitle()), "Filters Assistant - " + caption);
        EXPECT_EQ(f.ConditionTag, 1);
        EXPECT_EQ(f.seposCheckList->Count(), 6);
        EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, true, true, true, true, false}));
        // The unticked sixth place is dropped, so the six ticks give the selected positions 1 to
        // 5.
        EXPECT_EQ(SelectedPositions, (std::vector<int>{1, 2, 3, 4, 5}));
        // the last 20 drawings
        EXPECT_EQ(f.fromComboBox->count(), 30);
        // The From list offers all 30 drawings, but the default range begins 20 drawings before
        // the end: drawings 11 to 30.
        EXPECT_EQ(f.fromComboBox->Text(), "1/11/2013");
        EXPECT_EQ(f.toComboBox->Text(), "1/30/2013");
        EXPECT_EQ(f.Label->Caption(), "Total: 20 Drawings");
        EXPECT_EQ(TmpDrawings().RecordCount(), 20);
        // Field 1 of the first record is drawing 11: the numbers 11 to 15 and the bonus 40 + 11 %
        // 9 = 42.
        EXPECT_EQ(Column(TmpDrawings(), 1).front(), "11 12 13 14 15 42");
        // the bar chart: values 2 and 3, ten drawings each
        EXPECT_TRUE(f.Chart->isVisibleTo(&f));
        EXPECT_FALSE(f.Chart2->isVisibleTo(&f));
        EXPECT_EQ(f.Chart->TitleLines(), std::vector<std::string>{"Odd (Position: 1,2,3,4,5)"});
        EXPECT_EQ(Labels(*f.Chart), (std::vector<std::string>{"2", "3"}));
        EXPECT_EQ(Header(f.DBGridEhFBase, 0), "Odd");
        // The value rows come first, then Total, then the summary rows in this fixed order.
        EXPECT_EQ(Column(Tmp(), 0), (std::vector<std::string>{"2", "3", "Total", "Max Frequency", "Min Frequency",
                                                              "Max", "Min", "Average"}));
        // The proposal runs from the smallest value seen to the largest, 2 to 3, and the user
        // cannot type over it.
        EXPECT_EQ(f.EditDefaultValue->Text(), "2-3");
        EXPECT_TRUE(f.EditDefaultValue->isReadOnly());
        EXPECT_EQ(f.DBGridEhFBase->columnWidth(2), 90);
        EXPECT_EQ(f.DBGridEhdrawings->columnWidth(1), 120);
        return static_cast<int>(QDialog::Rejected);
    });
    // Emitting the signal reaches the grid's double-click handler directly, so no mouse event or
    // focus is needed.
    emit Window().DBGridEhFBase->doubleClicked(Window().DBGridEhFBase->currentIndex());
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialogs->Messages().size(), 0u);
    // the close box hands the last proposal back; the panel reads nothing
    EXPECT_EQ(DefaultConditionValue, "2-3");
    // The filter query's current row stays where the test put it.
    EXPECT_EQ(filters.FieldByName("Condition_Tag").AsString(), "1");
}

// The window reads the drawings alone: over a damaged file it opens without a
// word and charts what it charts over a file of the file's drawings; its range
// lists offer the drawings.
TEST_F(AssistantWindowTest, LinesThatAreNoDrawingArePassedOver) {
    using Texts = std::vector<std::string>;
    struct Seen {
        Texts Labels;  // the From list
        std::string Total;
        Texts Drawings, Values, Chart;
        std::string Proposal;
    };
    // Writes the given lines as the drawings file and opens the assistant for kind 1. It widens
    // the range to all drawings, then reads the From list, the total, the table, the chart and the
    // proposal. It runs once over the damaged lines and once over only the drawings they hold, so
    // the two readings can be compared.
    const auto look = [&](const Texts& lines) {
        WriteDrawings(FileText(lines));
        Seen seen;
        Open(1, MainPositions(), [&](TassistantfilterForm& f) {
            for (int i = 0; i < f.fromComboBox->count(); ++i) seen.Labels.push_back(FromQ(f.fromComboBox->itemText(i)));
            // over all the drawings
            f.fromComboBox->setCurrentIndex(0);
            f.toComboBox->setCurrentIndex(f.toComboBox->count() - 1);
            seen.Total = f.Label->Caption();
            seen.Drawings = Column(TmpDrawings(), 1);
            seen.Values = Column(Tmp(), 1);
            seen.Chart = Labels(*f.Chart);
            seen.Proposal = f.EditDefaultValue->Text();
        });
        return seen;
    };
    Show(30);
    // Each variant built from the 30-drawing file gives its raw Lines and the Drawings they hold.
    for (const DamagedDrawingsFile& file : DamagedDrawingsFiles(TextLines(Drawings(30)))) {
        SCOPED_TRACE(file.Name);
        const Seen damaged = look(file.Lines);
        // The damaged file may raise no message at all.
        EXPECT_TRUE(dialogs->Messages().empty());
        const Seen clean = look(file.Drawings);
        EXPECT_EQ(damaged.Labels, clean.Labels);
        // Each drawing gives one From entry, so the length of the list equals the number of
        // drawings.
        EXPECT_EQ(damaged.Labels.size(), file.Drawings.size());
        EXPECT_EQ(damaged.Total, "Total: " + std::to_string(file.Drawings.size()) + " Drawings");
        EXPECT_EQ(damaged.Drawings, clean.Drawings);
        EXPECT_EQ(damaged.Values, clean.Values);
        EXPECT_EQ(damaged.Chart, clean.Chart);
        EXPECT_EQ(damaged.Proposal, clean.Proposal);
    }
}

TEST_F(AssistantWindowTest, LineAfterBarKeepsTableAndProposalAndRangeChangesRebuild) {
    Show(30);
    Open(1, MainPositions(), [&](TassistantfilterForm& f) {
        const std::vector<std::string> table = Column(Tmp(), 1);
        // Switching to Line hides the bars and shows the line chart. The table and the proposal
        // are not rebuilt.
        f.RzToolButtonLine->click();
        EXPECT_FALSE(f.RzToolButtonBar->isChecked());
        EXPECT_FALSE(f.Chart->isVisibleTo(&f));
        EXPECT_TRUE(f.Chart2->isVisibleTo(&f));
        // The line chart has one point per drawing of the range, labelled with its date. Drawing
        // 11 has an odd k and so holds 3 odd numbers.
        ASSERT_EQ(f.Chart2->Points().size(), 20u);
        EXPECT_EQ(f.Chart2->Points().front().Label, "1/11/2013");
        EXPECT_EQ(f.Chart2->Points().front().Y, 3);
        EXPECT_EQ(f.Chart2->TitleLines(), std::vector<std::string>{"Odd (Position: 1,2,3,4,5)"});
        EXPECT_EQ(Column(Tmp(), 1), table);
        EXPECT_EQ(f.EditDefaultValue->Text(), "2-3");

        // From and To the same drawing: the range runs to the end of the file
        f.fromComboBox->setCurrentIndex(27);
        f.toComboBox->setCurrentIndex(27);
        // Index 27 is drawing 28, so the range is drawings 28 to 30: three drawings.
        EXPECT_EQ(f.Label->Caption(), "Total: 3 Drawings");
        EXPECT_EQ(f.Chart2->Points().size(), 3u);
        // a range of one drawing proposes its one value
        f.fromComboBox->setCurrentIndex(29);
        EXPECT_EQ(f.Label->Caption(), "Total: 1 Drawings");
        // Index 29 is drawing 30. Its k is even, so it holds 2 odd numbers and the proposal is the
        // single value 2.
        EXPECT_EQ(f.EditDefaultValue->Text(), "2");

        // positions: unticking 5 keeps the range and rebuilds over 1 to 4
        f.seposCheckList->Toggle(4);
        EXPECT_EQ(SelectedPositions, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(f.Chart2->TitleLines(), std::vector<std::string>{"Odd (Position: 1,2,3,4)"});
        // The range chosen before is kept: it is still drawing 30 alone.
        EXPECT_EQ(f.Label->Caption(), "Total: 1 Drawings");
        // no position ticked: the build completes over no positions
        for (int i = 0; i < 4; ++i) f.seposCheckList->Toggle(i);
        EXPECT_EQ(f.Chart2->TitleLines(), std::vector<std::string>{"Odd (Position: )"});
        // With no position selected no number is counted. Every drawing measures 0, so the
        // proposal shrinks to the single value 0.
        EXPECT_EQ(f.EditDefaultValue->Text(), "0");

        // the button toggled without a click, as the accessibility action does
        f.seposCheckList->Toggle(0);
        f.RzToolButtonBar->toggle();
        EXPECT_TRUE(f.Chart->isVisibleTo(&f));
        EXPECT_FALSE(f.Chart2->isVisibleTo(&f));
        EXPECT_EQ(f.Chart->TitleLines(), std::vector<std::string>{"Odd (Position: 1)"});
        // a click on the button already down, some time later, builds again
        QApplication::processEvents();
        const std::vector<std::string> bars = Labels(*f.Chart);
        ASSERT_EQ(bars.size(), 1u);
        // Clearing the series first proves that the click itself rebuilt the bars and did not
        // leave the old ones in place.
        f.Chart->SeriesClear();
        f.RzToolButtonBar->click();
        EXPECT_TRUE(f.RzToolButtonBar->isChecked());
        EXPECT_EQ(Labels(*f.Chart), bars);
    });
    EXPECT_EQ(dialogs->Messages().size(), 0u);
}

// DefaultConditionValue is reset to 7-9 before each way of closing. Default Value and the close
// box hand back 2-3, while Closel and Exit hand back an empty string. In no case is the earlier
// 7-9 left.
TEST_F(AssistantWindowTest, EachWayOfClosingHandsBackItsProposal) {
    Show(30);
    const struct {
        const char* how;
        std::function<void(TassistantfilterForm&)> close;
        const char* handedBack;
    } cases[] = {
        {"Default Value", [](TassistantfilterForm& f) { f.BitBtnOkDefault->click(); }, "2-3"},
        {"Closel", [](TassistantfilterForm& f) { f.BitBtnCnacel->click(); }, ""},
        {"Exit", [](TassistantfilterForm& f) { f.BtnExit->click(); }, ""},
        {"close box", [](TassistantfilterForm& f) { f.close(); }, "2-3"},
    };
    for (const auto& c : cases) {
        DefaultConditionValue = "7-9";
        bool visibleAfter = true;
        Open(1, MainPositions(), [&](TassistantfilterForm& f) {
            c.close(f);
            visibleAfter = f.isVisible();
        });
        // Every way of closing must hide the window before the queued handler returns.
        EXPECT_FALSE(visibleAfter) << c.how;
        EXPECT_EQ(DefaultConditionValue, c.handedBack) << c.how;
    }
}

TEST_F(AssistantWindowTest, AnOpeningWithoutValuesProposesNothingLeftFromAnEarlierOne) {
    Show(30);
    Open(1, MainPositions(), [](TassistantfilterForm& f) { EXPECT_EQ(f.EditDefaultValue->Text(), "2-3"); });
    EXPECT_EQ(DefaultConditionValue, "2-3");

    // fewer than 20 drawings: no From drawing, an empty range
    WriteDrawings(Drawings(5));
    Open(1, MainPositions(), [&](TassistantfilterForm& f) {
        // With 5 drawings there are not 20 to step back, so the From list has no current entry and
        // the range is empty. The table holds only its Total row.
        EXPECT_EQ(f.fromComboBox->currentIndex(), -1);
        EXPECT_EQ(f.fromComboBox->Text(), "");
        EXPECT_EQ(f.Label->Caption(), "Total: 0 Drawings");
        EXPECT_EQ(Column(Tmp(), 0), std::vector<std::string>{"Total"});
        EXPECT_EQ(f.EditDefaultValue->Text(), "");
        EXPECT_TRUE(f.Chart->Points().empty());
    });
    // The empty proposal replaces the 2-3 handed back by the first opening.
    EXPECT_EQ(DefaultConditionValue, "");

    // choosing the first drawing as From gives the whole file
    Open(1, MainPositions(), [&](TassistantfilterForm& f) {
        // Index 0 is drawing 1, so the range covers all 5 drawings. For k from 1 to 5 the count is
        // 3 or 2 odd numbers, which gives 2-3.
        f.fromComboBox->setCurrentIndex(0);
        EXPECT_EQ(f.Label->Caption(), "Total: 5 Drawings");
        EXPECT_EQ(f.EditDefaultValue->Text(), "2-3");
    });
}

TEST_F(AssistantWindowTest, PositionAnalysisAndKindsWithoutAChart) {
    Show(30);
    // the numbers drawn third, the list disabled
    Open(
        PositionAnalysisTag, {{"1", false}, {"2", false}, {"3", true}, {"4", false}, {"5", false}, {"6", false}},
        [&](TassistantfilterForm& f) {
            // With enabled false the position list cannot be changed, so only the ticked position
            // 3 is analysed.
            EXPECT_FALSE(f.seposCheckList->isEnabled());
            EXPECT_EQ(f.Chart->TitleLines(), std::vector<std::string>{"Position 3 (Position: 3)"});
            EXPECT_EQ(Header(f.DBGridEhFBase, 0), "Position 3");
            // Position 3 of drawings 11 to 30 holds k + 2, so the proposal runs from 13 to 32.
            EXPECT_EQ(f.EditDefaultValue->Text(), "13-32");
        },
        false);
    EXPECT_EQ(dialogs->Messages().size(), 0u);

    // kinds without a chart, and combined or set filters without their editor:
    // an empty table, an empty chart and nothing proposed
    for (int kind : {27, 28, 38, 39, 22, 26, 29, 37}) {
        DefaultConditionValue = "1-4";
        Open(kind, MainPositions(), [&](TassistantfilterForm& f) {
            EXPECT_EQ(Tmp().RecordCount(), 0) << kind;
            EXPECT_TRUE(f.Chart->Points().empty()) << kind;
            EXPECT_EQ(f.Label->Caption(), "Total: 20 Drawings") << kind;
            EXPECT_EQ(f.EditDefaultValue->Text(), "") << kind;
        });
        EXPECT_EQ(DefaultConditionValue, "") << kind;
    }
    EXPECT_EQ(dialogs->Messages().size(), 0u);
}

TEST_F(AssistantWindowTest, FailuresShowInTheErrorBox) {
    Show(30);
    // the position analysis without a position: the build stops with a range error
    Open(PositionAnalysisTag, {{"1", false}, {"2", false}}, [&](TassistantfilterForm& f) {
        EXPECT_EQ(Tmp().RecordCount(), 0);
        EXPECT_TRUE(f.Chart->Points().empty());
    });
    // The range error from the empty position list reaches the error box with the exception's own
    // text.
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(dialogs->Messages()[0].Text, "vector");

    // no drawings file: the lists stay empty, no chart is built
    dialogs->Clear();
    // With the drawings file removed, loading fails. That failure is the one message, and the
    // proposal handed back stays empty.
    std::remove(DrawingsFile.c_str());
    Open(1, MainPositions(), [&](TassistantfilterForm& f) {
        EXPECT_EQ(f.fromComboBox->count(), 0);
        EXPECT_EQ(TmpDrawings().RecordCount(), 0);
    });
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(DefaultConditionValue, "");
}

TEST_F(AssistantWindowTest, PreAndNextPageBothChartsFiftyPointsAtATime) {
    Show(140);
    Open(6, MainPositions(), [&](TassistantfilterForm& f) {
        // Index 20 is drawing 21, so the range runs from drawing 21 to drawing 140.
        f.fromComboBox->setCurrentIndex(20);  // 120 drawings
        f.RzToolButtonLine->click();
        ASSERT_EQ(f.Chart2->Points().size(), 120u);
        // At 50 points a page, 120 points take 3 pages: 50, 50 and 20.
        EXPECT_EQ(f.Chart2->NumPages(), 3);
        EXPECT_EQ(f.Chart->NumPages(), 3);  // the bars of the 120 distinct sums, built before Line
        // Left on the first page stays on page 1. Two Rights reach page 3, whose 20 points are
        // drawings 121 to 140, and a further Right stays on page 3.
        f.BtnLeft->click();
        EXPECT_EQ(f.Chart2->Page(), 1);
        f.BtnRight->click();
        f.BtnRight->click();
        EXPECT_EQ(f.Chart2->Page(), 3);
        std::vector<TChart::Point> shown = f.Chart2->ShownPoints();
        ASSERT_EQ(shown.size(), 20u);
        EXPECT_EQ(shown.front().Label, "1/121/2013");
        EXPECT_EQ(shown.back().Label, "1/140/2013");
        f.BtnRight->click();
        EXPECT_EQ(f.Chart2->Page(), 3);
        // the hidden bar chart moves too
        EXPECT_EQ(f.Chart->Page(), 3);
        f.BtnLeft->click();
        // Page 2 starts at point 51 of the range, which is drawing 21 + 50 = 71.
        EXPECT_EQ(f.Chart2->Page(), 2);
        EXPECT_EQ(f.Chart2->ShownPoints().front().Label, "1/71/2013");
    });
}

// Over a long range both charts write under a page of 50 points the labels
// that fit at the window's default size, each whole: the drawing dates under
// the line, the values under the bars.
TEST_F(AssistantWindowTest, ChartLabelsReadWholeOverALongRange) {
    Show(140);
    Open(6, MainPositions(), [&](TassistantfilterForm& f) {
        f.fromComboBox->setCurrentIndex(0);
        // Each chart is shown in turn and events are processed, so the axis has its laid-out width
        // before its labels are checked.
        for (QToolButton* button : {f.RzToolButtonLine, f.RzToolButtonBar}) {
            button->click();
            QApplication::processEvents();
            TChart& chart = f.VisibleChart();
            SCOPED_TRACE(chart.objectName().toStdString());
            EXPECT_FALSE(chart.chart()->axes(Qt::Horizontal).first()->labelsTruncated());
            const QStringList labels = chart.AxisLabels();
            EXPECT_GE(labels.size(), 5);
            QStringList shown;
            // A label counts as readable only if a visible text item in the scene shows it whole,
            // once trimmed.
            for (QGraphicsItem* item : chart.scene()->items())
                if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && text->isVisible())
                    shown << text->toPlainText().trimmed();
            for (const QString& label : labels) EXPECT_TRUE(shown.contains(label)) << label.toStdString();
        }
        // The range starts at drawing 1, so the first label under the line is that drawing's date.
        EXPECT_EQ(f.Chart2->AxisLabels().front(), QStringLiteral("1/1/2013"));
    });
}

TEST_F(AssistantWindowTest, SaveWritesTheVisibleChartAsABitmap) {
    Show(30);
    const std::string chosen = folder.File("chart");
    Open(1, MainPositions(), [&](TassistantfilterForm& f) {
        // The queued name has no extension. The save appends .Bmp, and the written file must start
        // with the bitmap signature BM.
        dialogs->QueueFileName(chosen);
        f.BtnSave->click();
        ASSERT_EQ(dialogs->FileDialogs().size(), 1u);
        EXPECT_EQ(dialogs->FileDialogs()[0].Filter, "Bitmap file (*.Bmp)|*.Bmp");
        EXPECT_EQ(folder.ReadFile("chart.Bmp").substr(0, 2), "BM");
        EXPECT_EQ(dialogs->Messages().size(), 0u);

        // an existing file: No leaves it, Yes replaces it
        folder.WriteFile("chart.Bmp", "old");
        dialogs->QueueFileName(chosen + ".Bmp");
        // Answering No keeps the old content; the question is the only message so far.
        dialogs->QueueAnswer(MsgAnswer::No);
        f.BtnSave->click();
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Text, "File exists replace it? ");
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Replace?");
        EXPECT_EQ(dialogs->Messages()[0].Icon, MsgIcon::Warning);
        EXPECT_EQ(dialogs->Messages()[0].Buttons, MsgButtons::YesNo);
        EXPECT_EQ(folder.ReadFile("chart.Bmp"), "old");
        dialogs->QueueFileName(chosen);
        dialogs->QueueAnswer(MsgAnswer::Yes);
        // The line chart is shown for the Yes save, so it is the visible chart that is written.
        f.RzToolButtonLine->click();
        f.BtnSave->click();
        EXPECT_EQ(folder.ReadFile("chart.Bmp").substr(0, 2), "BM");

        // a name in small letters gets the extension again; a cancelled dialog writes nothing
        dialogs->QueueFileName(folder.File("small.bmp"));
        f.BtnSave->click();
        // The extension check is case-sensitive: small.bmp is not taken as ending in .Bmp, so .Bmp
        // is appended.
        EXPECT_TRUE(folder.Exists("small.bmp.Bmp"));
        dialogs->QueueFileName(std::nullopt);
        f.BtnSave->click();
        // A cancelled dialog writes nothing and shows nothing, so the count stays at the two
        // replace questions.
        EXPECT_EQ(dialogs->Messages().size(), 2u);

        // a file that cannot be written is reported
        dialogs->QueueFileName(folder.File("no such folder/chart"));
        f.BtnSave->click();
        ASSERT_EQ(dialogs->Messages().size(), 3u);
        EXPECT_EQ(dialogs->Messages()[2].Caption, "Error");
        // The message names the full path, including the appended extension.
        EXPECT_EQ(dialogs->Messages()[2].Text, "Cannot write " + folder.File("no such folder/chart.Bmp"));
    });
}

TEST_F(AssistantWindowTest, PrintGoesToThePrinterWithTheVisibleChartOrIsReported) {
    Show(30);
    // ChartPrinter is a global hook. It is replaced here to record which chart each print
    // receives, and it is put back at the end.
    const TChartPrinter saved = ChartPrinter;
    std::vector<TChart*> printed;
    ChartPrinter = [&printed](TChart& chart) { printed.push_back(&chart); };
    Open(1, MainPositions(), [&](TassistantfilterForm& f) {
        f.BtnPrint->click();
        f.RzToolButtonLine->click();
        f.BtnPrint->click();
        // The first print had the bars visible and the second the line chart.
        EXPECT_EQ(printed, (std::vector<TChart*>{f.Chart, f.Chart2}));
        // Printing must not leave an override cursor behind.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // a printer that fails: the error is shown and the cursor restored
        ChartPrinter = [](TChart&) { throw Exception("The printer failed: the chart was not printed."); };
        f.BtnPrint->click();
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // without any printer the default printing says so
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            ChartPrinter = saved;
            f.BtnPrint->click();
            ASSERT_EQ(dialogs->Messages().size(), 2u);
            EXPECT_EQ(dialogs->Messages()[1].Text, "No printer is installed: the chart was not printed.");
            EXPECT_EQ(dialogs->Messages()[1].Caption, "Error");
        }
    });
    ChartPrinter = saved;
}

TEST_F(AssistantWindowTest, HelpOpensTheManualOrSaysWhyItCannot) {
    Show(30);
    Open(1, MainPositions(), [&](TassistantfilterForm& f) {
        f.BtnHelp->click();
        // The manual is opened as a document from the program folder. When the desktop refuses it,
        // the message names the file.
        ASSERT_EQ(dialogs->Documents().size(), 1u);
        EXPECT_EQ(dialogs->Documents()[0], AppPath + "Manual.html");
        EXPECT_EQ(dialogs->Messages().size(), 0u);
        dialogs->SetDesktopResult(false);
        f.BtnHelp->click();
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_NE(dialogs->Messages()[0].Text.find("Manual.html"), std::string::npos);
    });
}

TEST_F(AssistantWindowTest, TheBaseFilterDialogTakesTheProposalUnlessClosedWithoutIt) {
    Show(30);
    const struct {
        const char* how;
        std::function<void(TassistantfilterForm&)> close;
        const char* condition;
    } cases[] = {
        // odd numbers at positions 1, 3, 4 and 5: three or one
        {"Default Value", [](TassistantfilterForm& f) { f.BitBtnOkDefault->click(); }, "1-3"},
        {"close box", [](TassistantfilterForm& f) { f.close(); }, "1-3"},
        {"Closel", [](TassistantfilterForm& f) { f.BitBtnCnacel->click(); }, "1-4"},
        {"Exit", [](TassistantfilterForm& f) { f.BtnExit->click(); }, "1-4"},
    };
    for (const auto& c : cases) {
        DataMod->QueFilters.First();  // "Odd", kind 1
        dialogs->QueueModal([&](QDialog& dialog) {
            auto& base = dynamic_cast<TbasefiltersForm&>(dialog);
            // The base dialog starts with condition 1-4 and positions 1, 3, 4 and 5, which the
            // assistant must take over.
            base.filterEdit->SetText("1-4");
            base.seposCheckList->SetTicks({true, false, true, true, true, false});
            // This handler is queued inside the base dialog's handler, so the assistant opened by
            // RzBitBtn1 takes it while the base dialog is still shown.
            dialogs->QueueModal([&](QDialog& window) {
                auto& f = dynamic_cast<TassistantfilterForm&>(window);
                EXPECT_EQ(f.parentWidget(), &base);
                EXPECT_EQ(FromQ(f.windowTitle()),
                          "Filters Assistant - " + DataMod->QueFilters.FieldByName("Condition_Caption").AsString());
                EXPECT_EQ(f.ConditionTag, 1);
                EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{true, false, true, true, true, false}));
                EXPECT_EQ(f.Chart->TitleLines(), std::vector<std::string>{"Odd (Position: 1,3,4,5)"});
                c.close(f);
                return static_cast<int>(QDialog::Rejected);
            });
            base.RzBitBtn1->click();
            // At positions 1, 3, 4 and 5 the numbers are k, k+2, k+3 and k+4: three are odd for
            // odd k and one for even k. The closes that hand back a proposal therefore write 1-3
            // in place of 1-4, while Closel and Exit leave 1-4.
            EXPECT_EQ(base.filterEdit->Text(), c.condition) << c.how;
            // positions changed in the assistant are not copied back
            EXPECT_EQ(base.seposCheckList->Ticks(), (std::vector<bool>{true, false, true, true, true, false}));
            base.BitBtnCnacel->click();
            return static_cast<int>(QDialog::Rejected);
        });
        Window().condDBEditEh->EditButtons0->trigger();
        // Every queued handler must have been used, which proves both dialogs really opened.
        EXPECT_EQ(dialogs->PendingModals(), 0u) << c.how;
    }
    EXPECT_EQ(dialogs->Messages().size(), 0u);
}

TEST_F(AssistantWindowTest, ThePickersStatisticsButtonAnalysesItsPosition) {
    Show(30);
    bool shown = false;
    dialogs->QueueModal([&](QDialog& dialog) {
        auto& panel = dynamic_cast<TnumPanelForm&>(dialog);
        dialogs->QueueModal([&](QDialog& window) {
            auto& f = dynamic_cast<TassistantfilterForm&>(window);
            shown = true;
            EXPECT_EQ(FromQ(f.windowTitle()), "Position 3 Numbers Analyze");
            EXPECT_EQ(f.ConditionTag, PositionAnalysisTag);
            EXPECT_FALSE(f.seposCheckList->isEnabled());
            // The picker's target label names position 3, and that is the only ticked place.
            EXPECT_EQ(f.seposCheckList->Ticks(), (std::vector<bool>{false, false, true, false, false, false}));
            EXPECT_EQ(f.Chart->TitleLines(), std::vector<std::string>{"Position 3 (Position: 3)"});
            EXPECT_EQ(f.EditDefaultValue->Text(), "13-32");
            return static_cast<int>(QDialog::Rejected);
        });
        panel.statRzButton->click();
        // a position the lottery does not have: nothing ticked, the build's
        // range error is shown and nothing more happens
        panel.TargetLabel = "Position 7";
        dialogs->QueueModal([](QDialog& window) {
            auto& f = dynamic_cast<TassistantfilterForm&>(window);
            EXPECT_EQ(f.seposCheckList->Ticks(), std::vector<bool>(6, false));
            EXPECT_TRUE(f.Chart->Points().empty());
            return static_cast<int>(QDialog::Rejected);
        });
        panel.statRzButton->click();
        return static_cast<int>(QDialog::Rejected);
    });
    PickNumbers(&Window(), [](TnumPanelForm& panel) { panel.TargetLabel = "Position 3"; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialogs->PendingModals(), 0u);
    // Only the position 7 opening shows an error: the same range error an empty position list
    // gives.
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_EQ(dialogs->Messages()[0].Text, "vector");
}

// The condition button on the filter row of the kind: its editor, which the
// test sets up, then "Assistant(&A)"; inspect sees the assistant and closes it.
void OpenFromEditor(TScriptedDialogs& dialogs, int kind, const std::function<void(TItemListEditorForm&)>& setUp,
                    const std::function<void(TassistantfilterForm&)>& inspect,
                    const std::function<void(TItemListEditorForm&)>& after) {
    TADOQuery& filters = DataMod->QueFilters;
    filters.Close();
    // The filter query is narrowed to the one row of the kind, so the main window's condition
    // button opens that kind's editor. The assertion stops on a kind with no row or with several.
    filters.SetSQL("select * from Filters where Condition_Tag = '" + std::to_string(kind) + "'");
    filters.Open();
    ASSERT_EQ(filters.RecordCount(), 1) << kind;
    // The handlers nest: the editor's handler queues the assistant's before clicking Assistant, so
    // each modal is met by its own handler, in order.
    dialogs.QueueModal([&](QDialog& dialog) {
        auto& editor = dynamic_cast<TItemListEditorForm&>(dialog);
        setUp(editor);
        dialogs.QueueModal([&](QDialog& window) {
            auto& f = dynamic_cast<TassistantfilterForm&>(window);
            EXPECT_EQ(f.parentWidget(), &editor);
            inspect(f);
            return static_cast<int>(QDialog::Rejected);
        });
        editor.assitBtn->click();
        // after runs once the assistant has closed, to check what it left in the editor.
        after(editor);
        return static_cast<int>(QDialog::Rejected);
    });
    frmMaim->condDBEditEh->EditButtons0->trigger();
    EXPECT_EQ(dialogs.PendingModals(), 0u);
}

TEST_F(AssistantWindowTest, TheEditorsAssistantChartsWhatTheOpenEditorShows) {
    Show(30);
    using Editor = TItemListEditorForm;
    // choose selects an entry of fnameRzComboBox in the first editor. numbers types into RzEdit1
    // of whichever editor is open. tick toggles items of residueCheckGroup.
    const auto choose = [](int index) {
        return [index](Editor& e) { dynamic_cast<Tadv1Form&>(e).fnameRzComboBox->setCurrentIndex(index); };
    };
    const auto numbers = [](const char* text) {
        return [text](Editor& e) {
            if (auto* adv1 = dynamic_cast<Tadv1Form*>(&e)) adv1->RzEdit1->SetText(text);
            if (auto* adv2 = dynamic_cast<Tadv2Form*>(&e)) adv2->RzEdit1->SetText(text);
        };
    };
    const auto tick = [](std::vector<int> items) {
        return [items](Editor& e) {
            for (int item : items) dynamic_cast<Tadv2Form&>(e).residueCheckGroup->Toggle(item);
        };
    };
    const struct {
        int kind;
        std::function<void(Editor&)> setUp;
        const char* title;
    } cases[] = {
        {22, [](Editor&) {}, "Odd"},
        {23, choose(6), "The Unit Number Sum"},
        {24, choose(7), "Successive 5"},
        {25, [](Editor&) {}, "Range Filter (01-10)"},
        {26, numbers("  4 7 13 16 20-26 "), "Number Groups Filter (4 7 13 16 20-26)"},
        {29, tick({0, 2}), "Divided by 3 (0,2)"},
        {37, tick({0, 2}), "Multiple Filter  (7,3)"},
    };
    for (const auto& c : cases) {
        std::string proposal;
        OpenFromEditor(
            *dialogs, c.kind,
            [&](Editor& e) {
                c.setUp(e);
                e.seposCheckList->SetTicks({true, true, true, true, true, false});
                // The condition is preset to "kept" so the after check can tell whether the
                // proposal replaced it.
                e.fconditionEdit->SetText("kept");
            },
            [&](TassistantfilterForm& f) {
                EXPECT_EQ(f.ConditionTag, c.kind);
                EXPECT_EQ(f.Chart->TitleLines(),
                          std::vector<std::string>{std::string(c.title) + " (Position: 1,2,3,4,5)"})
                    << c.kind;
                EXPECT_EQ(Header(f.DBGridEhFBase, 0), c.title);
                // A table holding only its Total row has one record, so more than one means values
                // were measured.
                EXPECT_GT(Tmp().RecordCount(), 1) << c.kind;
                proposal = f.EditDefaultValue->Text();
                EXPECT_FALSE(proposal.empty()) << c.kind;
                // the line chart of the same measure
                f.RzToolButtonLine->click();
                EXPECT_EQ(f.Chart2->Points().size(), 20u) << c.kind;
                // The line chart keeps the proposal built for the bars.
                EXPECT_EQ(f.EditDefaultValue->Text(), proposal) << c.kind;
                f.BitBtnOkDefault->click();
            },
            [&](Editor& e) { EXPECT_EQ(e.fconditionEdit->Text(), proposal) << c.kind; });
    }
    EXPECT_EQ(dialogs->Messages().size(), 0u);

    // numbers at positions 1 to 5 are k .. k+4: the range 01-10 holds five of them
    // for k = 6, one for k = 10, none after; Exit leaves the editor's condition
    OpenFromEditor(
        *dialogs, 25, [](Editor& e) { e.fconditionEdit->SetText("kept"); },
        [&](TassistantfilterForm& f) {
            // From index 5 is drawing 6 and To index 11 is drawing 12. Their counts inside 01-10
            // run from 5 at k = 6 down to 0 from k = 11, which gives 0-5.
            f.fromComboBox->setCurrentIndex(5);
            f.toComboBox->setCurrentIndex(11);
            EXPECT_EQ(f.EditDefaultValue->Text(), "0-5");
            f.BtnExit->click();
        },
        [](Editor& e) { EXPECT_EQ(e.fconditionEdit->Text(), "kept"); });

    // a range box left empty: the conversion error is shown, nothing is charted
    OpenFromEditor(
        *dialogs, 25, [](Editor& e) { dynamic_cast<Tadv1Form&>(e).Intervalt2ComboBox->SetText(""); },
        [&](TassistantfilterForm& f) {
            // The conversion error stops the build before anything is filled.
            EXPECT_EQ(Tmp().RecordCount(), 0);
            EXPECT_TRUE(f.Chart->Points().empty());
            EXPECT_EQ(f.EditDefaultValue->Text(), "");
        },
        [](Editor& e) { EXPECT_EQ(e.fconditionEdit->Text(), ""); });
    // The one message is the failed conversion of the empty range box.
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Error");
    EXPECT_NE(dialogs->Messages()[0].Text.find("is not a valid integer value"), std::string::npos);
}

// Every way into the window passes those lines over: the double click on a
// base filter, the base filter dialog's and an advanced editor's "Assistant",
// the Position page's and the number picker's "Numbers Analyze".
TEST_F(AssistantWindowTest, EveryWayInPassesOverLinesThatAreNoDrawing) {
    std::string bytes = Drawings(30);
    // Three lines that are not drawings follow the 30 drawings. Every way in must still see 30
    // drawings and take the last 20 as its range.
    bytes += "line 01 of damaged data end\r\nline 02 of damaged data end\r\nline 03 of damaged data end\r\n";
    ShowFile(bytes);
    int shown = 0;
    const auto inspect = [&](TassistantfilterForm& f) {
        ++shown;
        EXPECT_EQ(f.fromComboBox->count(), 30);
        EXPECT_EQ(f.toComboBox->Text(), "1/30/2013");
        EXPECT_EQ(f.Label->Caption(), "Total: 20 Drawings");
        EXPECT_EQ(TmpDrawings().RecordCount(), 20);
        EXPECT_FALSE(f.EditDefaultValue->Text().empty());
    };
    const auto closing = [&](QDialog& window) {
        inspect(dynamic_cast<TassistantfilterForm&>(window));
        return static_cast<int>(QDialog::Rejected);
    };

    DataMod->QueFilters.First();  // "Odd", kind 1
    dialogs->QueueModal(closing);
    emit Window().DBGridEhFBase->doubleClicked(Window().DBGridEhFBase->currentIndex());

    DataMod->QueFilters.First();
    dialogs->QueueModal([&](QDialog& dialog) {
        auto& base = dynamic_cast<TbasefiltersForm&>(dialog);
        dialogs->QueueModal(closing);
        base.RzBitBtn1->click();
        return static_cast<int>(QDialog::Rejected);
    });
    Window().condDBEditEh->EditButtons0->trigger();

    // The advanced editor of kind 22, left as it opens.
    OpenFromEditor(
        *dialogs, 22, [](TItemListEditorForm&) {}, inspect, [](TItemListEditorForm&) {});

    dialogs->QueueModal(closing);
    // The third of the main window's statistics buttons, index 2.
    Window().statRzButtons[2]->click();

    dialogs->QueueModal([&](QDialog& dialog) {
        dialogs->QueueModal(closing);
        dynamic_cast<TnumPanelForm&>(dialog).statRzButton->click();
        return static_cast<int>(QDialog::Rejected);
    });
    PickNumbers(&Window(), [](TnumPanelForm& panel) { panel.TargetLabel = "Position 3"; });

    // One inspection for each of the five ways in.
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(dialogs->PendingModals(), 0u);
    EXPECT_TRUE(dialogs->Messages().empty());
}

}  // namespace
