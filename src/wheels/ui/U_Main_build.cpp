// The build command of the main window: the generator page on show becomes
// the ticket store. Also the arranged-order command of the wheel options.
#include "shell/ui/U_Main.h"

#include "base/DrawingLine.h"
#include "base/MainState.h"
#include "base/PercentProgress.h"
#include "base/U_DataMod.h"
#include "platform/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "base/TextFileLines.h"
#include "generators/PositionLines.h"
#include "shell/ui/U_ProgressForm.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketsView.h"
#include "wheels/U_buildtickets.h"
#include "wheels/WheelOptions.h"
#include "wheels/WheelWriters.h"
#include "wheels/ui/U_ArrangeNumbers.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int StandardPage = 0;
constexpr int PositionPage = 1;
constexpr int RandomPage = 2;

// The checks run before anything is emptied: a refusal is named in a box and
// leaves table Tickets and the store as they were. Returns false then.
bool Checked(TfrmMaim& window, const std::function<void()>& check) {
    try {
        check();
    } catch (const Exception& refusal) {
        ShowMessage(&window, std::string(refusal.what()), "Error", MsgIcon::Error);
        return false;
    }
    return true;
}

// The progress dialog of a build, its bar from 0 to 100, shown and painted:
// progress steps it at each whole per cent of the work.
PercentProgress::OnPercent ShowBuildProgress(TProgressDialogScope& dialog) {
    TprogresForm* const shown = &*dialog;
    shown->ProgressBar->setRange(0, 100);
    shown->ProgressBar->setValue(0);
    shown->ShowNow();
    shown->Label->repaint();
    return [shown](int percent) {
        shown->ProgressBar->setValue(percent);
        shown->ProgressBar->repaint();
    };
}

}  // namespace

void TfrmMaim::BuildBuildCommand() {
    BitBtnBuild = new TRzBitBtn(std::string("Building  Tickets >>"), BuildRegion);
    BitBtnBuild->setObjectName("BitBtnBuild");
    QFont bold = BitBtnBuild->font();
    bold.setBold(true);
    BitBtnBuild->setFont(bold);
    BuildLayout->addStretch(1);
    BuildLayout->addWidget(BitBtnBuild);
    ConnectGuarded(BitBtnBuild, &QPushButton::clicked, this, &TfrmMaim::BitBtnBuildClick);

    buildTickets1 = MainMenuTickets->addAction(QStringLiteral("Generate Tickets"));
    buildTickets1->setObjectName("buildTickets1");
    buildTickets1->setShortcut(QKeySequence(Qt::Key_F9));
    ConnectGuarded(buildTickets1, &QAction::triggered, this, &TfrmMaim::BitBtnBuildClick);
    ConnectGuarded(BuildeTickets1, &QAction::triggered, this, &TfrmMaim::BitBtnBuildClick);

    ConnectGuarded(GenRzPageControl, &QTabWidget::currentChanged, this, &TfrmMaim::GenRzPageControlChange);
    ConnectGuarded(bomclearButton, &QPushButton::clicked, this, &TfrmMaim::bomclearButtonClick);
}

