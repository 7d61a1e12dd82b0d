// The regions of the main window's work area: the generator pages with the
// number buttons and bonus controls, the filter panel and the tickets store.
// Each area fills its region through the layouts kept as members.
#include "shell/ui/U_Main.h"

#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/WindowGlue.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <string>

namespace {

// A title strip over a region, as the panels' caption bars.
TLabel* TitleBar(const char* objectName, const char* caption, QWidget* parent) {
    // Bold caption on the palette's Mid background with BrightText, padded 4 px left and right and
    // 3 px top and bottom.
    auto* title = new TLabel(caption, parent);
    title->setObjectName(objectName);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    title->setAutoFillBackground(true);
    title->setBackgroundRole(QPalette::Mid);
    title->setForegroundRole(QPalette::BrightText);
    title->setContentsMargins(4, 3, 4, 3);
    return title;
}

// Appends a tab whose page has a vertical layout with 4 px margins. The layout is returned through
// the reference, so the caller's variable is set once this returns. Tab indexes follow call order.
QWidget* Page(QTabWidget* pages, const char* objectName, const char* caption, QVBoxLayout*& layout) {
    auto* page = new QWidget(pages);
    page->setObjectName(objectName);
    layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    pages->addTab(page, QString::fromLatin1(caption));
    return page;
}

// A named child widget with no layout; callers attach one themselves.
QWidget* Region(const char* objectName, QWidget* parent) {
    auto* region = new QWidget(parent);
    region->setObjectName(objectName);
    return region;
}

}  // namespace

// The tabs get indexes 0 to 2 in the order Standard, Position, Random. Only the Standard page is
// filled here, with the selection and bonus regions and a stretch under them.
QWidget* TfrmMaim::BuildGeneratorArea() {
    QWidget* area = Region("GeneratorRegion", this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);

    GenRzPageControl = new QTabWidget(area);
    GenRzPageControl->setObjectName("GenRzPageControl");
    RzTabSheet1 = Page(GenRzPageControl, "RzTabSheet1", "Standard", StandardPageLayout);
    RzTabSheet2 = Page(GenRzPageControl, "RzTabSheet2", "Position", PositionPageLayout);
    TabSheet3 = Page(GenRzPageControl, "TabSheet3", "Random", RandomPageLayout);

    StandardPageLayout->addWidget(BuildSelectionRegion());
    StandardPageLayout->addWidget(BuildBonusRegion());
    StandardPageLayout->addStretch(1);
    // The width loop below dereferences all five buttons, so the builders called above must have
    // created them by the time it runs.
    BuildGeneratorPages();
    // The selection commands give way down to their captions, so that the
    // Standard page needs no more width than its number buttons.
    for (QPushButton* button :
         std::initializer_list<QPushButton*>{RzButton81, RzButton82, RzButton83, MenuButtonOne, pickRzMenuButton})
        button->setMinimumWidth(CaptionWidthOf(button));

    // Stretch 1 gives the tab widget all spare height. BuildRegion below keeps its natural height.
    layout->addWidget(GenRzPageControl, 1);
    // BuildRegion and BuildLayout are stored as members before BuildBuildCommand runs.
    BuildRegion = Region("BuildRegion", area);
    BuildLayout = new QHBoxLayout(BuildRegion);
    BuildLayout->setContentsMargins(0, 0, 0, 0);
    BuildBuildCommand();
    layout->addWidget(BuildRegion);
    return area;
}

QWidget* TfrmMaim::BuildSelectionRegion() {
    SelectionRegion = Region("SelectionRegion", RzTabSheet1);
    SelectionLayout = new QVBoxLayout(SelectionRegion);
    SelectionLayout->setContentsMargins(0, 0, 0, 0);

    auto* panel = Region("NumberButtonsPanel", SelectionRegion);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // Lays out 80 buttons in 8 rows of 10. For example, number 37 goes to row (37-1)/10 = 3,
    // column 36%10 = 6, with caption "37", and number 5 goes to row 0, column 4, with caption
    // "05". Tag holds the number itself, while NumberButtons is indexed from 0, so it holds
    // number-1.
    for (int number = 1; number <= 80; ++number) {
        std::string caption = std::to_string(number);
        if (number < 10) caption = "0" + caption;
        auto* button = new TRzButton(caption, panel);
        button->setObjectName(QString("RzButton%1").arg(number));
        button->Tag = number;
        button->setFixedSize(27, 23);
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
        button->setCursor(Qt::PointingHandCursor);
        // NoFocus keeps the keyboard focus where it was when a number is clicked.
        button->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(button, (number - 1) / 10, (number - 1) % 10);
        NumberButtons[number - 1] = button;
    }
    // AlignLeft keeps the grid at its fixed-size width instead of spreading it across the page.
    SelectionLayout->addWidget(panel, 0, Qt::AlignLeft);
    BuildSelectionCommands();
    return SelectionRegion;
}

