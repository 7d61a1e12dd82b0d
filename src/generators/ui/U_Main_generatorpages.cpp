// The main window's Position and Random generator pages: the page switch, the
// position rows with their commands, the random lines, the Position lines of
// the build command, and the pages' part of the saved window state.
#include "shell/ui/U_Main.h"

#include "assistant/MeasureTable.h"
#include "assistant/ui/U_AssistantFilter.h"
#include "base/MainState.h"
#include "filters/definitions/ui/U_NumberPanel.h"
#include "generators/PositionLines.h"
#include "generators/RandomLines.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "base/TextFileLines.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

// Pick buttons carry Tag 110 + r and statistics buttons 120 + r; the click handlers subtract these
// bases to get the row r back.
constexpr int PickTagBase = 110;
constexpr int StatisticsTagBase = 120;
// Index of the Random tab in GenRzPageControl; pages 0 and 1 take the "Generate Tickets >>"
// caption instead.
constexpr int RandomPage = 2;
// The file kept in AppPath: written by Generate, Clear and the save, and read back by
// RestoreRandomLines.
const char* const RandomLinesName = "randomlines.txt";

// The bold 0x45FF text the pages show their numbers in.
void NumbersLook(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
    ApplyFontColor(widget, 17919);
}

// Positions in use besides the main ones: the bonus positions while the
// Position page's "Bouns" box is ticked.
int ExtraPositions(const TfrmMaim& window) { return window.bounRzCheckBox->isChecked() ? BonusBallCount : 0; }

// Pick and statistics buttons: on show for the main positions and, with the
// box ticked, the bonus positions.
void ShowRowButtons(TfrmMaim& window) {
    // Rows up to the main count plus the shown bonus count keep their buttons: with 5 main balls
    // and 1 bonus position ticked, rows 1 to 6.
    const int shown = BallsPerDrawing + ExtraPositions(window);
    for (int r = 1; r <= 8; ++r) {
        window.selRzButtons[r - 1]->setVisible(r <= shown);
        window.statRzButtons[r - 1]->setVisible(r <= shown);
    }
}

void ShowError(QWidget* owner, const std::exception& error) {
    ShowMessage(owner, std::string(error.what()), "Error", MsgIcon::Error);
}

}  // namespace

// ----- Construction -------------------------------------------------------

