/*
 * Checks the ticket store against one drawing. WinningNumbers turns the winning list into bit
 * masks once, and ScanWinningTickets walks the store and formats each ticket whose main match
 * count passes MatchHolds. CheckWinningTickets writes those rows into table CheckWinning through a
 * query, replacing the old rows inside a transaction.
 */
#include "tickets/CheckWinnings.h"

#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/text/Convert.h"
#include "tickets/StoreFile.h"
#include "tickets/StoreScan.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

// The int comes from a list index; a value that names no enumerator falls through the switch to
// the false below.
bool MatchHolds(int comparison, int matched, int wanted) {
    switch (static_cast<MatchComparison>(comparison)) {
    case MatchComparison::Greater: return matched > wanted;
    case MatchComparison::Less: return matched < wanted;
    case MatchComparison::Equal: return matched == wanted;
    case MatchComparison::AtLeast: return matched >= wanted;
    case MatchComparison::AtMost: return matched <= wanted;
    }
    return false;
}

MainAndBonus SplitMainAndBonus(std::size_t listSize, int ballsPerDrawing, int bonusBallCount) {
    if (bonusBallCount <= 0) return {listSize};
    // Summed in 64 bits so a large bonus count cannot overflow int; a negative ball count counts
    // as 0. Example: 6 balls and 1 bonus ball with a list of 7 keep 6 as main, while a list of 6
    // stays all main.
    const int64_t whole = static_cast<int64_t>(std::max(ballsPerDrawing, 0)) + bonusBallCount;
    if (static_cast<int64_t>(listSize) < whole) return {listSize};
    return {listSize - static_cast<std::size_t>(bonusBallCount)};
}

int WinningNumbers::Part::Matches(const int* numbers, std::size_t size) const {
    // A bitset of the ticket's numbers 0 to 127, so a number the ticket holds twice sets one bit
    // and counts once. Negative and larger numbers are left to the Others search.
    uint64_t held[2] = {0, 0};
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned number = static_cast<unsigned>(numbers[i]);
        if (number < 128) held[number >> 6] |= uint64_t{1} << (number & 63);
    }
    int matches = std::popcount(held[0] & Mask[0]) + std::popcount(held[1] & Mask[1]);
    for (const int other : Others)
        if (std::find(numbers, numbers + size, other) != numbers + size) ++matches;
    return matches;
}

WinningNumbers::WinningNumbers(const WinningCheck& check)
    : balls_(check.BallsPerDrawing), bonusBalls_(check.BonusBallCount) {
    const std::size_t mainCount = SplitMainAndBonus(check.Winning.size(), balls_, bonusBalls_).MainCount;
    for (std::size_t i = 0; i < check.Winning.size(); ++i) {
        Part& part = i < mainCount ? main_ : bonus_;
        const int number = check.Winning[i];
        const unsigned bit = static_cast<unsigned>(number);
        // A repeated winning number sets the same bit or is skipped in Others, so each distinct
        // number counts once.
        if (bit < 128)
            part.Mask[bit >> 6] |= uint64_t{1} << (bit & 63);
        else if (std::find(part.Others.begin(), part.Others.end(), number) == part.Others.end())
            part.Others.push_back(number);
    }
}

MatchCounts WinningNumbers::Count(const int* ticket, std::size_t size) const {
    // The ticket is split by the same rule as the winning list, so a ticket shorter than balls
    // plus bonus balls is all main and its bonus count stays 0.
    const std::size_t mainCount = SplitMainAndBonus(size, balls_, bonusBalls_).MainCount;
    MatchCounts counts;
    counts.Main = main_.Matches(ticket, mainCount);
    if (bonusBalls_ > 0) counts.Bonus = bonus_.Matches(ticket + mainCount, size - mainCount);
    return counts;
}

