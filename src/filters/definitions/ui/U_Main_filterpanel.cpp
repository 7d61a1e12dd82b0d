// The filter panel of the main window: table Filters in two grids, simple
// filters on "Base Filters" and advanced ones on "Advanced Filters", the
// check-box column that ticks filters for the next run, the condition edit over
// the selected condition cell, and the commands of PopupMenu2.
#include "shell/ui/U_Main.h"

#include "base/U_DataMod.h"
#include "filters/definitions/ui/U_FilterRepForm.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DBEditEh.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace {

const char* const BaseFiltersSql = "Select * from Filters where Condition_Type = '1' order by ID asc";
const char* const AdvancedFiltersSql = "Select * from Filters where Condition_Type = '2' or Condition_Type = '3'";
const char* const AdvancedFiltersOrderedSql =
    "Select * from Filters where Condition_Type = '2' or Condition_Type = '3' order by ID asc";
const char* const AllFiltersSql =
    "Select * from Filters where Condition_Type = '1' or Condition_Type = '2' or Condition_Type = '3'";

constexpr int FocusedCellColor = 15780518;  // light blue

// Closes the query before giving it new SQL text, then opens it again. Callers that need the first
// row move there themselves, as RzPageControl2Change does.
void Reopen(TADOQuery& query, const char* sql) {
    query.Close();
    query.SetSQL(sql);
    query.Open();
}

// Runs a command when the watched widget is shown or resized.
class ShowAndResizeFollower : public QObject {
public:
    // The parent owns the follower through Qt's object tree. BuildFilterPanel passes the watched
    // grid itself, so the follower is destroyed together with that grid.
    ShowAndResizeFollower(QObject* parent, std::function<void()> command)
        : QObject(parent), command_(std::move(command)) {}

protected:
    // If command_ throws, the exception is reported and true is returned, which swallows that
    // event. Otherwise the base filter returns its own answer, so the grid still receives its show
    // and resize events.
    bool eventFilter(QObject* watched, QEvent* event) override try {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) command_();
        return QObject::eventFilter(watched, event);
    } catch (...) {
        ShowCaughtException();
        return true;
    }

private:
    std::function<void()> command_;
};

// The least widths a filter grid's columns are designed with.
struct FilterGridDesign {
    // Both widths are floors in pixels: FitFilterColumns only ever widens a column from them,
    // never narrows it below them.
    int NameWidth;
    int ConditionWidth;
};
// The base grid and the advanced grid each keep their own floors. BindFilterPanel picks one of
// these by comparing the grid pointer with DBGridEhFBase.
constexpr FilterGridDesign BaseGridDesign{114, 60};
constexpr FilterGridDesign AdvancedGridDesign{123, 70};

// The widest name the name column takes room for: the longest name the
// program ships with. A longer one is cut with "..." while the grid is at its
// least width and reads whole in the cell's tooltip, so that no name widens
// the main window.
const char* const WidestWholeName = "The Unit Number Different Numbers";

// The IDs and names of every filter the two pages show.
struct FilterPanelTexts {
    QStringList Ids;
    QStringList Names;
};

// Returns empty lists when there is no data module, no open connection, or the read throws. Ids
// and Names are filled row by row, so entry i of one list belongs with entry i of the other.
FilterPanelTexts ReadFilterPanelTexts() {
    FilterPanelTexts texts;
    if (!DataMod || !DataMod->daConnect.Connected()) return texts;
    try {
        // Reads through its own query, so QueFilters, which the grids display, keeps its SQL text
        // and current row.
        TADOQuery query("filterPanelTexts", &DataMod->daConnect);
        query.SetSQL(AllFiltersSql);
        query.Open();
        for (query.First(); !query.Eof(); query.Next()) {
            texts.Ids << ToQ(query.FieldByName("ID").AsString());
            texts.Names << ToQ(query.FieldByName("Condition_Caption").AsString());
        }
    } catch (const std::exception&) {
        // A table that cannot be read here cannot be shown either: the
        // designed widths serve.
        return FilterPanelTexts{};
    }
    return texts;
}