void TfrmMaim::BuildGeneratorPages() {
    // Position page.
    auto* heading = new QGridLayout;
    heading->setHorizontalSpacing(4);
    heading->setVerticalSpacing(3);
    Label1 = new TLabel("[ Position ]", RzTabSheet2);
    Label1->setObjectName("Label1");
    Label2 = new TLabel("[ Numbers ]", RzTabSheet2);
    Label2->setObjectName("Label2");
    RzButton86 = new TRzButton("Clear", RzTabSheet2);
    RzButton86->setObjectName("RzButton86");
    RzButton86->setToolTip("Clear Selected All Numbers");
    heading->addWidget(Label1, 0, 0);
    heading->addWidget(Label2, 0, 1);
    heading->addWidget(RzButton86, 0, 2, 1, 2);
    auto* rule = new QFrame(RzTabSheet2);
    rule->setObjectName("Panel11");
    rule->setFrameShape(QFrame::HLine);
    rule->setFixedHeight(2);
    heading->addWidget(rule, 1, 0, 1, 4);
    // All eight rows are built whatever the lottery; GenRzPageControlChange and
    // bounRzCheckBoxClick later hide the ones it does not use.
    for (int r = 1; r <= 8; ++r) {
        const std::string number = IntToStr(r);
        auto* label = new TLabel("Position " + number + ":", RzTabSheet2);
        label->setObjectName(ToQ("posLabel" + number));
        // Tag holds the row number; ReadPositionPage passes the edit's Tag on as the position, and
        // selRzButton1Click matches edits to rows by it.
        label->Tag = r;
        auto* edit = new TRzEdit(RzTabSheet2);
        edit->setObjectName(ToQ("posRzEdit" + number));
        edit->Tag = r;
        // The user cannot type into the edits; their text is set by code.
        edit->setReadOnly(true);
        NumbersLook(edit);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xD9));  // 14286847, light yellow
        edit->setPalette(palette);
        auto* pick = new TRzButton("Pick", RzTabSheet2);
        pick->setObjectName(ToQ("selRzButton" + number));
        pick->Tag = PickTagBase + r;
        auto* statistics = new TRzBitBtn(RzTabSheet2);
        statistics->setObjectName(ToQ("statRzButton" + number));
        statistics->Tag = StatisticsTagBase + r;
        statistics->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        statistics->setToolTip(ToQ("Position " + number + " Numbers Analyze"));
        statistics->setAccessibleName(statistics->toolTip());
        heading->addWidget(label, r + 1, 0);
        heading->addWidget(edit, r + 1, 1);
        heading->addWidget(pick, r + 1, 2);
        heading->addWidget(statistics, r + 1, 3);
        posLabels[r - 1] = label;
        posRzEdits[r - 1] = edit;
        selRzButtons[r - 1] = pick;
        statRzButtons[r - 1] = statistics;
        // Each lambda captures its own button, so the one shared handler can read the row from the
        // sender's Tag.
        ConnectGuarded(pick, &QPushButton::clicked, this, [this, pick] { selRzButton1Click(pick); });
        ConnectGuarded(statistics, &QPushButton::clicked, this, [this, statistics] { statRzButton1Click(statistics); });
    }
    heading->setColumnStretch(1, 1);
    PositionPageLayout->addLayout(heading);
    PositionPageLayout->addStretch(1);
    auto* strip = new QWidget(RzTabSheet2);
    strip->setObjectName("Panel13");
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    bounRzCheckBox = new TRzCheckBox("Bouns", strip);
    bounRzCheckBox->setObjectName("bounRzCheckBox");
    stripLayout->addWidget(bounRzCheckBox);
    stripLayout->addStretch(1);
    PositionPageLayout->addWidget(strip);
    ConnectGuarded(RzButton86, &QPushButton::clicked, this, &TfrmMaim::RzButton86Click);
    // Its handler runs on every change of its state, by the user or by code.
    ConnectGuarded(bounRzCheckBox, &QCheckBox::toggled, this, &TfrmMaim::bounRzCheckBoxClick);

    // Random page.
    auto* top = new QHBoxLayout;
    Label3 = new TLabel("[ Random Lines ]", TabSheet3);
    Label3->setObjectName("Label3");
    randomclearButton = new TRzButton("Clear", TabSheet3);
    randomclearButton->setObjectName("randomclearButton");
    top->addWidget(Label3);
    top->addStretch(1);
    top->addWidget(randomclearButton);
    RandomPageLayout->addLayout(top);
    randomRzListBox = new QListWidget(TabSheet3);
    randomRzListBox->setObjectName("randomRzListBox");
    NumbersLook(randomRzListBox);
    // Stretch factor 1: the list takes the page's spare height.
    RandomPageLayout->addWidget(randomRzListBox, 1);
    auto* countRow = new QHBoxLayout;
    auto* countLabel = new TLabel("Random Count:", TabSheet3);
    countLabel->setObjectName("Label4");
    randomRzComboBox = new TRzComboBox(TabSheet3);
    randomRzComboBox->setObjectName("randomRzComboBox");
    // Count choices; index 1 ("5") is the start-up choice until RestoreGeneratorPages sets the
    // saved one.
    randomRzComboBox->AddItems({"1", "5", "10", "20", "50", "100", "200", "500", "1000"});
    randomRzComboBox->setCurrentIndex(1);
    // Its change re-reads the drawing chosen in the drawings list.
    ConnectGuarded(randomRzComboBox, &QComboBox::activated, this, &TfrmMaim::ComboDrawndataChange);
    RzButton85 = new TRzButton("Generate", TabSheet3);
    RzButton85->setObjectName("RzButton85");
    QFont bold = RzButton85->font();
    bold.setBold(true);
    RzButton85->setFont(bold);
    countRow->addWidget(countLabel);
    countRow->addWidget(randomRzComboBox);
    countRow->addStretch(1);
    countRow->addWidget(RzButton85);
    RandomPageLayout->addLayout(countRow);
    auto* bonusRow = new QHBoxLayout;
    ranbouRzCheckBox = new TRzCheckBox("Bouns", TabSheet3);
    ranbouRzCheckBox->setObjectName("ranbouRzCheckBox");
    bounmaxLabel = new TLabel("Bouns Max:", TabSheet3);
    bounmaxLabel->setObjectName("bounmaxLabel");
    bounmaxRzComboBox = new TRzComboBox(TabSheet3);
    bounmaxRzComboBox->setObjectName("bounmaxRzComboBox");
    // Hidden until the Random page's "Bouns" box is ticked, which ranbouRzCheckBoxClick follows.
    bounmaxLabel->setVisible(false);
    bounmaxRzComboBox->setVisible(false);
    bonusRow->addWidget(ranbouRzCheckBox);
    bonusRow->addWidget(bounmaxLabel);
    bonusRow->addWidget(bounmaxRzComboBox);
    bonusRow->addStretch(1);
    RandomPageLayout->addLayout(bonusRow);
    ConnectGuarded(RzButton85, &QPushButton::clicked, this, &TfrmMaim::RzButton85Click);
    ConnectGuarded(randomclearButton, &QPushButton::clicked, this, &TfrmMaim::randomclearButtonClick);
    ConnectGuarded(ranbouRzCheckBox, &QCheckBox::toggled, this, &TfrmMaim::ranbouRzCheckBoxClick);

    // Standard page: "Copy Selected Numbers" before "Generate Tickets" in the
    // selection menu, and the hidden "Hits" button.
    CopySelectedNumbers1 = new QAction(QStringLiteral("Copy Selected Numbers"), PopupMenu1);
    CopySelectedNumbers1->setObjectName("CopySelectedNumbers1");
    // insertAction places the new item before BuildeTickets1 in PopupMenu1.
    PopupMenu1->insertAction(BuildeTickets1, CopySelectedNumbers1);
    ConnectGuarded(CopySelectedNumbers1, &QAction::triggered, this, &TfrmMaim::CopySelectedNumbers1Click);
    gensteRzBitBtn = new TRzBitBtn("Hits", SelectionRegion);
    gensteRzBitBtn->setObjectName("gensteRzBitBtn");
    gensteRzBitBtn->Tag = 1;
    gensteRzBitBtn->setToolTip("Current picked numbers historical winning hits statistics");
    // Built with Tag 1 but kept hidden.
    gensteRzBitBtn->setVisible(false);
    ConnectGuarded(gensteRzBitBtn, &QPushButton::clicked, this, &TfrmMaim::gensteRzBitBtnClick);

    BuildPickMenu();
}

