/*
 * Builds and runs the Filters Assistant dialog, which charts a filter kind's measure over a chosen
 * range of drawings. On first show, FormShow fills the From and To lists from the drawings file
 * and calls fromComboBoxChange. That step rewrites the tmpDrawings table with the range, then
 * calls BuildConditionChart, which reads the table back, measures the kind at the ticked positions
 * and fills the tmp table and the bar or line chart. Both tables are reached through DataMod, and
 * the ticked positions live in the global SelectedPositions. ShowFiltersAssistant sets the
 * positions and ConditionTag before the modal run and leaves the accepted proposal in
 * DefaultConditionValue.
 */
#include "assistant/ui/U_AssistantFilter.h"

#include "base/DrawingsInFile.h"
#include "base/MainState.h"
#include "base/U_DataMod.h"
#include "measures/ui/U_statistic.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"
#include "platform/ui/Application.h"
#include "platform/ui/Chart.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowGlue.h"
#include "shell/ProgramFiles.h"
#include "base/TextFileLines.h"

#include <QAbstractAxis>
#include <QAbstractSeries>
#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

// Points at the window only while ShowFiltersAssistant runs it, and is null otherwise.
TassistantfilterForm* assistantfilterForm = nullptr;
// The ticked positions as integers, in list order. They are rebuilt from the check list after each
// range change and each tick, and every chart build reads them.
std::vector<int> SelectedPositions;

namespace {

// Each chart shows at most this many points per page; Pre and Next page through the rest.
constexpr int PointsPerPage = 50;

// Shows the chart on the printer's page, fitted into the chart's rectangle.
void PrintOnDefaultPrinter(TChart& chart) {
    // Each failure raises with its own message: no printer installed, a print that cannot start,
    // or a failed end.
    if (QPrinterInfo::availablePrinters().isEmpty())
        throw Exception("No printer is installed: the chart was not printed.");
    QPrinter printer(QPrinterInfo::defaultPrinter());
    printer.setDocName(QStringLiteral("Filters Assistant"));
    QPainter painter;
    if (!painter.begin(&printer)) throw Exception("The printer cannot start printing: the chart was not printed.");
    try {
        // Takes the printable area in device pixels at the printer's resolution. The chart is then
        // stretched into the rectangle derived from it, and its aspect ratio is not kept.
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        const PrintRectangle area = ChartPrintRectangle(page.width(), page.height());
        chart.render(&painter, QRectF(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top), QRect(),
                     Qt::IgnoreAspectRatio);
    } catch (...) {
        // The job is aborted and the painter ended before the render error is rethrown, so no half
        // page is sent.
        printer.abort();
        painter.end();
        throw;
    }
    if (!painter.end()) throw Exception("The printer failed: the chart was not printed.");
}

// Makes text-only buttons with Latin-1 captions. They sit left to right in the order of the calls.
QToolButton* AddToolButton(QWidget* parent, QHBoxLayout* layout, const char* name, const char* caption,
                           const char* hint = nullptr) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QString::fromLatin1(caption));
    if (hint) button->setToolTip(QString::fromLatin1(hint));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(button);
    return button;
}

// Raises EDatabaseError before any member is reached when the data module does not exist.
TADOQuery& DataModQuery(TADOQuery TDataMod::*query) {
    if (!DataMod) throw EDatabaseError("The data module does not exist");
    return DataMod->*query;
}

}  // namespace

// BtnPrintClick prints through this variable, so whatever function it holds receives the visible
// chart.
TChartPrinter ChartPrinter = PrintOnDefaultPrinter;

