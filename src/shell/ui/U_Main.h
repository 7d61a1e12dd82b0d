#pragma once
// The main window: the current lottery and its drawings list, the generator
// pages with the number buttons, the filter panel, the tickets store, and the
// menus, toolbar and status bar around them.
//
// One class for the whole window. Each area of the program adds its members and
// handlers in its own section below and defines the handlers in its own folder
// (U_Main_<area>.cpp). The frame built by the constructor gives each area a
// region widget of its own (objectName in brackets):
//   generator pages        GenRzPageControl: "Standard" (RzTabSheet1), "Position"
//                          (RzTabSheet2), "Random" (TabSheet3)
//   number selection       SelectionRegion ("SelectionRegion") on the Standard
//                          page, holding the 80 number buttons
//   bonus numbers          BonusRegion ("BonusRegion") on the Standard page
//   build command          BuildRegion ("BuildRegion") under the generator pages
//   filter panel           FilterRegion ("FilterRegion") with RzPageControl2 and
//                          the logical-condition row (FilterCommandRow)
//   tickets store          TicketsRegion ("TicketsRegion") with DBGridEhTickets,
//                          LabelPage, LabelTotal and the tool column Panel12
#include "filters/engine/U_filters.h"
#include "generators/BonusCombinations.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/OneLineLabel.h"
#include "shell/FileChecks.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QHBoxLayout;
class QListWidget;
class QMenu;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TDBEditEh;
class TDBGridEh;
class PercentProgress;