// ----- Page switch and position rows ----------------------------------------

void TfrmMaim::GenRzPageControlChange() {
    const int page = GenRzPageControl->currentIndex();
    // The button's caption follows the page: pages 0 and 1 build tickets, the Random page adds its
    // lines to them.
    if (page == 0 || page == 1) BitBtnBuild->SetCaption("Generate Tickets >>");
    if (page == RandomPage) BitBtnBuild->SetCaption("Add to Tickets >>");
    // Main position rows follow BallsPerDrawing. This loop also hides every bonus row; the last
    // step shows them again when their box is ticked.
    for (int r = 1; r <= 8; ++r) {
        posLabels[r - 1]->setVisible(r <= BallsPerDrawing);
        posRzEdits[r - 1]->setVisible(r <= BallsPerDrawing);
    }
    ShowRowButtons(*this);
    // A lottery without bonus balls hides every bonus control whatever its ticked state;
    // ReadPositionPage and RzButton85Click test isHidden, so a ticked but hidden box has no
    // effect.
    if (BonusBallCount < 1) {
        for (QWidget* control :
             std::initializer_list<QWidget*>{bounRzCheckBox, ranbouRzCheckBox, bounmaxLabel, bounmaxRzComboBox})
            control->setVisible(false);
    } else {
        // A lottery with bonus balls brings the boxes back, "Bouns Max:" with
        // the Random page's box.
        bounRzCheckBox->setVisible(true);
        ranbouRzCheckBox->setVisible(true);
        // Called directly because toggled fires only on a change, and the "Bouns Max:" controls
        // must match the box's current state.
        ranbouRzCheckBoxClick();
    }
    // Brings back the bonus rows the loop above hid, only while the box is ticked and on show.
    if (bounRzCheckBox->isChecked() && !bounRzCheckBox->isHidden()) bounRzCheckBoxClick();
}