int64_t ScanWinningTickets(const std::string& storePath, const WinningCheck& check,
                           const std::function<void(const CheckWinningRow&)>& onRow,
                           const std::function<void(int64_t)>& onProgress, int64_t progressEvery) {
    const StoreFile store(storePath);
    if (store.GetState() == StoreFile::State::Failed) throw Exception("File error!");
    if (!store.IsOpen()) return 0;

    const WinningNumbers winning(check);
    const bool withBonus = check.BonusBallCount > 0;
    // The longest ticket text: MaxTicketNumbers numbers of up to eleven
    // characters and a blank each; the matched text: two counts and " + ".
    char numbersText[MaxTicketNumbers * 12];
    char matchedText[32];
    int64_t position = 0;
    int64_t matches = 0;
    int64_t untilProgress = progressEvery;
    ScanStore(store, [&](const Ticket& ticket) {
        // Counts every ticket read, matched or not, so TicketNo is the ticket's place from 1.
        ++position;
        const MatchCounts counts = winning.Count(ticket.Numbers.data(), ticket.Numbers.size());
        if (MatchHolds(check.Comparison, counts.Main, check.Wanted)) {
            char* out = numbersText;
            for (const int number : ticket.Numbers) {
                out = PutDecimal(out, number, true);
                *out++ = ' ';
            }
            char* matched = PutDecimal(matchedText, counts.Main, false);
            if (withBonus) {
                std::memcpy(matched, " + ", 3);
                matched = PutDecimal(matched + 3, counts.Bonus, false);
            }
            ++matches;
            // The row's texts point into the two buffers, which the next matching ticket
            // overwrites.
            onRow(CheckWinningRow{matches,
                                  position,
                                  {numbersText, static_cast<std::size_t>(out - numbersText)},
                                  {matchedText, static_cast<std::size_t>(matched - matchedText)}});
        }
        // A countdown: with progressEvery 1000, onProgress gets 1000, 2000 and so on; with 0 or
        // less it never fires.
        if (progressEvery > 0 && --untilProgress == 0) {
            untilProgress = progressEvery;
            if (onProgress) onProgress(position);
        }
        return true;
    });
    return matches;
}

namespace {

void ReopenCheckWinning(TADOQuery& query) {
    query.Close();
    query.SetSQL("select * from CheckWinning");
    query.Open();
}

}  // namespace

CheckResult CheckWinningTickets(TADOQuery& query, const std::string& storePath, const WinningCheck& check,
                                const std::function<void(int64_t)>& onProgress, int64_t progressEvery) {
    {
        // Opened only to tell a missing or empty store from one that fails before the table is
        // touched; the block ends its life before the scan opens the store again.
        const StoreFile store(storePath);
        if (store.GetState() == StoreFile::State::Failed) throw Exception("File error!");
        if (!store.IsOpen()) return CheckResult::EmptyStore;
    }
    TADOConnection* connection = query.Connection();
    if (!connection) throw EDatabaseError("checkQuery has no connection");

    query.Close();
    std::optional<TTransaction> transaction;
    // A transaction the caller already holds is left to the caller: nothing is committed or rolled
    // back here then.
    if (!connection->InTransaction()) transaction.emplace(*connection);
    query.DisableControls();
    try {
        query.SetSQL("delete from CheckWinning");
        query.ExecSQL();
        // Reopened on the emptied table so the rows below can be appended.
        ReopenCheckWinning(query);
        std::string numbers;
        std::string matched;
        ScanWinningTickets(
            storePath, check,
            [&](const CheckWinningRow& row) {
                // Copied because the row's views are valid only during this call.
                numbers.assign(row.TicketNumbers);
                matched.assign(row.Matched);
                query.Append();
                query.Fields(0).SetAsInteger(row.MatchNo);
                query.Fields(1).SetAsInteger(row.TicketNo);
                query.Fields(2).SetAsString(numbers);
                query.Fields(3).SetAsString(matched);
                query.Post();
            },
            onProgress, progressEvery);
        if (transaction) transaction->Commit();
    } catch (...) {
        transaction.reset();  // rolls back to the rows of the last check
        try {
            // A failure to reopen is swallowed so that the original error is the one rethrown.
            ReopenCheckWinning(query);
        } catch (...) {
        }
        query.EnableControls();
        throw;
    }
    query.EnableControls();
    query.First();
    return CheckResult::Checked;
}

void ClearCheckWinning(TADOQuery& query) {
    query.Close();
    query.SetSQL("delete from CheckWinning");
    query.ExecSQL();
    ReopenCheckWinning(query);
}