// Every filter name whole on one line beside its condition, up to the width of
// WidestWholeName: the name column as wide as the longest name of either page,
// each column at least as wide as its title, and the grid never narrower than
// its columns at those widths. Both grids measure the names of both pages, so
// that a change of pages changes no width, and a set of shorter names narrows
// them again.
void FitFilterColumns(TDBGridEh* grid, const FilterGridDesign& design) {
    const QHeaderView* titles = grid->horizontalHeader();
    // The table is read only when the grid already has a model. Before BindFilterPanel sets a data
    // source, only the designed widths and the titles count.
    const FilterPanelTexts texts = grid->Model() ? ReadFilterPanelTexts() : FilterPanelTexts{};
    // The designed width, widened to the title and to texts, up to most.
    const auto least = [grid, titles](int designed, const char* title, const QStringList& texts,
                                      int most = std::numeric_limits<int>::max()) {
        // Example: a designed width of 114, a title needing 80, a widest name of 200 and a cap of
        // 180 give max(114, 80) = 114, then max(114, min(200, 180)) = 180. The cap trims only the
        // text part, so the result never falls below the designed or title width.
        const int width = std::max(designed, SectionWidthForTitle(titles, QString::fromLatin1(title)));
        int widest = 0;
        for (const QString& text : texts) widest = std::max(widest, CellWidthForText(grid, text));
        return std::max(width, std::min(widest, most));
    };
    // The ID column widens to its widest ID. The Checked column is passed no texts, so it ends up
    // at the larger of 48 and its title's width.
    const int id = least(20, "ID", texts.Ids);
    const int checked = least(48, "Checked", {});
    const int name = least(design.NameWidth, "Filter Name", texts.Names,
                           CellWidthForText(grid, QString::fromLatin1(WidestWholeName)));
    const int condition = least(design.ConditionWidth, "Condition", {});
    grid->SetColumnWidth("ID", id);
    grid->SetColumnWidth("Checked", checked);
    grid->SetColumnWidth("Condition_Caption", name);
    grid->SetColumnWidth("Condition", condition);
    // Sums the four widths and sets as the grid's minimum the width WidthForColumns gives for that
    // sum, so a layout cannot squeeze the columns below what was just set.
    grid->setMinimumWidth(grid->WidthForColumns(id + checked + name + condition));
}

// The page must already have a layout, because the new grid is added to page->layout() without a
// check.
TDBGridEh* MakeFilterGrid(QWidget* page, const char* name, const FilterGridDesign& design) {
    auto* grid = new TDBGridEh(page);
    grid->setObjectName(name);
    grid->setToolTip(QStringLiteral("Filters"));
    grid->SetColumnTitle("Condition_Caption", "Filter Name");
    // These columns of the Filters rows stay hidden. Only ID, Checked, the name and the condition
    // remain on show.
    for (const char* hidden : {"Condition_Name", "Condition_Type", "Condition_Tag", "IncludePos", "HoldRemove",
                               "Condition_Memo", "Condition_Note"})
        grid->SetColumnVisible(hidden, false);
    // The last section takes all leftover width, so the columns always fill the view.
    grid->horizontalHeader()->setStretchLastSection(true);
    // Should the room ever fall short, the conditions stay in view and a cut
    // name shows whole as its tooltip.
    grid->SetColumnFitsView("Condition_Caption");
    grid->setWordWrap(false);
    // Each row is one line of the grid's font plus 6 pixels, which matches the single-line cells
    // set up by turning word wrap off.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // Fitted here before any data source is set, which yields the designed and title widths.
    // BindFilterPanel fits the columns again once data is bound.
    FitFilterColumns(grid, design);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Highlight, ColorFromColorRef(FocusedCellColor));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    grid->setPalette(palette);
    // A custom context-menu policy is what lets PopUpOnRightClick show PopupMenu2 in place of Qt's
    // default handling.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    page->layout()->setContentsMargins(2, 2, 2, 2);
    page->layout()->addWidget(grid);
    return grid;
}

}  // namespace

