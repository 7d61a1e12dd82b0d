#pragma once
// The splash window shown while the program starts: a picture with the
// program's title and web address over it. The start-up creates it with no
// owner into frmflash, calls ShowNow, creates the other windows and closes it;
// closing frees the window and clears frmflash, so test frmflash before closing
// (a click on the picture closes it early).
#include <QLabel>
#include <QWidget>

#include <string>

// A label drawn with a sunken text effect; emits Click when released under the mouse.
class TLMDLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLMDLabel(const QString& caption, QWidget* parent = nullptr);
    std::string Caption() const;
    void SetCaption(const std::string& caption);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The background picture, stretched over the window; emits Click when clicked.
class TSplashImage : public QLabel {
    Q_OBJECT
public:
    explicit TSplashImage(QWidget* parent = nullptr);
    // True while it shows a picture loaded from a file rather than its own.
    bool FromFile = false;

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class Tfrmflash : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmflash(QWidget* owner = nullptr);
    ~Tfrmflash() override;

    TSplashImage* Image1;
    TLMDLabel* LMDLabel1;  // the program's title
    TLMDLabel* LMDLabel2;  // the web address

    // Shows the window (not modal) centred on the desktop and paints it before
    // returning, for a start-up that does not yet run the message loop.
    void ShowNow();

public slots:
    // Reads the title and address from the program folder's template
    // "Current_Set.ini" and loads "Brimvale.jpg". A picture that is missing or
    // cannot be decoded leaves the window's own picture: the start goes on.
    void FormShow();
    void Image1Click();
    void LMDLabel2Click();
    // The window frees itself once closed.
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Keeps a label whose caption grew inside the window's right edge.
    void KeepInside(QWidget* label);
};

extern Tfrmflash* frmflash;
