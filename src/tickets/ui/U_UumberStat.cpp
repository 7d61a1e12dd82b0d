/*
 * Runs the combination statistics window. statBitBtnClick counts, over the ticket store, each
 * single number, pair or triple up to HighestNumber. It writes the counts through DataMod's
 * nsADOQuery under a progress dialog, then ShowStatRows reopens that query, filtered by the
 * only-above-zero box, into the grid. StatCellDelegate asks the window how each cell looks. The
 * option buttons and the box are read from the lottery's Current_Set.ini on the first real show.
 * They are written back on close, or by the destructor if the window was never closed. Every
 * handler except nsDBGridEhDrawColumnCell first checks whether DataMod exists.
 */
#include "tickets/ui/U_UumberStat.h"

#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "platform/ini/IniFile.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridCellDelegate.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "shell/ProgramFiles.h"
#include "shell/ui/SaveGridToFile.h"
#include "shell/ui/U_Main.h"
#include "shell/ui/U_ProgressForm.h"
#include "tickets/CombinationStats.h"
#include "wheels/U_buildtickets.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

TnumstatForm* numstatForm = nullptr;

namespace {

// Section of Current_Set.ini that holds this window's four options.
const char* const OptionsSection = "Multi-Number Combination of Stat";

// Paints the grid's cells as the window says.
class StatCellDelegate : public TGridCellDelegate {
public:
    StatCellDelegate(const TnumstatForm* form, QObject* parent) : TGridCellDelegate(parent), form_(form) {}

protected:
    // The base style is built first, so the window's colours override the default look.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        TGridCellDelegate::initStyleOption(option, index);
        form_->nsDBGridEhDrawColumnCell(index, *option);
    }

private:
    const TnumstatForm* form_;
};

// A per-lottery file, unlike the print settings kept in the program folder.
std::string LotterySettingsPath() { return LotteryPath + "Current_Set.ini"; }

}  // namespace

TnumstatForm::TnumstatForm(QWidget* owner) : QDialog(owner) {
    setObjectName("numstatForm");
    setWindowTitle(QStringLiteral("Tickets Numbers Statistics"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    AddGridSaveItems(editPopupMenu, SaveGridToHtmlH1, SaveGridToTxtT1, SaveToExcel1);
    N1 = editPopupMenu->addSeparator();
    N1->setObjectName("N1");
    N1->setVisible(false);
    Clear1 = editPopupMenu->addAction(QStringLiteral("Clear..."));
    Clear1->setObjectName("Clear1");
    Clear1->setVisible(false);

    auto* ButtonBar = new QWidget(this);
    ButtonBar->setObjectName("ButtonBar");
    auto* bar = new QHBoxLayout(ButtonBar);
    bar->setContentsMargins(0, 0, 0, 0);
    statBitBtn = new TRzBitBtn(std::string("Stat. "), ButtonBar);
    statBitBtn->setObjectName("statBitBtn");
    MenuButtonOne = new QToolButton(ButtonBar);
    MenuButtonOne->setObjectName("MenuButtonOne");
    MenuButtonOne->setText(QStringLiteral("Export"));
    MenuButtonOne->setMenu(editPopupMenu);
    // Clicking Export opens the save menu at once instead of needing the arrow.
    MenuButtonOne->setPopupMode(QToolButton::InstantPopup);
    RzBitBtn2 = new TRzBitBtn(std::string("Help"), ButtonBar);
    RzBitBtn2->setObjectName("RzBitBtn2");
    RzBitBtn3 = new TRzBitBtn(std::string("Close"), ButtonBar);
    RzBitBtn3->setObjectName("RzBitBtn3");
    bar->addWidget(statBitBtn);
    bar->addWidget(MenuButtonOne);
    bar->addWidget(RzBitBtn2);
    bar->addWidget(RzBitBtn3);
    bar->addStretch();

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, QStringLiteral("Multi-Number Combination of Stat."));
    auto* options = new QHBoxLayout;
    nsRadioButton1 = new TRzRadioButton(std::string("1 Numbers: "), TabSheet1);
    nsRadioButton1->setObjectName("nsRadioButton1");
    nsRadioButton2 = new TRzRadioButton(std::string("2 Numbers: "), TabSheet1);
    nsRadioButton2->setObjectName("nsRadioButton2");
    nsRadioButton3 = new TRzRadioButton(std::string("3 Numbers: "), TabSheet1);
    nsRadioButton3->setObjectName("nsRadioButton3");
    // Pairs are the starting choice; FormShow then applies the saved one.
    nsRadioButton2->setChecked(true);
    onlyCheckBox = new TRzCheckBox(std::string("Only Show Appear Count > 0"), TabSheet1);
    onlyCheckBox->setObjectName("onlyCheckBox");
    onlyCheckBox->setChecked(true);
    options->addWidget(nsRadioButton1);
    options->addWidget(nsRadioButton2);
    options->addWidget(nsRadioButton3);
    options->addWidget(onlyCheckBox);
    options->addStretch();
    nsDBGridEh = new TDBGridEh(TabSheet1);
    nsDBGridEh->setObjectName("nsDBGridEh");
    nsDBGridEh->setSelectionMode(QAbstractItemView::ExtendedSelection);
    nsDBGridEh->setItemDelegate(new StatCellDelegate(this, nsDBGridEh));
    // The same save menu also opens on a right click in the grid.
    PopUpOnRightClick(nsDBGridEh, editPopupMenu);
    auto* page = new QVBoxLayout(TabSheet1);
    page->addLayout(options);
    page->addWidget(nsDBGridEh, 1);

    ConnectGuarded(statBitBtn, &QPushButton::clicked, this, &TnumstatForm::statBitBtnClick);
    ConnectGuarded(onlyCheckBox, &QCheckBox::clicked, this, &TnumstatForm::onlyCheckBoxClick);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TnumstatForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TnumstatForm::RzBitBtn3Click);
    ConnectGuarded(SaveGridToHtmlH1, &QAction::triggered, this, &TnumstatForm::SaveGridToHtmlH1Click);
    ConnectGuarded(SaveGridToTxtT1, &QAction::triggered, this, &TnumstatForm::SaveGridToTxtT1Click);
    ConnectGuarded(SaveToExcel1, &QAction::triggered, this, &TnumstatForm::SaveToExcel1Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(ButtonBar);
    layout->addWidget(RzPageControl1, 1);
    resize(560, 460);
}

TnumstatForm::~TnumstatForm() {
    // A window destroyed without being closed still leaves its options behind.
    if (shown_ && !closed_) {
        // Errors from saving are swallowed so that nothing escapes the destructor.
        try {
            FormClose();
        } catch (...) {
        }
    }
}

void TnumstatForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || shown_) return;
    shown_ = true;
    closed_ = false;
    // Centred over the owner's top-level window, not the owner widget itself.
    if (parentWidget()) CentreOver(this, parentWidget()->window());
    RunShowingException([this] { FormShow(); });
}

