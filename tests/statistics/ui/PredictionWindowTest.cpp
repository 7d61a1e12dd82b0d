// The prediction window: settings, trend and picks, pages, predictor,
// verification, and its display and export dialogs.
#include "statistics/ui/U_DrawingsDisplay.h"
#include "statistics/ui/U_ExportForm.h"
#include "statistics/ui/U_Prediction.h"
#include "statistics/ui/U_getnumForm.h"

#include "platform/ui/Chart.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/QtText.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/WindowGlue.h"
#include "shell/ui/MainWindowFixture.h"
#include "shell/ui/SaveGridToFile.h"
#include "support/DamagedDrawings.h"

#include <QAction>
#include <QChart>
#include <QLineSeries>
#include <QScrollBar>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFontDialog>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Drawing d (1-based) of the test file: label "1/<d>/2020", numbers d..d+5 folded into 1..12.
std::string Drawings(int count, const std::string& bonus = "") {
    std::string bytes;
    for (int d = 1; d <= count; ++d) {
        bytes += "1/" + std::to_string(d) + "/2020";
        for (int k = 0; k < 6; ++k) {
            const int n = (d + k - 1) % 12 + 1;
            bytes += (n < 10 ? " 0" : " ") + std::to_string(n);
        }
        bytes += bonus + "\r\n";
    }
    return bytes;
}

class PredictionWindowTest : public MainWindowTest {
protected:
    void Load(int drawings, const std::string& keys = "From=12\r\nMatch=6\r\nBouns=0\r\n",
              const std::string& bonus = "") {
        UseTestLottery(keys);
        WriteDrawings(Drawings(drawings, bonus));
        Window().LoadCurrentLottery();
    }
    void WriteSettings(const std::string& keyLines) {
        folder.WriteFile("Current_Set.ini", "[LotteryParam]\r\n" + keyLines);
    }
    TPredictionForm& Open() {
        form_ = std::make_unique<TPredictionForm>(&Window());
        PredictionForm = form_.get();
        form_->show();
        return *form_;
    }
    void Close() {
        form_->close();
        form_.reset();
    }
    // What a grid shows: its visible columns' titles and every row.
    static GridTable Shown(TDBGridEh* grid) { return GridContent(*grid, true); }
    void TearDown() override {
        form_.reset();
        MainWindowTest::TearDown();
    }
    std::unique_ptr<TPredictionForm> form_;
};

// A stored range the lists do not hold (the keys are shared by every lottery,
// and the shipped settings hold -1) keeps the default range of the last 20.
TEST_F(PredictionWindowTest, StoredIndexesOutsideTheListsKeepTheLastTwentyDrawings) {
    const struct {
        const char* keys;
        int from, to;
    } cases[] = {
        {"DraingsIndex=50\r\nDraingsIndex2=60\r\n", 10, 29},
        {"DraingsIndex=-1\r\nDraingsIndex2=30\r\n", 10, 29},
        {"DraingsIndex=3\r\nDraingsIndex2=99\r\n", 10, 29},
        {"DraingsIndex=-1\r\n", 10, 29},  // the shipped settings: no To key
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Load(30);
        WriteSettings(c.keys);
        TPredictionForm& w = Open();
        EXPECT_EQ(w.fromComboBox->currentIndex(), c.from);
        EXPECT_EQ(w.toComboBox->currentIndex(), c.to);
        EXPECT_EQ(w.LabelTotal->Caption(), "Total Drawings: " + std::to_string(c.to - c.from + 1));
        Close();
    }
}

