/*
 * Runs the dialog that edits the item list of the current QueFilters row for the item-list filter
 * kinds, and writes the list, the logic setting and the ticked positions back to that row on Ok.
 * What an item holds follows from the window title through Head(), with twin_ choosing which
 * caption set is read. FormShow rebuilds the position boxes from the row. Add and Replace build an
 * ItemControls from the boxes, check it and turn it into item text, while a double click splits an
 * item back into the boxes. Load changes the form only after the whole ".Ffl" file has passed.
 */
#include "filters/definitions/ui/ItemListEditorForm.h"

#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "base/U_generalunit.h"
#include "filters/definitions/ConditionMemo.h"
#include "filters/definitions/EditorTexts.h"
#include "filters/definitions/ui/ConditionsMenu.h"
#include "filters/definitions/ui/RefusedBoxText.h"
#include "filters/definitions/ui/U_FilterTextEditer.h"
#include "platform/AtomicFileWriter.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "shell/ui/U_Main.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Used as the font colour of the format hint, the list caption and the total.
constexpr int clNavy = 0x800000;

TLabel* Label(const char* caption, const char* name, QWidget* parent) {
    auto* label = new TLabel(std::string(caption), parent);
    label->setObjectName(name);
    return label;
}

void SetBold(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

}  // namespace

// The Build methods set the member pointers that ConnectEvents and the two layout methods use, so
// they must run first. The tab page is created before them because they parent their widgets to
// TabSheet1.
TItemListEditorForm::TItemListEditorForm(QWidget* owner, bool twin) : QDialog(owner), twin_(twin) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, QStringLiteral("Advanced Filters"));
    // In the order of the controls on the page, then the row under it.
    BuildPositions();
    BuildItemControls();
    BuildListButtons();
    BuildItemList();
    BuildBottomRow();
    BuildPopupMenus();
    ConnectEvents();
    LayOutPage();
    LayOutWindow();
}

void TItemListEditorForm::BuildPositions() {
    Label3 = Label("Filtering Contain Positions:", "Label3", TabSheet1);
    seposCheckList = new TRzCheckList(TabSheet1);
    seposCheckList->setObjectName("seposCheckList");
    // Nine positions to start with; FormShow replaces them with the row's ball count.
    seposCheckList->SetColumns(9);
    for (int i = 1; i <= 9; ++i) seposCheckList->Add(std::to_string(i));
    // The height is fixed at two text lines plus 18 pixels, whatever the position count.
    seposCheckList->setFixedHeight(seposCheckList->fontMetrics().height() * 2 + 18);
    selallBitBtn = NewBitBtn(TabSheet1, "selallBitBtn", "Sel All");
    clearBitBtn = NewBitBtn(TabSheet1, "clearBitBtn", "Clear");
}

void TItemListEditorForm::BuildItemControls() {
    numberLabel = Label("Numbers:", "numberLabel", TabSheet1);
    RzEdit1 = new TRzEdit(TabSheet1);
    RzEdit1->setObjectName("RzEdit1");
    SetBold(RzEdit1);
    senumberRzBitBtn = NewBitBtn(TabSheet1, "senumberRzBitBtn", "Select Number");

    Label4 = Label("Formate: 1-2 5 7", "Label4", TabSheet1);
    Label4->SetFontColor(clNavy);
    tjLabel = Label("Condition:", "tjLabel", TabSheet1);
    fconditionEdit = new TRzEdit(TabSheet1);
    fconditionEdit->setObjectName("fconditionEdit");
    SetBold(fconditionEdit);
    assitBtn = NewBitBtn(TabSheet1, "assitBtn", "Assistant(&A)");
    assitBtn->setToolTip("Open Assistant");
}

void TItemListEditorForm::BuildListButtons() {
    addBitBtn = NewBitBtn(TabSheet1, "addBitBtn", "Add =>");
    repBitBtn = NewBitBtn(TabSheet1, "repBitBtn", "Replace >=");
    delBitBtn = NewBitBtn(TabSheet1, "delBitBtn", "Delete <=");
    delallBitBtn = NewBitBtn(TabSheet1, "delallBitBtn", "Del All");
    editBitBtn = NewBitBtn(TabSheet1, "editBitBtn", "Edit");
}

void TItemListEditorForm::BuildItemList() {
    Label2 = Label("Conditions:", "Label2", TabSheet1);
    Label2->SetFontColor(clNavy);
    conListBox = new QListWidget(TabSheet1);
    conListBox->setObjectName("conListBox");
    SetBold(conListBox);
    totalLabel = Label("Total: 0", "totalLabel", TabSheet1);
    totalLabel->SetFontColor(clNavy);
}