QWidget* TfrmMaim::BuildBonusRegion() {
    BonusRegion = Region("BonusRegion", RzTabSheet1);
    // Column 0 holds the label, top-aligned in row 0. The memo spans rows 0 and 1 in column 1.
    // Pick and Clear stack in column 2. The three radios sit in row 2 across columns 1 and 2.
    // Column 1 takes the spare width.
    auto* layout = new QGridLayout(BonusRegion);
    layout->setContentsMargins(0, 4, 0, 0);

    bounsLabel = new TLabel("Bouns:", BonusRegion);
    bounsLabel->setObjectName("bounsLabel");
    bounsMemo = new TRzMemo(BonusRegion);
    bounsMemo->setObjectName("bounsMemo");
    bounsMemo->setReadOnly(true);
    bounsMemo->setFixedHeight(40);
    bounsselButton = new TRzButton("Pick", BonusRegion);
    bounsselButton->setObjectName("bounsselButton");
    bomclearButton = new TRzButton("Clear", BonusRegion);
    bomclearButton->setObjectName("bomclearButton");
    allbRadioButton = new TRzRadioButton("All", BonusRegion);
    allbRadioButton->setObjectName("allbRadioButton");
    // "All" starts checked, so one bonus mode is selected before the user chooses.
    allbRadioButton->setChecked(true);
    inbRadioButton = new TRzRadioButton("In turn", BonusRegion);
    inbRadioButton->setObjectName("inbRadioButton");
    randonRadioButton = new TRzRadioButton("Random", BonusRegion);
    randonRadioButton->setObjectName("randonRadioButton");

    auto* radios = new QHBoxLayout;
    radios->addWidget(allbRadioButton);
    radios->addWidget(inbRadioButton);
    radios->addWidget(randonRadioButton);
    radios->addStretch(1);
    layout->addWidget(bounsLabel, 0, 0, Qt::AlignTop);
    layout->addWidget(bounsMemo, 0, 1, 2, 1);
    layout->addWidget(bounsselButton, 0, 2);
    layout->addWidget(bomclearButton, 1, 2);
    layout->addLayout(radios, 2, 1, 1, 2);
    layout->setColumnStretch(1, 1);
    return BonusRegion;
}

QWidget* TfrmMaim::BuildFilterRegion() {
    FilterRegion = Region("FilterRegion", this);
    auto* layout = new QVBoxLayout(FilterRegion);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* titleRow = Region("FilterTitleBar", FilterRegion);
    titleRow->setAutoFillBackground(true);
    titleRow->setBackgroundRole(QPalette::Mid);
    FilterTitleLayout = new QHBoxLayout(titleRow);
    FilterTitleLayout->setContentsMargins(0, 0, 2, 0);
    FilterTitleLayout->addWidget(TitleBar("FilterTitle", "  Setup 2: Filter.", titleRow), 1);
    layout->addWidget(titleRow);

    RzPageControl2 = new QTabWidget(FilterRegion);
    RzPageControl2->setObjectName("RzPageControl2");
    // The filter pages' layouts are not kept; each Page call overwrites this local.
    QVBoxLayout* unused = nullptr;
    TabSheet4 = Page(RzPageControl2, "TabSheet4", "Base Filters", unused);
    TabSheet5 = Page(RzPageControl2, "TabSheet5", "Advanced Filters", unused);
    TabSheet6 = Page(RzPageControl2, "TabSheet6", "Advanced 2", unused);
    // Index 2 is the third page added, "Advanced 2", so that tab is hidden and only the first two
    // are shown.
    RzPageControl2->setTabVisible(2, false);
    RzPageControl2->setCurrentIndex(0);
    // The signal is connected only after the tabs are added and index 0 is set, so none of these
    // setup steps calls RzPageControl2Change.
    ConnectGuarded(RzPageControl2, &QTabWidget::currentChanged, this, &TfrmMaim::RzPageControl2Change);
    layout->addWidget(RzPageControl2, 1);

    FilterCommandRow = Region("FilterCommandRow", FilterRegion);
    FilterCommandLayout = new QHBoxLayout(FilterCommandRow);
    FilterCommandLayout->setContentsMargins(2, 0, 2, 2);
    LabelLogicalCondition = new TLabel("Logical Condition:", FilterCommandRow);
    LabelLogicalCondition->setObjectName("LabelLogicalCondition");
    ComboRight = new TRzComboBox(FilterCommandRow);
    ComboRight->setObjectName("ComboRight");
    // The combo is editable, so text other than AND and OR can be typed; the tooltip gives the
    // expected form.
    ComboRight->setEditable(true);
    ComboRight->AddItems({"AND", "OR"});
    ComboRight->SetText("AND");
    ComboRight->setToolTip("Formate: N1-N2 N3");
    FilterCommandLayout->addWidget(LabelLogicalCondition);
    FilterCommandLayout->addWidget(ComboRight);
    FilterCommandLayout->addStretch(1);
    // Both builders run after the label and combo are in FilterCommandLayout, so those two come
    // first in the row. The row is added under the tabs only at the end.
    BuildFilteringCommands();
    BuildFilterPanel();
    layout->addWidget(FilterCommandRow);
    return FilterRegion;
}

