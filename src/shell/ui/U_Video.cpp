/*
 * Builds the tutorial window from labels that carry a Tag. FormShow gives each label with a Tag
 * from 1 to 10 the entry at index Tag - 1 read from read2.ini; labels with Tag -1 are left alone.
 * The link labels get this dialog as event filter, which turns a click into Label5Click, and that
 * opens the clicked label's caption. Without the list file the dialog rejects itself once its
 * modal loop runs.
 */
#include "shell/ui/U_Video.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "base/MainState.h"
#include "shell/VideoTutorials.h"
#include "shell/ui/LinkLabel.h"
#include "shell/ui/U_Main.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <filesystem>

TFormVideo* FormVideo = nullptr;

namespace {

// Tags handed entries from the file; Label9 and Label10 carry -1 and fall outside.
constexpr int FirstTag = 1;
constexpr int LastTag = 10;

TLabel* NewLabel(QWidget* parent, const char* name, int tag) {
    auto* label = new TLabel(parent);
    label->setObjectName(name);
    label->Tag = tag;
    // Plain text, so captions read from the file are never taken as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TFormVideo::TFormVideo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("FormVideo");
    setWindowTitle("Watch Video Tutorial");
    setFixedSize(552, 386);

    // The tags follow the file's order: entries[0] goes to Label4 (first title), entries[1] to
    // Label5 (its link), entries[2] to Label2.
    Label4 = NewLabel(this, "Label4", 1);
    Label5 = NewLabel(this, "Label5", 2);
    Label2 = NewLabel(this, "Label2", 3);
    Label1 = NewLabel(this, "Label1", 4);
    Label6 = NewLabel(this, "Label6", 5);
    Label3 = NewLabel(this, "Label3", 6);
    Label7 = NewLabel(this, "Label7", 7);
    Label8 = NewLabel(this, "Label8", 8);
    Label11 = NewLabel(this, "Label11", 9);
    Label12 = NewLabel(this, "Label12", 10);
    Label9 = NewLabel(this, "Label9", -1);
    Label9->SetCaption("Watch more videos please visit the following URL:");
    Label10 = NewLabel(this, "Label10", -1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 12);
    const std::pair<TLabel*, TLabel*> tutorials[] = {
        {Label4, Label5}, {Label2, Label1}, {Label6, Label3}, {Label7, Label8}, {Label11, Label12}};
    for (const auto& [title, link] : tutorials) {
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        StyleAsLink(link);
        // The filter passes clicks on the link to eventFilter.
        link->installEventFilter(this);
        layout->addWidget(title);
        layout->addWidget(link);
        layout->addSpacing(10);
    }
    layout->addStretch();
    layout->addWidget(Label9);
    StyleAsLink(Label10);
    Label10->installEventFilter(this);
    layout->addWidget(Label10);
    layout->addSpacing(8);

    auto* Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::HLine);
    Panel1->setFrameShadow(QFrame::Sunken);
    layout->addWidget(Panel1);

    BitBtnOk = new TRzBitBtn(std::string("OK(&C)"), this);
    BitBtnOk->setObjectName("BitBtnOk");
    BitBtnOk->setDefault(true);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TFormVideo::BitBtnOkClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    layout->addLayout(buttons);
}

void TFormVideo::FormShow() {
    // Without a main window the more-videos link is left empty.
    Label10->SetCaption(frmMaim ? frmMaim->WatchVideoTutorialurl : std::string());

    const std::string listFile = AppPath + "read2.ini";
    if (!std::filesystem::exists(listFile)) {
        // Closing inside the show of a modal dialog would leave its modal loop
        // running with the window hidden; close once the loop runs instead.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }

    // A list shorter than the labels fills what it has; the other labels stay empty.
    const std::vector<std::string> entries = ReadTutorialEntries(listFile);
    for (QObject* component : FormComponents(this)) {
        if (!IsComponentOfClass(component, "TLabel")) continue;
        const int tag = ComponentTag(component);
        if (tag < FirstTag || tag > LastTag) continue;
        // Example: Label1 carries Tag 4, so it takes entries[3], the second tutorial's link.
        const size_t entry = static_cast<size_t>(tag - 1);
        if (entry < entries.size()) static_cast<TLabel*>(component)->SetCaption(entries[entry]);
    }
}

void TFormVideo::Label5Click(QObject* Sender) {
    // A sender that is not a TLabel is ignored.
    if (auto* link = qobject_cast<TLabel*>(Sender)) OpenOnDesktop(this, link->Caption(), "tutorial link");
}

void TFormVideo::BitBtnOkClick() { close(); }

// FormShow runs before the base show, so the captions are set before the window appears. Any
// exception is reported here and does not leave the event handler.
void TFormVideo::showEvent(QShowEvent* event) try {
    FormShow();
    QDialog::showEvent(event);
} catch (...) {
    ShowCaughtException();
}

bool TFormVideo::eventFilter(QObject* watched, QEvent* event) {
    if (IsLinkClick(watched, event)) {
        Label5Click(watched);
        // Returning true consumes the click so the label does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
