#pragma once
// The "Prediction" window: the trend of the drawings of a range, one row per
// drawing and one column per number, with a "Next Drawing" row of picks kept in
// the lottery's picks file; the predictor's page; and the verification page,
// which backtests the prediction rule over the range into table Validation,
// charts the correct counts and writes their distribution into table tmp.
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

#include <QDialog>
#include <QFont>

#include <string>
#include <vector>

class QAction;
class QMenu;
class QModelIndex;
class QSplitter;
class QStyleOptionViewItem;
class QTabWidget;
class QToolButton;
class TChart;
class TDBGridEh;
class TRzCheckList;

class TPredictionForm : public QDialog {
    Q_OBJECT
public:
    explicit TPredictionForm(QWidget* owner = nullptr);
    ~TPredictionForm() override;

    // Top bar.
    TLabel* Label1;  // "From:"
    TRzComboBox* fromComboBox;
    TLabel* Label4;  // "To:"
    TRzComboBox* toComboBox;
    TLabel* LabelTotal;            // "Total Drawings: " N
    TLabel* Label3;                // "Formula:"
    TRzComboBox* formulaComboBox;  // "Formula-1" to "Formula-6"
    TRzBitBtn* BitBtnBuild;        // "Predict Now" or "Verification"
    TRzComboBox* verifyComboBox;   // hidden, never shown
    QTabWidget* RzPageControl;
    // The pages of RzPageControl, in their order.
    enum class PredictionPage { Trend, Predictor, Verification };
    PredictionPage CurrentPage() const;
    // "Drawings Trend".
    QWidget* TabSheet1;
    TDBGridEh* distributingDBGridEh;
    QWidget* drPanel;
    QToolButton* setSpeedButton;     // "Drawings Display"
    QToolButton* expSpeedButton;     // "Export"
    QToolButton* getnumSpeedButton;  // the pick dialog
    TRzRadioButton* digitRadioButton;
    TRzRadioButton* signRadioButton;
    TRzComboBox* signComboBox;
    // "Predictor".
    QWidget* TabSheet2;
    TRzMemo* RzMemo;
    // "Verification".
    QWidget* TabSheet3;
    TChart* comChart2;  // the correct counts, each written at its point, 50 in view, panned sideways
    static constexpr int CorrectCountsInView = 50;
    TDBGridEh* validationDBGridEh;
    TDBGridEh* DBGridEh1;
    // Bottom panel.
    TLabel* posLabel;  // "Contain Positions:"
    TRzCheckList* seposCheckList;
    // Pop-up menu of the three grids.
    QMenu* editPopupMenu;
    QAction* SaveGridToHtmlH1;
    QAction* SaveGridToTxtT1;
    QAction* SaveToExcel1;
    QAction* PickNestDrawingNumbers1;    // "Pick Next Drawing Numbers"
    QAction* ClearNextDrawingsNumbers1;  // "Clear Next Drawings Numbers"

    TDataSource trendSource{"trendSource"};
    TDataSource validationSource{"validationSource"};
    TDataSource tmpSource{"tmpSource"};

    // The trend grid's look, as the display dialog sets it and the settings
    // keep it (colours as COLORREF values).
    QFont GridTitleFont() const;
    int GridTitleFontColor() const { return titleFontColor_; }
    QFont GridFont() const;
    int GridFontColor() const { return fontColor_; }
    int GridColor() const { return gridColor_; }
    void SetGridTitleFont(const QFont& font, int color);
    void SetGridFont(const QFont& font, int color);
    void SetGridColor(int color);

    // Hits and picks of the trend on green.
    void distributingDBGridEhDrawColumnCell(const QModelIndex& index, QStyleOptionViewItem& option) const;
    // A click in the Next Drawing row toggles the pick and rewrites the picks file.
    void distributingDBGridEhCellClick(const QModelIndex& index);

    // The trend table of the range, the positions and the mark.
    void BuildDrawingsTrend();

public slots:
    void FormShow();
    void fromComboBoxChange();
    void formulaComboBoxChange();
    void seposCheckListChange();
    void digitRadioButtonClick();
    void signRadioButtonClick();
    void signComboBoxChange();
    void RzPageControlChange();
    void BitBtnBuildClick();
    void setSpeedButtonClick();
    void expSpeedButtonClick();
    void getnumSpeedButtonClick();
    void PickNestDrawingNumbers1Click();
    void ClearNextDrawingsNumbers1Click();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPopupMenu();
    void BuildTopBar(QWidget* topBar);
    void BuildTrendPage();
    void BuildPredictorPage();
    void BuildVerificationPage();
    void BuildBottomPanel(QWidget* bottom);
    void BindGrids();
    void ConnectEvents();

    void FormClose();
    void LoadDrawingDates();
    void FillPositions();
    void ShowRangeTotal();
    void RebuildTrend();
    // PredictionPositions refilled from the ticked positions.
    void CollectPositions();
    // The trend table of the range written and reopened in order.
    void WriteTrendTable();
    void RunBacktest();
    void PredictNow();
    void ShowCorrectCountDistribution(TChart* chart, const std::string& title, int field);
    void ReopenTable(TADOQuery& query, const std::string& table);
    void FitVerificationGrids();
    void OpenPickDialog();

    QFont titleFont_;
    QFont cellFont_;
    int titleFontColor_ = 0;
    int fontColor_ = 17919;
    int gridColor_ = 14286847;
    QSplitter* verificationGrids_ = nullptr;  // the Validation grid beside the distribution grid
    bool loading_ = false;                    // the show sequence builds once, at its end
    bool shown_ = false;
    bool closed_ = false;
};

extern TPredictionForm* PredictionForm;
// The 1-based positions ticked in the window's positions list.
extern std::vector<int> PredictionPositions;