// The body alone takes stretch, so extra height goes to the grids and charts. Events are connected
// last because ConnectEvents uses the widget pointers that the Build methods set.
TassistantfilterForm::TassistantfilterForm(QWidget* owner) : QDialog(owner) {
    setObjectName("assistantfilterForm");
    setWindowTitle(QStringLiteral("Filters Assistant"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);

    // From the top down.
    QWidget* toolBar = BuildToolBar();
    QWidget* rangePanel = BuildRangePanel();
    QWidget* body = BuildBody();
    QWidget* bottomPanel = BuildBottomPanel();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(toolBar);
    layout->addWidget(rangePanel);
    layout->addWidget(body, 1);
    layout->addWidget(bottomPanel);
    resize(1040, 640);

    ConnectEvents();
}

// Bar and Line form an exclusive checkable pair. Bar is checked here, before ConnectEvents, so the
// initial check runs no build.
QWidget* TassistantfilterForm::BuildToolBar() {
    auto* ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName("ToolBar1");
    auto* bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(2, 2, 2, 2);
    BtnSave = AddToolButton(ToolBar1, bar, "BtnSave", "Save");
    BtnPrint = AddToolButton(ToolBar1, bar, "BtnPrint", "Print");
    BtnLeft = AddToolButton(ToolBar1, bar, "BtnLeft", "Pre");
    BtnRight = AddToolButton(ToolBar1, bar, "BtnRight", "Next");
    RzToolButtonBar = AddToolButton(ToolBar1, bar, "RzToolButtonBar", "Bar", "Bar Chart");
    RzToolButtonLine = AddToolButton(ToolBar1, bar, "RzToolButtonLine", "Line", "Line Chart");
    for (QToolButton* button : {RzToolButtonBar, RzToolButtonLine}) button->setCheckable(true);
    auto* chartType = new QButtonGroup(this);
    chartType->setObjectName("ChartTypeGroup");
    chartType->setExclusive(true);
    chartType->addButton(RzToolButtonBar);
    chartType->addButton(RzToolButtonLine);
    RzToolButtonBar->setChecked(true);
    BtnHelp = AddToolButton(ToolBar1, bar, "BtnHelp", "Help");
    BtnExit = AddToolButton(ToolBar1, bar, "BtnExit", "Exit");
    bar->addStretch();
    return ToolBar1;
}

// The To list is filled by FormShow. Label shows how many drawings the range holds, and the check
// list lays the positions out in nine columns.
QWidget* TassistantfilterForm::BuildRangePanel() {
    auto* RangePanel = new QWidget(this);
    RangePanel->setObjectName("RangePanel");
    auto* range = new QHBoxLayout(RangePanel);
    range->setContentsMargins(4, 2, 4, 2);
    AddLabel(RangePanel, range, "From:");
    fromComboBox = new TRzComboBox(RangePanel);
    fromComboBox->setObjectName("fromComboBox");
    fromComboBox->setMaxVisibleItems(20);
    fromComboBox->setMinimumContentsLength(10);
    range->addWidget(fromComboBox);
    AddLabel(RangePanel, range, "To:");
    toComboBox = new TRzComboBox(RangePanel);
    toComboBox->setObjectName("toComboBox");
    toComboBox->setMaxVisibleItems(20);
    toComboBox->setMinimumContentsLength(10);
    range->addWidget(toComboBox);
    Label = AddLabel(RangePanel, range, "Total: 0 Drawings");
    Label->setObjectName("Label");
    Label->setMinimumWidth(130);
    AddLabel(RangePanel, range, "Contain Positions:");
    seposCheckList = new TRzCheckList(RangePanel);
    seposCheckList->setObjectName("seposCheckList");
    seposCheckList->SetColumns(9);
    seposCheckList->setFixedHeight(52);
    seposCheckList->setMinimumWidth(380);
    range->addWidget(seposCheckList, 1);
    return RangePanel;
}

// Grids on the left and charts on the right; the chart side takes any extra width.
QWidget* TassistantfilterForm::BuildBody() {
    QWidget* grids = BuildGrids();
    QWidget* charts = BuildCharts();
    auto* body = new QSplitter(Qt::Horizontal, this);
    body->setObjectName("BodySplitter");
    body->addWidget(grids);
    body->addWidget(charts);
    body->setStretchFactor(1, 1);
    body->setSizes({370, 660});
    return body;
}

// The upper grid shows tmpDrawings, the range, and the lower grid shows tmp, the measure's table.
// FormShow binds them.
QWidget* TassistantfilterForm::BuildGrids() {
    DBGridEhdrawings = new TDBGridEh(this);
    DBGridEhdrawings->setObjectName("DBGridEhdrawings");
    DBGridEhFBase = new TDBGridEh(this);
    DBGridEhFBase->setObjectName("DBGridEhFBase");
    auto* grids = new QSplitter(Qt::Vertical, this);
    grids->setObjectName("GridSplitter");
    grids->addWidget(DBGridEhdrawings);
    grids->addWidget(DBGridEhFBase);
    grids->setMinimumWidth(330);
    return grids;
}

// Both charts share one panel and only one is shown at a time. Chart2 starts hidden because Bar
// starts checked.
QWidget* TassistantfilterForm::BuildCharts() {
    auto* ChartPanel = new QWidget(this);
    ChartPanel->setObjectName("ChartPanel");
    Chart = new TChart(TChart::SeriesKind::Bar, ChartPanel);
    Chart->setObjectName("Chart");
    Chart2 = new TChart(TChart::SeriesKind::Line, ChartPanel);
    Chart2->setObjectName("Chart2");
    for (TChart* chart : {Chart, Chart2}) {
        chart->SetMaxPointsPerPage(PointsPerPage);
        // A page of drawing dates fits under the chart when they stand upright.
        for (QAbstractAxis* axis : chart->chart()->axes(Qt::Horizontal)) axis->setLabelsAngle(-90);
    }
    // The line shows each drawing's value at its point.
    for (QAbstractSeries* series : Chart2->chart()->series()) {
        // Series that are no line series are left as they are.
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            line->setPointLabelsFormat(QStringLiteral("@yPoint"));
            line->setPointLabelsVisible(true);
        }
    }
    auto* charts = new QVBoxLayout(ChartPanel);
    charts->setContentsMargins(0, 0, 0, 0);
    charts->addWidget(Chart);
    charts->addWidget(Chart2);
    Chart2->hide();
    return ChartPanel;
}

