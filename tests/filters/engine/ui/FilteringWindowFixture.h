#pragma once
// The main window over a fresh program folder with the lottery "Test" (six
// numbers of 1 to 49), a ticket store, table Tickets holding its first page, and
// the resident filter report window. Filters are ticked by writing table Filters.
#include "filters/definitions/ui/U_FilterRepForm.h"
#include "filters/engine/ui/U_FilteringForm.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGridEh.h"
#include "shell/ui/MainWindowFixture.h"
#include "shell/ui/SaveGridToFile.h"
#include "tickets/StoreBytes.h"
#include "tickets/TicketsView.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class FilteringWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        UseTestLottery();
        WriteDrawings(ThreeDrawings());
        report_ = std::make_unique<TfilterrepForm>(nullptr);
        filterrepForm = report_.get();
    }

    void TearDown() override {
        filterrepForm = nullptr;
        report_.reset();
        MainWindowTest::TearDown();
    }

    // Writes the store, shows the window (the lottery is loaded) and loads the
    // store's first page into table Tickets.
    void Open(const std::string& storeBytes) {
        folder.WriteFile("Data/Tickets.Txt", storeBytes);
        Window().FormShow();
        Window().ComboRight->SetText("AND");
        RefreshTicketsStoreView(DataMod->QueTickets);
    }
    std::string Store() const { return folder.ReadFile("Data/Tickets.Txt"); }

    void Sql(const std::string& sql) {
        TADOQuery query("testQuery", &DataMod->daConnect);
        query.SetSQL(sql);
        query.ExecSQL();
    }
    // Ticks row id with the given condition texts.
    void Tick(int id, const std::string& condition, const std::string& includePos,
              const std::string& holdRemove = "1") {
        Sql("update Filters set Checked='1', Condition='" + condition + "', IncludePos='" + includePos +
            "', HoldRemove='" + holdRemove + "' where ID=" + std::to_string(id));
    }
    // One more checked row of its own.
    void AddCheckedRow(int id, const std::string& type, const std::string& caption, const std::string& condition,
                       const std::string& tag, const std::string& memo) {
        Sql("insert into Filters values (" + std::to_string(id) + ", '1', '" + type + "', '" + caption + "', '" +
            caption + "', '" + condition + "', '" + tag + "', '', '1', '" + memo + "', '')");
    }

    // Table FilterReport as texts, row by row (a null first column reads "").
    std::vector<std::vector<std::string>> ReportTable() {
        TADOQuery query("testQuery", &DataMod->daConnect);
        query.SetSQL("select * from FilterReport");
        query.Open();
        std::vector<std::vector<std::string>> rows;
        for (query.First(); !query.Eof(); query.Next())
            rows.push_back({query.Fields(0).AsString(), query.Fields(1).AsString(), query.Fields(2).AsString()});
        return rows;
    }

    // Keeps the dialog's message loop running until the dialog closes itself.
    static void WaitUntilClosed(QDialog& dialog) {
        if (!dialog.isVisible()) return;
        QEventLoop loop;
        QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        QTimer guard;  // a dialog that never closes fails the test instead of hanging it
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(120000);
        loop.exec();
        EXPECT_FALSE(dialog.isVisible()) << "the filtering dialog did not close";
    }
    // The filtering dialog's modal show: waits until the run has ended.
    void QueueRunToEnd() {
        dialogs->QueueModal([](QDialog& dialog) {
            WaitUntilClosed(dialog);
            return 0;
        });
    }
    // Runs the ticked filters over the store and keeps every ticket; the
    // store's failed marks afterwards, ticket by ticket.
    std::vector<bool> RunFilters() {
        dialogs->Clear();
        QueueRunToEnd();
        dialogs->QueueModal([](QDialog&) { return 0; });  // the report
        dialogs->QueueAnswer(MsgAnswer::No);              // "Delete all failed lines ?"
        Window().BitBtnFiltering->click();
        std::vector<bool> failed;
        const std::string store = Store();
        for (size_t at = store.find('w'); at != std::string::npos; at = store.find('w', at + 1))
            failed.push_back(store[at - 1] == 'y');
        return failed;
    }
    // The report window's modal show: what its grid shows.
    void QueueReportCapture(GridTable& shown) {
        dialogs->QueueModal([&shown](QDialog& dialog) {
            shown = GridContent(*static_cast<TfilterrepForm&>(dialog).DBGridEhFBase, true);
            return 0;
        });
    }

    // The texts of the message boxes shown, in order.
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const auto& message : dialogs->Messages()) texts.push_back(message.Text);
        return texts;
    }
    std::vector<std::string> ModalObjects() {
        std::vector<std::string> names;
        for (const auto& modal : dialogs->Modals()) names.push_back(modal.ObjectName);
        return names;
    }

private:
    std::unique_ptr<TfilterrepForm> report_;
};
