/*
 * Runs the print window. BuildPrintFile exports the ticket store as lines to tmp_print.Txt, then
 * lays those lines out into Tickets_Print.Txt using the window's choices. Preview opens that
 * layout through the desktop, and Print sends it through TextPrinter, whose two function pointers
 * default to the real printer code here. showEvent loads the saved choices once, on the first real
 * show. closeEvent, or the destructor for a window never closed, deletes both text files and saves
 * the choices.
 */
#include "tickets/ui/U_PrintForm.h"

#include "base/MainState.h"
#include "platform/Exceptions.h"
#include "platform/ini/IniFile.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "base/TextFileLines.h"
#include "tickets/PrintLayout.h"
#include "tickets/TicketLines.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <fstream>

TprintForm* printForm = nullptr;

namespace {

// Section of Print_Set.ini that holds every saved choice of this window.
const char* const PrintSection = "Print_Set";

// Each file name is appended directly to AppPath or LotteryPath with no separator added.
std::string PrintSettingsPath() { return AppPath + "Print_Set.ini"; }
std::string LayoutPath() { return LotteryPath + "Tickets_Print.Txt"; }
std::string LinesPath() { return LotteryPath + "tmp_print.Txt"; }

// A printer counts as installed when the system lists at least one.
bool PrinterInstalled() { return !QPrinterInfo::availablePrinters().isEmpty(); }

// Prints the file line by line in a fixed-width font, page after page, so that
// a layout of any length is never held whole.
void PrintOnDefaultPrinter(const std::string& path) {
    // Opened in binary so a Windows line ending arrives intact and its '\r' can be stripped below.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EFileError("Cannot read " + PathInMessage(path));
    QPrinter printer(QPrinterInfo::defaultPrinter());
    printer.setDocName(QStringLiteral("Tickets_Print.Txt"));
    QPainter painter;
    if (!painter.begin(&printer)) throw Exception("The printer cannot print " + PathInMessage(path));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    painter.setFont(font);
    // Measured against the printer, so ascent, descent and spacing are in the same device units as
    // the viewport height.
    const QFontMetrics metrics(painter.font(), &printer);
    const int height = painter.viewport().height();
    int baseline = metrics.ascent();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A new page starts when the coming line's descent would pass the bottom. With ascent 40,
        // descent 10, spacing 55 and height 1000, baselines run 40, 95 … 975, and 18 lines fit
        // before 1030 forces a new page.
        if (baseline + metrics.descent() > height) {
            printer.newPage();
            baseline = metrics.ascent();
        }
        painter.drawText(0, baseline, ToQ(line));
        baseline += metrics.lineSpacing();
    }
    // Ending the painter finishes the last page.
    painter.end();
}

// The date and time as the desktop writes them: the short date and the long
// time, the time left out at exactly midnight.
std::string DateTimeText(const QDateTime& now) {
    const QLocale locale = QLocale::system();
    QString text = locale.toString(now.date(), QLocale::ShortFormat);
    // At exactly midnight only the date is written, for example "3/4/25" rather than "3/4/25
    // 12:00:00 AM".
    if (now.time() != QTime(0, 0)) text += QLatin1Char(' ') + locale.toString(now.time(), QLocale::LongFormat);
    return FromQ(text);
}

// Item i holds the number i + 1: index 0 is "1" and index 4 is "5". Settings store the index, and
// the layout reads the text.
TRzComboBox* NumberCombo(QWidget* parent, const char* name, int last) {
    auto* combo = new TRzComboBox(parent);
    combo->setObjectName(name);
    for (int n = 1; n <= last; ++n) combo->addItem(QString::number(n));
    return combo;
}

}  // namespace

// Wired to the real printer and the default printer; Print and Select Printer reach a printer only
// through this.
TTextPrinter TextPrinter{PrinterInstalled, PrintOnDefaultPrinter};