void TnumstatForm::closeEvent(QCloseEvent* event) try {
    QDialog::closeEvent(event);
    if (!event->isAccepted()) return;
    closed_ = true;
    FormClose();
} catch (...) {
    ShowCaughtException();
}

void TnumstatForm::FormShow() {
    // Captions carry the line counts for HighestNumber, so they follow whichever lottery is
    // current each time the window is first shown.
    nsRadioButton1->SetCaption("1 Numbers: " + IntToStr(HighestNumber) + " lines");
    nsRadioButton2->SetCaption("2 Numbers: " + IntToStr(CountCombinations(HighestNumber, 2)) + " lines");
    nsRadioButton3->SetCaption("3 Numbers: " + IntToStr(CountCombinations(HighestNumber, 3)) + " lines");
    const TIniFile ini(LotterySettingsPath());
    // The main window's RzRegIniFile is pointed at the same settings file whenever that window
    // exists.
    if (frmMaim) frmMaim->RzRegIniFile.SetPath(LotterySettingsPath());
    const bool one = ini.ReadBool(OptionsSection, "nsRadioButton1", false);
    // Without saved options, pairs are chosen.
    const bool two = ini.ReadBool(OptionsSection, "nsRadioButton2", true);
    const bool three = ini.ReadBool(OptionsSection, "nsRadioButton3", false);
    for (auto [button, on] : {std::pair{nsRadioButton1, one}, {nsRadioButton2, two}, {nsRadioButton3, three}}) {
        // A button is cleared only outside its group's exclusivity: with none
        // selected, a count takes single numbers.
        button->setAutoExclusive(on);
        button->setChecked(on);
    }
    // Exclusivity is restored once the saved states are set, so later clicks pick one size at a
    // time. Saved states of all false leave no button checked until a click, and a count then uses
    // single numbers.
    for (TRzRadioButton* button : {nsRadioButton1, nsRadioButton2, nsRadioButton3}) button->setAutoExclusive(true);
    onlyCheckBox->setChecked(ini.ReadBool(OptionsSection, "onlyCheckBox", true));
}

