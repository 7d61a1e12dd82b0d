/*
 * Counts the pages and tickets of the store and loads one page of tickets into a query's table.
 * CountTicketPages takes the mark count from the PageIndex. CountTickets counts "w" bytes block by
 * block. LoadTicketsPage finds the page's offset with FindPageStart, which checks the index
 * against the byte before that offset. It then walks the store with ScanStore and appends one row
 * per ticket, inside a transaction it opens only when the connection has none.
 */
#include "tickets/TicketStore.h"

#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/text/Convert.h"
#include "base/MainState.h"
#include "tickets/ByteCount.h"
#include "tickets/PageIndex.h"
#include "tickets/StoreFile.h"
#include "tickets/StoreScan.h"

#include <limits>
#include <optional>

namespace {

// "创建映射文件失败!" in code page 936, as the program has always shown it.
const char* const PageMapError = "\xB4\xB4\xBD\xA8\xD3\xB3\xC9\xE4\xCE\xC4\xBC\xFE\xCA\xA7\xB0\xDC!";

// A count above the int maximum is clamped to that maximum instead of wrapping to a negative
// value.
int ClampCount(uint64_t count) {
    constexpr uint64_t most = static_cast<uint64_t>(std::numeric_limits<int>::max());
    return static_cast<int>(count > most ? most : count);
}

// A store whose page index has gone stale under us is indexed again.
std::optional<PageIndex::PageStart> FindPageStart(const StoreFile& file, int page) {
    // At most two tries. An offset not preceded by "p" makes the index forgotten and asked for
    // again; a second mismatch gives no page.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto start = PageIndexOf(file)->Start(file, page);
        if (!start) return std::nullopt;
        char before = 'p';
        // An offset of 0 needs no mark before it. A failed read leaves NUL in before, which counts
        // as a mismatch.
        if (start->Offset > 0 && file.ReadAt(start->Offset - 1, &before, 1) != 1) before = '\0';
        if (before == 'p') return start;
        ForgetPageIndex(file.Path());
    }
    return std::nullopt;
}

}  // namespace

int CountTicketPages(const std::string& path) {
    const StoreFile file(path);
    switch (file.GetState()) {
    case StoreFile::State::Missing:
    case StoreFile::State::Empty: return 0;
    case StoreFile::State::Failed: throw Exception(PageMapError);
    case StoreFile::State::Open: break;
    }
    return ClampCount(PageIndexOf(file)->MarkCount());
}

int CountTickets(const std::string& path) {
    const StoreFile file(path);
    switch (file.GetState()) {
    case StoreFile::State::Missing:
    case StoreFile::State::Empty: return 0;
    case StoreFile::State::Failed: throw Exception("File read error!");
    case StoreFile::State::Open: break;
    }
    uint64_t tickets = 0;
    ReadStoreBlocks(file,
                    [&](const char* bytes, std::size_t size, uint64_t) { tickets += CountByte(bytes, size, 'w'); });
    return ClampCount(tickets);
}

std::string TicketNumbersText(const int* numbers, std::size_t count) {
    std::string text;
    // Three bytes per number is only a reserve hint; longer numbers still fit.
    text.reserve(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += ' ';
        text += NumberText(numbers[i]);
    }
    return text;
}

void LoadTicketsPage(int page, TADOQuery& query, const std::string& path, const std::string& tableName) {
    // The query is reopened before the file is checked, so even a missing store leaves the query
    // open on the table.
    query.Close();
    query.SetSQL("Select * from " + tableName);
    query.Open();

    const StoreFile file(path);
    if (file.GetState() == StoreFile::State::Missing || file.GetState() == StoreFile::State::Empty) return;
    if (file.GetState() == StoreFile::State::Failed) throw Exception("File error!");

    std::optional<PageIndex::PageStart> start = FindPageStart(file, page);
    if (!start) return;
    // A page that does not begin after a ticket end is found by walking from the
    // first byte, counting marks.
    int64_t pageOfWalk = 1;
    uint64_t from = 0;
    // A clean start lets the walk begin at the page's own offset as page page. Otherwise it begins
    // at byte 0 as page 1: for page 3, two marks must pass before rows are added.
    if (start->Clean) {
        pageOfWalk = page;
        from = start->Offset;
    }

    // IDs follow CurrentTicketPage, not page. With CurrentTicketPage 2, the first row is
    // TicketsPerPage + 1.
    int64_t rowNumber = (static_cast<int64_t>(CurrentTicketPage) - 1) * TicketsPerPage;
    int rows = 0;
    TADOConnection* connection = query.Connection();
    std::optional<TTransaction> transaction;
    // An outer transaction is left to its owner.
    if (connection && !connection->InTransaction()) transaction.emplace(*connection);
    query.DisableControls();
    try {
        ScanStore(
            file, from,
            [&](const Ticket& ticket) {
                // Tickets of pages before the wanted one are passed over.
                if (pageOfWalk != page) return true;
                ++rowNumber;
                query.Append();
                query.Fields(0).SetAsString(IntToStr(rowNumber));
                query.Fields(1).SetAsString(TicketNumbersText(ticket.Numbers.data(), ticket.Numbers.size()));
                query.Fields(2).SetAsString(ticket.Status == TicketStatus::Failed ? "x" : " ");
                query.Post();
                // False after TicketsPerPage rows stops the walk.
                return ++rows < TicketsPerPage;
            },
            [&] { return ++pageOfWalk <= page; });
    } catch (...) {
        // Rows posted before the failure stay, as each row is posted on its own.
        if (transaction) transaction->Commit();
        query.EnableControls();
        throw;
    }
    if (transaction) transaction->Commit();
    query.EnableControls();
    // The query is moved to the first row only when some row was added.
    if (rows > 0) query.First();
}
