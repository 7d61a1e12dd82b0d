/*
 * Builds the frameless splash window: a generated gradient picture with two sunken-text labels for
 * the program name and website. FormShow reads both captions from Current_Set.ini and, if it can,
 * replaces the picture with a jpeg from the program folder. Clicking the picture closes the
 * window, which then deletes itself because of WA_DeleteOnClose. Clicking the website label opens
 * its caption. KeepInside moves a label left so that its right edge stays within a 4-pixel margin
 * of the window.
 */
#include "shell/ui/U_flash.h"

#include "platform/Exceptions.h"
#include "platform/ProgramFolder.h"
#include "platform/ini/IniFile.h"
#include "platform/jpeg/Jpeg.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "shell/ui/PaintNow.h"

#include <QCloseEvent>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <filesystem>

Tfrmflash* frmflash = nullptr;

namespace {

constexpr int SplashWidth = 442;
constexpr int SplashHeight = 296;

// The window's own picture, shown until "Brimvale.jpg" replaces it.
QPixmap StoredPicture() {
    QPixmap picture(SplashWidth, SplashHeight);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, SplashWidth, SplashHeight);
    sky.setColorAt(0.0, QColor(0xF4, 0xF1, 0xE4));
    sky.setColorAt(1.0, QColor(0x9F, 0xB8, 0xD6));
    painter.fillRect(picture.rect(), sky);
    return picture;
}

QPixmap PixmapFromJpeg(const TJpegImage& jpeg) {
    // QImage only wraps the Rgb buffer here (three bytes per pixel, Width * 3 per line). copy()
    // gives the pixmap its own pixels before the jpeg goes away.
    const QImage view(jpeg.Rgb.data(), jpeg.Width, jpeg.Height, jpeg.Width * 3, QImage::Format_RGB888);
    return QPixmap::fromImage(view.copy());
}

bool ReleasedInside(QWidget* widget, QMouseEvent* event) {
    // Only a left-button release inside the widget counts, so pressing and then dragging off the
    // widget does not click.
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

}  // namespace

TLMDLabel::TLMDLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
}

std::string TLMDLabel::Caption() const { return FromQ(text()); }

void TLMDLabel::SetCaption(const std::string& caption) {
    setText(ToQ(caption));
    // Resized to the caption, because KeepInside uses the width.
    adjustSize();
}

void TLMDLabel::paintEvent(QPaintEvent*) {
    // Sunken text: a light copy one pixel down and right, the text over it.
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    // One line, placed with the label's own alignment.
    const int flags = static_cast<int>(alignment()) | Qt::TextSingleLine;
    painter.setPen(Qt::white);
    painter.drawText(area.translated(1, 1), flags, text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, flags, text());
}

void TLMDLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (ReleasedInside(this, event)) emit Click();
    QLabel::mouseReleaseEvent(event);
}

TSplashImage::TSplashImage(QWidget* parent) : QLabel(parent) {}

void TSplashImage::mouseReleaseEvent(QMouseEvent* event) {
    if (ReleasedInside(this, event)) emit Click();
    QLabel::mouseReleaseEvent(event);
}

Tfrmflash::Tfrmflash(QWidget* owner) : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmflash");
    setFixedSize(SplashWidth, SplashHeight);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    Image1 = new TSplashImage(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, SplashWidth, SplashHeight);
    Image1->setScaledContents(true);
    // Placeholder until FormShow loads the jpeg.
    Image1->setPixmap(StoredPicture());
    ConnectGuarded(Image1, &TSplashImage::Click, this, &Tfrmflash::Image1Click);

    LMDLabel1 = new TLMDLabel(QStringLiteral("Tavelium 2014"), this);
    LMDLabel1->setObjectName("LMDLabel1");
    QFont title = LMDLabel1->font();
    title.setBold(true);
    LMDLabel1->setFont(title);
    QPalette blackText = LMDLabel1->palette();
    blackText.setColor(QPalette::WindowText, Qt::black);
    LMDLabel1->setPalette(blackText);
    LMDLabel1->move(312, 57);
    LMDLabel1->adjustSize();

    LMDLabel2 = new TLMDLabel(QStringLiteral("http://www.tavelium.example"), this);
    LMDLabel2->setObjectName("LMDLabel2");
    QFont link = LMDLabel2->font();
    link.setBold(true);
    link.setUnderline(true);
    LMDLabel2->setFont(link);
    QPalette blueText = LMDLabel2->palette();
    blueText.setColor(QPalette::WindowText, Qt::blue);
    LMDLabel2->setPalette(blueText);
    LMDLabel2->setCursor(Qt::PointingHandCursor);
    LMDLabel2->move(264, 76);
    LMDLabel2->adjustSize();
    // The default caption could run past the right edge at x = 264.
    KeepInside(LMDLabel2);
    ConnectGuarded(LMDLabel2, &TLMDLabel::Click, this, &Tfrmflash::LMDLabel2Click);
}

Tfrmflash::~Tfrmflash() {
    if (frmflash == this) frmflash = nullptr;
}

void Tfrmflash::ShowNow() {
    CentreWindow(this, nullptr);
    ShowAndPaintNow(this);
}

void Tfrmflash::FormShow() {
    const std::string folder = ProgramFileFolder();
    const TIniFile settings(folder + "Current_Set.ini");
    // Without the settings file the window keeps its default captions and stored picture, and the
    // jpeg is not tried.
    if (!std::filesystem::exists(settings.Path())) return;

    // Missing keys give empty captions.
    LMDLabel2->SetCaption(settings.ReadString("LotteryParam", "Websiteurl", ""));
    LMDLabel1->SetCaption(settings.ReadString("LotteryParam", "ProgramName", ""));
    KeepInside(LMDLabel1);
    KeepInside(LMDLabel2);

    // The picture is decoration: one that is missing or damaged must not stop
    // the program from starting, so the window keeps its own.
    try {
        // Only EFileError is swallowed. Any other exception reaches showEvent's handler, and
        // FromFile is set only after a successful load.
        Image1->setPixmap(PixmapFromJpeg(LoadJpegFile(folder + "Brimvale.jpg")));
        Image1->FromFile = true;
    } catch (const EFileError&) {
    }
}

void Tfrmflash::Image1Click() { close(); }

void Tfrmflash::LMDLabel2Click() { OpenOnDesktop(this, LMDLabel2->Caption()); }

void Tfrmflash::showEvent(QShowEvent* event) try {
    FormShow();
    QWidget::showEvent(event);
} catch (...) {
    ShowCaughtException();
}

// Closing deletes the window; the destructor then clears frmflash.
void Tfrmflash::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }

void Tfrmflash::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

// Example: at x = 264 a 200-pixel label gives overflow 264 + 200 - 438 = 26, so it moves to x =
// 238. It never moves left of the margin, so a label wider than 434 pixels still sticks out.
void Tfrmflash::KeepInside(QWidget* label) {
    constexpr int Margin = 4;
    const int overflow = label->x() + label->width() - (SplashWidth - Margin);
    if (overflow > 0) label->move(std::max(Margin, label->x() - overflow), label->y());
}