void TnumstatForm::FormClose() {
    // The grid's rows are released before the options are written.
    if (DataMod) DataMod->nsADOQuery.Close();
    TIniFile ini(LotterySettingsPath());
    if (frmMaim) frmMaim->RzRegIniFile.SetPath(LotterySettingsPath());
    ini.WriteBool(OptionsSection, "nsRadioButton1", nsRadioButton1->isChecked());
    ini.WriteBool(OptionsSection, "nsRadioButton2", nsRadioButton2->isChecked());
    ini.WriteBool(OptionsSection, "nsRadioButton3", nsRadioButton3->isChecked());
    ini.WriteBool(OptionsSection, "onlyCheckBox", onlyCheckBox->isChecked());
}

void TnumstatForm::statBitBtnClick() {
    if (!DataMod) return;
    // Triples win over pairs, and pairs over single numbers. With no button checked, the size is
    // 1.
    const int size = nsRadioButton3->isChecked() ? 3 : nsRadioButton2->isChecked() ? 2 : 1;
    // Nothing happens when the lottery has fewer numbers than the size, for example triples with
    // HighestNumber 2.
    if (HighestNumber < size) return;
    const std::vector<int64_t> counts = CountTicketCombinations(TicketsFile, HighestNumber, size);

    TADOQuery& query = DataMod->nsADOQuery;
    // The grid is bound to the query only on the first count; later counts reuse the binding.
    if (nsSource.DataSet != &query) {
        nsSource.DataSet = &query;
        nsDBGridEh->SetDataSource(&nsSource);
    }
    {
        // The progress dialog lives only inside these braces, so it goes away once the rows are
        // shown.
        TProgressDialogScope progress(this);
        progress->ShowNow();
        progress->Label->repaint();
        const int rows = static_cast<int>(counts.size());
        progress->ProgressBar->setRange(0, rows);
        QThread::msleep(200);
        // The bar moves a few hundred times at most.
        const int every = std::max(1, rows / 200);
        TprogresForm* dialog = &*progress;
        int written = 0;
        WriteCombinationStats(
            query, HighestNumber, size, counts,
            [dialog, &written, every, rows] {
                // Each call advances by every, capped at rows. With 1176 rows, every is 5, giving
                // 5, 10 … 1175, and the cap then stops the value at 1176. With 49 rows, every is
                // 1.
                written = std::min(written + every, rows);
                dialog->ProgressBar->setValue(written);
                dialog->ProgressBar->repaint();
            },
            every);
        ShowStatRows();
    }
}

// The query is closed and reopened with new SQL, so the grid always matches the box. Column widths
// and titles are set after opening because the columns come from the query.
void TnumstatForm::ShowStatRows() {
    TADOQuery& query = DataMod->nsADOQuery;
    query.Close();
    query.SetSQL(CombinationStatsSQL(onlyCheckBox->isChecked()));
    query.Open();
    // The first column keeps its title readable in the desktop's font.
    nsDBGridEh->SetColumnWidth("StatNo", std::max(40, nsDBGridEh->fontMetrics().horizontalAdvance("StatNo") + 12));
    nsDBGridEh->SetColumnWidth("Combination", 110);
    nsDBGridEh->SetColumnWidth("AppearCount", 110);
    nsDBGridEh->SetColumnWidth("AppearRate", 110);
    // Only AppearCount gets a new title; the other columns keep their field names.
    nsDBGridEh->SetColumnTitle("AppearCount", "Appear Count");
}

void TnumstatForm::onlyCheckBoxClick() {
    // Before any count has opened the query, clicking the box only changes the option that will be
    // saved.
    if (!DataMod || !DataMod->nsADOQuery.Active()) return;
    ShowStatRows();
}

// The third column's text is read as a whole number. Text that does not parse gives 0 and keeps
// the default colour.
void TnumstatForm::nsDBGridEhDrawColumnCell(const QModelIndex& index, QStyleOptionViewItem& option) const {
    if (nsDBGridEh->currentIndex() == index) option.backgroundBrush = QBrush(QColor(0, 128, 0));
    if (index.column() == 2 && index.data(Qt::DisplayRole).toString().toLongLong() > 0)
        option.palette.setColor(QPalette::Text, QColor(128, 0, 0));
}

void TnumstatForm::RzBitBtn2Click() { OpenOnDesktop(this, HelpFilePath(), "manual"); }

void TnumstatForm::RzBitBtn3Click() { close(); }

// All three exports go through SaveGridToFile on the grid and differ only in the format passed.
void TnumstatForm::SaveGridToHtmlH1Click() { SaveGridToFile(nsDBGridEh, true, GridExportHtml); }
void TnumstatForm::SaveGridToTxtT1Click() { SaveGridToFile(nsDBGridEh, true, GridExportText); }
void TnumstatForm::SaveToExcel1Click() { SaveGridToFile(nsDBGridEh, true, GridExportExcel); }
