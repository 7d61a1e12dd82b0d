/*
 * Edits a list of items as lines of plain text in a modal dialog. EditItemsAsText joins the items
 * into the memo, runs the dialog and, only when Ok was accepted, replaces the items with the
 * memo's lines. Ok first passes the lines to the optional Refuse check. A refused line is reported
 * and selected, and the dialog stays open. TextAccepted carries the outcome from the buttons back
 * to EditItemsAsText.
 */
#include "filters/definitions/ui/U_FilterTextEditer.h"

#include "base/TextFileLines.h"
#include "filters/definitions/ConditionMemo.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowGlue.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <utility>

TftexteditForm* ftexteditForm = nullptr;

TftexteditForm::TftexteditForm(QWidget* owner) : QDialog(owner) {
    setObjectName("ftexteditForm");
    setWindowTitle("Text Editer");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(421, 285);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, QStringLiteral("Text Editer"));
    textMemo = new TRzMemo(TabSheet1);
    textMemo->setObjectName("textMemo");
    textMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* page = new QVBoxLayout(TabSheet1);
    page->setContentsMargins(2, 2, 2, 2);
    page->addWidget(textMemo);

    // Enter makes a new line in the memo; it presses no button.
    QHBoxLayout* buttons = AddOkCancelButtons(this, BitBtnOk, BitBtnCnacel, "Closel(&C)");
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TftexteditForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TftexteditForm::BitBtnCnacelClick);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(RzPageControl1, 1);
    layout->addLayout(buttons);

    textMemo->setFocus();
}

void TftexteditForm::SetItems(const std::vector<std::string>& items) {
    std::string text;
    // Each item ends with CRLF, so the items "1 2" and "3 4" become "1 2\r\n3 4\r\n"; Items reads
    // them back with SplitTextLines.
    for (const std::string& item : items) text += item + "\r\n";
    textMemo->SetText(text);
}

std::vector<std::string> TftexteditForm::Items() const { return SplitTextLines(textMemo->Text()); }

void TftexteditForm::BitBtnOkClick() {
    const std::vector<std::string> lines = Items();
    // With no Refuse check set, any text is accepted.
    if (const std::optional<RefusedLine> found = Refuse ? Refuse(lines) : std::nullopt) {
        ShowMessage(this, found->Refusal, "Tip", MsgIcon::Information);
        // The line is selected, for the user to mend it.
        QTextCursor cursor(textMemo->document()->findBlockByNumber(static_cast<int>(found->Index)));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        textMemo->setTextCursor(cursor);
        textMemo->setFocus();
        return;
    }
    // Set before accept so that EditItemsAsText reads true once the modal run returns.
    TextAccepted = true;
    accept();
}

void TftexteditForm::BitBtnCnacelClick() {
    TextAccepted = false;
    reject();
}

bool EditItemsAsText(QWidget* owner, std::vector<std::string>& items, const RefusedCharacters& refused) {
    // The lambda holds its own copy of refused, so the check stays usable for the whole modal run.
    return EditItemsAsText(owner, items,
                           [refused](std::span<const std::string> lines) { return FindRefusedLine(lines, refused); });
}

bool EditItemsAsText(QWidget* owner, std::vector<std::string>& items, TftexteditForm::LinesCheck refuse) {
    // The dialog is owned here and deleted on return; ftexteditForm points to it only while this
    // call runs.
    std::unique_ptr<TftexteditForm> dialog(new TftexteditForm(owner));
    ftexteditForm = dialog.get();
    dialog->Refuse = std::move(refuse);
    // Forgotten before the dialog goes, however the dialog ends.
    struct Forget {
        ~Forget() { ftexteditForm = nullptr; }
    } forget;
    dialog->SetItems(items);
    // Blocks until the dialog is closed.
    Dialogs().ExecModal(*dialog);
    const bool accepted = dialog->TextAccepted;
    // Items are replaced only on acceptance; otherwise the caller's vector is left unchanged.
    if (accepted) items = dialog->Items();
    return accepted;
}
