#include "shell/ui/U_Main.h"

TfrmMaim* frmMaim = nullptr;

TfrmMaim::TfrmMaim(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMaim");
    setWindowTitle("Tavelium");
    resize(904, 641);
}