// The window reads the drawings alone: over a damaged file it opens without a
// word and shows, on every page, what it shows over a file of the file's
// drawings; its range lists offer the drawings.
TEST_F(PredictionWindowTest, LinesThatAreNoDrawingArePassedOverOnEveryPage) {
    using Rows = std::vector<Texts>;
    struct Seen {
        Texts Labels;  // the From list
        std::string Total;
        Rows Trend, Validation;
        Texts Predicted;
    };
    const auto look = [&](const Texts& lines) {
        UseTestLottery("From=12\r\nMatch=6\r\nBouns=0\r\n");
        WriteDrawings(FileText(lines));
        Window().LoadCurrentLottery();
        dialogs->Clear();
        std::remove(folder.File("Current_Set.ini").c_str());  // the default range: the last 20
        Seen seen;
        TPredictionForm& w = Open();
        for (int i = 0; i < w.fromComboBox->count(); ++i) seen.Labels.push_back(FromQ(w.fromComboBox->itemText(i)));
        seen.Total = w.LabelTotal->Caption();
        seen.Trend = Shown(w.distributingDBGridEh).Rows;
        w.RzPageControl->setCurrentIndex(2);
        seen.Validation = Shown(w.validationDBGridEh).Rows;
        w.RzPageControl->setCurrentIndex(1);
        w.BitBtnBuild->click();
        seen.Predicted = w.RzMemo->Lines();
        EXPECT_TRUE(dialogs->Messages().empty());
        Close();
        return seen;
    };
    for (const DamagedDrawingsFile& file : DamagedDrawingsFiles(TextLines(Drawings(30)))) {
        SCOPED_TRACE(file.Name);
        const Seen damaged = look(file.Lines);
        const Seen clean = look(file.Drawings);
        EXPECT_EQ(damaged.Labels, clean.Labels);
        EXPECT_EQ(damaged.Labels.size(), file.Drawings.size());
        EXPECT_EQ(damaged.Total, "Total Drawings: 20");
        EXPECT_EQ(damaged.Trend, clean.Trend);
        EXPECT_EQ(damaged.Trend.size(), 21u);  // and the Next Drawing row
        EXPECT_EQ(damaged.Validation, clean.Validation);
        EXPECT_EQ(damaged.Validation.size(), 20u);
        EXPECT_EQ(damaged.Predicted, clean.Predicted);
    }
}