class TfrmMaim : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMaim(QWidget* parent = nullptr);
    ~TfrmMaim() override;

    // ===== Window state ====================================================
    // The ini component shared by the window's routines: LoadCurrentLottery
    // points it at "Lottery_Set.ini", the first show and SaveCurrentSettings at
    // the lottery's "Current_Set.ini". A user points it at its own file first.
    TIniFile RzRegIniFile;

    // Link texts, read from the lottery's "Current_Set.ini" at the first show.
    std::string ProgramName;
    std::string Websiteurl;
    std::string Websitehelpurl;
    std::string WatchVideoTutorialurl;
    std::string Mailtourl;
    std::string Facebook;
    std::string Twritter;
    std::string Blog;
    std::string Websitemylotto;
    std::string Websiteshare;

    // Program starts in this lottery folder, counted by the first-run timer.
    int Run = 0;
    // Always true once the window is created; the wheel options follow it.
    bool WheelOptionsEnabled = false;

    // Owned by the areas that fill them; empty when the window is created.
    std::vector<TFilters_Structure> CheckedFilters;  // filter engine
    Combinations BonusCombinations;                  // bonus generator
    std::vector<std::string> CustomWheelLines;       // wheel options
    std::vector<std::string> ArrangedNumbers;        // wheel options
    std::string SavedCombinationsLine;               // wheel options
    // The caption of the window's open dialog, which all its file loads share:
    // the custom wheel loader gives it one, and it stays for the others.
    std::string impOpenDialogTitle;

    // ===== Frame: menus, toolbar, status bar ================================
    QMenu* MainMenuFile;
    QMenu* MainMenuTickets;     // "&Tickets(&T)"
    QMenu* MainMenuFilters;     // "&Filters(&F)"
    QMenu* MainMenuStatistics;  // "Statistics"
    QMenu* MainMenuSystem;      // "System"
    QMenu* MainMenuHelp;        // "Help"
    QAction* MnuExit;           // "E&xit", Alt+F4

    QToolBar* MainToolBar;
    QToolButton* BtnInsertImage;  // "Statistics"
    QToolButton* BttPrediction;   // "Prediction"
    QToolButton* BtnVideo;        // "Video"
    QToolButton* BtnExit;         // "Exit"

    TOneLineLabel* RzFieldStatus;  // hints and the program name, on one line
    TRzLabel* RzGlyphStatus1;      // the drawing chosen in the drawings list

    // One-shot first-run timer (1000 ms, started with the window).
    QTimer* Timer;

    // ===== Current lottery and drawings list ===============================
    TOneLineLabel* LabelLotteryName;
    TLabel* LabelLastDrawing;     // "Last Drawing:"
    TRzComboBox* ComboDrawndata;  // one item per line of the drawings file

    // Reads "Lottery_Set.ini" into the current-lottery globals and applies the
    // lottery to the window; creates the lottery folder and its "Current_Set.ini"
    // when they are missing.
    void LoadCurrentLottery();
    // Refills ComboDrawndata from the drawings file, one item per line, and
    // selects the newest line that is a drawing (the last line when none is).
    void LoadDrawingsIndex();
    // The same, but the line chosen stays chosen when the file holds as many
    // lines as the list did: after lines were changed in place.
    void LoadDrawingsIndexKeepingChoice();
    // One message naming each of the lottery's files (its ini files and
    // drawings file) that holds a line that does not read at all, with that
    // line, and every line of the drawings file that holds no drawing, and
    // saying what becomes of them; nothing when they all read. Run at start-up
    // and at a change of lottery.
    void ReportUnreadableFiles();

    // ===== Start-up restore and shut-down ==================================
    // Writes the window state into the lottery's "Current_Set.ini".
    void SaveCurrentSettings();

    // ===== Command launchers ===============================================
    // Statistics menu. Their handlers belong to the statistics window.
    QAction* ComprehensiveAnalyze1;  // "Base", Ctrl+A
    QAction* DrawingsDistributing1;
    QAction* DrawingsNumber1;
    QAction* HotColdAnalyze1;
    QAction* OddEvenAnalyze1;
    QAction* BigSmallAnalyze1;
    QAction* BeJoinedAnalyze1;
    QAction* SumAnalyze1;
    QAction* ApartAnalyze1;
    QAction* IntervalAnalyze1;
    QAction* ACAnalyze1;
    QAction* ResidueAnalyze1;
    QAction* MultipleAnalyze1;
    QAction* SameTheTimeAppearCountAnalyze1;
    QAction* DraingsAnalyze1;
    QAction* UnitsNumber1;
    QAction* ChartGraph1;  // hidden
    QAction* LottoNumberHits1;
    // Connects the Statistics menu and the tool bar's "Statistics" to the
    // statistics window. "Chart/Graph" charts the page's current column.
    void BuildStatisticsCommands();
    void ChartGraph1Click();
    void BtnInsertImageClick();
    // System menu.
    QAction* DisplaySet1;  // hidden, no command
    QAction* Notepad1;
    QAction* calculatorcounter1;
    // Help menu.
    QAction* Manual1;  // F1
    QAction* WatchVideoTutorial1;
    QAction* Share1;
    QAction* VisitUsBlog1;
    QAction* VisitUsOnFacebook1;
    QAction* VisitUsOnFacebook2;  // "Visit Us On Twitter"
    QAction* CheckUpdate1;        // hidden
    QAction* VisitHomepage1;
    QAction* ContactUs1;
    QAction* SubmitBug1;
    QAction* About1;

    // ===== Generator pages (generators) ====================================
    QTabWidget* GenRzPageControl;
    QWidget* RzTabSheet1;  // "Standard"
    QWidget* RzTabSheet2;  // "Position"
    QWidget* TabSheet3;    // "Random"
    QVBoxLayout* StandardPageLayout;
    QVBoxLayout* PositionPageLayout;
    QVBoxLayout* RandomPageLayout;
    // Position page: a heading row with "Clear", then eight rows r = 1 ... 8
    // (index r - 1): label (Tag r), read-only edit (Tag r), "Pick" (Tag 110 + r)
    // and the statistics button (Tag 120 + r); a row on show is a position in
    // use. Under the rows the "Bouns" box that adds the bonus positions.
    TLabel* Label1;                             // "[ Position ]"
    TLabel* Label2;                             // "[ Numbers ]"
    TRzButton* RzButton86;                      // "Clear"
    std::array<TLabel*, 8> posLabels{};         // posLabel1 ... posLabel8
    std::array<TRzEdit*, 8> posRzEdits{};       // posRzEdit1 ... posRzEdit8
    std::array<TRzButton*, 8> selRzButtons{};   // selRzButton1 ... selRzButton8
    std::array<TRzBitBtn*, 8> statRzButtons{};  // statRzButton1 ... statRzButton8
    TRzCheckBox* bounRzCheckBox;                // "Bouns"
    // Random page.
    TLabel* Label3;                // "[ Random Lines ]"
    TRzButton* randomclearButton;  // "Clear"
    QListWidget* randomRzListBox;  // the random lines
    // The number of random lines to draw ("1" ... "1000").
    TRzComboBox* randomRzComboBox;
    TRzButton* RzButton85;           // "Generate"
    TRzCheckBox* ranbouRzCheckBox;   // "Bouns"
    TLabel* bounmaxLabel;            // "Bouns Max:"
    TRzComboBox* bounmaxRzComboBox;  // 1 ... HighestBonusNumber
    // Standard page: the "Pick" menu of past-drawing numbers, and the hidden
    // "Hits" button.
    TRzButton* pickRzMenuButton;  // "Pick": drops down PopupMenu4
    QMenu* PopupMenu4;
    TRzBitBtn* gensteRzBitBtn;      // "Hits", never shown
    QAction* CopySelectedNumbers1;  // in PopupMenu1

    // The numbers of the last n drawings up to the one chosen in
    // ComboDrawndata become the selection, ascending.
    void PickLastDrawingsNumbers(int n);
    // The hot (kind 1) or cold (kind 2) numbers of the last n drawings become
    // the selection, in ranking order.
    void PickHotColdNumbers(int kind, int n);

    // ===== Number selection and build command (wheels) =====================
    QWidget* SelectionRegion;
    QVBoxLayout* SelectionLayout;
    // RzButton1 ... RzButton80 (objectNames), Tag n and caption "01" ... "80" on
    // button n; NumberButtons[n - 1] is button n. A button is selected while its
    // font colour is SelectedNumberColor, unselected at 0.
    std::array<TRzButton*, 80> NumberButtons{};
    static constexpr int SelectedNumberColor = 17919;  // 0x45FF, orange red
    TRzButton* RzButton81;                             // "Random"
    TRzButton* RzButton82;                             // "Input"
    TRzButton* RzButton83;                             // "Clear"
    TRzButton* MenuButtonOne;                          // "Menu": drops down PopupMenu1
    QMenu* PopupMenu1;
    QAction* SaveSelectedNumbers1;  // "Save Selected"
    QAction* LoadSelectedNumbers1;  // "Load Selected"
    QAction* SelectAllNumbers1;     // "Select All"
    QAction* ClearAllNumbers1;      // "Clear All..."
    QAction* RandomNumbers1;        // "Random Numbers"
    QAction* InputNumbers1;         // "Input Numbers..."
    QAction* FullWheels1;           // "Full Generator"
    QAction* Wheels1;               // "Wheels..."
    QAction* BuildeTickets1;        // "Generate Tickets"
    TRzEdit* RzEditSel;             // hidden: the selection as text
    TRzMemo* MemInfo;               // the three summary lines
    // Wheel options. The advanced options are in force while their font
    // colour is OptionInForceColor, not at OptionOffColor.
    static constexpr int OptionInForceColor = 255;   // red
    static constexpr int OptionOffColor = 0x800000;  // navy
    TRzRadioButton* RadFullWheels;                   // "Full Generator"
    TRzRadioButton* RadWheels;                       // "Wheels Generator"
    TLabel* LabFormula;                              // "Formula:"
    TRzComboBox* ComFormula;                         // the formulas for the key
    TRzCheckBox* advwheelCheckBox;                   // "Advanced Wheel"
    TRzButton* arrangeButton;                        // "Arrange Numbers"
    TRzCheckBox* customwheelCheckBox;                // "Use Custom Wheel"
    QWidget* BuildRegion;
    QHBoxLayout* BuildLayout;
    TRzBitBtn* BitBtnBuild;  // the build command
    QAction* buildTickets1;  // Tickets menu "Generate Tickets", F9

    // ===== Bonus numbers (bonus generator) =================================
    QWidget* BonusRegion;
    TLabel* bounsLabel;
    TRzMemo* bounsMemo;
    TRzButton* bomclearButton;          // "Clear"
    TRzButton* bounsselButton;          // "Pick"
    TRzRadioButton* allbRadioButton;    // "All"
    TRzRadioButton* inbRadioButton;     // "In turn"
    TRzRadioButton* randonRadioButton;  // "Random"
    QAction* AddBounsNumber1;           // "Add Bonus Number", in the Tickets menu
    QAction* AddBonusNumber1;           // "Add Bonus Number", in PopupMenu3

    // ===== Filter panel (filters) ==========================================
    QWidget* FilterRegion;
    QHBoxLayout* FilterTitleLayout;  // the heading "  Setup 2: Filter."
    QToolButton* MenuButtonTwo;      // "Menu" in the heading, drops down PopupMenu2
    QTabWidget* RzPageControl2;
    QWidget* TabSheet4;        // "Base Filters"
    QWidget* TabSheet5;        // "Advanced Filters"
    QWidget* TabSheet6;        // "Advanced 2", tab hidden
    TDBGridEh* DBGridEhFBase;  // simple filters, on TabSheet4
    TDBGridEh* DBGridEhAdv1;   // advanced filters, on TabSheet5
    // Read-only edit over the selected condition cell of the grid on show; its
    // ellipsis button opens the filter's condition editor.
    TDBEditEh* condDBEditEh;
    // PopupMenu2's entries before the filtering run's (FilteringNow1 ...).
    QAction* UnselectAllFilters1;                      // "Unselect All Filters"
    QAction* SaveFilters1;                             // "Save All Filters ..."
    QAction* LoadFilters1;                             // "Load All Filters..."
    QAction* ClearFiltersValue1;                       // "Clear All Filter Conditions"
    QAction* Default1;                                 // "Generate Default Conditions - Last 20 Drawings"
    QAction* GenerateDefaultConditionLea1;             // names the selected drawing
    QAction* GenerateDefaultConditionLeast1Drawings1;  // last 2 drawings
    QAction* GenerateDefaultConditionLeast3Drawings1;
    QAction* GenerateDefaultConditionLeast5Drawings1;
    QAction* GenerateDefaultConditionLeast10Drawings1;
    QAction* GenerateDefaultConditionLeast30Drawings1;
    QAction* GenerateDefaultConditionTheLast50Drawings1;
    // "&Filters(&F)" menu and the tickets grid's popup.
    QAction* BuildDefaultValue1;        // "Generate Default Condition"
    QAction* UnselectAllFilters2;       // "Unselect All Filters"
    QAction* ClearAllFilterCondition1;  // "Clear All Filter Condition"
    QAction* FiltersReport2;            // "Filters Report", in PopupMenu3

    // Default conditions of the rows QueFilters holds from the last n drawings
    // ending at the drawing selected in ComboDrawndata; shows "Base Filters".
    // Drawing lines that cannot be read are passed over and named in a warning
    // (for a new lottery folder, in the one ReportUnreadableFiles shows).
    void BuildDefaultConditions(int n);
    QWidget* FilterCommandRow;
    QHBoxLayout* FilterCommandLayout;
    TLabel* LabelLogicalCondition;  // "Logical Condition:"
    TRzComboBox* ComboRight;        // "AND" / "OR" or allowed counts

    // ===== Filtering run (filter engine) ===================================
    // The start command: the button beside ComboRight, FilteringNow1 in the
    // filter panel's popup, FilteringNow2 in the Filters menu.
    TRzBitBtn* BitBtnFiltering;  // "Start Filtering >>"
    QMenu* PopupMenu2;           // the filter panel's popup
    QAction* FilteringNow1;      // "Start Filtering..."
    QAction* FiltersReport1;     // "Filtering Report"
    QAction* FilteringNow2;      // "Start Filtering "

    // ===== Tickets store (tickets) =========================================
    QWidget* TicketsRegion;
    TRzBitBtn* playRzBitBtn;  // "Play Online", right end of the title bar
    TDBGridEh* DBGridEhTickets;
    QWidget* Panel12;  // tool column beside the grid
    QVBoxLayout* Panel12Layout;
    TLabel* LabelPage;
    TLabel* LabelTotal;
    TRzBitBtn* RzBitBtn10;       // "Delete 'x' Tag Tickets", in Panel12
    QMenu* PopupMenu3;           // the tickets grid's popup
    QAction* StatNumbersCont1;   // "Numbers Hits", in PopupMenu3
    QAction* NumbersFrequency1;  // "Numbers Frequency", in the Tickets menu
    // Page navigation under the grid, beside LabelPage.
    TRzBitBtn* BitBtnPrior;
    TRzBitBtn* BitBtnNext;
    // Tool column (Panel12), image buttons known by their hints.
    TRzBitBtn* RzBitBtn4;  // "Load Tickets From Txt File"
    TRzBitBtn* RzBitBtn2;  // "Save Tickets to Txt File"
    TRzBitBtn* RzBitBtn8;  // "Add Ticket"
    TRzBitBtn* RzBitBtn6;  // "Delete Ticket"
    TRzBitBtn* RzBitBtn5;  // "Clear All Tickets"
    // PopupMenu3 items.
    QAction* AddaTicket1;                  // "Add Ticket..."
    QAction* DeleteaTicket1;               // "Delete Ticket..."
    QAction* ArraySmallBig1;               // "Sort: Low to High"
    QAction* CopySelected1;                // "Copy Selected..."
    QAction* DeleteTagX1;                  // "Delete 'x' Tag Tickets"
    QAction* DeleteTag1;                   // "Delete  ' ' Tag Tickets"
    QAction* ClearTickets1;                // "Clear All Tickets..."
    QAction* Goto1;                        // "Goto Specify Page", hidden
    QAction* SavetoTicketsFile1;           // "Save Tickets File", hidden
    QAction* LoadTicketsFile1;             // "Load Tickets File", hidden
    QAction* SaveToTxtFile1;               // "Save To Txt File"
    QAction* LoadFromTxtFile1;             // "Load From Txt File"
    QAction* ConvertTicketstoWheel1;       // shown with the wheel options
    QAction* ConvertTicketstoWheel1Split;  // its separator
    QMenu* LoadDrawings1;                  // "Load Drawings..." with the eight choices
    QAction* Last10Drawings1;
    QAction* Last30Drawings1;
    QAction* Last20Drawings1;
    QAction* Last50Drawings1;
    QAction* Last10Drawings2;  // "Last 100 Drawings"
    QAction* Last200Drawings1;
    QAction* Last500Drawings1;
    QAction* AllDrawings1;
    // Tickets menu items.
    QAction* ArraySmallBig2;    // "Array: Low->High"
    QAction* DeleteTag2;        // "Delete 'x' Tag Tickets"
    QAction* DeleteTag3;        // "Delete  ' ' Tag Tickets"
    QAction* ClearTickets2;     // "Clear All Tickets..."
    QAction* SaveTicketsFile1;  // "Save Tickets File"
    QAction* LoadTicketsFile2;  // "Load Tickets File"
    QAction* LoadFromTxtFile2;  // "Save To Txt File"
    QAction* LoadFromTxtFile3;  // "Load From Txt File"
    QMenu* LoadDrawings2;       // "Load Drawings...", the same eight choices

    // After a command replaced the whole store: table Tickets emptied, both
    // totals recounted with their labels, page 1 loaded, hint and first row
    // set, the grid laid out anew. A failure of the count or of the page load
    // passes to the caller once the grid and the labels are up to date.
    void RefreshTicketsView();
    // Table Tickets emptied and page CurrentTicketPage loaded; hint and first
    // row set. Failures pass to the caller.
    void ReloadTicketsPage();
    // At start: the grid and both labels follow the store as it is now, on
    // the saved page or on page 1 when that page no longer exists.
    void ShowTicketsStoreAtStart();
    // Replaces the store with the last count drawings of the lottery
    // (AllDrawingsCount: every drawing).
    void LoadDrawingsAsTickets(int count);

    // ===== Ticket tools (check winnings, statistics, export, print) ========
    QAction* NumbersStatistics1;  // "Tickets Numbers Statistics", in PopupMenu3
    QAction* FormateExport1;      // "Formate Export...", in PopupMenu3
    QAction* PrintTickets1;       // "Print Tickets", in PopupMenu3
    QAction* PrintTickets2;       // "Print Tickets", in the Tickets menu
    QAction* CheckWinning1;       // "Check Winning", F12, in the Tickets menu
    TRzBitBtn* RzBitBtn1;         // "Check Win", in Panel12
    TRzBitBtn* RzBitBtn7;         // "Tickets Numbers Statistics", in Panel12
    TRzBitBtn* RzBitBtn9;         // "Formate Export", in Panel12
    TRzBitBtn* RzBitBtn3;         // "Print to paper", in Panel12
    QToolButton* BtnOK;           // "Check Win" on the tool bar

    // ===== Lotteries, drawings, projects and filter sets ====================
    QAction* MnuWelcome;         // File: "Select Lottery", Ctrl+Alt+S
    QAction* MnuCustomFraming;   // File: "Load Project"
    QAction* MnuWidgets;         // File: "Save Project"
    QAction* DrawingsUpdate1;    // File: "Drawings Update"
    QToolButton* BtnNew;         // "Lottery"
    QToolButton* BttDrawings;    // "Drawings"
    QToolButton* BtnOpen;        // "Load "
    QToolButton* BtnSave;        // "Save"
    TRzBitBtn* BttEditDrawings;  // "Edit", beside the drawings list

    // The filter set follows the lottery: saved into the current lottery's
    // folder, loaded from a "Filters_Data.mdb" (the filter grid then shows the
    // loaded rows), or only the filter positions reset to the lottery's.
    void SaveFilterSet();
    void LoadFilterSet(const std::string& path);
    void ResetFilterPositions();

