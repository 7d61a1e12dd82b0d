#pragma once
// The small dialog that asks for the date and the numbers of a drawing to add
// or insert ("Add Drawings" / "Insert Drawings").
#include "platform/ui/Controls.h"

#include <QDialog>

class QDateEdit;
class QTabWidget;

class TAddInsertForm : public QDialog {
    Q_OBJECT
public:
    explicit TAddInsertForm(QWidget* owner);
    ~TAddInsertForm() override;

    // Set by Ok; false when the dialog is created.
    bool Accepted = false;

    QTabWidget* RzPageControl1;
    QDateEdit* RzDateTimePicker1;
    TRzEdit* RzEdit1;      // "Drawn Numbers:"
    TLabel* Label2;        // "Formate: 01 05 11 23 45 53"
    TRzBitBtn* RzBitBtn2;  // "Ok(&S)"
    TRzBitBtn* RzBitBtn3;  // "Close(&C)"

    // The window's and the tab's caption ("Insert Drawings" for Insert).
    void SetCaptions(const std::string& caption);

public slots:
    void FormShow();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TAddInsertForm* AddInsertForm;
