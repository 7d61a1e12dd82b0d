// The ticket store engine on a full wheel of 49 numbers taken 6, in a temporary
// folder: writing the wheel against a plain write of as many bytes, counting,
// loading the first and the last page, and deleting one ticket against a plain
// copy of the store. The store's writers flush the new store to the disk
// before it replaces the old one, so the plain write and the copy are timed
// once more with the same flush.
#include "BenchSupport.h"
#include "platform/FileSync.h"
#include "Benches.h"

#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "base/MainState.h"
#include "tickets/TicketEdits.h"
#include "tickets/TicketStore.h"
#include "tickets/TicketsView.h"
#include "wheels/WheelWriters.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A database with the table Tickets of the main database.
void CreateTicketsDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        throw Exception("cannot create " + path);
    const int rc = sqlite3_exec(db, "CREATE TABLE Tickets (\"ID\" INTEGER, \"Tickets\" TEXT, \"Tag\" TEXT);", nullptr,
                                nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw Exception("cannot create table Tickets");
}

double LoadPageMs(TADOQuery& query, const std::string& store, int page, int expectedRows) {
    EmptyTicketsTable(query);
    CurrentTicketPage = page;
    const auto start = Clock::now();
    LoadTicketsPage(page, query, store, "Tickets");
    const double ms = SecondsSince(start) * 1000.0;
    Check(query.RecordCount() == expectedRows, "rows of page " + std::to_string(page));
    return ms;
}

}  // namespace

int RunStoreBench() {
    ScratchFolder folder;
    const std::string store = folder.File("Tickets.Txt");

    // The store's own bytes come from a buffer of its first tickets, ready
    // before the clock starts; a buffer of the whole store would only add its
    // size to the peak of memory.
    std::vector<char> ready(4u << 20, 'p');

    // 1. The full wheel.
    std::vector<std::string> texts;
    const char* slots[80] = {};
    for (int number = 1; number <= WheelNumbers; ++number)
        texts.push_back((number < 10 ? "0" : "") + std::to_string(number));
    for (int i = 0; i < WheelNumbers; ++i) slots[i] = texts[i].c_str();
    // The machine's other work makes single timings vary: the writes are
    // timed as the best of a few rounds.
    constexpr int Rounds = 3;
    double wheelSeconds = 1e30;
    for (int round = 0; round < Rounds; ++round) {
        WarmPageCache(folder, WheelBytes);
        const auto start = Clock::now();
        WriteFullWheel(slots, store, WheelNumbers, WheelK);
        wheelSeconds = std::min(wheelSeconds, SecondsSince(start));
    }
    // The same wheel with the flushes left out: the writer's own work, next to
    // the plain write below.
    double unflushedWheelSeconds = 1e30;
    const SyncHandler flush = SetSyncHandler([](int, SyncTarget, const std::string&) { return 0; });
    for (int round = 0; round < Rounds; ++round) {
        fs::remove(store);
        WarmPageCache(folder, WheelBytes);
        const auto start = Clock::now();
        WriteFullWheel(slots, store, WheelNumbers, WheelK);
        unflushedWheelSeconds = std::min(unflushedWheelSeconds, SecondsSince(start));
    }
    SetSyncHandler(flush);
    Check(static_cast<int64_t>(fs::file_size(store)) == WheelBytes, "store size");
    {
        std::ifstream first(store, std::ios::binary);
        first.read(ready.data(), static_cast<std::streamsize>(ready.size()));
    }

    // 2. The same number of bytes in one plain write of a ready buffer, and
    // the same flushed to the disk as the wheel's store is.
    const std::string plain = folder.File("plain.bin");
    double plainSeconds = 1e30;
    double syncedPlainSeconds = 1e30;
    for (int round = 0; round < Rounds; ++round) {
        WarmPageCache(folder, WheelBytes);
        auto start = Clock::now();
        PlainWrite(plain, ready, WheelBytes);
        plainSeconds = std::min(plainSeconds, SecondsSince(start));
        fs::remove(plain);
        WarmPageCache(folder, WheelBytes);
        start = Clock::now();
        PlainWrite(plain, ready, WheelBytes);
        SyncToDisk(plain);
        syncedPlainSeconds = std::min(syncedPlainSeconds, SecondsSince(start));
        fs::remove(plain);
    }

    // 3. Counting, and the first and the last page.
    auto start = Clock::now();
    const int tickets = CountTickets(store);
    const int pages = CountTicketPages(store);
    const double countSeconds = SecondsSince(start);
    Check(tickets == WheelTickets, "ticket count");
    Check(pages == WheelPages, "page count");

    const std::string database = folder.File("tickets.db");
    CreateTicketsDatabase(database);
    TADOConnection connection("daConnect");
    connection.SetConnectionString("Data Source=" + database + ";");
    connection.Open();
    double firstPageMs = 0;
    double lastPageMs = 0;
    {
        TADOQuery query("QueTickets", &connection);
        firstPageMs = LoadPageMs(query, store, 1, 100);
        lastPageMs = LoadPageMs(query, store, pages, static_cast<int>(WheelTickets - (WheelPages - 1) * 100));
    }

    // 4. Deleting one ticket in the middle, against a plain copy of the store.
    const std::string copy = folder.File("copy.Txt");
    start = Clock::now();
    fs::copy_file(store, copy);
    const double copySeconds = SecondsSince(start);
    fs::remove(copy);
    start = Clock::now();
    fs::copy_file(store, copy);
    SyncToDisk(copy);
    const double syncedCopySeconds = SecondsSince(start);
    fs::remove(copy);

    start = Clock::now();
    DeleteTicketFromFile(store, WheelTickets / 2);
    const double deleteSeconds = SecondsSince(start);
    Check(CountTickets(store) == WheelTickets - 1, "tickets after the delete");

    std::printf("full_wheel_s: %.3f\n", wheelSeconds);
    std::printf("plain_write_s: %.3f\n", plainSeconds);
    std::printf("wheel_vs_write_ratio: %.2f\n", wheelSeconds / plainSeconds);
    std::printf("unflushed_wheel_s: %.3f\n", unflushedWheelSeconds);
    std::printf("unflushed_wheel_vs_write_ratio: %.2f\n", unflushedWheelSeconds / plainSeconds);
    std::printf("synced_write_s: %.3f\n", syncedPlainSeconds);
    std::printf("wheel_vs_synced_write_ratio: %.2f\n", wheelSeconds / syncedPlainSeconds);
    std::printf("count_s: %.3f\n", countSeconds);
    std::printf("first_page_ms: %.2f\n", firstPageMs);
    std::printf("last_page_ms: %.2f\n", lastPageMs);
    std::printf("delete_s: %.3f\n", deleteSeconds);
    std::printf("copy_s: %.3f\n", copySeconds);
    std::printf("delete_vs_copy_ratio: %.2f\n", deleteSeconds / copySeconds);
    std::printf("synced_copy_s: %.3f\n", syncedCopySeconds);
    std::printf("delete_vs_synced_copy_ratio: %.2f\n", deleteSeconds / syncedCopySeconds);
    std::printf("peak_mib: %.1f\n", PeakMiB());
    return 0;
}
