#pragma once
// The drawings editor "Edit Drawings": the current lottery's drawings file
// line by line, with modify, delete, add, insert, export and import. Every
// command reads the whole file, changes the lines, writes the whole file back
// and rebuilds the list from the lines it wrote.
#include "platform/ui/Controls.h"

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

class TDrawingsForm : public QDialog {
    Q_OBJECT
public:
    explicit TDrawingsForm(QWidget* owner);
    ~TDrawingsForm() override;

    // Set by every command that writes the file (Modify, Delete, Add, Insert,
    // Import); closing the window then reloads the main window's drawings
    // list. Cleared by the drawings download.
    bool DrawingsChanged = false;
    // Entries of the list right after the window was shown.
    int InitialDrawingsCount = 0;

    TLabel* LabelLotteryName;  // "Drawings:"
    QListWidget* drawsListBox;
    TRzEdit* RzEdit1;      // the selected line as stored
    TRzBitBtn* RzBitBtn1;  // "Modify(&M)"
    TRzBitBtn* RzBitBtn2;  // "Add(&A)"
    TRzBitBtn* RzBitBtn7;  // "Insert(&T)"
    TRzBitBtn* RzBitBtn4;  // "Delete(&D)"
    TRzBitBtn* RzBitBtn5;  // "Export(&E)"
    TRzBitBtn* RzBitBtn6;  // "Import(&I)"
    TRzBitBtn* RzBitBtn9;  // "Next(&E)"
    TRzBitBtn* RzBitBtn8;  // "Previous(&P)"
    TRzBitBtn* RzBitBtn3;  // "Close(&C)"
    TLabel* totalLabel;    // "Total Drawings: N."

    // Rebuilds the list from lines, selects the last entry and shows it.
    void RefreshDrawingsList(const std::vector<std::string>& lines);

public slots:
    void FormShow();
    void drawsListBoxClick();
    void RzBitBtn1Click();
    void RzBitBtn4Click();
    void RzBitBtn2Click();
    void RzBitBtn7Click();
    void RzBitBtn5Click();
    void RzBitBtn6Click();
    void RzBitBtn9Click();
    void RzBitBtn8Click();
    void RzBitBtn3Click();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // Every way of closing: a list that grew reloads the main window's
    // lottery, a changed file its drawings list.
    void FormClose();
    // Add (insert false) or Insert (true).
    void AddOrInsert(bool insert);
    void SelectEntry(int index);
    // Loads the file; on failure tells the user and returns false.
    bool Load(std::vector<std::string>& lines);
    // Writes the file; on failure tells the user and returns false.
    bool Save(const std::vector<std::string>& lines);

    // Set with DrawingsChanged by the commands that add, remove or replace
    // lines: the main window then chooses the newest drawing again, where
    // after Modify alone it keeps the line chosen.
    bool linesMoved_ = false;
};

extern TDrawingsForm* DrawingsForm;