// The initial choices are 1 column, blank lines on with 5 rows per block, and title and date/time
// both printed. FormShow replaces them when Print_Set.ini exists.
TprintForm::TprintForm(QWidget* owner) : QDialog(owner) {
    setObjectName("printForm");
    setWindowTitle(QStringLiteral("Print to Paper"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, QStringLiteral("Print Tickets"));

    auto* paper = new QGroupBox(QStringLiteral("Paper Set: "), TabSheet1);
    paper->setObjectName("GroupBox1");
    auto* grid = new QGridLayout(paper);
    grid->addWidget(new TLabel(std::string("Columns:"), paper), 0, 0);
    ComboBox1 = NumberCombo(paper, "ComboBox1", 16);
    ComboBox1->setCurrentIndex(0);
    grid->addWidget(ComboBox1, 0, 1);
    CheckBox1 = new TRzCheckBox(std::string("Lines:"), paper);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    grid->addWidget(CheckBox1, 1, 0);
    ComboBox2 = NumberCombo(paper, "ComboBox2", 20);
    ComboBox2->setCurrentIndex(4);
    grid->addWidget(ComboBox2, 1, 1);
    CheckBox4 = new TRzCheckBox(std::string("Print Title:"), paper);
    CheckBox4->setObjectName("CheckBox4");
    CheckBox4->setChecked(true);
    grid->addWidget(CheckBox4, 2, 0);
    RzEdit1 = new TRzEdit(paper);
    RzEdit1->setObjectName("RzEdit1");
    RzEdit1->setMinimumWidth(200);
    grid->addWidget(RzEdit1, 2, 1);
    CheckBox3 = new TRzCheckBox(std::string("Print Date/Time"), paper);
    CheckBox3->setObjectName("CheckBox3");
    CheckBox3->setChecked(true);
    grid->addWidget(CheckBox3, 3, 0, 1, 2);
    auto* commands = new QHBoxLayout;
    RzBitBtn1 = new TRzBitBtn(std::string("Preview"), paper);
    RzBitBtn1->setObjectName("RzBitBtn1");
    RzBitBtn2 = new TRzBitBtn(std::string("Print"), paper);
    RzBitBtn2->setObjectName("RzBitBtn2");
    RzBitBtn3 = new TRzBitBtn(std::string("Select Printer"), paper);
    RzBitBtn3->setObjectName("RzBitBtn3");
    commands->addWidget(RzBitBtn1);
    commands->addWidget(RzBitBtn2);
    commands->addWidget(RzBitBtn3);
    grid->addLayout(commands, 4, 0, 1, 2);
    auto* page = new QVBoxLayout(TabSheet1);
    page->addWidget(paper);
    page->addStretch();

    BitBtnOk = new TRzBitBtn(std::string("Close"), this);
    BitBtnOk->setObjectName("BitBtnOk");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BitBtnOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1, 1);
    layout->addLayout(bottom);

    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TprintForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TprintForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TprintForm::RzBitBtn3Click);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TprintForm::BitBtnOkClick);
    ConnectGuarded(CheckBox1, &QCheckBox::clicked, this, &TprintForm::CheckBox1Click);
}

// A window that was shown but destroyed without closing still saves its choices. Errors are
// swallowed so that nothing escapes the destructor.
TprintForm::~TprintForm() {
    if (shown_ && !closed_) {
        try {
            FormClose();
        } catch (...) {
        }
    }
}

void TprintForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows from the window system, and any show after the first, are skipped.
    // FormShow therefore runs once in the window's life.
    if (event->spontaneous() || shown_) return;
    shown_ = true;
    closed_ = false;
    RunShowingException([this] { FormShow(); });
}

// If the base handler leaves the event ignored, the window stays open and nothing is saved. Errors
// from saving are shown rather than leaving the event handler.
void TprintForm::closeEvent(QCloseEvent* event) try {
    QDialog::closeEvent(event);
    if (!event->isAccepted()) return;
    closed_ = true;
    FormClose();
} catch (...) {
    ShowCaughtException();
}