public slots:
    // ===== Start-up restore and shut-down ==================================
    void FormCreate();
    // The restore: runs every time the window is shown; running it again
    // changes nothing further.
    void FormShow();
    void TimerTimer();
    void BtnExitClick();

    // ===== Current lottery and drawings list ===============================
    // Also the change handler of randomRzComboBox; always reads ComboDrawndata.
    void ComboDrawndataChange();

    // ===== Command launchers ===============================================
    void Notepad1Click();
    void calculatorcounter1Click();
    void Manual1Click();
    void WatchVideoTutorial1Click();
    void BtnVideoClick();
    // Opens the "Prediction" window modally.
    void BttPredictionClick();
    void Share1Click();
    void VisitUsBlog1Click();
    void VisitUsOnFacebook1Click();
    void VisitUsOnFacebook2Click();
    void RzBitBtn12Click();
    void CheckUpdate1Click();
    void VisitHomepage1Click();
    void ContactUs1Click();
    void SubmitBug1Click();
    void About1Click();
    void playRzBitBtnClick();
    void DisplaySet1Click();

    // ===== Generator pages (generators) ====================================
    // Captions the Build button for the page on show ("Generate Tickets >>" or
    // "Add to Tickets >>") and shows the position rows the lottery uses.
    void GenRzPageControlChange();
    void bounRzCheckBoxClick();
    void selRzButton1Click(TRzButton* sender);
    void statRzButton1Click(TRzButton* sender);
    void RzButton86Click();  // Position page "Clear"
    void CopySelectedNumbers1Click();
    void gensteRzBitBtnClick();
    void RzButton85Click();  // Random page "Generate"
    void ranbouRzCheckBoxClick();
    void randomclearButtonClick();
    // The fifteen last-drawings items: n is the item's Tag.
    void Before1Numbers1Click(QAction* sender);
    void PickHotNumbersLast10Drawings1Click();
    void PickHotNumbers1Click();
    void PickHotNumbersLast30Drawings1Click();
    void PickHotNumbersLast50Drawings1Click();
    void PickColdNumbersLast10Drawings1Click();
    void PickColdNumbers1Click();
    void PickColdNumbersLast30Drawings1Click();
    void PickColdNumbersLast50Drawings1Click();

    // ===== Number selection and build command (wheels) =====================
    // A number button's click: toggles its number.
    void RzButton1Click(TRzButton* sender);
    void RzButton83Click();  // Clear
    void RzButton81Click();  // Random
    void RzButton82Click();  // Input
    void SaveSelectedNumbers1Click();
    void LoadSelectedNumbers1Click();
    void SelectAllNumbers1Click();
    void RadFullWheelsClick();
    void RadWheelsClick();
    void ComFormulaChange();
    void FullWheels1Click();
    void Wheels1Click();
    void advwheelCheckBoxClick();
    void arrangeButtonClick();
    void customwheelCheckBoxClick();
    void bomclearButtonClick();  // the bonus memo's "Clear"
    // ===== Bonus numbers (bonus generator) =================================
    // "Pick": the number picker over the bonus range writes the memo.
    void bounsselButtonClick();
    // The bonus modes: each refreshes the selection summary when it becomes
    // the chosen one.
    void allbRadioButtonClick();
    void inbRadioButtonClick();
    void randonRadioButtonClick();
    // "Add Bonus Number": the add-bonus dialog, then page 1 of the rewritten store.
    void AddBonusNumber1Click();
    // The build command: the generator page on show becomes the ticket store.
    void BitBtnBuildClick();

    // ===== Filter panel (filters) ==========================================
    // Reopens QueFilters on the rows of the filter page on show.
    void RzPageControl2Change();
    // Shows the report window without waiting.
    void ShowLastFilteringReport1Click();
    // The entered page takes the condition edit.
    void TabSheet4Enter();
    void TabSheet5Enter();
    // Places the condition edit over the selected cell of grid when it is a
    // condition cell, hides it otherwise.
    void DBGridEhFBaseDrawColumnCell(TDBGridEh* grid);
    void DBGridEhFBaseCellClick(TDBGridEh* grid, int column);
    // A tick in the check-box column: stores it and shows the count of ticked
    // filters of the whole table in the grid's hint.
    void DBGridEhFBaseColumns1UpdateData(const std::string& newText);
    void DBGridEhFBaseDblClick();
    void condDBEditEhEditButtons0Click();
    void DBGridEhTicketsColEnter();
    void UnselectAllFilters1Click();
    void ClearFiltersValue1Click();
    void PopupMenu2Popup();
    void Default1Click();
    void GenerateDefaultConditionLea1Click();
    void GenerateDefaultConditionLeast1Drawings1Click();
    void GenerateDefaultConditionLeast3Drawings1Click();
    void GenerateDefaultConditionLeast5Drawings1Click();
    void GenerateDefaultConditionLeast10Drawings1Click();
    void GenerateDefaultConditionLeast30Drawings1Click();
    void GenerateDefaultConditionTheLast50Drawings1Click();

    // ===== Filtering run (filter engine) ===================================
    // Checks the logical condition and the checked rows of table Filters,
    // builds CheckedFilters, runs the filtering dialog, reloads page 1 of the
    // store and shows the report; then offers to delete the failed tickets.
    void BitBtnFilteringClick();

    // ===== Tickets store (tickets) =========================================
    // Removes the failed tickets from the store and shows page 1.
    void DeleteTagX1Click();
    // The number-hits report of the store.
    void StatNumbersCont1Click();
    void BitBtnPriorClick();
    void BitBtnNextClick();
    void Goto1Click();
    void AddaTicket1Click();
    void DeleteaTicket1Click();
    void ArraySmallBig1Click();
    void CopySelected1Click();
    void DeleteTag1Click();
    void ClearTickets1Click();
    // Enables the ticket items of PopupMenu3 when the page on show has rows.
    void PopupMenu3Popup();
    void SavetoTicketsFile1Click();
    void LoadTicketsFile1Click();
    void SaveToTxtFile1Click();
    void LoadFromTxtFile1Click();
    void ConvertTicketstoWheel1Click();
    void Last10Drawings1Click();
    void Last30Drawings1Click();
    void Last20Drawings1Click();
    void Last50Drawings1Click();
    void Last10Drawings2Click();
    void Last200Drawings1Click();
    void Last500Drawings1Click();
    void AllDrawings1Click();

    // ===== Ticket tools (check winnings, statistics, export, print) ========
    // Each opens its window modally, owned by the main window, and frees it.
    void NumbersStatistics1Click();
    void FormateExport1Click();
    // Refuses with "Tickets is emptry!" while table Tickets is empty.
    void RzBitBtn3Click();
    void RzBitBtn1Click();
    void BtnOKClick();

    // ===== Lotteries, drawings, projects and filter sets ====================
    void MnuWelcomeClick();
    void BtnNewClick();
    void BttDrawingsClick();
    void DrawingsUpdate1Click();
    void BtnOpenClick();
    void BtnSaveClick();
    void SaveFilters1Click();
    void LoadFilters1Click();