// The default value box is read-only: only BuildConditionChart writes it. Neither button becomes
// the default on focus, so Enter does not press them.
QWidget* TassistantfilterForm::BuildBottomPanel() {
    auto* BottomPanel = new QWidget(this);
    BottomPanel->setObjectName("BottomPanel");
    auto* bottom = new QHBoxLayout(BottomPanel);
    bottom->setContentsMargins(4, 2, 4, 2);
    AddLabel(BottomPanel, bottom, "Default Condition Value:");
    EditDefaultValue = new TRzEdit(BottomPanel);
    EditDefaultValue->setObjectName("EditDefaultValue");
    EditDefaultValue->setReadOnly(true);
    EditDefaultValue->setMinimumWidth(120);
    bottom->addWidget(EditDefaultValue);
    bottom->addStretch();
    BitBtnOkDefault = new TRzBitBtn(std::string("Default Value (&S)"), BottomPanel);
    BitBtnOkDefault->setObjectName("BitBtnOkDefault");
    bottom->addWidget(BitBtnOkDefault);
    BitBtnCnacel = new TRzBitBtn(std::string("Closel(&C)"), BottomPanel);
    BitBtnCnacel->setObjectName("BitBtnCnacel");
    BitBtnCnacel->setToolTip(QStringLiteral("Close"));
    bottom->addWidget(BitBtnCnacel);
    for (TRzBitBtn* button : {BitBtnOkDefault, BitBtnCnacel}) button->setAutoDefault(false);
    return BottomPanel;
}