TEST_F(PredictionWindowTest, SettingsRestoredOnShowAndWrittenOnCloseInOrder) {
    Load(30);
    WriteSettings("DraingsIndex=25\r\nPre=01 02\r\ndigitRadioButton=0\r\nsignRadioButton=1\r\nsignComboBox=9\r\n"
                  "DBGridEh-Title-Font-Size=12\r\nDBGridEh-Font-Color=255\r\nDBGridEh-Color=65535\r\n");
    TPredictionForm& w = Open();
    EXPECT_EQ(w.windowTitle(), "Prediction");
    EXPECT_EQ(w.fromComboBox->currentIndex(), 25);
    EXPECT_EQ(w.toComboBox->currentIndex(), 0);               // "DraingsIndex2" missing: the first drawing
    EXPECT_EQ(w.LabelTotal->Caption(), "Total Drawings: 5");  // To before From: to the end
    EXPECT_EQ(w.RzMemo->Lines(), (Texts{"01 02", ""}));
    EXPECT_TRUE(w.signRadioButton->isChecked());
    EXPECT_TRUE(w.signComboBox->isEnabled());
    EXPECT_EQ(w.signComboBox->Text(), "c");
    EXPECT_EQ(w.GridTitleFont().pointSize(), 12);
    EXPECT_EQ(w.GridFontColor(), 255);
    EXPECT_EQ(w.GridColor(), 65535);
    EXPECT_EQ(w.formulaComboBox->Text(), "Formula-1");
    EXPECT_EQ(w.RzPageControl->currentIndex(), 0);
    EXPECT_FALSE(w.BitBtnBuild->isVisibleTo(&w));
    // Main positions ticked, the trend built in Sign mode.
    EXPECT_EQ(w.seposCheckList->Ticks(), (std::vector<bool>{true, true, true, true, true, true}));
    EXPECT_EQ(PredictionPositions, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const GridTable trend = Shown(w.distributingDBGridEh);
    ASSERT_EQ(trend.Rows.size(), 6u);
    EXPECT_EQ(trend.Rows[0][0], "1/26/2020");
    EXPECT_EQ(trend.Rows[0][2], "c");  // drawing 26 holds 2 (26..31 folded)
    EXPECT_EQ(trend.Rows[0][1], "");

    w.RzMemo->SetLines({"05 06"});  // one line: "Kill" written empty
    w.toComboBox->setCurrentIndex(29);
    std::remove(folder.File("Current_Set.ini").c_str());  // created anew, keys in order
    Close();
    const std::string written = folder.ReadFile("Current_Set.ini");
    const Texts keys = {"DraingsIndex=25",
                        "DraingsIndex2=29",
                        "Pre=05 06",
                        "Kill=\r",
                        "digitRadioButton=0",
                        "signRadioButton=1",
                        "signComboBox=9",
                        "DBGridEh-Title-Font-Size=12",
                        "DBGridEh-Title-Font-Name=",
                        "DBGridEh-Title-Font-Color=0",
                        "DBGridEh-Font-Size=9",
                        "DBGridEh-Font-Name=",
                        "DBGridEh-Font-Color=255",
                        "DBGridEh-Color=65535"};
    size_t at = 0;
    for (const std::string& key : keys) {
        const size_t found = written.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " in order in\n" << written;
        at = found;
    }
}

TEST_F(PredictionWindowTest, TrendMarksHiddenColumnsAndTheNextDrawingRow) {
    Load(30, "From=12\r\nMatch=6\r\nBouns=1\r\nBounsFrom=12\r\n", " 12");
    WriteSettings("DraingsIndex=28\r\nDraingsIndex2=29\r\n");
    TPredictionForm& w = Open();
    EXPECT_EQ(w.LabelTotal->Caption(), "Total Drawings: 2");
    const GridTable trend = Shown(w.distributingDBGridEh);
    // Label and numbers 01 to 12; 13 to 90 and the ordering column hidden.
    ASSERT_EQ(trend.Titles.size(), 13u);
    EXPECT_EQ(trend.Titles[1], "01");
    EXPECT_EQ(trend.Titles[12], "12");
    // Drawing 29: 5..10; drawing 30: 6..11; the bonus position is not ticked.
    EXPECT_EQ(trend.Rows[0], (Texts{"1/29/2020", "", "", "", "", "05", "06", "07", "08", "09", "10", "", ""}));
    EXPECT_EQ(trend.Rows[2],
              (Texts{"Next Drawing", "==", "==", "==", "==", "==", "==", "==", "==", "==", "==", "==", "=="}));
    // Ticking the bonus position marks 12 too.
    w.seposCheckList->Toggle(6);
    EXPECT_EQ(PredictionPositions, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Shown(w.distributingDBGridEh).Rows[0][12], "12");
    // Sign mode writes the sign list's text.
    w.signRadioButton->click();
    w.signComboBox->setCurrentIndex(9);
    EXPECT_EQ(Shown(w.distributingDBGridEh).Rows[1][6], "c");
    w.digitRadioButton->click();
    EXPECT_FALSE(w.signComboBox->isEnabled());
    EXPECT_EQ(Shown(w.distributingDBGridEh).Rows[1][6], "06");
}

// A range change over a long history fits the trend's columns once, each to a
// sample of its rows rather than to every row.
TEST_F(PredictionWindowTest, ARangeChangeFitsTheTrendColumnsOnceToASampleOfRows) {
    Load(2000);
    WriteSettings("DraingsIndex=1990\r\nDraingsIndex2=1999\r\n");
    TPredictionForm& w = Open();
    TDBGridEh* grid = w.distributingDBGridEh;
    grid->ResetMeasureCounts();
    w.fromComboBox->setCurrentIndex(0);
    ASSERT_EQ(w.LabelTotal->Caption(), "Total Drawings: 2000");
    ASSERT_EQ(grid->model()->rowCount(), 2001);
    // The label and the numbers 01 to 12, each measured once.
    EXPECT_EQ(grid->MeasureCounts().Columns, 13);
    EXPECT_LE(grid->MeasureCounts().Rows, 13 * TDBGridEh::MostRowsMeasured);
}

TEST_F(PredictionWindowTest, AClickInTheNextDrawingRowPicksAndWritesThePicksFile) {
    Load(30);
    WriteSettings("DraingsIndex=28\r\nDraingsIndex2=29\r\n");
    TPredictionForm& w = Open();
    QAbstractItemModel* model = w.distributingDBGridEh->model();
    auto click = [&](int row, int column) { w.distributingDBGridEhCellClick(model->index(row, column)); };
    click(0, 3);  // a drawing row: nothing
    click(2, 0);  // the label: nothing
    EXPECT_FALSE(folder.Exists("Test/Num_Dis_Next.nxt"));
    click(2, 2);
    click(2, 11);
    EXPECT_EQ(folder.ReadFile("Test/Num_Dis_Next.nxt"), "==02================11==\r\n");
    click(2, 2);  // picked again: back to "=="
    EXPECT_EQ(folder.ReadFile("Test/Num_Dis_Next.nxt"), "====================11==\r\n");
    EXPECT_EQ(Shown(w.distributingDBGridEh).Rows[2][11], "11");

    // Green on picks only.
    QStyleOptionViewItem option;
    w.distributingDBGridEhDrawColumnCell(model->index(2, 11), option);
    EXPECT_EQ(option.backgroundBrush.color(), QColor(0, 128, 0));
    QStyleOptionViewItem plain;
    w.distributingDBGridEhDrawColumnCell(model->index(2, 3), plain);
    EXPECT_EQ(plain.backgroundBrush.style(), Qt::NoBrush);

    // The pick dialog lists the picks.
    std::string listed;
    dialogs->QueueModal([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Pick Next Drawing Numbers");
        listed = static_cast<TgetmnuForm&>(dialog).Memo->Text();
        return QDialog::Accepted;
    });
    w.getnumSpeedButton->click();
    EXPECT_EQ(listed, "11 ");

    // Clear empties the row but not the file; a From change brings the picks back.
    w.ClearNextDrawingsNumbers1->trigger();
    EXPECT_EQ(Shown(w.distributingDBGridEh).Rows[2][11], "==");
    EXPECT_EQ(folder.ReadFile("Test/Num_Dis_Next.nxt"), "====================11==\r\n");
    w.fromComboBox->setCurrentIndex(27);
    EXPECT_EQ(Shown(w.distributingDBGridEh).Rows[3][11], "11");
}

TEST_F(PredictionWindowTest, PagesSetUpTheirControls) {
    Load(30);
    WriteSettings("DraingsIndex=5\r\nDraingsIndex2=29\r\n");
    TPredictionForm& w = Open();
    w.RzPageControl->setCurrentIndex(1);
    EXPECT_TRUE(w.BitBtnBuild->isVisible());
    EXPECT_EQ(w.BitBtnBuild->Caption(), "Predict Now");
    EXPECT_TRUE(w.formulaComboBox->isVisible());
    EXPECT_FALSE(w.fromComboBox->isEnabled());
    EXPECT_FALSE(w.seposCheckList->isEnabled());

    // From index 5 is below the ten drawings of "Formula-1": the message, no rows.
    w.RzPageControl->setCurrentIndex(2);
    EXPECT_EQ(w.BitBtnBuild->Caption(), "Verification");
    EXPECT_TRUE(w.fromComboBox->isEnabled());
    EXPECT_FALSE(w.seposCheckList->isEnabled());
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Drawings data must >=10.");
    EXPECT_EQ(dialogs->Messages()[0].Icon, MsgIcon::None);
    EXPECT_EQ(DataMod->tmpValidation.RecordCount(), 0);

    w.RzPageControl->setCurrentIndex(0);
    EXPECT_FALSE(w.BitBtnBuild->isVisible());
    EXPECT_FALSE(w.formulaComboBox->isVisible());
    EXPECT_TRUE(w.fromComboBox->isEnabled());
    EXPECT_TRUE(w.seposCheckList->isEnabled());
}

TEST_F(PredictionWindowTest, VerificationBacktestsTheRange) {
    Load(30);
    WriteSettings("DraingsIndex=10\r\nDraingsIndex2=12\r\n");
    TPredictionForm& w = Open();
    w.RzPageControl->setCurrentIndex(2);
    EXPECT_TRUE(dialogs->Messages().empty());
    const GridTable rows = Shown(w.validationDBGridEh);
    ASSERT_EQ(rows.Rows.size(), 3u);
    ASSERT_EQ(rows.Titles.size(), 6u);
    // Drawing 11 (index 10) holds 11 12 1 2 3 4. In the ten before it 6 to 10
    // were drawn six times, 5 and 11 five times, the others four times; drawing
    // 10's numbers 10 11 12 1 2 3 are excluded.
    EXPECT_EQ(rows.Rows[0], (Texts{"1/11/2020", "11 12 01 02 03 04", "06 07 08 09 05", "5", "", "0"}));
    EXPECT_GT(w.validationDBGridEh->columnWidth(2),
              w.validationDBGridEh->fontMetrics().horizontalAdvance(QString::fromStdString(rows.Rows[0][2])));
    ASSERT_EQ(w.comChart2->Points().size(), 3u);
    EXPECT_EQ(w.comChart2->Points()[0].Label, "1/11/2020");
    EXPECT_EQ(w.comChart2->Points()[0].Color, QColor(Qt::blue));
    EXPECT_EQ(w.comChart2->TitleLines(), (Texts{"Correct Count"}));
    const GridTable tmp = Shown(w.DBGridEh1);
    ASSERT_FALSE(tmp.Rows.empty());
    EXPECT_EQ(tmp.Rows.back()[0], "Average");

    // From equal to To: one row.
    w.toComboBox->setCurrentIndex(10);
    w.BitBtnBuild->click();
    EXPECT_EQ(Shown(w.validationDBGridEh).Rows.size(), 1u);
    EXPECT_EQ(w.comChart2->Points().size(), 1u);
    EXPECT_EQ(w.comChart2->Points()[0].X, 0);
    // "Formula-2" needs twenty drawings before From.
    w.formulaComboBox->setCurrentIndex(1);
    w.BitBtnBuild->click();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Drawings data must >=20.");
}

// At the window's default size both grids of the page show every column, and
// the chart writes the correct count at each point.
TEST_F(PredictionWindowTest, TheVerificationPageShowsBothGridsWholeAndMarksEachPoint) {
    Load(130);
    WriteSettings("DraingsIndex=20\r\nDraingsIndex2=129\r\n");
    TPredictionForm& w = Open();
    ASSERT_EQ(w.size(), QSize(821, 587));
    w.RzPageControl->setCurrentIndex(2);
    QCoreApplication::processEvents();
    ASSERT_EQ(w.validationDBGridEh->model()->rowCount(), 110);
    for (TDBGridEh* grid : {w.validationDBGridEh, w.DBGridEh1}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        const int last = grid->model()->columnCount() - 1;
        ASSERT_GT(last, 0);
        EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width());
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    }
    EXPECT_EQ(w.DBGridEh1->model()->headerData(2, Qt::Horizontal).toString(), "Percent");

    auto* line = qobject_cast<QLineSeries*>(w.comChart2->chart()->series().value(0));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->pointsVisible());
    EXPECT_TRUE(line->pointLabelsVisible());
    EXPECT_EQ(line->pointLabelsFormat(), "@yPoint");
    // every point of the backtest is charted; the line holds those on show
    EXPECT_EQ(w.comChart2->Points().size(), 110u);
    EXPECT_EQ(line->count(), static_cast<int>(w.comChart2->ShownPoints().size()));
    EXPECT_GT(line->count(), 0);
}