void TfrmMaim::bounRzCheckBoxClick() {
    // A toggle while the box is hidden, such as the restore's setChecked before the page is laid
    // out, changes no rows.
    if (bounRzCheckBox->isHidden()) return;
    const bool ticked = bounRzCheckBox->isChecked();
    for (int t = 1; t <= 8; ++t) {
        // Only the bonus rows follow the box, from BallsPerDrawing + 1 to BallsPerDrawing +
        // BonusBallCount: with 6 main and 2 bonus balls, rows 7 and 8.
        if (t <= BallsPerDrawing || t > BallsPerDrawing + BonusBallCount) continue;
        posLabels[t - 1]->setVisible(ticked);
        posRzEdits[t - 1]->setVisible(ticked);
    }
    ShowRowButtons(*this);
}

void TfrmMaim::RzButton86Click() {
    // Clears all eight edits, the hidden ones too, so hidden bonus rows lose their numbers as
    // well.
    for (TRzEdit* edit : posRzEdits) edit->SetText("");
}

void TfrmMaim::selRzButton1Click(TRzButton* sender) {
    // The row comes from the button's Tag; any value outside 1 to 8 is ignored.
    const int position = sender->Tag - PickTagBase;
    if (position < 1 || position > 8) return;
    // The numbers already given to the other main positions are excluded; a
    // bonus position neither excludes nor is excluded.
    std::string excluded;
    // Texts of the other main rows are joined with blanks into one string for the panel; empty
    // rows add nothing.
    if (position <= BallsPerDrawing) {
        for (TRzEdit* edit : posRzEdits) {
            if (edit->Tag == position || edit->Tag > BallsPerDrawing) continue;
            const std::string text = Trim(edit->Text());
            if (!text.empty()) excluded += text + " ";
        }
    }
    const std::string name = "Position " + IntToStr(position);
    // The row's text goes to the panel untrimmed, as its starting numbers.
    const std::string initial = posRzEdits[position - 1]->Text();
    try {
        PickNumbers(this, [&](TnumPanelForm& panel) {
            panel.RzButton81->setVisible(false);
            panel.statRzButton->setVisible(true);
            panel.posLabel->setVisible(true);
            panel.TargetLabel = name;
            panel.InitialNumbers = initial;
            panel.posLabel->SetCaption(name + " Numbers");
            panel.ExcludedNumbers = excluded;
        });
    } catch (const Exception& error) {
        // An Exception raised while picking is shown in a message box rather than passed on to the
        // caller.
        ShowError(this, error);
    }
}

void TfrmMaim::statRzButton1Click(TRzButton* sender) {
    const int position = sender->Tag - StatisticsTagBase;
    // The lottery's positions with only the clicked one marked; a Tag beyond the list marks none,
    // and the assistant still opens.
    std::vector<std::pair<std::string, bool>> positions = LotteryPositionItems();
    if (position >= 1 && position <= static_cast<int>(positions.size())) positions[position - 1].second = true;
    try {
        ShowFiltersAssistant(this, positions, false, PositionAnalysisTag,
                             "Position: " + IntToStr(position) + " Numbers Analyze");
    } catch (const Exception& error) {
        ShowError(this, error);
    }
}