// Builds the panel's widgets, signal connections and menu entries. It binds no data:
// BindFilterPanel attaches FiltersSource later.
void TfrmMaim::BuildFilterPanel() {
    DBGridEhFBase = MakeFilterGrid(TabSheet4, "DBGridEhFBase", BaseGridDesign);
    DBGridEhAdv1 = MakeFilterGrid(TabSheet5, "DBGridEhAdv1", AdvancedGridDesign);

    // The condition edit starts hidden on the base page. The page-enter handlers move it to
    // whichever page is on show, and DBGridEhFBaseDrawColumnCell shows it only over a visible
    // condition cell.
    condDBEditEh = new TDBEditEh(TabSheet4);
    condDBEditEh->setObjectName("condDBEditEh");
    condDBEditEh->setToolTip(QStringLiteral("Set Condition"));
    condDBEditEh->hide();
    ConnectGuarded(condDBEditEh->EditButtons0, &QAction::triggered, this, &TfrmMaim::condDBEditEhEditButtons0Click);

    // Page index 0 is the base page and 1 is the advanced page. Any other index runs neither
    // handler.
    ConnectGuarded(RzPageControl2, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0) TabSheet4Enter();
        if (page == 1) TabSheet5Enter();
    });
    for (TDBGridEh* grid : {DBGridEhFBase, DBGridEhAdv1}) {
        PopUpOnRightClick(grid, PopupMenu2);
        ConnectGuarded(grid, &QAbstractItemView::clicked, this,
                       [this, grid](const QModelIndex& index) { DBGridEhFBaseCellClick(grid, index.column()); });
        // Scrolling, resizing a column, or showing or resizing the grid all re-place the condition
        // edit, so it follows its cell.
        auto place = [this, grid] { DBGridEhFBaseDrawColumnCell(grid); };
        ConnectGuarded(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, place);
        ConnectGuarded(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, place);
        ConnectGuarded(grid->horizontalHeader(), &QHeaderView::sectionResized, this, place);
        grid->installEventFilter(new ShowAndResizeFollower(grid, place));
        grid->SetCheckBoxField("Checked", [this](const std::string& newText) {
            DBGridEhFBaseColumns1UpdateData(newText);
            return true;
        });
    }
    // Only the base grid answers a double click. The advanced grid has no such connection.
    ConnectGuarded(DBGridEhFBase, &QAbstractItemView::doubleClicked, this, &TfrmMaim::DBGridEhFBaseDblClick);

    MenuButtonTwo = new QToolButton(FilterRegion);
    MenuButtonTwo->setObjectName("MenuButtonTwo");
    MenuButtonTwo->setText(QStringLiteral("Menu"));
    MenuButtonTwo->setMenu(PopupMenu2);
    MenuButtonTwo->setPopupMode(QToolButton::InstantPopup);
    FilterTitleLayout->addWidget(MenuButtonTwo);

    // The panel's entries come before the filtering run's.
    QAction* const runEntries = FilteringNow1;
    // Each entry is inserted just before runEntries, so the entries appear in the order of these
    // calls. A null command leaves the action unconnected.
    auto item = [this, runEntries](const char* name, const char* caption, void (TfrmMaim::*command)()) {
        auto* action = new QAction(QString::fromLatin1(caption), PopupMenu2);
        action->setObjectName(name);
        PopupMenu2->insertAction(runEntries, action);
        if (command) ConnectGuarded(action, &QAction::triggered, this, command);
        return action;
    };
    UnselectAllFilters1 = item("UnselectAllFilters1", "Unselect All Filters", &TfrmMaim::UnselectAllFilters1Click);
    // The separators are inserted before runEntries as well, so each one falls after the entries
    // created before it.
    PopupMenu2->insertSeparator(runEntries);
    // Filter sets: enabled by their commands when those are connected.
    SaveFilters1 = item("SaveFilters1", "Save All Filters ...", nullptr);
    LoadFilters1 = item("LoadFilters1", "Load All Filters...", nullptr);
    SaveFilters1->setEnabled(false);
    LoadFilters1->setEnabled(false);
    PopupMenu2->insertSeparator(runEntries);
    ClearFiltersValue1 = item("ClearFiltersValue1", "Clear All Filter Conditions", &TfrmMaim::ClearFiltersValue1Click);
    // Each of these entries passes its own count to BuildDefaultConditions: 1 for the current
    // drawing, then 2, 3, 5, 10, 30 and 50.
    Default1 = item("Default1", "Generate Default Conditions - Last 20 Drawings", &TfrmMaim::Default1Click);
    GenerateDefaultConditionLea1 = item("GenerateDefaultConditionLea1", "Generate Current Drawings Condition",
                                        &TfrmMaim::GenerateDefaultConditionLea1Click);
    GenerateDefaultConditionLeast1Drawings1 =
        item("GenerateDefaultConditionLeast1Drawings1", "Generate Default Conditions - Last 2 Drawings",
             &TfrmMaim::GenerateDefaultConditionLeast1Drawings1Click);
    GenerateDefaultConditionLeast3Drawings1 =
        item("GenerateDefaultConditionLeast3Drawings1", "Generate Default Conditions - Last 3 Drawings",
             &TfrmMaim::GenerateDefaultConditionLeast3Drawings1Click);
    GenerateDefaultConditionLeast5Drawings1 =
        item("GenerateDefaultConditionLeast5Drawings1", "Generate Default Conditions - Last 5 Drawings",
             &TfrmMaim::GenerateDefaultConditionLeast5Drawings1Click);
    GenerateDefaultConditionLeast10Drawings1 =
        item("GenerateDefaultConditionLeast10Drawings1", "Generate Default Conditions - Last 10 Drawings",
             &TfrmMaim::GenerateDefaultConditionLeast10Drawings1Click);
    GenerateDefaultConditionLeast30Drawings1 =
        item("GenerateDefaultConditionLeast30Drawings1", "Generate Default Conditions - Last 30 Drawings",
             &TfrmMaim::GenerateDefaultConditionLeast30Drawings1Click);
    GenerateDefaultConditionTheLast50Drawings1 =
        item("GenerateDefaultConditionTheLast50Drawings1", "Generate Default Conditions - Last 50 Drawings",
             &TfrmMaim::GenerateDefaultConditionTheLast50Drawings1Click);
    PopupMenu2->insertSeparator(runEntries);
    ConnectGuarded(PopupMenu2, &QMenu::aboutToShow, this, &TfrmMaim::PopupMenu2Popup);
}