void TassistantfilterForm::ConnectEvents() {
    // A change in either list rebuilds the whole range and chart.
    ConnectGuarded(fromComboBox, &QComboBox::currentIndexChanged, this, [this] { fromComboBoxChange(); });
    ConnectGuarded(toComboBox, &QComboBox::currentIndexChanged, this, [this] { fromComboBoxChange(); });
    ConnectGuarded(seposCheckList, &TRzCheckList::ItemClicked, this, [this] { seposCheckListChange(); });
    // A click on either button rebuilds, also on the one already down. A change
    // of the button down that comes without a click (the accessibility toggle)
    // rebuilds too; the click that made it then does not build again.
    for (QToolButton* button : {RzToolButtonBar, RzToolButtonLine}) {
        // Each button calls its own handler, and both handlers rebuild the chart.
        const auto handler = button == RzToolButtonBar ? &TassistantfilterForm::RzToolButtonBarClick
                                                       : &TassistantfilterForm::RzToolButtonLineClick;
        // The flag is cleared by a zero-delay timer, that is, once control returns to the event
        // loop. A click delivered with this toggle is therefore skipped, while any later click
        // builds again. The button going up gets false and does nothing.
        ConnectGuarded(button, &QToolButton::toggled, this, [this, handler](bool down) {
            if (!down) return;
            chartTypeBuilt_ = true;
            QTimer::singleShot(0, this, Guarded([this] { chartTypeBuilt_ = false; }));
            Guarded([this, handler] { (this->*handler)(); })();
        });
        // A click on the button already down brings no toggle in the exclusive group, so it builds
        // here.
        ConnectGuarded(button, &QToolButton::clicked, this, [this, handler] {
            if (chartTypeBuilt_) {
                chartTypeBuilt_ = false;
                return;
            }
            Guarded([this, handler] { (this->*handler)(); })();
        });
    }
    ConnectGuarded(BitBtnOkDefault, &QPushButton::clicked, this, [this] { BitBtnOkDefaultClick(); });
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, [this] { BtnExitClick(); });
    ConnectGuarded(BtnExit, &QToolButton::clicked, this, [this] { BtnExitClick(); });
    ConnectGuarded(BtnLeft, &QToolButton::clicked, this, [this] { BtnLeftClick(); });
    ConnectGuarded(BtnRight, &QToolButton::clicked, this, [this] { BtnRightClick(); });
    ConnectGuarded(BtnSave, &QToolButton::clicked, this, [this] { BtnSaveClick(); });
    ConnectGuarded(BtnPrint, &QToolButton::clicked, this, [this] { BtnPrintClick(); });
    ConnectGuarded(BtnHelp, &QToolButton::clicked, this, [this] { BtnHelpClick(); });
}

// Only the first show that does not come from the window system runs the setup and FormShow; later
// shows and spontaneous ones skip it.
void TassistantfilterForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous() || shown_) return;
    shown_ = true;
    // Centred on the caller's window, and whole on its screen.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    // The dialog uses the caller window's screen when there is one, otherwise its own.
    if (const QScreen* screen = over && over->screen() ? over->screen() : this->screen())
        FitInto(this, screen->availableGeometry(), over);
    Guarded([this] { FormShow(); })();
}

void TassistantfilterForm::FormShow() {
    // A proposal left from an earlier opening is never handed back for this one:
    // a build without values proposes nothing.
    DefaultConditionValue.clear();
    EditDefaultValue->SetText("");

    TADOQuery& drawings = DataModQuery(&TDataMod::tmpDrawings);
    // The grids are rebound only when the data module's query differs from the one already bound.
    if (drawingsDataSource.DataSet != &drawings) {
        drawingsDataSource.DataSet = &drawings;
        DBGridEhdrawings->SetDataSource(&drawingsDataSource);
    }
    TADOQuery& tmp = DataModQuery(&TDataMod::tmpQuery);
    if (tmpSource.DataSet != &tmp) {
        tmpSource.DataSet = &tmp;
        DBGridEhFBase->SetDataSource(&tmpSource);
    }
    // Empties tmpDrawings inside one commit scope before the lists are filled.
    TCommitScope commit(*drawings.Connection());
    OpenEmptiedTable(drawings, "tmpDrawings");

    // The lists offer the drawings alone: a line that is no drawing is passed over.
    const std::vector<std::string> lines = ReadDrawingLines(DrawingsFile, BallsPerDrawing);
    QStringList labels;
    labels.reserve(static_cast<int>(lines.size()));
    for (const std::string& line : lines) labels << ToQ(DrawingLabel(line));
    {
        // With the signals blocked, filling and selecting do not rebuild on each item.
        // fromComboBoxChange runs once after the block.
        const QSignalBlocker blockFrom(fromComboBox);
        const QSignalBlocker blockTo(toComboBox);
        fromComboBox->addItems(labels);
        toComboBox->addItems(labels);
        const int count = static_cast<int>(lines.size());
        // Any negative From index becomes -1, no item. With no lines, To also gets -1.
        fromComboBox->setCurrentIndex(DefaultFromIndex(count) >= 0 ? DefaultFromIndex(count) : -1);
        toComboBox->setCurrentIndex(count - 1);
    }
    fromComboBoxChange();
    // Leaves the tmp query on its first row after the first build.
    tmp.First();
}

