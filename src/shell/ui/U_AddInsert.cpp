/*
 * Builds the add/insert dialog: a date picker, an edit for the drawn numbers with a format hint,
 * and Ok and Close buttons. It is captioned "Add Drawings" until SetCaptions changes it. Ok
 * composes a line from the date and the text and checks it against the current lottery's shape
 * under the editor rules. The dialog closes with Accepted true only when that check finds no
 * problem; the caller then reads the picker and the edit itself. Close leaves Accepted false.
 */
#include "shell/ui/U_AddInsert.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "shell/DrawingsFile.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

TAddInsertForm* AddInsertForm = nullptr;

TAddInsertForm::TAddInsertForm(QWidget* owner) : QDialog(owner) {
    setObjectName("AddInsertForm");
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    RzPageControl1->addTab(page, QString());

    RzDateTimePicker1 = new QDateEdit(page);
    RzDateTimePicker1->setObjectName("RzDateTimePicker1");
    RzDateTimePicker1->setCalendarPopup(true);
    RzDateTimePicker1->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    auto* numbersLabel = new TLabel(std::string("Drawn Numbers:"), page);
    RzEdit1 = new TRzEdit(page);
    RzEdit1->setObjectName("RzEdit1");
    RzEdit1->setMinimumWidth(240);
    Label2 = new TLabel(std::string("Formate: 01 05 11 23 45 53"), page);
    Label2->setObjectName("Label2");

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(RzDateTimePicker1);
    pageLayout->addWidget(numbersLabel);
    pageLayout->addWidget(RzEdit1);
    pageLayout->addWidget(Label2);
    pageLayout->addStretch(1);

    QHBoxLayout* buttons = AddOkCloseButtons(this, RzBitBtn2, RzBitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1, 1);
    layout->addLayout(buttons);

    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TAddInsertForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TAddInsertForm::RzBitBtn3Click);
    SetCaptions("Add Drawings");
    RzEdit1->setFocus();
}

// Clears the global pointer only when it points at this dialog, so destroying another instance
// leaves a live pointer alone.
TAddInsertForm::~TAddInsertForm() {
    if (AddInsertForm == this) AddInsertForm = nullptr;
}

void TAddInsertForm::SetCaptions(const std::string& caption) {
    setWindowTitle(ToQ(caption));
    RzPageControl1->setTabText(0, ToQ(caption));
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Only a show the program asks for resets the date, so the chosen date survives such
// re-showings.
void TAddInsertForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TAddInsertForm::FormShow() {
    RzDateTimePicker1->setDate(QDate::currentDate());
    RzEdit1->setFocus();
}

// A refused drawing keeps the dialog open with focus back in the numbers edit, so the user can
// correct it. The caller runs the same check again on the values after the dialog closes.
void TAddInsertForm::RzBitBtn2Click() {
    const QDate date = RzDateTimePicker1->date();
    const std::string line = ComposeDrawingLine(date.year(), date.month(), date.day(), RzEdit1->Text());
    const CheckedDrawing drawing = CheckDrawingLine(line, CurrentLotteryShape(), DrawingRules::Editor);
    if (!drawing.Problem.empty()) {
        ShowMessage(this, RefusedDrawingMessage(drawing.Problem), "Tip", MsgIcon::Information);
        RzEdit1->setFocus();
        return;
    }
    Accepted = true;
    accept();
}

void TAddInsertForm::RzBitBtn3Click() {
    // Clearing the flag makes Close count as a refusal even after an earlier Ok.
    Accepted = false;
    close();
}