// Adds the shorter main-menu versions of the panel's commands, placed before FiltersReport2's
// neighbour FilteringNow2. They reuse PopupMenu2's handlers, and unlike PopupMenu2's entries every
// one of them is connected.
void TfrmMaim::BuildFilterPanelMenus() {
    QAction* const runEntry = FilteringNow2;
    auto item = [this, runEntry](const char* name, const char* caption, void (TfrmMaim::*command)()) {
        auto* action = new QAction(QString::fromLatin1(caption), MainMenuFilters);
        action->setObjectName(name);
        MainMenuFilters->insertAction(runEntry, action);
        ConnectGuarded(action, &QAction::triggered, this, command);
        return action;
    };
    UnselectAllFilters2 = item("UnselectAllFilters2", "Unselect All Filters", &TfrmMaim::UnselectAllFilters1Click);
    ClearAllFilterCondition1 =
        item("ClearAllFilterCondition1", "Clear All Filter Condition", &TfrmMaim::ClearFiltersValue1Click);
    MainMenuFilters->insertSeparator(runEntry);
    BuildDefaultValue1 = item("BuildDefaultValue1", "Generate Default Condition", &TfrmMaim::Default1Click);
    MainMenuFilters->insertSeparator(runEntry);

    // The report entry is appended at the end of PopupMenu3 rather than inserted before a run
    // entry.
    FiltersReport2 = PopupMenu3->addAction(QStringLiteral("Filters Report"));
    FiltersReport2->setObjectName("FiltersReport2");
    ConnectGuarded(FiltersReport2, &QAction::triggered, this, &TfrmMaim::ShowLastFilteringReport1Click);
}

// Can run more than once, since RzPageControl2Change calls it on every page change. The
// data-source checks and the property mark on the tickets selection model keep each connection
// from being made twice.
void TfrmMaim::BindFilterPanel() {
    if (!DataMod) return;
    for (TDBGridEh* grid : {DBGridEhFBase, DBGridEhAdv1}) {
        if (grid->DataSource() == &DataMod->FiltersSource) continue;
        grid->SetDataSource(&DataMod->FiltersSource);
        // Both grids show whichever page's filters are open; each fits its
        // columns to the filters of both pages whenever they are read again.
        const FilterGridDesign& design = grid == DBGridEhFBase ? BaseGridDesign : AdvancedGridDesign;
        // The lambda holds design by reference, and that reference points at a namespace-scope
        // constant, which outlives the connection.
        ConnectGuarded(grid->Model(), &QAbstractItemModel::modelReset, grid,
                       [grid, &design] { FitFilterColumns(grid, design); });
        FitFilterColumns(grid, design);
        ConnectGuarded(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
                       [this, grid] { DBGridEhFBaseDrawColumnCell(grid); });
    }
    if (condDBEditEh->DataSource() != &DataMod->FiltersSource)
        condDBEditEh->SetDataSource(&DataMod->FiltersSource, "Condition");
    // Entering a column of the tickets grid takes the filter grids off their
    // condition cells.
    QItemSelectionModel* tickets = DBGridEhTickets->selectionModel();
    // A dynamic property on the selection model records that the connection exists, because the
    // tickets grid is not rebound here and a second connect would call DBGridEhTicketsColEnter
    // twice.
    if (tickets && !tickets->property("followedByFilterPanel").toBool()) {
        tickets->setProperty("followedByFilterPanel", true);
        ConnectGuarded(tickets, &QItemSelectionModel::currentColumnChanged, this, &TfrmMaim::DBGridEhTicketsColEnter);
    }
}

