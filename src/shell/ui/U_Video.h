#pragma once
// The video tutorial window: up to five tutorial titles with their links, read
// from "read2.ini" in the program folder, and a link to more videos. Opened
// modally by "Watch Video Tutorial" and the toolbar's "Video" into FormVideo
// (only when AppPath + "read2.ini" exists) and destroyed by the command.
#include "platform/ui/Controls.h"

#include <QDialog>

class TFormVideo : public QDialog {
    Q_OBJECT
public:
    explicit TFormVideo(QWidget* owner);

    // Titles (Tag 1, 3, 5, 7, 9) and their links (Tag 2, 4, 6, 8, 10).
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label2;
    TLabel* Label1;
    TLabel* Label6;
    TLabel* Label3;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label11;
    TLabel* Label12;
    TLabel* Label9;   // "Watch more videos please visit the following URL:"
    TLabel* Label10;  // link to more videos
    TRzBitBtn* BitBtnOk;

public slots:
    // Fills the labels from "read2.ini"; without the file the window closes.
    void FormShow();
    // Opens the caption of the link label that was clicked (Sender).
    void Label5Click(QObject* Sender);
    void BitBtnOkClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TFormVideo* FormVideo;
