/*
 * Builds the number-hits window, a tab holding one memo above a Close button, and runs the command
 * that fills it. ShowNumberHitsReport counts the store's numbers into a local array, turns the
 * array into report lines for the memo and shows the window modally. The global frequencyForm
 * points at the window only while that modal run lasts.
 */
#include "tickets/ui/U_NumbersFrequency.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "base/MainState.h"
#include "tickets/NumberHits.h"

#include <QHBoxLayout>
#include <QTextCursor>
#include <QVBoxLayout>

#include <exception>
#include <memory>

// Set and cleared by ShowNumberHitsReport; it is null whenever no report window is on screen.
TfrequencyForm* frequencyForm = nullptr;

TfrequencyForm::TfrequencyForm(QWidget* owner) : QDialog(owner) {
    setObjectName("frequencyForm");
    setWindowTitle("Numbers Hits");
    resize(508, 349);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    RzPageControl1->addTab(page, QStringLiteral("Numbers Hits"));

    Memo = new TRzMemo(page);
    Memo->setObjectName("Memo");
    // Without wrapping, a long report line stays on one row and scrolls sideways.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(Memo);

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    RzBitBtn3 = new TRzBitBtn(std::string("Close(&C)"), Panel1);
    RzBitBtn3->setObjectName("RzBitBtn3");
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TfrequencyForm::RzBitBtn3Click);
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->addStretch();
    buttons->addWidget(RzBitBtn3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(RzPageControl1, 1);
    layout->addWidget(Panel1);
}

void TfrequencyForm::RzBitBtn3Click() { close(); }

void ShowNumberHitsReport(QWidget* owner) {
    std::unique_ptr<TfrequencyForm> window(new TfrequencyForm(owner));
    // The unique_ptr destroys the window when the function returns, so the pointer is cleared
    // after the modal run ends.
    frequencyForm = window.get();
    // Zeroed first, so any entry a failed count never reached stays at zero in the report.
    CountPair pairs[80] = {};
    try {
        CountNumberHits(TicketsFile, pairs);
    } catch (const std::exception&) {
        // The report shows what was counted: nothing, for a store that could not be read.
    }
    window->Memo->SetLines(NumberHitsReportLines(pairs));
    // Moves to the first line so the report opens at its top rather than at the end of the text
    // just set.
    window->Memo->moveCursor(QTextCursor::Start);
    Dialogs().ExecModal(*window);
    frequencyForm = nullptr;
}
