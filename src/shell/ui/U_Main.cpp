// The main window's construction: menus, toolbar, status bar and the regions
// of the work area. Handlers live in the U_Main_<area>.cpp files.
#include "shell/ui/U_Main.h"

#include "platform/ui/Application.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/WindowGlue.h"
#include "base/MainState.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The window's global pointer. The destructor resets it only while it still points at this window,
// so a later window stored there is left alone.
TfrmMaim* frmMaim = nullptr;

namespace {

// Creates a button owned by bar, with its caption under a standard icon taken from the toolbar's
// style. Caption and hint are read as Latin-1. A null hint leaves the button without a tooltip.
// The button is returned so the caller can connect it.
QToolButton* AddToolButton(QToolBar* bar, const char* objectName, const char* caption, QStyle::StandardPixmap icon,
                           const char* hint = nullptr) {
    auto* button = new QToolButton(bar);
    button->setObjectName(objectName);
    button->setText(QString::fromLatin1(caption));
    button->setIcon(bar->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (hint) button->setToolTip(QString::fromLatin1(hint));
    bar->addWidget(button);
    return button;
}

}  // namespace

TfrmMaim::TfrmMaim(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMaim");
    setWindowTitle("Tavelium");

    // The menus come first so that the area builders below can add items to them. The visibility
    // loop further down runs after every builder, so it sees all the items they added.
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();

    auto* central = new QWidget(this);
    central->setObjectName("WorkArea");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(BuildLotteryRow());
    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setObjectName("WorkSplitter");
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(BuildGeneratorArea());
    splitter->addWidget(BuildFilterRegion());
    splitter->addWidget(BuildTicketsRegion());
    BuildFilterPanelMenus();
    BuildBonusCommands();
    // When the window is resized, the generator area keeps its width and the filter and tickets
    // regions split the extra width equally. 320, 300 and 276 pixels are only the starting widths;
    // the user can drag the splitter, but no region can be collapsed to zero.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setStretchFactor(2, 1);
    splitter->setSizes({320, 300, 276});
    layout->addWidget(splitter, 1);
    setCentralWidget(central);
    BuildLotteryCommands();
    BuildStatisticsCommands();

    // A timer owned by the window that fires every 1000 ms once started.
    Timer = new QTimer(this);
    Timer->setObjectName("Timer");
    Timer->setInterval(1000);
    ConnectGuarded(Timer, &QTimer::timeout, this, &TfrmMaim::TimerTimer);

    // Menus without items yet stay out of the menu bar; an area that adds items
    // to one shows it.
    for (QMenu* menu :
         {MainMenuFile, MainMenuTickets, MainMenuFilters, MainMenuStatistics, MainMenuSystem, MainMenuHelp}) {
        // A menu's title shows only when the menu holds actions, hidden ones included. For
        // example, the Statistics menu shows even though ChartGraph1 is hidden, and File always
        // shows because of MnuExit.
        menu->menuAction()->setVisible(!menu->actions().isEmpty());
    }

    resize(904, 641);

    // The tickets view starts on page 1.
    CurrentTicketPage = 1;
    StatisticsFormOpen = false;
    DefaultConditionValue.clear();
    // Filtering every event of the application, not just this window's, lets the hint under the
    // mouse come from any widget.
    qApp->installEventFilter(this);  // the hint handler
    FormCreate();
    // Started last, so the first timeout comes one second after the message loop runs, when
    // construction is finished.
    Timer->start();  // enabled from the start: fires once the message loop runs
}

TfrmMaim::~TfrmMaim() {
    if (frmMaim == this) frmMaim = nullptr;
}

// Runs from the constructor, so the wheel options are enabled before the first show.
void TfrmMaim::FormCreate() { WheelOptionsEnabled = true; }

void TfrmMaim::BuildMenus() {
    QMenuBar* bar = menuBar();
    MainMenuFile = bar->addMenu("&File");
    MainMenuFile->setObjectName("MainMenuFile");
    MainMenuTickets = bar->addMenu("&Tickets(&T)");
    MainMenuTickets->setObjectName("MainMenuTickets");
    MainMenuFilters = bar->addMenu("&Filters(&F)");
    MainMenuFilters->setObjectName("MainMenuFilters");
    MainMenuStatistics = bar->addMenu("Statistics");
    MainMenuStatistics->setObjectName("MainMenuStatistics");
    MainMenuSystem = bar->addMenu("System");
    MainMenuSystem->setObjectName("MainMenuSystem");
    MainMenuHelp = bar->addMenu("Help");
    MainMenuHelp->setObjectName("MainMenuHelp");

    // Alt+F4 here and the toolbar's Exit button call the same handler.
    MnuExit = AddMenuItem(MainMenuFile, "MnuExit", "E&xit", QKeySequence(Qt::ALT | Qt::Key_F4));
    ConnectGuarded(MnuExit, &QAction::triggered, this, &TfrmMaim::BtnExitClick);

    // The statistics commands open the statistics window on a page; their
    // handlers come with that window.
    QMenu* s = MainMenuStatistics;
    // These items get only captions and names here; BuildStatisticsCommands, called later in the
    // constructor, connects them. Ctrl+A on "Base" is the only shortcut among them.
    ComprehensiveAnalyze1 = AddMenuItem(s, "ComprehensiveAnalyze1", "Base", QKeySequence(Qt::CTRL | Qt::Key_A));
    DrawingsDistributing1 = AddMenuItem(s, "DrawingsDistributing1", "Drawings Distributing");
    DrawingsNumber1 = AddMenuItem(s, "DrawingsNumber1", "Drawings");
    HotColdAnalyze1 = AddMenuItem(s, "HotColdAnalyze1", "Hot-Cold");
    OddEvenAnalyze1 = AddMenuItem(s, "OddEvenAnalyze1", "Odd-Even");
    BigSmallAnalyze1 = AddMenuItem(s, "BigSmallAnalyze1", "Low-High");
    BeJoinedAnalyze1 = AddMenuItem(s, "BeJoinedAnalyze1", "Successive");
    SumAnalyze1 = AddMenuItem(s, "SumAnalyze1", "Sum");
    ApartAnalyze1 = AddMenuItem(s, "ApartAnalyze1", "Distance");
    IntervalAnalyze1 = AddMenuItem(s, "IntervalAnalyze1", "Range");
    ACAnalyze1 = AddMenuItem(s, "ACAnalyze1", "AC");
    ResidueAnalyze1 = AddMenuItem(s, "ResidueAnalyze1", "Divided");
    MultipleAnalyze1 = AddMenuItem(s, "MultipleAnalyze1", "Multiple");
    SameTheTimeAppearCountAnalyze1 = AddMenuItem(s, "SameTheTimeAppearCountAnalyze1", "Locked Number");
    DraingsAnalyze1 = AddMenuItem(s, "DraingsAnalyze1", "Prior Drawing");
    UnitsNumber1 = AddMenuItem(s, "UnitsNumber1", "Units Number");
    ChartGraph1 = AddMenuItem(s, "ChartGraph1", "Chart/Graph");
    // Hidden, but still an action of the menu, so it counts in the menu bar check.
    ChartGraph1->setVisible(false);
    LottoNumberHits1 = AddMenuItem(s, "LottoNumberHits1", "Lotto Number Hits ");

    // DisplaySet1 and CheckUpdate1 are hidden yet still connected, so only their visibility keeps
    // them out of reach.
    DisplaySet1 = AddMenuItem(MainMenuSystem, "DisplaySet1", "System Set");
    DisplaySet1->setVisible(false);
    Notepad1 = AddMenuItem(MainMenuSystem, "Notepad1", "Notepad...");
    calculatorcounter1 = AddMenuItem(MainMenuSystem, "calculatorcounter1", "Counter...");
    ConnectGuarded(DisplaySet1, &QAction::triggered, this, &TfrmMaim::DisplaySet1Click);
    ConnectGuarded(Notepad1, &QAction::triggered, this, &TfrmMaim::Notepad1Click);
    ConnectGuarded(calculatorcounter1, &QAction::triggered, this, &TfrmMaim::calculatorcounter1Click);

    QMenu* h = MainMenuHelp;
    // F1 opens the manual from anywhere in the window while the menu action is enabled.
    Manual1 = AddMenuItem(h, "Manual1", "Manual(&H)", QKeySequence(Qt::Key_F1));
    WatchVideoTutorial1 = AddMenuItem(h, "WatchVideoTutorial1", "Watch Video Tutorial");
    h->addSeparator();
    Share1 = AddMenuItem(h, "Share1", "Share");
    VisitUsBlog1 = AddMenuItem(h, "VisitUsBlog1", "Visit Us Blog");
    VisitUsOnFacebook1 = AddMenuItem(h, "VisitUsOnFacebook1", "Visit Us On Facebook");
    VisitUsOnFacebook2 = AddMenuItem(h, "VisitUsOnFacebook2", "Visit Us On Twitter");
    h->addSeparator();
    CheckUpdate1 = AddMenuItem(h, "CheckUpdate1", "Check Update");
    CheckUpdate1->setVisible(false);
    VisitHomepage1 = AddMenuItem(h, "VisitHomepage1", "Visit Homepage");
    ContactUs1 = AddMenuItem(h, "ContactUs1", "Contact Us");
    SubmitBug1 = AddMenuItem(h, "SubmitBug1", "Submit Bug...");
    h->addSeparator();
    About1 = AddMenuItem(h, "About1", "About...");
    ConnectGuarded(Manual1, &QAction::triggered, this, &TfrmMaim::Manual1Click);
    ConnectGuarded(WatchVideoTutorial1, &QAction::triggered, this, &TfrmMaim::WatchVideoTutorial1Click);
    ConnectGuarded(Share1, &QAction::triggered, this, &TfrmMaim::Share1Click);
    ConnectGuarded(VisitUsBlog1, &QAction::triggered, this, &TfrmMaim::VisitUsBlog1Click);
    ConnectGuarded(VisitUsOnFacebook1, &QAction::triggered, this, &TfrmMaim::VisitUsOnFacebook1Click);
    ConnectGuarded(VisitUsOnFacebook2, &QAction::triggered, this, &TfrmMaim::VisitUsOnFacebook2Click);
    ConnectGuarded(CheckUpdate1, &QAction::triggered, this, &TfrmMaim::CheckUpdate1Click);
    ConnectGuarded(VisitHomepage1, &QAction::triggered, this, &TfrmMaim::VisitHomepage1Click);
    ConnectGuarded(ContactUs1, &QAction::triggered, this, &TfrmMaim::ContactUs1Click);
    ConnectGuarded(SubmitBug1, &QAction::triggered, this, &TfrmMaim::SubmitBug1Click);
    ConnectGuarded(About1, &QAction::triggered, this, &TfrmMaim::About1Click);
}

void TfrmMaim::BuildToolBar() {
    MainToolBar = addToolBar("Tools");
    MainToolBar->setObjectName("MainToolBar");
    // A fixed toolbar: the user cannot drag it to another edge.
    MainToolBar->setMovable(false);
    // The statistics and prediction buttons get their handlers with their windows.
    BtnInsertImage = AddToolButton(MainToolBar, "BtnInsertImage", "Statistics", QStyle::SP_FileDialogDetailedView,
                                   "Statistic Drawings");
    BttPrediction = AddToolButton(MainToolBar, "BttPrediction", "Prediction", QStyle::SP_FileDialogContentsView);
    BtnVideo = AddToolButton(MainToolBar, "BtnVideo", "Video", QStyle::SP_MediaPlay);
    MainToolBar->addSeparator();
    BtnExit = AddToolButton(MainToolBar, "BtnExit", "Exit", QStyle::SP_DialogCloseButton);
    ConnectGuarded(BtnVideo, &QToolButton::clicked, this, &TfrmMaim::BtnVideoClick);
    ConnectGuarded(BttPrediction, &QToolButton::clicked, this, &TfrmMaim::BttPredictionClick);
    ConnectGuarded(BtnExit, &QToolButton::clicked, this, &TfrmMaim::BtnExitClick);
}

void TfrmMaim::BuildStatusBar() {
    // Both status widgets are created with the window as parent; adding them to the status bar
    // reparents them there.
    RzFieldStatus = new TOneLineLabel(this);
    RzFieldStatus->setObjectName("RzFieldStatus");
    RzFieldStatus->setMinimumWidth(200);
    RzGlyphStatus1 = new TRzLabel(this);
    RzGlyphStatus1->setObjectName("RzGlyphStatus1");
    // The hint takes the room the drawing beside it leaves, so that a long one
    // (a filter's whole name) reads whole where it fits; the window's size
    // never follows it.
    statusBar()->addWidget(RzFieldStatus, 1);
    statusBar()->addWidget(RzGlyphStatus1);
}

QWidget* TfrmMaim::BuildLotteryRow() {
    auto* row = new QWidget(this);
    row->setObjectName("LotteryRow");
    auto* layout = new QHBoxLayout(row);
    // Two pixels of margin left and right and none above or below, so the row sits tight over the
    // splitter.
    layout->setContentsMargins(2, 0, 2, 0);
    // A long lottery name is cut in the room left of the drawing list; it
    // never widens the window.
    LabelLotteryName = new TOneLineLabel(row);
    LabelLotteryName->SetCaption("Lottery  Name: ");
    LabelLotteryName->setObjectName("LabelLotteryName");
    // A bold copy of the label's own font, so its family and size are kept.
    QFont bold = LabelLotteryName->font();
    bold.setBold(true);
    LabelLotteryName->setFont(bold);
    // Parented to the row, which the constructor places at the top of the work area.
    LabelLastDrawing = new TLabel("Last Drawing:", row);
    LabelLastDrawing->setObjectName("LabelLastDrawing");
    ComboDrawndata = new TRzComboBox(row);
    ComboDrawndata->setObjectName("ComboDrawndata");
    ComboDrawndata->setToolTip("Last Drawn Index");
    // At most 15 drawing lines show at once when the list drops down; longer lists scroll.
    ComboDrawndata->setMaxVisibleItems(15);
    // A list-style popup, so that the drop-down shows at most that many items
    // whatever the style would otherwise do with a long list.
    ComboDrawndata->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    // The combo's width is based on 10 characters, not on its longest item, so a long drawing line
    // never widens the row.
    ComboDrawndata->setMinimumContentsLength(10);
    ComboDrawndata->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Only the user's choice runs the change handler; code that sets the index
    // runs it itself where it must.
    ConnectGuarded(ComboDrawndata, &QComboBox::activated, this, &TfrmMaim::ComboDrawndataChange);
    // Stretch 1 gives the lottery name all spare width; the drawing label and the combo stay at
    // their own sizes on the right.
    layout->addWidget(LabelLotteryName, 1);
    layout->addWidget(LabelLastDrawing);
    layout->addWidget(ComboDrawndata);
    return row;
}