// Drawings of six numbers from 1 to 25 drawn by a fixed generator. Backtested
// from drawing 11 with "Formula-1", one row alone (row 345) predicts ten
// numbers, the most of any row, and lies between the rows a sample of 100 would
// measure.
std::string MixedDrawings(int count) {
    std::string bytes;
    unsigned seed = 143;
    for (int d = 1; d <= count; ++d) {
        bytes += "1/" + std::to_string(d) + "/2020";
        std::vector<bool> taken(26, false);
        for (int k = 0; k < 6;) {
            seed = seed * 1103515245u + 12345u;
            const int n = static_cast<int>((seed >> 16) % 25) + 1;
            if (taken[static_cast<size_t>(n)]) continue;
            taken[static_cast<size_t>(n)] = true;
            bytes += (n < 10 ? " 0" : " ") + std::to_string(n);
            ++k;
        }
        bytes += "\r\n";
    }
    return bytes;
}

// The Validation grid, fitted once the run is done, shows every text of every
// row whole on one line (not only those of a sample of rows), and its Correct
// column holds all main numbers of any drawing of the range.
TEST_F(PredictionWindowTest, TheVerificationGridFitsEveryRowOnOneLine) {
    UseTestLottery("From=25\r\nMatch=6\r\nBouns=0\r\n");
    WriteDrawings(MixedDrawings(700));
    Window().LoadCurrentLottery();
    WriteSettings("DraingsIndex=10\r\nDraingsIndex2=699\r\n");
    TPredictionForm& w = Open();
    w.RzPageControl->setCurrentIndex(2);
    QCoreApplication::processEvents();
    TDBGridEh* grid = w.validationDBGridEh;
    const GridTable shown = Shown(grid);
    ASSERT_EQ(shown.Rows.size(), 690u);
    ASSERT_EQ(shown.Titles.size(), 6u);
    ASSERT_EQ(shown.Titles[4], "Correct");
    ASSERT_EQ(shown.Rows[345][3], "10");
    EXPECT_FALSE(grid->wordWrap());
    std::vector<size_t> widest(6, 0);  // the row of each column's widest text
    auto width = [grid](const std::string& text) { return CellWidthForText(grid, QString::fromStdString(text)); };
    for (size_t row = 0; row < shown.Rows.size(); ++row)
        for (size_t column = 0; column < 6; ++column)
            if (width(shown.Rows[row][column]) > width(shown.Rows[widest[column]][column])) widest[column] = row;
    for (size_t column = 0; column < 6; ++column) {
        const std::string& text = shown.Rows[widest[column]][column];
        EXPECT_LE(width(text), grid->columnWidth(static_cast<int>(column)))
            << "column " << column << ", row " << widest[column] << ": " << text;
    }
    EXPECT_LE(width(shown.Rows[widest[1]][1]), grid->columnWidth(4)) << "the widest main numbers in Correct";
}

