#pragma once
#include <QMainWindow>

// The main window: lottery, drawings, number selection, tickets and filters.
class TfrmMaim : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMaim(QWidget* parent = nullptr);
};

extern TfrmMaim* frmMaim;