void TprintForm::FormShow() {
    // With no settings file, the constructor's choices stay. With the file but a key missing, each
    // check box falls back to false, not to its constructor state.
    if (FileExists(PrintSettingsPath())) {
        const TIniFile ini(PrintSettingsPath());
        ComboBox1->setCurrentIndex(ini.ReadInteger(PrintSection, "ComboBox1", 0));
        ComboBox2->setCurrentIndex(ini.ReadInteger(PrintSection, "ComboBox2", 4));
        RzEdit1->SetText(ini.ReadString(PrintSection, "RzEdit1", ""));
        CheckBox1->setChecked(ini.ReadBool(PrintSection, "CheckBox1", false));
        CheckBox4->setChecked(ini.ReadBool(PrintSection, "CheckBox4", false));
        CheckBox3->setChecked(ini.ReadBool(PrintSection, "CheckBox3", false));
    }
    // This runs after the saved settings are read, so the title field always opens holding today's
    // short date.
    RzEdit1->SetText(FromQ(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat)));
    // The rows-per-block choice can be changed only while blank lines are on.
    ComboBox2->setEnabled(CheckBox1->isChecked());
}

// Both text files are deleted first; std::remove's result is not checked, so a file that is
// already gone is no error. The settings file is then rewritten with the current choices.
void TprintForm::FormClose() {
    std::remove(LinesPath().c_str());
    std::remove(LayoutPath().c_str());
    TIniFile ini(PrintSettingsPath());
    ini.WriteInteger(PrintSection, "ComboBox1", ComboBox1->currentIndex());
    ini.WriteInteger(PrintSection, "ComboBox2", ComboBox2->currentIndex());
    ini.WriteString(PrintSection, "RzEdit1", RzEdit1->Text());
    ini.WriteBool(PrintSection, "CheckBox1", CheckBox1->isChecked());
    ini.WriteBool(PrintSection, "CheckBox4", CheckBox4->isChecked());
    ini.WriteBool(PrintSection, "CheckBox3", CheckBox3->isChecked());
}

// The store export must come before WritePrintLayout, which reads those lines. The defaults 1 and
// 5 used for unreadable combo text match the constructor's choices.
void TprintForm::BuildPrintFile() {
    PrintLayoutOptions options;
    options.PrintTitle = CheckBox4->isChecked();
    options.Title = RzEdit1->Text();
    options.PrintDateTime = CheckBox3->isChecked();
    // The date is taken when the file is built, not when the window opened, and only when it will
    // be printed.
    if (options.PrintDateTime) options.DateTimeText = DateTimeText(QDateTime::currentDateTime());
    ExportTicketsToText(TicketsFile, LinesPath());
    options.Columns = StrToIntDef(ComboBox1->Text(), 1);
    options.BlankLines = CheckBox1->isChecked();
    options.RowsPerBlock = StrToIntDef(ComboBox2->Text(), 5);
    WritePrintLayout(options, LinesPath(), LayoutPath());
}

void TprintForm::RzBitBtn1Click() {
    BuildPrintFile();
    // A false result means the desktop found nothing to open the layout with; the file stays in
    // the lottery folder.
    if (!Dialogs().OpenDocument(this, LayoutPath()))
        ShowMessage(this, "No program opens the file " + PathInMessage(LayoutPath()), "Error!", MsgIcon::Error);
}

void TprintForm::RzBitBtn2Click() {
    // The printer is checked before building, so no files are written when none is installed.
    if (!TextPrinter.HasPrinter()) {
        ShowMessage(this, "Please install the printer!", "Error!", MsgIcon::Error);
        return;
    }
    BuildPrintFile();
    TextPrinter.Print(LayoutPath());
}

void TprintForm::RzBitBtn3Click() {
    if (!TextPrinter.HasPrinter()) {
        ShowMessage(this, "Please install the printer!", "Error!", MsgIcon::Error);
        return;
    }
    // The dialog works on a local printer object set to the default printer. Print builds its own
    // from the default printer each time.
    QPrinter printer(QPrinterInfo::defaultPrinter());
    QPrintDialog dialog(&printer, this);
    Dialogs().ExecModal(dialog);
}

void TprintForm::BitBtnOkClick() { close(); }

// Keeps the rows-per-block choice in step with the blank-lines box as it is clicked.
void TprintForm::CheckBox1Click() { ComboBox2->setEnabled(CheckBox1->isChecked()); }
