#pragma once
// "Select Panel": the number picker. Eighty number buttons; the caller says which
// numbers start selected, which may not be chosen and where the result goes; the
// user clicks numbers, types a list ("Input") or draws them ("Random"), and Ok
// writes the selection as a number-list text straight into the target:
//   PanelMode 1               RzEdit1 of the combined and group editor (adv1Form)
//   PanelMode 2               RzEdit1 of the divisor and locked editor (adv2Form)
//   TargetLabel "Position N"  the main window's posRzEditN (N = 1 .. 8)
//   TargetLabel = the caption of the main window's bounsLabel: its bounsMemo
// PanelMode BonusRangeMode offers only the numbers up to HighestBonusNumber.
#include "platform/ini/IniFile.h"
#include "platform/ui/Controls.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QFrame;
class QTabWidget;

constexpr int BonusRangeMode = 1012;

class TnumPanelForm : public QDialog {
    Q_OBJECT
public:
    explicit TnumPanelForm(QWidget* owner);

    // Set by the caller before the show.
    bool PanelResult = false;     // true after Ok; false after Cancel or the close box
    std::string InitialNumbers;   // number-list text shown selected on show
    std::string ExcludedNumbers;  // number-list text of the disabled buttons
    int PanelMode = 0;            // 0, 1, 2 or BonusRangeMode
    std::string TargetLabel;      // "Position 1" .. "Position 8", or the bonus label's caption

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;       // "Select Panel"
    TLabel* posLabel;         // "[ Position ]", maroon bold
    TRzButton* RzButton82;    // "Input"
    TRzButton* RzButton83;    // "Clear"
    TRzButton* RzButton81;    // "Random"
    TRzButton* statRzButton;  // the statistics of a position's numbers
    TRzButton* roboRzButton;  // "Smart", never shown
    QFrame* Panel1;           // the line above the number buttons
    // RzButton1 .. RzButton80: Tag n, caption "01" .. "80"; NumberButtons[n - 1]
    // is button n. Selected while its font colour is SelectedColor.
    std::array<TRzButton*, 80> NumberButtons{};
    TRzEdit* RzEditSel;       // the selection text
    TRzBitBtn* BitBtnOk;      // "Ok(&O)"
    TRzBitBtn* BitBtnCnacel;  // "Closel(&C)"
    TIniFile RzRegIniFile;

    static constexpr int SelectedColor = 0x45FF;  // orange red

    bool IsSelected(int number) const;
    // Visible and enabled.
    bool IsAvailable(int number) const;

public slots:
    // Shows the numbers up to the mode's limit, unselected; disables the
    // excluded ones; clicks the initial ones.
    void FormShow();
    // Every number button: toggles it and rebuilds RzEditSel.
    void RzButton1Click();
    void RzButton83Click();
    void RzButton82Click();
    void RzButton81Click();
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void statRzButtonClick();

public:
    // A click on number button n, as RzButton1Click takes it.
    void ClickNumber(int number);

protected:
    void showEvent(QShowEvent* event) override;
    // Every way the window closes passes here.
    void done(int result) override;

private:
    // Re-enables the number buttons up to HighestNumber.
    void FormClose();
    void RebuildSelectionText();
    std::vector<bool> Availability() const;
    int Limit() const;
};

// The picker in use while a caller has it open; otherwise the hidden instance
// made at start-up, or nothing.
extern TnumPanelForm* numPanelForm;

// The whole calling sequence: creates the picker owned by owner into
// numPanelForm, lets setUp set its members and controls, shows it modally,
// destroys it and puts numPanelForm back. Returns PanelResult.
bool PickNumbers(QWidget* owner, const std::function<void(TnumPanelForm&)>& setUp);

// The statistics button's position window; defined with the filter assistant.
void ShowPositionAnalysis(TnumPanelForm& panel, int position);