// A To list without a selection: the backtest runs to the last drawing, the
// range the total counts.
TEST_F(PredictionWindowTest, VerificationWithoutAToRunsToTheLastDrawing) {
    Load(30);
    WriteSettings("DraingsIndex=25\r\nDraingsIndex2=27\r\n");
    TPredictionForm& w = Open();
    w.toComboBox->setCurrentIndex(-1);
    EXPECT_EQ(w.LabelTotal->Caption(), "Total Drawings: 5");
    w.RzPageControl->setCurrentIndex(2);
    EXPECT_TRUE(dialogs->Messages().empty());
    const GridTable rows = Shown(w.validationDBGridEh);
    ASSERT_EQ(rows.Rows.size(), 5u);
    EXPECT_EQ(rows.Rows.front()[0], "1/26/2020");
    EXPECT_EQ(rows.Rows.back()[0], "1/30/2020");
    EXPECT_EQ(w.comChart2->Points().size(), 5u);
}

// A long backtest charts its correct counts in one layout, fifty in view,
// panned sideways.
TEST_F(PredictionWindowTest, CorrectCountChartShowsFiftyRowsAndPans) {
    Load(130);
    WriteSettings("DraingsIndex=10\r\nDraingsIndex2=129\r\n");
    TPredictionForm& w = Open();
    const int layouts = w.comChart2->Layouts();
    w.RzPageControl->setCurrentIndex(2);
    ASSERT_EQ(w.comChart2->Points().size(), 120u);
    // the previous rows charted on entering the page, then the new ones
    EXPECT_EQ(w.comChart2->Layouts(), layouts + 2);
    EXPECT_EQ(w.comChart2->FirstInView(), 0);
    EXPECT_EQ(w.comChart2->LastInView(), 49);
    EXPECT_EQ(w.comChart2->ShownPoints().back().Label, "1/60/2020");
    w.comChart2->ScrollPoints(500);
    EXPECT_EQ(w.comChart2->FirstInView(), 70);
    EXPECT_EQ(w.comChart2->LastInView(), 119);
}

