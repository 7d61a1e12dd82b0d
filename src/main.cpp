#include "platform/Exceptions.h"
#include "platform/ui/Application.h"
#include "shell/U_DataMod.h"
#include "shell/ui/U_Main.h"

#include <exception>

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    QApplication::setApplicationName("Tavelium");
    try {
        frmMaim = new TfrmMaim;
        DataMod = new TDataMod;
        try {
            DataMod->DataModuleCreate();
        } catch (const std::exception& error) {
            // The program goes on without its main database.
            ShowException(error);
        }
        frmMaim->show();
        app.exec();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(Exception(""));
    }
    delete frmMaim;
    frmMaim = nullptr;
    delete DataMod;
    DataMod = nullptr;
    return 0;
}