// Binds before reopening, so the grids and the edit are on FiltersSource when the query reopens.
// If neither page is current, the SQL is left as it was and only First runs.
void TfrmMaim::RzPageControl2Change() {
    BindFilterPanel();
    TADOQuery& filters = DataModule().QueFilters;
    if (RzPageControl2->currentWidget() == TabSheet4)
        Reopen(filters, BaseFiltersSql);
    else if (RzPageControl2->currentWidget() == TabSheet5)
        Reopen(filters, AdvancedFiltersSql);
    filters.First();
}

void TfrmMaim::TabSheet4Enter() {
    condDBEditEh->setParent(TabSheet4);
    DBGridEhFBaseDrawColumnCell(DBGridEhFBase);
}

void TfrmMaim::TabSheet5Enter() {
    condDBEditEh->setParent(TabSheet5);
    DBGridEhFBaseDrawColumnCell(DBGridEhAdv1);
}

void TfrmMaim::DBGridEhFBaseDrawColumnCell(TDBGridEh* grid) {
    // Only the grid of the page on show places the edit.
    if (!grid || grid->parentWidget() != condDBEditEh->parentWidget()) return;
    const QModelIndex current = grid->currentIndex();
    // The field names are compared without regard to case. The edit's data field is "Condition",
    // as set in BindFilterPanel.
    const bool onCondition =
        current.isValid() && UpperCase(grid->SelectedField()) == UpperCase(condDBEditEh->DataField());
    const QRect cell = onCondition ? grid->visualRect(current) : QRect();
    // Hides the edit when the current cell is not a condition cell, has no size, or is scrolled
    // out of the viewport.
    if (!onCondition || cell.isEmpty() || !grid->viewport()->rect().intersects(cell)) {
        condDBEditEh->hide();
        return;
    }
    // The cell rectangle is in viewport coordinates, while the edit is a child of the page, so the
    // point is mapped onto the page.
    const QPoint topLeft = grid->viewport()->mapTo(grid->parentWidget(), cell.topLeft());
    condDBEditEh->setGeometry(QRect(topLeft, cell.size()));
    condDBEditEh->Refresh();
    condDBEditEh->show();
    // Raised so that the edit lies above the grid it covers.
    condDBEditEh->raise();
}

void TfrmMaim::DBGridEhFBaseCellClick(TDBGridEh* grid, int column) {
    if (!grid->Model()) return;
    // Reacts only to the column titled "Filter Name". The hint comes from QueFilters' current row,
    // and both grids receive it as their tooltip.
    if (grid->Model()->headerData(column, Qt::Horizontal).toString() != QStringLiteral("Filter Name")) return;
    const std::string hint = "Filter Name: " + DataModule().QueFilters.FieldByName("Condition_Caption").AsString();
    SetPlainToolTip(DBGridEhFBase, ToQ(hint));
    SetPlainToolTip(DBGridEhAdv1, ToQ(hint));
    ShowHint(hint);
}