void TfrmMaim::BitBtnBuildClick() {
    if (!DataMod) throw EDatabaseError("The data module does not exist");
    TADOQuery& tickets = DataMod->QueTickets;
    const int k = BallsPerDrawing;

    // Table Tickets emptied, then the store written; should the writing fail,
    // the table shows the store as it is before the failure is reported.
    const auto write = [&](const std::function<void()>& writeStore) {
        EmptyTicketsTable(tickets);
        try {
            writeStore();
        } catch (...) {
            try {
                RefreshTicketsView();
            } catch (const std::exception&) {
                // the first failure is the one to report
            }
            throw;
        }
    };
    // The store recounted, page 1 shown and the count reported; the labels
    // carry the prefix of the path that built.
    const auto report = [&](const std::string& prefix) {
        RefreshTicketsView();
        LabelPage->SetCaption(prefix + IntToStr(TotalTicketPages) + " Pages.");
        LabelTotal->SetCaption(prefix + IntToStr(TotalTickets) + " Tickets.");
        ShowMessage(this,
                    "Total Generates: " + IntToStr(TotalTickets) + " lines!\nYou can use filters to further optimize!",
                    "Tip", MsgIcon::Information);
    };
    // At the end of every path but a wheel without pattern lines: the grid
    // on the first row and laid out anew.
    const auto closing = [&] { FinishTicketsView(); };
    const auto hasStore = [&] {
        if (TicketsFile.empty()) throw Exception("No lottery is loaded: there is no ticket store to build into.");
    };
    const auto attachBonus = [&] {
        if (!bounsMemo->isHidden() && !bounsMemo->Text().empty()) AttachBonusNumbers();
    };

    switch (GenRzPageControl->currentIndex()) {
    case StandardPage: {
        const int n = static_cast<int>(SelectedNumberList.size());
        if (RadFullWheels->isChecked()) {
            if (n >= k) {
                if (!Checked(*this, [&] {
                        hasStore();
                        CheckWheelSelection(SelectedNumberList);
                        MapSelectedNumbersToSlots();
                        CheckFullWheel(NumberSlots, n, k);
                    }))
                    return;
                write([&] {
                    WriteFullWheel(NumberSlots, TicketsFile, n, k);
                    attachBonus();
                });
                report("Total: ");
            }
        } else if (RadWheels->isChecked()) {
            const std::string pattern = WheelPatternFile(AppPath, WheelKey(k, n), ComFormula->Text());
            const std::vector<std::string> patternLines =
                FileExists(pattern) ? ReadTextLines(pattern) : std::vector<std::string>{};
            if (patternLines.empty()) return;  // nothing to build, nothing to say
            const bool arranged = arrangeButton->isEnabled() && arrangeButton->FontColor() == OptionInForceColor;
            const std::vector<std::string>& selection = arranged ? ArrangedNumbers : SelectedNumberList;
            const bool custom = customwheelCheckBox->isChecked() &&
                                customwheelCheckBox->FontColor() == OptionInForceColor && !CustomWheelLines.empty();
            const std::vector<std::string>& lines = custom ? CustomWheelLines : patternLines;
            const int count = static_cast<int>(selection.size());
            if (!Checked(*this, [&] {
                    hasStore();
                    CheckWheelSelection(selection);
                    if (count != n) throw Exception("The arranged order does not hold the selected numbers.");
                }))
                return;
            if (arranged) SelectedNumberList = ArrangedNumbers;
            MapSelectedNumbersToSlots();
            if (!Checked(*this, [&] { CheckAbbreviatedWheel(k, NumberSlots, lines, count); })) return;
            write([&] {
                WriteAbbreviatedWheel(k, NumberSlots, TicketsFile, lines, count);
                attachBonus();
            });
            report("Total ");
        }
        break;
    }
    case PositionPage: {
        // The lists are read and checked, and a large build confirmed, before
        // the table is emptied.
        std::vector<std::vector<int>> lists;
        std::string question;
        if (!Checked(*this, [&] {
                hasStore();
                lists = ReadPositionPage();
                question = CheckPositionLines(lists);
            }))
            return;
        if (!question.empty()) {
            if (ShowMessage(this, question, "Tip!", MsgIcon::Warning, MsgButtons::YesNoDefaultNo) != MsgAnswer::Yes)
                return;
            // Where the question stood the window is drawn anew: the build
            // holds the interface thread, and nothing else would draw it.
            repaint();
        }
        // The lines file, then the store, under the progress dialog; it is gone
        // when the build ends or fails.
        write([&] {
            TProgressDialogScope dialog(this);
            PercentProgress progress = PositionBuildProgress(lists, ShowBuildProgress(dialog));
            ConvertLinesToTickets(GeneratePositionLines(lists, &progress), TicketsFile, nullptr, &progress);
            progress.Finish();
        });
        report("Total: ");
        break;
    }
    case RandomPage: {
        const std::string randomLines = AppPath + "randomlines.txt";
        if (!Checked(*this, [&] {
                hasStore();
                if (!FileExists(randomLines))
                    throw Exception("There are no random lines to build from: \"Generate\" them on the Random "
                                    "page first.");
            }))
            return;
        // The lines may come from another lottery (drawn before Select Lottery)
        // or from a project: each number is checked against the current
        // lottery's ranges as Load From Txt File checks it, and a line out of
        // range leaves the store as it was.
        const LotteryShape lottery = CurrentLotteryShape();
        write([&] { ConvertLinesToTickets(randomLines, TicketsFile, &lottery); });
        report("Total: ");
        break;
    }
    default: break;
    }
    closing();
}

void TfrmMaim::arrangeButtonClick() {
    TcustomwheelForm* const resident = customwheelForm;
    auto dialog = std::make_unique<TcustomwheelForm>(this);
    customwheelForm = dialog.get();
    std::string text;
    for (const std::string& number : ArrangedNumbers.empty() ? SelectedNumberList : ArrangedNumbers)
        text += number + " ";
    dialog->MemInfo->SetText(Trim(text));
    Dialogs().ExecModal(*dialog);
    dialog.reset();
    customwheelForm = resident;
}
