#include "statistics/ui/U_ExportForm.h"

#include "shell/GridExport.h"
#include "shell/ui/SaveGridToFile.h"
#include "statistics/ui/U_Prediction.h"
#include "platform/ui/Application.h"
#include "platform/ui/WindowGlue.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TexportForm* exportForm = nullptr;

TexportForm::TexportForm(QWidget* owner) : QDialog(owner) {
    setObjectName("exportForm");
    setWindowTitle(QStringLiteral("Export"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* page = new QGroupBox(QStringLiteral("Export  "), this);
    page->setObjectName("TabSheet1");
    htmlRadioButton = new TRzRadioButton(std::string("Export to Html"), page);
    htmlRadioButton->setObjectName("htmlRadioButton");
    htmlRadioButton->setChecked(true);
    txtRadioButton = new TRzRadioButton(std::string("Export to Txt"), page);
    txtRadioButton->setObjectName("txtRadioButton");
    excelRadioButton = new TRzRadioButton(std::string("Export to Excel"), page);
    excelRadioButton->setObjectName("excelRadioButton");
    auto* radios = new QVBoxLayout(page);
    radios->addWidget(htmlRadioButton);
    radios->addWidget(txtRadioButton);
    radios->addWidget(excelRadioButton);
    QHBoxLayout* buttons = AddOkCloseButtons(this, RzBitBtn2, RzBitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page, 1);
    layout->addLayout(buttons);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TexportForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TexportForm::RzBitBtn3Click);
    setFixedSize(280, 175);
}

void TexportForm::RzBitBtn2Click() {
    if (PredictionForm) {
        if (htmlRadioButton->isChecked())
            SaveGridToFile(PredictionForm->distributingDBGridEh, true, GridExportHtml);
        else if (txtRadioButton->isChecked())
            SaveGridToFile(PredictionForm->distributingDBGridEh, true, GridExportText);
        else if (excelRadioButton->isChecked())
            SaveGridToFile(PredictionForm->distributingDBGridEh, true, GridExportExcel);
    }
    accept();
}

void TexportForm::RzBitBtn3Click() { reject(); }