void TItemListEditorForm::BuildBottomRow() {
    RzBitBtn2 = NewBitBtn(this, "RzBitBtn2", "Watch Video Tutorial");
    RzBitBtn2->setCursor(Qt::PointingHandCursor);
    CheckRight = new TRzCheckBox(std::string("Logical Condition:"), this);
    CheckRight->setObjectName("CheckRight");
    ComboRight = new TRzComboBox(this);
    ComboRight->setObjectName("ComboRight");
    ComboRight->setEditable(true);
    // Editable, so a logic text other than AND or OR can be typed; CheckLogicText refuses
    // characters the stored form cannot hold.
    ComboRight->AddItems({"AND", "OR"});
    ComboRight->SetText("AND");
    ComboRight->setToolTip("Formate: N1-N2 N3");
    SetBold(ComboRight);
    // Starts disabled; CheckRightClick enables it only while Logical Condition is ticked.
    ComboRight->setEnabled(false);
    saveBitBtn = NewBitBtn(this, "saveBitBtn", "Save");
    loadBitBtn = NewBitBtn(this, "loadBitBtn", "Load");
    BitBtnOk = NewBitBtn(this, "BitBtnOk", "Ok(&O)");
    BitBtnCnacel = NewBitBtn(this, "BitBtnCnacel", "Closel(&C)");
}

void TItemListEditorForm::BuildPopupMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    DeleteSelected1 = PopupMenu1->addAction(QStringLiteral("Delete Selected"));
    DeleteSelected1->setObjectName("DeleteSelected1");
    DeleteAll1 = PopupMenu1->addAction(QStringLiteral("Delete All"));
    DeleteAll1->setObjectName("DeleteAll1");
    Edit1 = PopupMenu1->addAction(QStringLiteral("Edit"));
    Edit1->setObjectName("Edit1");
    conditionsPopupMenu = new QMenu(this);
    conditionsPopupMenu->setObjectName("conditionsPopupMenu");
}

void TItemListEditorForm::ConnectEvents() {
    ConnectGuarded(selallBitBtn, &QPushButton::clicked, this, &TItemListEditorForm::selallBitBtnClick);
    ConnectGuarded(clearBitBtn, &QPushButton::clicked, this, &TItemListEditorForm::clearBitBtnClick);
    ConnectGuarded(CheckRight, &QCheckBox::toggled, this, &TItemListEditorForm::CheckRightClick);
    ConnectGuarded(addBitBtn, &QPushButton::clicked, this, &TItemListEditorForm::addBitBtnClick);
    ConnectGuarded(repBitBtn, &QPushButton::clicked, this, &TItemListEditorForm::repBitBtnClick);
    ConnectGuarded(delBitBtn, &QPushButton::clicked, this, &TItemListEditorForm::delBitBtnClick);
    ConnectGuarded(delallBitBtn, &QPushButton::clicked, this, &TItemListEditorForm::delallBitBtnClick);
    ConnectGuarded(editBitBtn, &QPushButton::clicked, this, &TItemListEditorForm::editBitBtnClick);
    // The popup's Delete Selected, Delete All and Edit share the buttons' handlers, so both routes
    // act alike.
    ConnectGuarded(DeleteSelected1, &QAction::triggered, this, &TItemListEditorForm::delBitBtnClick);
    ConnectGuarded(DeleteAll1, &QAction::triggered, this, &TItemListEditorForm::delallBitBtnClick);
    ConnectGuarded(Edit1, &QAction::triggered, this, &TItemListEditorForm::editBitBtnClick);
    ConnectGuarded(conListBox, &QListWidget::itemDoubleClicked, this, &TItemListEditorForm::conListBoxDblClick);
    PopUpOnRightClick(conListBox, PopupMenu1);
    ConnectGuarded(senumberRzBitBtn, &QPushButton::clicked, this, &TItemListEditorForm::senumberRzBitBtnClick);
    ConnectGuarded(assitBtn, &QPushButton::clicked, this, &TItemListEditorForm::assitBtnClick);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TItemListEditorForm::RzBitBtn2Click);
    // Filled just before each showing, so the ranges follow the current BallsPerDrawing.
    ConnectGuarded(conditionsPopupMenu, &QMenu::aboutToShow, this, &TItemListEditorForm::conditionsPopupMenuPopup);
    ConnectGuarded(conditionsPopupMenu, &QMenu::triggered, this, &TItemListEditorForm::conditionsTMenuItem);
    PopUpOnRightClick(fconditionEdit, conditionsPopupMenu);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TItemListEditorForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TItemListEditorForm::BitBtnCnacelClick);
    ConnectGuarded(saveBitBtn, &QPushButton::clicked, this, &TItemListEditorForm::saveBitBtnClick);
    ConnectGuarded(loadBitBtn, &QPushButton::clicked, this, &TItemListEditorForm::loadBitBtnClick);
}