void TfrmMaim::DBGridEhFBaseColumns1UpdateData(const std::string& newText) {
    TADOQuery& filters = DataModule().QueFilters;
    // Posts the tick first, so the count below sees it.
    filters.Edit();
    filters.FieldByName("Checked").SetAsString(newText);
    filters.Post();

    // Counts over the whole Filters table through tmpQuery, so ticks on both pages add up.
    // Example: two base rows and one advanced row with Checked "1" give "Total Selected: 3
    // Filters".
    TADOQuery& all = DataMod->tmpQuery;
    all.Close();
    all.SetSQL("select * from Filters");
    all.Open();
    int ticked = 0;
    for (all.First(); !all.Eof(); all.Next())
        if (all.FieldByName("Checked").AsString() == "1") ++ticked;
    const std::string hint = "Total Selected: " + IntToStr(ticked) + " Filters";
    // Only the grid of the current page gets the count as its tooltip. Any other page index sets
    // no tooltip but still shows the hint.
    TDBGridEh* grid = RzPageControl2->currentIndex() == 0   ? DBGridEhFBase
                      : RzPageControl2->currentIndex() == 1 ? DBGridEhAdv1
                                                            : nullptr;
    if (grid) SetPlainToolTip(grid, ToQ(hint));
    ShowHint(hint);
}

void TfrmMaim::DBGridEhTicketsColEnter() {
    for (TDBGridEh* grid : {DBGridEhFBase, DBGridEhAdv1}) {
        // A grid whose selected field is the condition moves to the name column instead.
        if (UpperCase(grid->SelectedField()) == "CONDITION") grid->SetSelectedField("Condition_Caption");
    }
}

void TfrmMaim::UnselectAllFilters1Click() {
    TADOQuery& filters = DataModule().QueFilters;
    // Controls stay disabled while rows are walked, and the catch enables them again before
    // rethrowing, so a failure never leaves the grids frozen.
    filters.DisableControls();
    try {
        TCommitScope commit(DataMod->daConnect);
        // Opens the rows of both pages, so every filter is unticked, not only those of the page on
        // show.
        Reopen(filters, AllFiltersSql);
        for (filters.First(); !filters.Eof(); filters.Next()) {
            filters.Edit();
            filters.FieldByName("Checked").SetAsString("0");
        }
        filters.First();
    } catch (...) {
        filters.EnableControls();
        throw;
    }
    filters.EnableControls();
    // Returns the query to the current page afterwards, using the ordered form of the advanced
    // query for TabSheet5.
    Reopen(filters, RzPageControl2->currentWidget() == TabSheet5 ? AdvancedFiltersOrderedSql : BaseFiltersSql);
}

void TfrmMaim::ClearFiltersValue1Click() {
    // Any answer other than Yes leaves every row untouched.
    if (ShowMessage(this, "Really clear all filters sets ?", "Clear ?", MsgIcon::Information, MsgButtons::YesNo) !=
        MsgAnswer::Yes)
        return;
    TADOQuery& filters = DataModule().QueFilters;
    const bool advanced = RzPageControl2->currentWidget() == TabSheet5;
    filters.DisableControls();
    try {
        TCommitScope commit(DataMod->daConnect);
        // Clears only the rows of the page on show. IncludePos is set to a single space rather
        // than emptied, and Condition_Memo is emptied only on the advanced page.
        Reopen(filters, advanced ? AdvancedFiltersSql : BaseFiltersSql);
        for (filters.First(); !filters.Eof(); filters.Next()) {
            filters.Edit();
            filters.FieldByName("Condition").SetAsString("");
            filters.FieldByName("IncludePos").SetAsString(" ");
            if (advanced) filters.FieldByName("Condition_Memo").SetAsString("");
        }
        filters.First();
    } catch (...) {
        filters.EnableControls();
        throw;
    }
    filters.EnableControls();
}

void TfrmMaim::PopupMenu2Popup() {
    // Rewritten each time the menu is about to open, so the caption shows ComboDrawndata's text as
    // it is at that moment.
    GenerateDefaultConditionLea1->setText(ToQ("Generate Current Drawings Conditions(" + ComboDrawndata->Text() + ")"));
}

void TfrmMaim::GenerateDefaultConditionLea1Click() { BuildDefaultConditions(1); }
void TfrmMaim::GenerateDefaultConditionLeast1Drawings1Click() { BuildDefaultConditions(2); }
void TfrmMaim::GenerateDefaultConditionLeast3Drawings1Click() { BuildDefaultConditions(3); }
void TfrmMaim::GenerateDefaultConditionLeast5Drawings1Click() { BuildDefaultConditions(5); }
void TfrmMaim::GenerateDefaultConditionLeast10Drawings1Click() { BuildDefaultConditions(10); }
void TfrmMaim::GenerateDefaultConditionLeast30Drawings1Click() { BuildDefaultConditions(30); }
void TfrmMaim::GenerateDefaultConditionTheLast50Drawings1Click() { BuildDefaultConditions(50); }
