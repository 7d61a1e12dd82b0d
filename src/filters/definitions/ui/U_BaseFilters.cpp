/*
 * Builds the "Base Filters" dialog and moves one filter's allowed values and positions between it
 * and the current QueFilters row. The constructor lays out the edit box, a position check list and
 * the buttons, connecting each click through ConnectGuarded. Each show the program asks for runs
 * FormShow, which rebuilds the positions for the current lottery from the row. Ok writes Condition
 * and IncludePos in one Edit/Post pair and accepts, while BitBtnCnacel rejects without touching
 * the row. Enter in filterEdit reaches filterEditKeyDown through eventFilter, and the right-click
 * menu is refilled before each popup.
 */
#include "filters/definitions/ui/U_BaseFilters.h"

#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "filters/definitions/EditorTexts.h"
#include "filters/definitions/ui/ConditionsMenu.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "shell/ui/U_Main.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QShowEvent>
#include <QVBoxLayout>

#include <exception>

TbasefiltersForm* basefiltersForm = nullptr;

namespace {

// Colours here are in COLORREF byte order, 0x00BBGGRR, so 0x800000 is blue 0x80 with no red or
// green.
constexpr int clNavy = 0x800000;
constexpr int PaleYellow = 0xC0FFFF;  // COLORREF: blue C0, green FF, red FF

}  // namespace

TbasefiltersForm::TbasefiltersForm(QWidget* owner) : QDialog(owner) {
    setObjectName("basefiltersForm");
    setWindowTitle("Base Filters");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Label1 = new TLabel(std::string("Please input your condition:"), this);
    Label1->setObjectName("Label1");
    Label2 = new TLabel(std::string("Formate: 1-2 5 7"), this);
    Label2->setObjectName("Label2");
    Label2->SetFontColor(clNavy);
    filterEdit = new TRzEdit(this);
    filterEdit->setObjectName("filterEdit");
    QFont bold = filterEdit->font();
    bold.setBold(true);
    filterEdit->setFont(bold);
    QPalette palette = filterEdit->palette();
    palette.setColor(QPalette::Base, ColorFromColorRef(PaleYellow));
    palette.setColor(QPalette::Text, Qt::black);
    filterEdit->setPalette(palette);
    // The form watches filterEdit's events so that Enter reaches filterEditKeyDown before the edit
    // handles it.
    filterEdit->installEventFilter(this);

    Label3 = new TLabel(std::string("Filtering Contain Position:"), this);
    Label3->setObjectName("Label3");
    seposCheckList = new TRzCheckList(this);
    seposCheckList->setObjectName("seposCheckList");
    // These nine positions only give the list its first shape; FormShow clears and refills it with
    // the lottery's own count on every show.
    seposCheckList->SetColumns(9);
    for (int i = 1; i <= 9; ++i) seposCheckList->Add(std::to_string(i));
    // The height is fixed at two font heights plus 18 pixels, whatever number of positions
    // FormShow later adds.
    seposCheckList->setFixedHeight(seposCheckList->fontMetrics().height() * 2 + 18);

    BitBtnOk = new TRzBitBtn(std::string("Ok(&O)"), this);
    BitBtnOk->setObjectName("BitBtnOk");
    BitBtnOk->setToolTip("Save ");
    BitBtnCnacel = new TRzBitBtn(std::string("Closel(&C)"), this);
    BitBtnCnacel->setObjectName("BitBtnCnacel");
    BitBtnCnacel->setToolTip("Close");
    RzBitBtn1 = new TRzBitBtn(std::string("Assistant(&A)"), this);
    RzBitBtn1->setObjectName("RzBitBtn1");
    RzBitBtn1->setToolTip("Open Assistant");
    RzBitBtn2 = new TRzBitBtn(std::string("Watch Video Tutorial"), this);
    RzBitBtn2->setObjectName("RzBitBtn2");
    RzBitBtn2->setCursor(Qt::PointingHandCursor);
    // Enter belongs to filterEditKeyDown alone.
    for (TRzBitBtn* button : {BitBtnOk, BitBtnCnacel, RzBitBtn1, RzBitBtn2}) {
        // A QDialog presses its default or auto-default push button on Enter, so each button gives
        // up both roles.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TbasefiltersForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TbasefiltersForm::BitBtnCnacelClick);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TbasefiltersForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TbasefiltersForm::RzBitBtn2Click);

    conditionsPopupMenu = new QMenu(this);
    conditionsPopupMenu->setObjectName("conditionsPopupMenu");
    // aboutToShow refills the menu before every popup, so its ranges follow the current
    // BallsPerDrawing; triggered hands the chosen action to ApplyConditionsMenuItem.
    ConnectGuarded(conditionsPopupMenu, &QMenu::aboutToShow, this, &TbasefiltersForm::conditionsPopupMenuPopup);
    ConnectGuarded(conditionsPopupMenu, &QMenu::triggered, this, &TbasefiltersForm::conditionsTMenuItem);
    PopUpOnRightClick(filterEdit, conditionsPopupMenu);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RzBitBtn2);
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addStretch();
    top->addWidget(Label2);
    layout->addLayout(top);
    layout->addWidget(filterEdit);
    layout->addWidget(Label3);
    layout->addWidget(seposCheckList);
    layout->addLayout(buttons);
    // At least 401 by 159 pixels, larger when the layout's size hint asks for more.
    resize(std::max(401, sizeHint().width()), std::max(159, sizeHint().height()));

    filterEdit->setFocus();
}

void TbasefiltersForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising; only a
    // show the program asks for rereads the row.
    if (event->spontaneous()) return;
    // When the row's positions cannot be read, the error is shown and the dialog
    // closes again once its modal show runs, having written nothing.
    if (!RunShowingException([this] { FormShow(); }))
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void TbasefiltersForm::FormShow() {
    TADOQuery& row = DataModule().QueFilters;
    // Main balls plus bonus balls: 6 main and 1 bonus give seven positions, 1 to 7, laid out in
    // seven columns.
    const int count = BallsPerDrawing + BonusBallCount;
    seposCheckList->Clear();
    seposCheckList->SetColumns(count);
    for (int i = 1; i <= count; ++i) seposCheckList->Add(std::to_string(i));
    // PositionTicks gets the count and the number of main balls so it can turn the IncludePos text
    // into one tick per listed position.
    seposCheckList->SetTicks(PositionTicks(row.FieldByName("IncludePos").AsString(), count, BallsPerDrawing));
    // Kind 41 swaps the range hint for the even/odd coding; any other kind keeps the caption the
    // label already has.
    if (row.FieldByName("Condition_Tag").AsString() == "41") Label2->SetCaption("Even = 0; Odd = 1");
}

void TbasefiltersForm::BitBtnOkClick() {
    TADOQuery& row = DataModule().QueFilters;
    // The positions text is built before Edit, so if building it throws, the row is never put into
    // edit state.
    const std::string positions = TickedPositionsText(seposCheckList->Ticks());
    row.Edit();
    // Condition is stored exactly as typed; nothing here checks its format.
    row.FieldByName("Condition").SetAsString(filterEdit->Text());
    row.FieldByName("IncludePos").SetAsString(positions);
    row.Post();
    accept();
}

void TbasefiltersForm::BitBtnCnacelClick() { reject(); }

void TbasefiltersForm::RzBitBtn2Click() {
    // With no main window an empty link is passed on to OpenOnDesktop.
    OpenOnDesktop(this, frmMaim ? frmMaim->WatchVideoTutorialurl : std::string(), "tutorial link");
}

// ClickOnEnter presses BitBtnOk for Enter and reports whether it did; that answer tells
// eventFilter whether to consume the key.
bool TbasefiltersForm::filterEditKeyDown(int key) { return ClickOnEnter(key, BitBtnOk); }

bool TbasefiltersForm::eventFilter(QObject* watched, QEvent* event) {
    // A non-zero key means a key press on filterEdit; returning true keeps the edit from also
    // receiving it, and every other event goes to QDialog's own filtering.
    if (const int key = KeyPressedOn(watched, event, filterEdit); key && filterEditKeyDown(key)) return true;
    return QDialog::eventFilter(watched, event);
}

void TbasefiltersForm::conditionsPopupMenuPopup() { FillConditionsMenu(conditionsPopupMenu, BallsPerDrawing); }

void TbasefiltersForm::conditionsTMenuItem(QAction* item) { ApplyConditionsMenuItem(item, filterEdit); }