void TItemListEditorForm::LayOutPage() {
    // Left: positions and the item's controls; middle: the list commands;
    // right: the items.
    auto* positionButtons = new QHBoxLayout;
    positionButtons->addStretch();
    positionButtons->addWidget(selallBitBtn);
    positionButtons->addWidget(clearBitBtn);
    ControlsGrid = new QGridLayout;
    ControlsGrid->setColumnStretch(1, 1);
    ControlsGrid->addWidget(numberLabel, 0, 0);
    ControlsGrid->addWidget(RzEdit1, 0, 1);
    ControlsGrid->addWidget(senumberRzBitBtn, 0, 2);
    // Rows 1 to 9 stay empty here, so other widgets placed in ControlsGrid by row number land
    // between the numbers row and the condition row.
    ControlsGrid->addWidget(tjLabel, 10, 0);
    ControlsGrid->addWidget(fconditionEdit, 10, 1);
    ControlsGrid->addWidget(assitBtn, 10, 2);
    ControlsGrid->addWidget(Label4, 11, 1, 1, 2);
    auto* left = new QVBoxLayout;
    left->addWidget(Label3);
    left->addWidget(seposCheckList);
    left->addLayout(positionButtons);
    left->addLayout(ControlsGrid);
    left->addStretch();

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    for (TRzBitBtn* button : {addBitBtn, repBitBtn, delBitBtn, delallBitBtn, editBitBtn}) middle->addWidget(button);
    middle->addStretch();

    auto* listHead = new QHBoxLayout;
    listHead->addWidget(Label2);
    listHead->addStretch();
    listHead->addWidget(totalLabel);
    auto* right = new QVBoxLayout;
    right->addLayout(listHead);
    right->addWidget(conListBox, 1);

    auto* page = new QHBoxLayout(TabSheet1);
    // The 5 to 4 stretch divides spare width between the controls and the list; the command column
    // keeps its natural width.
    page->addLayout(left, 5);
    page->addLayout(middle);
    page->addLayout(right, 4);
}

void TItemListEditorForm::LayOutWindow() {
    BottomLayout = new QHBoxLayout;
    BottomLayout->addWidget(RzBitBtn2);
    BottomLayout->addSpacing(8);
    BottomLayout->addWidget(CheckRight);
    BottomLayout->addWidget(ComboRight);
    BottomLayout->addWidget(saveBitBtn);
    BottomLayout->addWidget(loadBitBtn);
    BottomLayout->addStretch();
    BottomLayout->addWidget(BitBtnOk);
    BottomLayout->addWidget(BitBtnCnacel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1, 1);
    layout->addLayout(BottomLayout);
}

// The title is read on every call, so the kind follows whatever caption the window has at that
// moment.
ItemHead TItemListEditorForm::Head() const { return ItemHeadOfCaption(FromQ(windowTitle()), twin_); }

std::vector<std::string> TItemListEditorForm::Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < conListBox->count(); ++i) items.push_back(FromQ(conListBox->item(i)->text()));
    return items;
}

// Replaces the whole list but leaves the total label alone, so callers follow it with ShowTotal.
void TItemListEditorForm::SetItems(const std::vector<std::string>& items) {
    conListBox->clear();
    for (const std::string& item : items) conListBox->addItem(ToQ(item));
}

std::vector<int> TItemListEditorForm::TickedPositions() const {
    std::vector<int> positions;
    for (int i = 0; i < seposCheckList->Count(); ++i)
        if (seposCheckList->Checked(i)) positions.push_back(StrToInt(seposCheckList->ItemText(i)));
    return positions;
}

void TItemListEditorForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shows that come from the window system, such as restoring a minimized window, do not reload
    // the row.
    if (event->spontaneous()) return;
    // When the row's positions cannot be read, the error is shown and the editor
    // closes again once its modal show runs, having written nothing.
    if (!RunShowingException([this] { FormShow(); }))
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void TItemListEditorForm::FormShow() {
    const std::string includePos = DataModule().QueFilters.FieldByName("IncludePos").AsString();
    // One box per ball, bonus balls included: 6 balls and 1 bonus give boxes 1 to 7, and
    // BallsPerDrawing is passed on as the main-ball count.
    const int count = BallsPerDrawing + BonusBallCount;
    // Computed before the list is cleared, so a throw from PositionTicks leaves the old boxes in
    // place.
    const std::vector<bool> ticks = PositionTicks(includePos, count, BallsPerDrawing);
    seposCheckList->Clear();
    seposCheckList->SetColumns(count);
    for (int i = 1; i <= count; ++i) seposCheckList->Add(std::to_string(i));
    seposCheckList->SetTicks(ticks);
    ShowTotal();
    // The logic box may hold "&&" or "##"; they are shown as the words the combo lists.
    if (ComboRight->Text() == "&&") ComboRight->SetText("AND");
    if (ComboRight->Text() == "##") ComboRight->SetText("OR");
}