void TfrmMaim::CopySelectedNumbers1Click() {
    // The edit's text is also selected on screen, showing what went to the clipboard.
    RzEditSel->selectAll();
    QApplication::clipboard()->setText(ToQ(RzEditSel->Text()));
}

void TfrmMaim::gensteRzBitBtnClick() {}

// ----- Position lines for the build command ---------------------------------

std::vector<std::vector<int>> TfrmMaim::ReadPositionPage() {
    std::vector<PositionText> shown;
    // Only rows on show give a list: the main rows, plus the bonus rows while their box is ticked.
    // Each edit's Tag is passed as its position number.
    for (TRzEdit* edit : posRzEdits)
        if (!edit->isHidden()) shown.push_back(PositionText{edit->Tag, edit->Text()});
    // Each empty row that is on show gets its own message and is then skipped; read and range
    // errors still raise to the caller.
    return ReadPositionLists(shown, CurrentLotteryShape(), [this](int position) {
        ShowMessage(this, "Position: " + IntToStr(position) + " numbers is empty!", "Tip", MsgIcon::Information);
    });
}

std::string TfrmMaim::CheckPositionLines(const std::vector<std::vector<int>>& lists) {
    // The new lines file goes to AppPath and the store to TicketsFile; SpaceOfFolder reports the
    // free space of each folder.
    return CheckPositionBuild(lists, AppPath + PositionLinesFileName, TicketsFile, SpaceOfFolder);
}

std::string TfrmMaim::GeneratePositionLines(const std::vector<std::vector<int>>& lists, PercentProgress* progress) {
    const std::string name = AppPath + PositionLinesFileName;
    // The path is returned for the caller to use; a write failure raises from WritePositionLines
    // with the old file kept.
    WritePositionLines(lists, name, progress);
    return name;
}

// ----- Random page ------------------------------------------------------------

void TfrmMaim::RzButton85Click() {
    // Cleared first, so a refused request leaves the list empty rather than showing the old lines.
    randomRzListBox->clear();
    std::vector<std::string> lines;
    try {
        RandomLineOptions options;
        options.Count = StrToInt(randomRzComboBox->Text());
        options.HighestNumber = HighestNumber;
        options.BallsPerDrawing = BallsPerDrawing;
        // Bonus numbers are drawn only while the box is ticked and on show; otherwise BonusMax and
        // BonusBallCount stay 0.
        options.DrawBonus = ranbouRzCheckBox->isChecked() && !ranbouRzCheckBox->isHidden();
        if (options.DrawBonus) {
            options.BonusMax = StrToInt(bounmaxRzComboBox->Text());
            options.BonusBallCount = BonusBallCount;
        }
        lines = DrawRandomLines(options);
    } catch (const Exception& error) {
        ShowError(this, error);
        return;
    }
    // The lines are shown before the save, so they stay on screen even when writing the file
    // fails.
    for (const std::string& line : lines) randomRzListBox->addItem(ToQ(line));
    try {
        // A failed save keeps the old file, as the message tells; the list on screen still shows
        // the new lines.
        WriteLinesWithCrLf(AppPath + RandomLinesName, lines);
    } catch (const Exception& error) {
        ShowMessage(this,
                    "The random lines could not be saved, so a build still takes the lines saved before:\n" +
                        std::string(error.what()),
                    "Error", MsgIcon::Error);
    }
}

void TfrmMaim::ranbouRzCheckBoxClick() {
    // The box's state alone decides; unlike RzButton85Click, its hidden state is not checked here.
    const bool checked = ranbouRzCheckBox->isChecked();
    bounmaxLabel->setVisible(checked);
    bounmaxRzComboBox->setVisible(checked);
}

void TfrmMaim::randomclearButtonClick() {
    randomRzListBox->clear();
    try {
        // Writes an empty file in place of the saved lines, so the next RestoreRandomLines shows
        // none.
        WriteLinesWithCrLf(AppPath + RandomLinesName, {});
    } catch (const Exception& error) {
        ShowError(this, error);
    }
}

