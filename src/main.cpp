#include "shell/ui/U_Main.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tavelium");
    frmMaim = new TfrmMaim;
    frmMaim->show();
    const int code = app.exec();
    delete frmMaim;
    return code;
}