TEST_F(PredictionWindowTest, PredictNowFillsTheMemoAndTheCloseStoresIt) {
    Load(30);
    TPredictionForm& w = Open();
    w.RzPageControl->setCurrentIndex(1);
    w.BitBtnBuild->click();
    // In the last ten drawings (21..30) 2 to 6 were drawn six times, 1 and 7 five
    // times, the others four times; drawing 30's numbers 6..11 are excluded.
    EXPECT_EQ(w.RzMemo->Lines(), (Texts{"02 03 04 05 01", "12"}));
    Close();
    const std::string written = folder.ReadFile("Current_Set.ini");
    EXPECT_NE(written.find("Pre=02 03 04 05 01\r\nKill=12\r\n"), std::string::npos) << written;
}

TEST_F(PredictionWindowTest, DisplayDialogDefaultThenOkOrCancel) {
    Load(30);
    TPredictionForm& w = Open();
    auto defaults = [](QDialog& dialog) {
        auto& display = static_cast<TdrdisForm&>(dialog);
        EXPECT_EQ(display.windowTitle(), "Drawings Display");
        EXPECT_EQ(display.dfPanel->FontColor(), 17919);  // the grid's look on show
        display.RzBitBtn1->click();
        return display.result();
    };
    dialogs->QueueModal([&](QDialog& dialog) {
        defaults(dialog);
        static_cast<TdrdisForm&>(dialog).RzBitBtn3->click();
        return dialog.result();
    });
    w.setSpeedButton->click();
    EXPECT_EQ(w.GridColor(), 14286847);
    EXPECT_EQ(w.GridFontColor(), 17919);
    EXPECT_EQ(w.GridFont().pointSize(), 9);

    dialogs->QueueModal([&](QDialog& dialog) {
        auto& display = static_cast<TdrdisForm&>(dialog);
        // A chosen font and colour reach the samples through Qt's dialogs.
        dialogs->QueueModal([](QDialog& fonts) {
            QFont font = static_cast<QFontDialog&>(fonts).currentFont();
            font.setItalic(true);
            static_cast<QFontDialog&>(fonts).setCurrentFont(font);
            return QDialog::Accepted;
        });
        display.dfPanel->Clicked();
        EXPECT_TRUE(display.dfPanel->SampleFont().italic());
        dialogs->QueueModal([](QDialog& colors) {
            static_cast<QColorDialog&>(colors).setCurrentColor(QColor(0, 0, 255));
            return QDialog::Accepted;
        });
        display.bcPanel->Clicked();
        EXPECT_EQ(display.bcPanel->Color(), 0xFF0000);
        defaults(dialog);  // Default puts back the defaults
        display.RzBitBtn2->click();
        return dialog.result();
    });
    w.setSpeedButton->click();
    EXPECT_EQ(w.GridColor(), 14286847);
    EXPECT_EQ(w.GridFontColor(), 255);
    EXPECT_EQ(w.GridFont().pointSize(), 8);
    EXPECT_FALSE(w.GridFont().italic());
    EXPECT_FALSE(w.GridTitleFont().bold());
    EXPECT_EQ(w.GridTitleFont().pointSize(), 8);
}

