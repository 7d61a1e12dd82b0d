#pragma once
// The about box: program title, version, web and e-mail links. Opened modally
// by the main window's "About..." into aboutForm and destroyed by it.
#include "platform/ui/Controls.h"

#include <QDialog>
#include <QTabWidget>

class TaboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TaboutForm(QWidget* owner);

    QTabWidget* RzPageControl1;
    TLabel* Label4;  // the program's title
    TLabel* Label2;  // "Version: 2014.1"
    TLabel* Label5;  // web address
    TLabel* Label7;  // e-mail address
    TLabel* Label6;  // "Last Update: 4/26/2014"
    TRzBitBtn* BitBtnOk;

public slots:
    // Fills the title and links from the main window's link texts.
    void FormShow();
    void Label5Click();
    void Label7Click();
    void BitBtnOkClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TaboutForm* aboutForm;