QWidget* TfrmMaim::BuildTicketsRegion() {
    TicketsRegion = Region("TicketsRegion", this);
    auto* layout = new QVBoxLayout(TicketsRegion);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // The title row's background fill matches the TitleBar label, so the strip looks continuous
    // beside the Play Online button.
    auto* titleRow = Region("TicketsTitleBar", TicketsRegion);
    titleRow->setAutoFillBackground(true);
    titleRow->setBackgroundRole(QPalette::Mid);
    auto* titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(0, 0, 2, 0);
    TLabel* title = TitleBar("TicketsTitle", "Tickets Store", titleRow);
    playRzBitBtn = new TRzBitBtn("Play Online", titleRow);
    playRzBitBtn->setObjectName("playRzBitBtn");
    ConnectGuarded(playRzBitBtn, &QPushButton::clicked, this, &TfrmMaim::playRzBitBtnClick);
    titleLayout->addWidget(title, 1);
    titleLayout->addWidget(playRzBitBtn);
    layout->addWidget(titleRow);

    auto* body = new QHBoxLayout;
    DBGridEhTickets = new TDBGridEh(TicketsRegion);
    DBGridEhTickets->setObjectName("DBGridEhTickets");
    DBGridEhTickets->setToolTip("Tickets");
    Panel12 = Region("Panel12", TicketsRegion);
    Panel12Layout = new QVBoxLayout(Panel12);
    Panel12Layout->setContentsMargins(0, 0, 0, 0);
    // An image button of the tool column, known by its hint.
    RzBitBtn10 = new TRzBitBtn(Panel12);
    RzBitBtn10->setObjectName("RzBitBtn10");
    RzBitBtn10->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    RzBitBtn10->setToolTip("Delete 'x' Tag Tickets");
    RzBitBtn10->setAccessibleName("Delete 'x' Tag Tickets");
    ConnectGuarded(RzBitBtn10, &QPushButton::clicked, this, &TfrmMaim::DeleteTagX1Click);
    Panel12Layout->addWidget(RzBitBtn10);
    // BuildTicketCommands and BuildTicketToolCommands are called after this stretch, so anything
    // they add to Panel12Layout lands below it, at the bottom of the column.
    Panel12Layout->addStretch(1);
    BuildTicketCommands();
    BuildTicketToolCommands();
    // The grid takes all spare width. Panel12 keeps its natural width on the right.
    body->addWidget(DBGridEhTickets, 1);
    body->addWidget(Panel12);
    layout->addLayout(body, 1);

    // Under the grid: the page buttons, then the two totals one above the
    // other, so that long counts never run into each other.
    auto* counts = new QHBoxLayout;
    counts->setContentsMargins(2, 0, 4, 2);
    BitBtnPrior = new TRzBitBtn(TicketsRegion);
    BitBtnPrior->setObjectName("BitBtnPrior");
    BitBtnPrior->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    BitBtnPrior->setToolTip("Prior Page");
    BitBtnPrior->setAccessibleName("Prior Page");
    BitBtnNext = new TRzBitBtn(TicketsRegion);
    BitBtnNext->setObjectName("BitBtnNext");
    BitBtnNext->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    BitBtnNext->setToolTip("Next Page");
    BitBtnNext->setAccessibleName("Next Page");
    ConnectGuarded(BitBtnPrior, &QPushButton::clicked, this, &TfrmMaim::BitBtnPriorClick);
    ConnectGuarded(BitBtnNext, &QPushButton::clicked, this, &TfrmMaim::BitBtnNextClick);
    // The labels start at zero, and these texts stay until the page count and ticket total are
    // written.
    LabelPage = new TLabel("Total: 0 Page.", TicketsRegion);
    LabelPage->setObjectName("LabelPage");
    LabelTotal = new TLabel("Total: 0 Tickets.", TicketsRegion);
    LabelTotal->setObjectName("LabelTotal");
    auto* totals = new QVBoxLayout;
    totals->setSpacing(0);
    totals->addWidget(LabelPage);
    totals->addWidget(LabelTotal);
    counts->addWidget(BitBtnPrior);
    counts->addWidget(BitBtnNext);
    counts->addSpacing(4);
    // The stacked totals take the remaining width of the row, to the right of the two page
    // buttons.
    counts->addLayout(totals, 1);
    layout->addLayout(counts);
    return TicketsRegion;
}
