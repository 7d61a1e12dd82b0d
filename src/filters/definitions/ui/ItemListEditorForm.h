#pragma once
// The skeleton shared by the two editors of the item-list filters: the combined
// and group condition editor (Tadv1Form, kinds 22 to 27) and the divisor,
// multiple and locked condition editor (Tadv2Form, kinds 28 to 37).
//
// Both keep the filter's items as texts in conListBox, build an item from their
// controls (Add, Replace), load one back on a double click, edit all of them as
// lines ("Edit"), save and load them as an advanced filter file (".Ffl"), and on
// Ok write the items, the logical condition and the ticked positions into the
// current row of QueFilters in one edit and post. What the twins do differently
// (their own controls, the head of an item, the checks before Add) they give
// through the virtual members below. Both decide by their caption, which is the
// filter's name (ItemListEditing.h).
#include "filters/definitions/ItemListEditing.h"
#include "platform/ui/Controls.h"

#include <QDialog>

#include <string>
#include <vector>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTabWidget;
class QVBoxLayout;
class TRzCheckList;

class TItemListEditorForm : public QDialog {
    Q_OBJECT
public:
    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;            // "Advanced Filters"
    TLabel* Label3;                // "Filtering Contain Positions:"
    TRzCheckList* seposCheckList;  // the positions, rebuilt on show
    TRzBitBtn* selallBitBtn;       // "Sel All"
    TRzBitBtn* clearBitBtn;        // "Clear"
    TLabel* numberLabel;           // "Numbers:"
    TRzEdit* RzEdit1;              // the numbers of a group
    TRzBitBtn* senumberRzBitBtn;   // "Select Number"
    TLabel* Label4;                // "Formate: 1-2 5 7", navy
    TLabel* tjLabel;               // "Condition:"
    TRzEdit* fconditionEdit;       // the allowed values of an item
    TRzBitBtn* assitBtn;           // "Assistant(&A)"
    TRzBitBtn* addBitBtn;          // "Add =>"
    TRzBitBtn* repBitBtn;          // "Replace >="
    TRzBitBtn* delBitBtn;          // "Delete <="
    TRzBitBtn* delallBitBtn;       // "Del All"
    TRzBitBtn* editBitBtn;         // "Edit"
    TLabel* Label2;                // "Conditions:", navy
    QListWidget* conListBox;       // the items, one text each
    TLabel* totalLabel;            // "Total: " and the number of items
    TRzBitBtn* RzBitBtn2;          // "Watch Video Tutorial"
    TRzCheckBox* CheckRight;       // "Logical Condition:"
    TRzComboBox* ComboRight;       // "AND", "OR" or typed counts; enabled with CheckRight
    TRzBitBtn* saveBitBtn;         // "Save"
    TRzBitBtn* loadBitBtn;         // "Load"
    TRzBitBtn* BitBtnOk;           // "Ok(&O)"
    TRzBitBtn* BitBtnCnacel;       // "Closel(&C)"
    QMenu* PopupMenu1;             // conListBox's popup
    QAction* DeleteSelected1;      // "Delete Selected"
    QAction* DeleteAll1;           // "Delete All"
    QAction* Edit1;                // "Edit"
    QMenu* conditionsPopupMenu;    // fconditionEdit's quick picks, rebuilt on every popup

    // The items of conListBox, in list order.
    std::vector<std::string> Items() const;
    void SetItems(const std::vector<std::string>& items);
    // The ticked positions (item i is position i + 1).
    std::vector<int> TickedPositions() const;

public slots:
    // Positions from the row's IncludePos, the total, "&&" and "##" as "AND"
    // and "OR".
    virtual void FormShow();
    void selallBitBtnClick();
    void clearBitBtnClick();
    // ComboRight follows CheckRight, whether the user or the program ticks it.
    void CheckRightClick();
    void addBitBtnClick();
    void repBitBtnClick();
    void delBitBtnClick();
    void delallBitBtnClick();
    void editBitBtnClick();
    void conListBoxDblClick();
    virtual void senumberRzBitBtnClick() = 0;
    void assitBtnClick();
    void RzBitBtn2Click();
    void conditionsPopupMenuPopup();
    void conditionsTMenuItem(QAction* item);
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void saveBitBtnClick();
    void loadBitBtnClick();

protected:
    // twin: the divisor, multiple and locked editor.
    TItemListEditorForm(QWidget* owner, bool twin);

    // The head this editor builds for its caption.
    ItemHead Head() const;
    // The texts of the twin's own controls that go into an item.
    virtual void FillItemControls(ItemControls& controls) const = 0;
    // Add's checks besides the condition's; false stops Add (the twin's
    // "[Number] can't empty!").
    virtual bool CheckAddOnly() { return true; }
    // A double click: puts the head (and a locked item's group) back into the
    // twin's own controls.
    virtual void LoadHead(const ItemFields& fields) = 0;
    // The box a field is typed or chosen in: the numbers and the condition
    // here, the twin's own head controls in the twin.
    virtual QWidget* FieldBox(ItemField field) const;
    // The rows of the item's controls: row 0 the group, rows 1 to 9 the twin's
    // own head controls, then the condition. Columns: label, control, button.
    QGridLayout* ControlsGrid;
    // The row under the page: tutorial, logical condition, files, Ok and Close.
    QHBoxLayout* BottomLayout;

    void showEvent(QShowEvent* event) override;

private:
    // The parts of the window, built in this order by the constructor.
    void BuildPositions();     // the positions and their buttons
    void BuildItemControls();  // the numbers and the condition of an item
    void BuildListButtons();   // the list commands
    void BuildItemList();      // the items and their count
    void BuildBottomRow();     // the row under the page
    void BuildPopupMenus();    // the list's and the condition's popups
    void ConnectEvents();
    void LayOutPage();
    void LayOutWindow();

    // The selected item; none while nothing is selected.
    QListWidgetItem* SelectedItem() const;
    void ShowTotal();
    // The condition must not be empty while it is shown.
    bool CheckCondition();
    ItemControls BuildControls() const;
    // False, after the refusal, when a field holds a character no field may
    // hold; its box then has the focus with the character selected.
    bool CheckFields(const ItemControls& controls);
    // False, after the refusal, when the logic text cannot be stored.
    bool CheckLogicText();
    void TickPositions(const std::vector<int>& positions);

    bool twin_;
};
