#pragma once
// The "Print to Paper" window: the whole ticket store laid out as a plain text
// file, "Tickets_Print.Txt" in the lottery folder, numbered and arranged in
// columns, then opened through the desktop (Preview) or printed on the default
// printer (Print). The choices live in "Print_Set.ini" in the program folder.
#include "platform/ui/Controls.h"

#include <QDialog>

class QComboBox;
class QTabWidget;

class TprintForm : public QDialog {
    Q_OBJECT
public:
    explicit TprintForm(QWidget* owner = nullptr);
    ~TprintForm() override;

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;      // "Print Tickets"
    TRzComboBox* ComboBox1;  // columns "1" ... "16"
    TRzCheckBox* CheckBox1;  // "Lines:"
    TRzComboBox* ComboBox2;  // rows per block "1" ... "20"
    TRzCheckBox* CheckBox4;  // "Print Title:"
    TRzEdit* RzEdit1;        // the title
    TRzCheckBox* CheckBox3;  // "Print Date/Time"
    TRzBitBtn* RzBitBtn1;    // "Preview"
    TRzBitBtn* RzBitBtn2;    // "Print"
    TRzBitBtn* RzBitBtn3;    // "Select Printer"
    TRzBitBtn* BitBtnOk;     // "Close"

    // Writes "tmp_print.Txt" (the store as lines) and "Tickets_Print.Txt" (the
    // layout) in the lottery folder.
    void BuildPrintFile();

public slots:
    void FormShow();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void BitBtnOkClick();
    void CheckBox1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();
    bool shown_ = false;
    bool closed_ = false;
};

extern TprintForm* printForm;

// The printer behind "Print": whether one is installed, and printing a text
// file on the default one. Tests put stand-ins here.
struct TTextPrinter {
    bool (*HasPrinter)();
    void (*Print)(const std::string& path);
};
extern TTextPrinter TextPrinter;