// ----- Saved state --------------------------------------------------------------

namespace {
const char* const PageSection = "GenActivePageIndex";
const char* const PositionSection = "Position";
const char* const BoxSection = "bounCheckBox";
const char* const RandomCountSection = "randomComboBox";
const char* const BonusMaxSection = "bounsComboBox";

void SetItemIndex(TRzComboBox* combo, int index) {
    // An index outside the list becomes -1, no item chosen: a 9-item combo given 12 shows nothing.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

// An index past the list (earlier builds listed the main numbers, up to 68
// for Powerball) chooses the largest bonus number.
void SetBonusMaxIndex(TRzComboBox* combo, int index) {
    // With 10 items, a saved 67 becomes 9; an empty combo gives -1 either way.
    SetItemIndex(combo, index >= combo->count() ? combo->count() - 1 : index);
}
}  // namespace

void TfrmMaim::RestoreGeneratorPages() {
    TIniFile& ini = RzRegIniFile;
    // A saved page index that no longer exists keeps the current page.
    const int page = ini.ReadInteger(PageSection, "PageIndex", 0);
    if (page >= 0 && page < GenRzPageControl->count()) GenRzPageControl->setCurrentIndex(page);
    for (int r = 1; r <= 8; ++r)
        posRzEdits[r - 1]->SetText(ini.ReadString(PositionSection, "Position " + IntToStr(r), ""));
    // setChecked fires toggled, so bounRzCheckBoxClick and ranbouRzCheckBoxClick run here, before
    // GenRzPageControlChange lays the rows out again.
    bounRzCheckBox->setChecked(ini.ReadBool(BoxSection, "bounposCheckBox", false));
    ranbouRzCheckBox->setChecked(ini.ReadBool(BoxSection, "ranbouCheckBox", false));
    SetItemIndex(randomRzComboBox, ini.ReadInteger(RandomCountSection, "ranComboBox", 0));
    SetBonusMaxIndex(bounmaxRzComboBox, ini.ReadInteger(BonusMaxSection, "bounmaxComboBox", 0));
    // The rows and the caption follow the restored page, texts and boxes.
    GenRzPageControlChange();
}

void TfrmMaim::RestoreRandomLines() {
    const std::string path = AppPath + RandomLinesName;
    // With no AppPath or no file, the list keeps what it already shows.
    if (AppPath.empty() || !FileExists(path)) return;
    const std::vector<std::string> lines = ReadTextLines(path);
    randomRzListBox->clear();
    for (const std::string& line : lines) randomRzListBox->addItem(ToQ(line));
}

void TfrmMaim::SaveGeneratorPages() {
    TIniFile& ini = RzRegIniFile;
    ini.WriteInteger(PageSection, "PageIndex", GenRzPageControl->currentIndex());
    for (int r = 1; r <= 8; ++r) ini.WriteString(PositionSection, "Position " + IntToStr(r), posRzEdits[r - 1]->Text());
    ini.WriteBool(BoxSection, "bounposCheckBox", bounRzCheckBox->isChecked());
    ini.WriteBool(BoxSection, "ranbouCheckBox", ranbouRzCheckBox->isChecked());
    ini.WriteInteger(RandomCountSection, "ranComboBox", randomRzComboBox->currentIndex());
    ini.WriteInteger(BonusMaxSection, "bounmaxComboBox", bounmaxRzComboBox->currentIndex());
    // An empty list writes nothing, leaving the file as Clear or Generate last left it. A write
    // failure raises EFileError to the caller, where the page's buttons show theirs in a message
    // box.
    if (randomRzListBox->count() > 0) {
        std::vector<std::string> lines;
        for (int i = 0; i < randomRzListBox->count(); ++i) lines.push_back(FromQ(randomRzListBox->item(i)->text()));
        WriteLinesWithCrLf(AppPath + RandomLinesName, lines);
    }
}
