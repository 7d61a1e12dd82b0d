/*
 * Builds the about box as a fixed-size dialog with one tab of plain-text labels and an OK button.
 * The title and the two link labels are filled from the main window each time the box is shown.
 * Clicks on the two link labels reach the dialog through its event filter, which opens the web
 * address, or the e-mail address as a mailto: link, on the desktop. OK only closes the dialog.
 */
#include "shell/ui/U_AboutForm.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "shell/ui/LinkLabel.h"
#include "shell/ui/U_Main.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

TaboutForm* aboutForm = nullptr;

namespace {

// Reads one string member of the main window through a pointer to member. It gives an empty string
// while frmMaim is null, so the box can be shown without a main window.
std::string MainWindowText(std::string TfrmMaim::*member) { return frmMaim ? frmMaim->*member : std::string(); }

}  // namespace

TaboutForm::TaboutForm(QWidget* owner) : QDialog(owner) {
    setObjectName("aboutForm");
    setWindowTitle("About");
    setFixedSize(301, 242);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    RzPageControl1->addTab(page, QStringLiteral(" About    "));

    Label4 = new TLabel(page);
    Label4->setObjectName("Label4");
    QFont title = Label4->font();
    title.setBold(true);
    title.setUnderline(true);
    Label4->setFont(title);
    Label2 = new TLabel(std::string("Version: 2014.1"), page);
    Label2->setObjectName("Label2");
    Label5 = new TLabel(page);
    Label5->setObjectName("Label5");
    StyleAsLink(Label5);
    Label7 = new TLabel(page);
    Label7->setObjectName("Label7");
    StyleAsLink(Label7);
    Label6 = new TLabel(std::string("Last Update: 4/26/2014"), page);
    Label6->setObjectName("Label6");
    auto* Bevel1 = new QFrame(page);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(16, 12, 16, 12);
    // Plain text makes a caption containing '<' or '&' show as written instead of being read as
    // rich text.
    for (TLabel* line : {Label4, Label2, Label5, Label7, Label6}) {
        line->setTextFormat(Qt::PlainText);
        pageLayout->addWidget(line);
    }
    pageLayout->addWidget(Bevel1);
    pageLayout->addStretch();

    BitBtnOk = new TRzBitBtn(std::string("OK"), this);
    BitBtnOk->setObjectName("BitBtnOk");
    BitBtnOk->setDefault(true);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TaboutForm::BitBtnOkClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(RzPageControl1, 1);
    layout->addLayout(buttons);

    // Without these filters the two link labels would not react to clicks, because eventFilter
    // sees events only from installed objects.
    Label5->installEventFilter(this);
    Label7->installEventFilter(this);
}

void TaboutForm::FormShow() {
    Label4->SetCaption(MainWindowText(&TfrmMaim::ProgramName));
    Label5->SetCaption(MainWindowText(&TfrmMaim::Websiteurl));
    Label7->SetCaption(MainWindowText(&TfrmMaim::Mailtourl));
}

void TaboutForm::Label5Click() { OpenOnDesktop(this, Label5->Caption(), "homepage link"); }

// The caption holds only the address, so the mailto: scheme is put in front here.
void TaboutForm::Label7Click() { OpenOnDesktop(this, "mailto:" + Label7->Caption()); }

void TaboutForm::BitBtnOkClick() { close(); }

// FormShow runs before the base handler, so the texts are in place on every showing, including the
// first.
void TaboutForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

// A link click on either label is consumed by returning true, so it stops here; every other event
// goes on to the base filter.
bool TaboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (IsLinkClick(watched, event)) {
        if (watched == Label5) Label5Click();
        if (watched == Label7) Label7Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
