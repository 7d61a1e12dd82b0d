#pragma once
// The drawings filter editor, in one of two modes named by its caption:
//   "Delete History Drawings"  a list of past drawings, the positions to
//                              compare and the match counts that reject a ticket
//   "Hot-Cold Filter"          the hot and the cold numbers of a range of past
//                              drawings, each with its allowed count
// The range of drawings (From, To) and the positions are kept per lottery in
// "Delete History Drawings.ini" [DHD] and "Hot-Cold Filter.ini" [HCF], read on
// show and written by Ok. Ok writes the current QueFilters row's memo and
// "......" as its condition.
#include "filters/definitions/ConditionMemo.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Controls.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QAction;
class QListWidget;
class QMenu;
class QTabWidget;
class TRzCheckList;

class Tadv3Form : public QDialog {
    Q_OBJECT
public:
    explicit Tadv3Form(QWidget* owner);

    // The match counts of a stored history memo; ticked in matchCheckList on show.
    std::vector<int> HistoryMatchCounts;

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;         // "Advanced Filters"
    TLabel* Label1;             // "From:"
    TRzComboBox* fromComboBox;  // the labels of all drawings
    TLabel* Label4;             // "To:"
    TRzComboBox* toComboBox;
    TLabel* Label2;           // "History Drawings List:"
    QListWidget* conListBox;  // the numbers text of each drawing of the range
    TLabel* totalLabel;       // "Total: " and the count
    TLabel* Label3;           // "Filtering Contain Positions:"
    TRzCheckList* seposCheckList;
    TLabel* rejectLabel;  // "Reject following lines which match:"
    TRzCheckList* matchCheckList;
    TLabel* Label6;  // "Hot Numbers:" (hidden until the hot-cold mode)
    TRzEdit* RzEdit1;
    TLabel* tjLabel;  // "Condition:"
    TRzEdit* fconditionEdit;
    TLabel* Label7;  // "Cold Numbers:"
    TRzEdit* RzEdit2;
    TLabel* tjLabel2;  // "Condition:"
    TRzEdit* fconditionEdit2;
    TRzBitBtn* StatisticBitBtn;  // "Statistic"
    TRzBitBtn* selallBitBtn;     // "Sel All"
    TRzBitBtn* clearBitBtn;      // "Clear"
    TRzBitBtn* delallBitBtn;     // "Del All"
    TRzBitBtn* delBitBtn;        // "Delete <="
    TRzBitBtn* editBitBtn;       // "Edit"
    TRzBitBtn* RzBitBtn2;        // "Watch Video Tutorial"
    TRzBitBtn* BitBtnOk;         // "Ok(&O)"
    TRzBitBtn* BitBtnCnacel;     // "Closel(&C)"
    TRzBitBtn* saveBitBtn;       // "Save"
    TRzBitBtn* loadBitBtn;       // "Load"
    QMenu* PopupMenu1;           // conListBox's popup
    QAction* DeleteSelected1;    // "Delete Selected"
    QAction* DeleteAll1;         // "Delete All"
    QAction* Edit1;              // "Edit"
    TIniFile RzRegIniFile;       // the mode's settings file

    bool HistoryMode() const;
    bool HotColdMode() const;
    // Shows the hot and cold numbers with their conditions (the hot-cold mode).
    void ShowHotColdControls();

public slots:
    // Positions, drawings, the stored range and ticks, the list and, in the
    // history mode, the match counts.
    void FormShow();
    // The drawings of the chosen range into the list (both combo boxes).
    void fromComboBoxChange();
    // A tick the user changed: the hot and cold numbers, and the match list of
    // the history mode.
    void seposCheckListChange();
    void delBitBtnClick();
    void delallBitBtnClick();
    void editBitBtnClick();
    void selallBitBtnClick();
    void clearBitBtnClick();
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void saveBitBtnClick();
    void loadBitBtnClick();
    void StatisticBitBtnClick();
    void RzBitBtn2Click();
    void RzEdit1Click();
    void RzEdit2Change();

public:
    // The hot and cold numbers of the list at the ticked positions. Raises
    // EConvertError for an entry that is not a number list, leaving both texts.
    void RefreshHotColdNumbers();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The parts of the window, built in this order by the constructor.
    void BuildRangeList(QWidget* page);        // From, To, the drawings list and its count
    void BuildPositionLists(QWidget* page);    // the positions and the match counts
    void BuildHotColdControls(QWidget* page);  // the hot and cold numbers (hidden)
    void BuildListButtons(QWidget* page);      // the position and list commands
    void BuildBottomButtons();                 // the row under the page
    void BuildPopupMenu();                     // the list's popup
    void ConnectEvents();
    void LayOutPage(QWidget* page);
    void LayOutWindow();

    bool HotColdShown() const;
    // The first of the entries the mode cannot store, the first entry being
    // line firstLine: in the history mode one the filtering run cannot read as
    // a drawing (FindUnreadableDrawing); the hot-cold mode stores no entry.
    std::optional<RefusedLine> RefusedEntry(std::span<const std::string> entries, int firstLine) const;
    // False, after the refusal, when one of the hot and cold numbers and their
    // conditions holds a character an item's field cannot hold; its box then
    // has the focus with the character selected.
    bool CheckHotColdBoxes();
    std::string SettingsSection() const;
    void ReadSettings(int defaultFrom, int defaultTo);
    void WriteSettings();
    void FillRangeList();
    void SetListEntries(const std::vector<std::string>& entries);
    std::vector<std::string> ListEntries() const;
    std::vector<int> TickedPositions() const;
    void RebuildMatchList(int ticked, const std::vector<int>& counts, bool tickLastOnly);
    void ShowTotal();
    // Runs a command; an exception it raises is shown in the error box.
};

extern Tadv3Form* adv3Form;

// The editor's own file: the ticked positions on the first line, then the
// entries of the list. A name not ending in ".Ffl" (letter case counts) gets it.
extern const char* const EditorFileFilter;  // "Filter file(*.Ffl)|*.Ffl"
std::string EditorFileName(const std::string& chosen);
