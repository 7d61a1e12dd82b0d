// The main window's "Prediction" tool button.
#include "shell/ui/U_Main.h"

#include "platform/ui/Dialogs.h"
#include "statistics/ui/U_Prediction.h"

#include <memory>

void TfrmMaim::BttPredictionClick() {
    std::unique_ptr<TPredictionForm> window(new TPredictionForm(this));
    PredictionForm = window.get();
    Dialogs().ExecModal(*window);
    window.reset();
}