TEST_F(PredictionWindowTest, ExportSavesTheTrendGridAsHtmlByDefault) {
    Load(30);
    WriteSettings("DraingsIndex=28\r\nDraingsIndex2=29\r\n");
    TPredictionForm& w = Open();
    dialogs->QueueModal([&](QDialog& dialog) {
        auto& exporter = static_cast<TexportForm&>(dialog);
        EXPECT_EQ(exporter.windowTitle(), "Export");
        EXPECT_TRUE(exporter.htmlRadioButton->isChecked());
        exporter.RzBitBtn2->click();
        return dialog.result();
    });
    dialogs->QueueFileName(folder.File("trend"));
    w.expSpeedButton->click();
    ASSERT_EQ(dialogs->FileDialogs().size(), 1u);
    EXPECT_EQ(dialogs->FileDialogs()[0].Filter, "Html File(*.html)|*.html");
    const std::string html = folder.ReadFile("trend.html");
    EXPECT_NE(html.find("1/29/2020"), std::string::npos);
    EXPECT_NE(html.find("Next Drawing"), std::string::npos);

    // "Save To Txt" saves the trend grid whichever grid's menu it came from.
    dialogs->QueueFileName(folder.File("trend.txt"));
    w.SaveGridToTxtT1->trigger();
    EXPECT_NE(folder.ReadFile("trend.txt").find("Next Drawing"), std::string::npos);
}

TEST_F(PredictionWindowTest, ThePredictionButtonOpensTheWindowModally) {
    Load(30);
    bool opened = false;
    dialogs->QueueModal([&](QDialog& dialog) {
        opened = true;
        EXPECT_EQ(&dialog, PredictionForm);
        EXPECT_EQ(dialog.parentWidget(), &Window());
        return QDialog::Rejected;
    });
    Window().BttPrediction->click();
    EXPECT_TRUE(opened);
}

}  // namespace