// Reads the drawings file again on each change, so the range reflects the file as it is now.
void TassistantfilterForm::fromComboBoxChange() {
    TADOQuery& drawings = DataModQuery(&TDataMod::tmpDrawings);
    // The scratch tables are rewritten in one transaction, not one per row.
    TCommitScope commit(*drawings.Connection());
    OpenEmptiedTable(drawings, "tmpDrawings");
    const std::vector<std::string> lines = ReadDrawingLines(DrawingsFile, BallsPerDrawing);
    // The range is chosen by the texts the two lists show.
    const std::vector<RangeDrawing> range = ScanDrawingRange(lines, fromComboBox->Text(), toComboBox->Text());
    {
        // The grid reloads once, after the last row.
        drawings.DisableControls();
        // Each drawing becomes one row: label in field 0, numbers in field 1. The controls are
        // enabled again before any error is rethrown, so the grid is not left frozen.
        try {
            for (const RangeDrawing& drawing : range) {
                drawings.Append();
                drawings.Fields(0).SetAsString(drawing.Label);
                drawings.Fields(1).SetAsString(drawing.Numbers);
                drawings.Post();
            }
        } catch (...) {
            drawings.EnableControls();
            throw;
        }
        drawings.EnableControls();
    }
    // The total counts the rows actually written.
    Label->SetCaption("Total: " + IntToStr(drawings.RecordCount()) + " Drawings");
    RebuildSelectedPositions();
    BuildConditionChart();
}

// Each ticked item's text is parsed as an integer.
void TassistantfilterForm::RebuildSelectedPositions() {
    SelectedPositions.clear();
    for (int i = 0; i < seposCheckList->Count(); ++i)
        if (seposCheckList->Checked(i)) SelectedPositions.push_back(StrToInt(seposCheckList->ItemText(i)));
}

void TassistantfilterForm::seposCheckListChange() {
    RebuildSelectedPositions();
    BuildConditionChart();
}

void TassistantfilterForm::RzToolButtonBarClick() { BuildConditionChart(); }
void TassistantfilterForm::RzToolButtonLineClick() { BuildConditionChart(); }

// Shows the chart of the checked button. The tmp table is emptied every time, so a kind with
// nothing to chart leaves an empty table and no new chart.
void TassistantfilterForm::BuildConditionChart() {
    const bool bar = RzToolButtonBar->isChecked();
    const bool line = RzToolButtonLine->isChecked();
    if (bar) {
        Chart->show();
        Chart2->hide();
    }
    if (line) {
        Chart2->show();
        Chart->hide();
    }

    TADOQuery& tmp = DataModQuery(&TDataMod::tmpQuery);
    TCommitScope commit(*tmp.Connection());
    OpenEmptiedTable(tmp, "tmp");

    TADOQuery& drawings = DataModQuery(&TDataMod::tmpDrawings);
    DrawingTexts numbers;
    ValueTexts labels;
    const int count = drawings.RecordCount();
    numbers.reserve(count);
    labels.reserve(count);
    // Reads back the range rows trimmed: column 1 as numbers, column 0 as labels for the line
    // chart.
    for (int row = 0; row < count; ++row) {
        numbers.push_back(Trim(drawings.CellValue(row, 1).AsString()));
        labels.push_back(Trim(drawings.CellValue(row, 0).AsString()));
    }
    drawings.First();

    const std::string positionsText = PositionsText(SelectedPositions);
    // Only kinds 22 to 37 read the open editor. Without one, MeasureCondition gets nullptr and
    // charts nothing for them.
    const std::optional<EditorReading> editor = ReadsOpenEditor(ConditionTag) ? ReadOpenEditor() : std::nullopt;
    const std::optional<ConditionSeries> series =
        MeasureCondition(ConditionTag, numbers, SelectedPositions, editor ? &*editor : nullptr);
    if (series) {
        if (bar) BuildFrequencyTable(*Chart, *DBGridEhFBase, series->Values, series->Title, positionsText);
        if (line)
            BuildFrequencyTableLineChart(*Chart2, *DBGridEhFBase, series->Values, labels, series->Title, positionsText);
    }

    // The first column carries the measure's title, which may be long.
    if (tmp.FieldCount() > 0) DBGridEhFBase->resizeColumnToContents(0);
    DBGridEhFBase->SetColumnWidth(tmp.FieldCount() > 2 ? tmp.Fields(2).FieldName() : std::string(), 90);
    DBGridEhdrawings->SetColumnWidth(drawings.FieldCount() > 1 ? drawings.Fields(1).FieldName() : std::string(), 120);
    // Shows DefaultConditionValue as it stands after the build; FormShow clears it on opening.
    EditDefaultValue->SetText(DefaultConditionValue);
}