void TItemListEditorForm::ShowTotal() { totalLabel->SetCaption("Total: " + std::to_string(conListBox->count())); }

void TItemListEditorForm::selallBitBtnClick() {
    for (int i = 0; i < seposCheckList->Count(); ++i) seposCheckList->SetChecked(i, true);
}

void TItemListEditorForm::clearBitBtnClick() {
    for (int i = 0; i < seposCheckList->Count(); ++i) seposCheckList->SetChecked(i, false);
}

void TItemListEditorForm::CheckRightClick() { ComboRight->setEnabled(CheckRight->isChecked()); }

bool TItemListEditorForm::CheckCondition() {
    // The condition is required only while its edit is visible; with the edit hidden, an empty
    // condition passes.
    if (!fconditionEdit->isHidden() && fconditionEdit->Text().empty()) {
        ShowMessage(this, "[Condition] can't empty!", "Tavelium", MsgIcon::None);
        fconditionEdit->setFocus();
        return false;
    }
    return true;
}

ItemControls TItemListEditorForm::BuildControls() const {
    ItemControls controls;
    // Numbers and condition are taken untrimmed; FillItemControls then fills in the rest before
    // the checks see the controls.
    controls.Numbers = RzEdit1->Text();
    controls.Condition = fconditionEdit->Text();
    controls.Positions = TickedPositions();
    FillItemControls(controls);
    return controls;
}

QWidget* TItemListEditorForm::FieldBox(ItemField field) const {
    // Only these two boxes are on this form's page; any other field gives nullptr, which is passed
    // on to ShowBoxRefusal as the box.
    if (field == ItemField::Numbers) return RzEdit1;
    if (field == ItemField::Condition) return fconditionEdit;
    return nullptr;
}

bool TItemListEditorForm::CheckFields(const ItemControls& controls) {
    const std::optional<RefusedField> refused = FindRefusedField(Head(), controls);
    if (!refused) return true;
    ShowBoxRefusal(this, refused->Refusal, FieldBox(refused->Field), refused->Index);
    return false;
}

bool TItemListEditorForm::CheckLogicText() {
    const std::string text = ComboRight->Text();
    const std::optional<std::string> refusal = RefuseLogicText(text);
    if (!refusal) return true;
    // The index lookup relies on RefuseLogicText having just found a refused character in this
    // same text, with the same set.
    ShowBoxRefusal(this, *refusal, ComboRight, *FindRefusedCharacter(text, LogicTextCharacters));
    return false;
}

void TItemListEditorForm::addBitBtnClick() {
    // The checks stop at the first failure, and the list changes only when the condition,
    // CheckAddOnly and every field have passed.
    if (!CheckCondition() || !CheckAddOnly()) return;
    const ItemControls controls = BuildControls();
    if (!CheckFields(controls)) return;
    conListBox->addItem(ToQ(BuildItemText(Head(), controls)));
    ShowTotal();
}

