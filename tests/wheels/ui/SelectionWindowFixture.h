#pragma once
// A main window with a lottery loaded (49 numbers, k from the test), for the
// number selection, wheel options and build command tests.
#include "shell/ui/MainWindowFixture.h"

#include "base/U_DataMod.h"
#include "tickets/TicketStore.h"
#include "tickets/ui/U_random.h"

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

class SelectionWindowTest : public MainWindowTest {
protected:
    // The tests lay out the "Formula" folder themselves: the shipped wheels go.
    void SetUp() override {
        MainWindowTest::SetUp();
        std::filesystem::remove_all(folder.File("Formula"));
    }

    // A lottery of highest number 49, k numbers per ticket and bonus balls,
    // loaded into the window.
    void LoadLottery(int k, int bonusBalls = 0) {
        UseTestLottery("From=49\r\nMatch=" + std::to_string(k) + "\r\nBouns=" + std::to_string(bonusBalls) +
                       "\r\nBounsCount=20\r\n");
        Window().LoadCurrentLottery();
        DataMod->QueTickets.Open();
    }

    TRzButton* Button(int number) { return Window().NumberButtons[number - 1]; }
    void ClickNumbers(const std::vector<int>& numbers) {
        for (const int number : numbers) Button(number)->click();
    }
    std::vector<int> SelectedButtons() {
        std::vector<int> selected;
        for (TRzButton* button : Window().NumberButtons)
            if (button->FontColor() == TfrmMaim::SelectedNumberColor) selected.push_back(button->Tag);
        return selected;
    }
    std::vector<std::string> Summary() { return Window().MemInfo->Lines(); }

    // The one-value dialog answered with the text and OK.
    void AnswerOneValue(const std::string& text) {
        dialogs->QueueModal([text](QDialog& dialog) {
            auto& form = static_cast<TrandomForm&>(dialog);
            form.Edit1->SetText(text);
            form.BitBtnOk->click();
            return dialog.result();
        });
    }

    std::string Store() const { return folder.ReadFile("Data/Tickets.Txt"); }
    int StoreTickets() const { return CountTickets(folder.File("Data/Tickets.Txt")); }
    int TableRows() const { return DataMod->QueTickets.RecordCount(); }

    // The texts of the message boxes shown so far.
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const auto& message : dialogs->Messages()) texts.push_back(message.Text);
        return texts;
    }
};
