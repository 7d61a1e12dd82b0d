/*
 * Dialog for choosing the prediction grid's title font, drawings font and background colour. Three
 * visible sample panels show the current choices, loaded from PredictionForm on the first show.
 * Clicking a panel opens a font or colour dialog and updates only that panel. Three hidden panels
 * hold the defaults, which the Default button copies back. Ok applies the panels to PredictionForm
 * and closes the dialog; Cancel closes it without changing PredictionForm.
 */
#include "statistics/ui/U_DrawingsDisplay.h"

#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Dialogs.h"
#include "statistics/ui/U_Prediction.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QShowEvent>
#include <QVBoxLayout>

TdrdisForm* drdisForm = nullptr;

namespace {

// The system's window-text colour, as a stored colour value.
constexpr int WindowTextColor = static_cast<int>(0x80000008u);

QFont SansSerif(int points) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(points);
    return font;
}

// The grid's font with the sample's name, size and style.
QFont Applied(QFont font, const QFont& sample) {
    font.setFamily(sample.family());
    // A sample without a point size (pointSize returns -1 for a pixel-sized font) keeps the grid
    // font's size.
    font.setPointSize(sample.pointSize() > 0 ? sample.pointSize() : font.pointSize());
    font.setBold(sample.bold());
    font.setItalic(sample.italic());
    font.setUnderline(sample.underline());
    font.setStrikeOut(sample.strikeOut());
    return font;
}

}  // namespace

TSamplePanel::TSamplePanel(const char* name, const char* caption, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setText(QString::fromLatin1(caption));
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(28);
}

void TSamplePanel::SetSampleFont(const QFont& font, int color) {
    setFont(font);
    // The colour is stored apart from the font so FontColor can return it; ApplyFontColor shows it
    // on the panel.
    fontColor_ = color;
    ApplyFontColor(this, color);
}

void TSamplePanel::SetColor(int color) {
    color_ = color;
    // The colour goes into the Window role, which the constructor's autoFillBackground makes
    // visible as the panel's background.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorFromColorRef(color));
    setPalette(palette);
}

void TSamplePanel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A click counts only when the left button is released inside the panel, so dragging off the
    // panel cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

TdrdisForm::TdrdisForm(QWidget* owner) : QDialog(owner) {
    setObjectName("drdisForm");
    setWindowTitle(QStringLiteral("Drawings Display"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* page = new QGroupBox(QStringLiteral("Drawings Display Set "), this);
    page->setObjectName("TabSheet1");
    tfPanel = new TSamplePanel("tfPanel", "Title Font", page);
    dfPanel = new TSamplePanel("dfPanel", "Drawings Font", page);
    bcPanel = new TSamplePanel("bcPanel", "", page);
    // Panel3, Panel2 and Panel1 are never shown. They hold the default title font, drawings font
    // and background colour that RzBitBtn1Click copies into the visible samples.
    Panel3 = new TSamplePanel("Panel3", "Title Font", this);
    Panel3->SetSampleFont(SansSerif(8), WindowTextColor);
    Panel3->setVisible(false);
    Panel2 = new TSamplePanel("Panel2", "Drawings Font", this);
    Panel2->SetSampleFont(SansSerif(8), 255);
    Panel2->setVisible(false);
    Panel1 = new TSamplePanel("Panel1", "", this);
    Panel1->SetColor(14286847);
    Panel1->setVisible(false);
    auto* samples = new QFormLayout(page);
    samples->addRow(QStringLiteral("Title Font:"), tfPanel);
    samples->addRow(QStringLiteral("Drawings Font:"), dfPanel);
    samples->addRow(QStringLiteral("Background Color:"), bcPanel);

    RzBitBtn1 = new TRzBitBtn(std::string("Default(&D)"), this);
    RzBitBtn1->setObjectName("RzBitBtn1");
    RzBitBtn2 = new TRzBitBtn(std::string("Ok(&S)"), this);
    RzBitBtn2->setObjectName("RzBitBtn2");
    RzBitBtn3 = new TRzBitBtn(std::string("Cancel(&C)"), this);
    RzBitBtn3->setObjectName("RzBitBtn3");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RzBitBtn1);
    buttons->addStretch();
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page, 1);
    layout->addLayout(buttons);

    ConnectGuarded(tfPanel, &TSamplePanel::Clicked, this, &TdrdisForm::tfPanelClick);
    // The hidden default panels are wired to the same handlers as the visible samples.
    ConnectGuarded(Panel3, &TSamplePanel::Clicked, this, &TdrdisForm::tfPanelClick);
    ConnectGuarded(dfPanel, &TSamplePanel::Clicked, this, &TdrdisForm::dfPanelClick);
    ConnectGuarded(Panel2, &TSamplePanel::Clicked, this, &TdrdisForm::dfPanelClick);
    ConnectGuarded(bcPanel, &TSamplePanel::Clicked, this, &TdrdisForm::bcPanelClick);
    ConnectGuarded(Panel1, &TSamplePanel::Clicked, this, &TdrdisForm::bcPanelClick);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TdrdisForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TdrdisForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TdrdisForm::RzBitBtn3Click);
    // The fixed size, together with the fixed-size dialog hint, keeps the dialog from being
    // resized.
    setFixedSize(287, 188);
}

void TdrdisForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Samples are loaded only on the first show made by the program; shows from the window system
    // and later shows leave the user's current choices in place.
    if (event->spontaneous() || shown_) return;
    shown_ = true;
    FormShow();
}

void TdrdisForm::FormShow() {
    // Without PredictionForm the samples keep the look the constructor gave them.
    if (!PredictionForm) return;
    tfPanel->SetSampleFont(PredictionForm->GridTitleFont(), PredictionForm->GridTitleFontColor());
    dfPanel->SetSampleFont(PredictionForm->GridFont(), PredictionForm->GridFontColor());
    bcPanel->SetColor(PredictionForm->GridColor());
}

void TdrdisForm::ChooseFont(TSamplePanel* sample) {
    QFontDialog dialog(sample->SampleFont(), this);
    dialog.setObjectName("FontDialog");
    if (Dialogs().ExecModal(dialog) != QDialog::Accepted) return;
    // Only the font changes; the panel keeps its font colour, which the font dialog does not
    // offer.
    sample->SetSampleFont(dialog.currentFont(), sample->FontColor());
}

void TdrdisForm::tfPanelClick() { ChooseFont(tfPanel); }
void TdrdisForm::dfPanelClick() { ChooseFont(dfPanel); }

void TdrdisForm::bcPanelClick() {
    QColorDialog dialog(ColorFromColorRef(bcPanel->Color()), this);
    dialog.setObjectName("ColorDialog");
    if (Dialogs().ExecModal(dialog) != QDialog::Accepted) return;
    bcPanel->SetColor(ColorRefFromColor(dialog.currentColor()));
}

void TdrdisForm::RzBitBtn1Click() {
    // Resets the samples to the defaults only; nothing reaches PredictionForm until Ok is pressed.
    tfPanel->SetSampleFont(Panel3->SampleFont(), Panel3->FontColor());
    dfPanel->SetSampleFont(Panel2->SampleFont(), Panel2->FontColor());
    bcPanel->SetColor(Panel1->Color());
}

void TdrdisForm::RzBitBtn2Click() {
    if (PredictionForm) {
        // Applied keeps the grid fonts' other settings and takes only the sample's family, size
        // and styles.
        PredictionForm->SetGridTitleFont(Applied(PredictionForm->GridTitleFont(), tfPanel->SampleFont()),
                                         tfPanel->FontColor());
        PredictionForm->SetGridFont(Applied(PredictionForm->GridFont(), dfPanel->SampleFont()), dfPanel->FontColor());
        PredictionForm->SetGridColor(bcPanel->Color());
    }
    // accept closes the dialog even when there is no PredictionForm to apply the choices to.
    accept();
}

void TdrdisForm::RzBitBtn3Click() { reject(); }