QListWidgetItem* TItemListEditorForm::SelectedItem() const {
    const QList<QListWidgetItem*> selected = conListBox->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

void TItemListEditorForm::repBitBtnClick() {
    QListWidgetItem* selected = SelectedItem();
    // Replace needs a selected item and, unlike Add, does not call CheckAddOnly.
    if (!selected) return;
    if (!CheckCondition()) return;
    const ItemControls controls = BuildControls();
    if (!CheckFields(controls)) return;
    selected->setText(ToQ(BuildItemText(Head(), controls)));
    ShowTotal();
}

void TItemListEditorForm::delBitBtnClick() {
    if (QListWidgetItem* selected = SelectedItem()) {
        const int index = conListBox->row(selected);
        // takeItem detaches the item from the list, and delete frees it.
        delete conListBox->takeItem(index);
        // The row that moved into the gap becomes current, so repeated Deletes walk down the list;
        // removing the last row leaves nothing selected, and the next Delete does nothing.
        if (index < conListBox->count()) {
            conListBox->setCurrentRow(index);
        } else {
            conListBox->setCurrentRow(-1);
            conListBox->clearSelection();
        }
    }
    ShowTotal();
}

void TItemListEditorForm::delallBitBtnClick() {
    conListBox->clear();
    ShowTotal();
}

void TItemListEditorForm::editBitBtnClick() {
    std::vector<std::string> items = Items();
    // The list is replaced only when the text editor returns true; ItemCharacters bounds what each
    // edited line may hold.
    if (!EditItemsAsText(this, items, ItemCharacters)) return;
    SetItems(items);
    ShowTotal();
}

void TItemListEditorForm::TickPositions(const std::vector<int>& positions) {
    // Every box is cleared first, so positions not listed end up unticked; position 3 ticks box
    // index 2.
    clearBitBtnClick();
    for (int position : positions) seposCheckList->SetChecked(position - 1, true);  // no item: passed over
}

void TItemListEditorForm::conListBoxDblClick() {
    QListWidgetItem* selected = SelectedItem();
    if (!selected) return;
    const ItemHead head = Head();
    const ItemFields fields = SplitItemText(head, FromQ(selected->text()));
    // The head is loaded before the positions are parsed, so a positions text that throws still
    // leaves the head in its boxes.
    LoadHead(fields);
    // A positions text that is not a number list leaves positions and condition.
    const std::vector<int> positions = ParsePositionsText(fields.PositionsText);
    TickPositions(positions);
    // Must Contain items carry no condition part, and a caption of no kind is not read back into
    // the condition edit.
    if (head != ItemHead::MustContain && head != ItemHead::None) fconditionEdit->SetText(fields.Condition);
}

void TItemListEditorForm::RzBitBtn2Click() {
    // With no main form, the link passed on is empty.
    OpenOnDesktop(this, frmMaim ? frmMaim->WatchVideoTutorialurl : std::string(), "tutorial link");
}

void TItemListEditorForm::conditionsPopupMenuPopup() { FillConditionsMenu(conditionsPopupMenu, BallsPerDrawing); }

void TItemListEditorForm::conditionsTMenuItem(QAction* item) { ApplyConditionsMenuItem(item, fconditionEdit); }

void TItemListEditorForm::BitBtnOkClick() {
    // The logic text is checked first, and the memo and positions text are built before Edit. A
    // refusal, or a throw while building them, therefore leaves the row untouched.
    if (!CheckLogicText()) return;
    const std::string memo = WriteItemListMemo(Items(), CheckRight->isChecked(), ComboRight->Text());
    const std::string positions = TickedPositionsText(seposCheckList->Ticks());
    TADOQuery& row = DataModule().QueFilters;
    row.Edit();
    try {
        row.FieldByName("Condition_Memo").SetAsString(memo);
        // The plain Condition field gets a fixed text; the items themselves go into
        // Condition_Memo.
        row.FieldByName("Condition").SetAsString("......");
        row.FieldByName("IncludePos").SetAsString(positions);
        row.Post();
    } catch (...) {
        // Nothing half-written stays pending on the row.
        row.Cancel();
        // Rethrown so the failure still reaches the caller after the edit is cancelled.
        throw;
    }
    // accept is reached only after Post returns, so a failed write leaves the dialog open.
    accept();
}

void TItemListEditorForm::BitBtnCnacelClick() { reject(); }

void TItemListEditorForm::saveBitBtnClick() {
    const std::optional<std::string> chosen = Dialogs().SaveFileName(this, AdvancedFilterFileFilter, LotteryPath);
    if (!chosen) return;
    AdvancedFilterFile file;
    file.PositionsText = TickedPositionsText(seposCheckList->Ticks());
    file.LogicTicked = CheckRight->isChecked();
    file.LogicText = ComboRight->Text();
    file.Items = Items();
    const std::string text = AdvancedFilterFileText(file);
    AtomicFileWriter writer(AdvancedFilterFileName(*chosen));
    writer.Write(text.data(), text.size());
    // Commit comes only after the whole text is written.
    writer.Commit();
}

void TItemListEditorForm::loadBitBtnClick() {
    const std::optional<std::string> chosen = Dialogs().OpenFileName(this, AdvancedFilterFileFilter, LotteryPath);
    if (!chosen) return;
    // Read and checked whole before anything changes.
    const LoadedFilterFile file = LoadAdvancedFilterFile(*chosen, seposCheckList->Count());
    TickPositions(file.Positions);
    CheckRight->setChecked(file.LogicTicked);
    // Called directly because setChecked emits toggled only when the tick changes; this keeps the
    // combo's enabled state in step either way.
    CheckRightClick();
    ComboRight->SetText(file.LogicText);
    SetItems(file.Items);
    ShowTotal();
}
