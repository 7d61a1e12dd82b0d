#pragma once
// The "Filters Assistant" window: one filter condition charted over a range of
// past drawings (bar chart of value frequencies or line chart per drawing), its
// frequency table and the proposed condition value. The caller fills the
// positions list, sets ConditionTag and the caption, shows the window modally,
// deletes it and then reads DefaultConditionValue.
#include "assistant/AssistantCharts.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QToolButton;
class TChart;
class TDBGridEh;
class TRzCheckList;

class TassistantfilterForm : public QDialog {
    Q_OBJECT
public:
    explicit TassistantfilterForm(QWidget* owner = nullptr);

    // The filter kind to chart (a Condition_Tag, or PositionAnalysisTag).
    int ConditionTag = 0;

    // Tool bar.
    QToolButton* BtnSave;           // "Save"
    QToolButton* BtnPrint;          // "Print"
    QToolButton* BtnLeft;           // "Pre"
    QToolButton* BtnRight;          // "Next"
    QToolButton* RzToolButtonBar;   // "Bar", down at start
    QToolButton* RzToolButtonLine;  // "Line"
    QToolButton* BtnHelp;           // "Help"
    QToolButton* BtnExit;           // "Exit"

    TRzComboBox* fromComboBox;
    TRzComboBox* toComboBox;
    TLabel* Label;  // "Total: N Drawings"
    TRzCheckList* seposCheckList;
    TDBGridEh* DBGridEhdrawings;  // table tmpDrawings
    TDBGridEh* DBGridEhFBase;     // table tmp
    TChart* Chart;                // bars, visible at start
    TChart* Chart2;               // line, hidden at start
    TRzEdit* EditDefaultValue;
    TRzBitBtn* BitBtnOkDefault;  // "Default Value (&S)"
    TRzBitBtn* BitBtnCnacel;     // "Closel(&C)"

    TDataSource drawingsDataSource{"drawingsDataSource"};
    TDataSource tmpSource{"tmpSource"};

    // Rebuilds table tmp, the chart of the chosen type and the proposal from
    // tmpDrawings and SelectedPositions.
    void BuildConditionChart();
    // The chart on show: Chart when it is visible, otherwise Chart2.
    TChart& VisibleChart() const;

public slots:
    void FormShow();
    void fromComboBoxChange();
    void seposCheckListChange();
    void RzToolButtonBarClick();
    void RzToolButtonLineClick();
    void BitBtnOkDefaultClick();
    void BtnExitClick();
    void BtnLeftClick();
    void BtnRightClick();
    void BtnSaveClick();
    void BtnPrintClick();
    void BtnHelpClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The parts of the window from the top down, each returning its panel.
    QWidget* BuildToolBar();
    QWidget* BuildRangePanel();  // From, To, the count and the positions
    QWidget* BuildBody();        // the grids beside the charts
    QWidget* BuildGrids();
    QWidget* BuildCharts();
    QWidget* BuildBottomPanel();  // the proposed value and the buttons
    void ConnectEvents();

    // What the advanced filter editor the window was opened from shows, for the
    // kinds that chart it; nullopt when no such editor is open.
    std::optional<EditorReading> ReadOpenEditor() const;
    void RebuildSelectedPositions();

    bool shown_ = false;
    bool chartTypeBuilt_ = false;  // the chart type's change has built already
};

extern TassistantfilterForm* assistantfilterForm;
// The checked positions of the window's list, rebuilt at every range or
// positions change and read by BuildConditionChart.
extern std::vector<int> SelectedPositions;

// Prints a chart fitted into ChartPrintRectangle of the printer's page; tests
// replace it. The default raises Exception when no printer is installed or
// the job cannot start.
using TChartPrinter = std::function<void(TChart& chart)>;
extern TChartPrinter ChartPrinter;

// Opens the assistant modally over owner as its callers do: the positions list
// filled with items (text, ticked), enabled or not, the kind and the caption;
// the window is deleted when it closes.
void ShowFiltersAssistant(QWidget* owner, const std::vector<std::pair<std::string, bool>>& positions,
                          bool positionsEnabled, int conditionTag, const std::string& caption);
// The assistant of the current filter row of QueFilters (its Condition_Tag,
// the caption "Filters Assistant - " and its Condition_Caption) over a copy of
// the caller's positions list. A Condition_Tag that is no number raises
// EConvertError.
void ShowAssistantForFilterRow(QWidget* owner, const TRzCheckList& positions);
// The positions list of the callers that offer every position of the lottery:
// "1" to BallsPerDrawing + BonusBallCount, none ticked.
std::vector<std::pair<std::string, bool>> LotteryPositionItems();
