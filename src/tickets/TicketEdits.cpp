/*
 * Each edit takes the store's lock, opens the store and passes RewriteTicketStore a rule that sees
 * every ticket with its position. The rule decides what reaches the output: out.Unchanged copies a
 * ticket, out.Write writes given numbers and status, and a ticket handed to neither is left out.
 * The lock is taken before the store opens and is held until the background close has been
 * started.
 */
#include "tickets/TicketEdits.h"

#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "tickets/StoreFile.h"
#include "tickets/StoreLock.h"
#include "tickets/StoreRewrite.h"
#include "tickets/TicketFormat.h"

#include <algorithm>

namespace {

// Rewrites a store that must hold something by the rule.
template <class Rule>
void EditStore(const std::string& path, const std::string& errorText, Rule&& rule) {
    const StoreLock lock(path);
    StoreFile store(path);
    if (!store.IsOpen()) throw Exception(errorText);
    RewriteTicketStore(path, store, rule);
    store.CloseInBackground();
}

}  // namespace

void AddTicketToFile(const std::string& path, const std::vector<int>& numbers) {
    // Both checks run before the lock is taken, so bad input raises without the store being
    // opened.
    if (numbers.size() > static_cast<std::size_t>(MaxTicketNumbers))
        throw EConvertError("A ticket holds at most " + IntToStr(MaxTicketNumbers) + " numbers");
    for (const int number : numbers)
        if (number < 0 || number > 99) throw EConvertError("'" + IntToStr(number) + "' is not a valid ticket number");

    const StoreLock lock(path);
    StoreFile store(path);
    // Only the Failed state raises here, not every store that is not open as in EditStore, so
    // other states still reach the rewrite.
    if (store.GetState() == StoreFile::State::Failed) throw Exception(ReadFileError(path));
    RewriteTicketStore(
        path, store, [](const Ticket& ticket, int64_t, auto& out) { out.Unchanged(ticket); }, &numbers);
    store.CloseInBackground();
}

void DeleteTicketFromFile(const std::string& path, int64_t index) {
    // Only the ticket whose position equals index is left out, so an index that matches no
    // position copies every ticket.
    EditStore(path, ReadFileError(path), [index](const Ticket& ticket, int64_t at, auto& out) {
        if (at != index) out.Unchanged(ticket);
    });
}

void SortTicketNumbers(const std::string& path, int ballsPerDrawing, int bonusBallCount) {
    // Example: six balls with one bonus ball and ticket 12 3 40 8 22 1 5 give count 6 and 1 3 8 12
    // 22 40 5. Without bonus balls the limit is MaxTicketNumbers, which takes in every number.
    const std::size_t mainNumbers =
        bonusBallCount > 0 ? static_cast<std::size_t>(std::max(ballsPerDrawing, 0)) : MaxTicketNumbers;
    EditStore(path, ReadFileError(path), [mainNumbers](const Ticket& ticket, int64_t, auto& out) {
        const std::size_t count = std::min(mainNumbers, ticket.Numbers.size());
        // A prefix that is already sorted keeps the ticket's own bytes.
        if (std::is_sorted(ticket.Numbers.begin(), ticket.Numbers.begin() + count)) {
            out.Unchanged(ticket);
            return;
        }
        // Readers keep a ticket in an array of MaxTicketNumbers, so the copy fits.
        int numbers[MaxTicketNumbers];
        std::copy(ticket.Numbers.begin(), ticket.Numbers.end(), numbers);
        std::sort(numbers, numbers + count);
        out.Write({numbers, ticket.Numbers.size()}, ticket.Status);
    });
}

void DeleteXTaggedTickets(const std::string& path) {
    EditStore(path, ReadFileError(path), [](const Ticket& ticket, int64_t, auto& out) {
        if (ticket.Status == TicketStatus::Passed) out.Unchanged(ticket);
    });
}

void DeleteBlankTaggedTickets(const std::string& path) {
    EditStore(path, "Read FileError!", [](const Ticket& ticket, int64_t, auto& out) {
        // Passed tickets are dropped because the rule does nothing for them.
        if (ticket.Status == TicketStatus::Failed) out.Write(ticket.Numbers, TicketStatus::Passed);
    });
}