// Visibility is judged relative to the dialog, so the shown chart is found even while the dialog
// itself is hidden.
TChart& TassistantfilterForm::VisibleChart() const { return Chart->isVisibleTo(this) ? *Chart : *Chart2; }

// Hands the shown proposal back; callers read DefaultConditionValue after the modal run ends.
void TassistantfilterForm::BitBtnOkDefaultClick() {
    DefaultConditionValue = EditDefaultValue->Text();
    close();
}

// Closing without accepting clears the proposal, so callers keep their condition.
void TassistantfilterForm::BtnExitClick() {
    DefaultConditionValue.clear();
    close();
}

// Both charts page together, so the hidden one is on the same page when switched to.
void TassistantfilterForm::BtnLeftClick() {
    Chart->PreviousPage();
    Chart2->PreviousPage();
}

void TassistantfilterForm::BtnRightClick() {
    Chart->NextPage();
    Chart2->NextPage();
}

void TassistantfilterForm::BtnSaveClick() {
    // Returns nothing when the dialog is cancelled, and nothing is written.
    const std::optional<std::string> chosen = Dialogs().SaveFileName(this, "Bitmap file (*.Bmp)|*.Bmp", "");
    if (!chosen) return;
    const std::string name = BitmapFileName(*chosen);
    // An existing file is replaced only when the answer is Yes.
    if (FileExists(name) && ShowMessage(this, "File exists replace it? ", "Replace?", MsgIcon::Warning,
                                        MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    TChart& chart = VisibleChart();
    // Renders the shown chart at its widget size onto white, then encodes it as BMP in memory.
    QImage image(chart.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        chart.render(&painter);
    }
    // Written by its bytes: the name may hold a folder an earlier build named
    // in Windows-1252, which Qt's own file access cannot reach.
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP"))
        throw EFileError("Cannot write " + PathInMessage(name));
    try {
        AtomicFileWriter file(name);
        file.Write(bitmap.constData(), static_cast<size_t>(bitmap.size()));
        file.Commit();
    } catch (const EFileError&) {
        // A write failure is raised again with the path in the message.
        throw EFileError("Cannot write " + PathInMessage(name));
    }
}

void TassistantfilterForm::BtnPrintClick() {
    // The wait cursor is restored both when printing ends and when it raises.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ChartPrinter(VisibleChart());
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

void TassistantfilterForm::BtnHelpClick() { OpenOnDesktop(this, HelpFilePath(), "manual"); }

// Positions 1 to BallsPerDrawing + BonusBallCount, none ticked. For example, 6 + 1 gives "1" to
// "7".
std::vector<std::pair<std::string, bool>> LotteryPositionItems() {
    std::vector<std::pair<std::string, bool>> items;
    for (int position = 1; position <= BallsPerDrawing + BonusBallCount; ++position)
        items.emplace_back(IntToStr(position), false);
    return items;
}

void ShowFiltersAssistant(QWidget* owner, const std::vector<std::pair<std::string, bool>>& positions,
                          bool positionsEnabled, int conditionTag, const std::string& caption) {
    // ConditionTag, the positions and the caption are all set before ExecModal, so the first
    // show's FormShow sees them. The window is destroyed once the modal run ends.
    std::unique_ptr<TassistantfilterForm> window(new TassistantfilterForm(owner));
    assistantfilterForm = window.get();
    for (const auto& [text, ticked] : positions) window->seposCheckList->Add(text, ticked);
    window->seposCheckList->setEnabled(positionsEnabled);
    window->ConditionTag = conditionTag;
    window->setWindowTitle(ToQ(caption));
    Dialogs().ExecModal(*window);
    window.reset();
    assistantfilterForm = nullptr;
}