public:
    // ===== Generator panel state ===========================================
    // Restore steps of the generator panel, run by FormShow with RzRegIniFile
    // pointed at the file to read, and save steps run by SaveCurrentSettings.
    void RestoreGeneratorSelection(const std::string& selectedNumbers);  // selection, generator
    void RestoreGeneratorPages();                                        // page, position edits, check boxes, combos
    void RestoreRandomLines();                                           // random list from "randomlines.txt"
    void RestoreBonusAndWheelOptions();                                  // bonus radio buttons, memo, wheel options
    void RestoreBonusOptions();                                          // bonus radio buttons and memo
    void SaveGeneratorSelection();
    void SaveGeneratorPages();
    void SaveBonusMemo();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The application's hint handler: the hint under the mouse goes to RzFieldStatus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // OnClose: saves the window state.
    void FormClose();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    QWidget* BuildLotteryRow();
    QWidget* BuildGeneratorArea();
    QWidget* BuildSelectionRegion();
    QWidget* BuildBonusRegion();
    // The selection commands, summary and wheel options under the number
    // buttons, and the build command with its menu items.
    void BuildSelectionCommands();
    void BuildBuildCommand();
    // The lines of the position page and of the random list, and the bonus
    // numbers, for the build command.
    // The Position page's lists for a build: an empty position on show is
    // named in a "Tip" box and skipped; a list that cannot be read or holds a
    // number above 99 or out of the lottery's range raises Exception before
    // anything is written.
    std::vector<std::vector<int>> ReadPositionPage();
    // Before the lines are written: raises Exception for more lines than the
    // store can count or than the disk can hold; returns the question to ask
    // for a build that large, else "" (CheckPositionBuild).
    std::string CheckPositionLines(const std::vector<std::vector<int>>& lists);
    // Writes the lines of the lists to "poslinesfile.txt" and returns its name;
    // the bytes written are a part of progress, when given.
    std::string GeneratePositionLines(const std::vector<std::vector<int>>& lists, PercentProgress* progress = nullptr);
    // The Position and Random pages' controls, the "Pick" menu and the "Copy
    // Selected Numbers" item.
    void BuildGeneratorPages();
    void BuildPickMenu();
    // Appends the bonus memo's numbers to the tickets just built, by the mode
    // chosen; a refusal or failure passes to the build command.
    void AttachBonusNumbers();
    // The bonus panel's hints and handlers and the "Add Bonus Number" items.
    void BuildBonusCommands();
    QWidget* BuildFilterRegion();
    // The filtering run's button and menu items, in the filter region.
    void BuildFilteringCommands();
    // The filter grids, the condition edit and PopupMenu2's panel entries.
    void BuildFilterPanel();
    // The panel's entries in the main menu and the tickets grid's popup.
    void BuildFilterPanelMenus();
    // Binds the grids and the condition edit to the data module's FiltersSource.
    void BindFilterPanel();
    QWidget* BuildTicketsRegion();
    void BuildTicketCommands();
    void BuildTicketFileCommands();
    // Runs a ticket command; an exception it raises is shown in the error box
    // (after a write the disk did not confirm, with the store's view refreshed).
    void RunTicketCommand(const std::function<void()>& command);
    void ShowTicketTotals();
    void FinishTicketsView();
    bool AskOverwrite(const std::string& path);
    // The launchers of the ticket tool windows, in the popup, menu, tool column
    // and tool bar.
    void BuildTicketToolCommands();

    // The lottery, drawings, project and filter-set commands in the menus,
    // the toolbar, the drawings row and the filter panel's popup.
    void BuildLotteryCommands();
    void OpenLink(const std::string& link, const std::string& what);
    void ShowVideoTutorial();
    void ShowHint(const std::string& hint);

    std::string shownHint_;

    // Shows what the default conditions passed over, or keeps it for
    // ReportUnreadableFiles while a new lottery folder is set up.
    void TellPassedOverDrawings(const PassedOverDrawings& passed);
    bool keepPassedOverDrawings_ = false;
    std::optional<PassedOverDrawings> passedOverDrawings_;
    std::string passedOverDrawingsFile_;
    // Fills ComboDrawndata as LoadDrawingsIndex does; keep, when it is not -1,
    // is the item chosen again when the file holds as many lines as the list did.
    void FillDrawingsList(int keep);
    // The line chosen in ComboDrawndata as ComboDrawndataChange read it;
    // LastDrawnNumbers holds its numbers, or none when it holds no drawing or
    // is no longer in the file. Start Filtering checks that the file still
    // holds it. nullopt while the list is empty.
    std::optional<ChosenDrawingsLine> chosenLine_;
};

extern TfrmMaim* frmMaim;
