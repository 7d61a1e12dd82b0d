/*
 * Counts, for every single number, pair or triple drawn from 1 to highest, how many store tickets
 * hold it, and writes those counts into table nsStat. CountTicketCombinations scans the store
 * once. It reduces each ticket to its distinct in-range numbers in ascending order and bumps cells
 * of a dense table indexed by those numbers in base 81, then reads the cells out in the order
 * ForEachCombination walks. WriteCombinationStats walks that same order again, so each position in
 * the counts list lines up with its combination. CombinationText and AppearRateText format the
 * text fields of each row.
 */
#include "tickets/CombinationStats.h"

#include "platform/Exceptions.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/text/Convert.h"
#include "tickets/StoreFile.h"
#include "tickets/StoreScan.h"

#include <bit>
#include <cstdio>
#include <optional>

namespace {

// Counts live in a dense table indexed by the numbers themselves (each 0 to
// 80, so base 81); the lexicographic list is read out of it at the end.
constexpr int Base = 81;

// 81 to the power size: 81, 6561 or 531441 cells for size 1, 2 or 3, so a triple table holds about
// 4 MB of int64 counts.
int64_t DenseSize(int size) {
    int64_t cells = 1;
    for (int i = 0; i < size; ++i) cells *= Base;
    return cells;
}

// Calls visit(numbers) for every combination of size numbers of 1..highest in
// lexicographic order.
template <class Visit>
void ForEachCombination(int highest, int size, Visit&& visit) {
    // Only sizes 1 to 3 are handled, and unused positions are passed as 0. For highest 5 and size
    // 2 the calls run (1,2), (1,3), ..., (4,5), ten in all.
    if (size == 1) {
        for (int a = 1; a <= highest; ++a) visit(a, 0, 0);
    } else if (size == 2) {
        for (int a = 1; a <= highest; ++a)
            for (int b = a + 1; b <= highest; ++b) visit(a, b, 0);
    } else {
        for (int a = 1; a <= highest; ++a)
            for (int b = a + 1; b <= highest; ++b)
                for (int c = b + 1; c <= highest; ++c) visit(a, b, c);
    }
}

}  // namespace

std::vector<int64_t> CountTicketCombinations(const std::string& storePath, int highest, int size) {
    // Rejecting these first keeps every number below Base and every bit inside the two 64-bit
    // words.
    if (size < 1 || size > 3 || highest < size || highest > 80) return {};
    std::vector<int64_t> dense(static_cast<std::size_t>(DenseSize(size)), 0);

    const StoreFile store(storePath);
    if (store.GetState() == StoreFile::State::Failed) throw Exception(ReadFileError(storePath));
    if (store.IsOpen()) {
        // Numbers 1..highest of the ticket, each once, ascending.
        uint64_t inRange[2] = {0, 0};
        // Bit n is set for each n in 1..highest; n >> 6 picks the word, so 1..63 land in word 0
        // and 64..80 in word 1.
        for (int n = 1; n <= highest; ++n) inRange[n >> 6] |= uint64_t{1} << (n & 63);
        int64_t* counts = dense.data();
        ScanStore(store, [&](const Ticket& ticket) {
            uint64_t held[2] = {0, 0};
            for (const int number : ticket.Numbers) {
                // A negative number turns into a large unsigned value and fails the bit < 128
                // test, so it is dropped along with 128 and above.
                const unsigned bit = static_cast<unsigned>(number);
                if (bit < 128) held[bit >> 6] |= uint64_t{1} << (bit & 63);
            }
            held[0] &= inRange[0];
            held[1] &= inRange[1];
            int distinct[80];
            int n = 0;
            // Reading bits low to high, word 0 first, yields each kept number once in ascending
            // order. At most 80 bits can be set, so distinct never overflows.
            for (int word = 0; word < 2; ++word)
                for (uint64_t bits = held[word]; bits != 0; bits &= bits - 1)
                    distinct[n++] = word * 64 + std::countr_zero(bits);
            if (size == 1) {
                for (int i = 0; i < n; ++i) ++counts[distinct[i]];
            } else if (size == 2) {
                // Cells are only touched with the smaller number first, matching the read-out
                // index. A ticket 3 17 22 adds one to cells 3*81+17, 3*81+22 and 17*81+22.
                for (int i = 0; i < n; ++i) {
                    int64_t* row = counts + distinct[i] * Base;
                    for (int j = i + 1; j < n; ++j) ++row[distinct[j]];
                }
            } else {
                for (int i = 0; i < n; ++i)
                    for (int j = i + 1; j < n; ++j) {
                        int64_t* row = counts + (distinct[i] * Base + distinct[j]) * Base;
                        for (int l = j + 1; l < n; ++l) ++row[distinct[l]];
                    }
            }
            return true;
        });
    }

    // One entry per combination; for highest 80 and size 3 that is 82160 entries.
    std::vector<int64_t> result;
    ForEachCombination(highest, size, [&](int a, int b, int c) {
        const int64_t index = size == 1 ? a : size == 2 ? a * Base + b : (a * Base + b) * Base + c;
        result.push_back(dense[static_cast<std::size_t>(index)]);
    });
    return result;
}

std::string CombinationText(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += ' ';
        text += NumberText(numbers[i]);
    }
    return text;
}

std::string AppearRateText(int64_t count, int64_t total) {
    if (total == 0) return "0.00%";
    // The quotient passes through float before it is formatted. Count 1 of total 6 gives
    // 0.16666..., printed as 16.67%.
    const float share = static_cast<float>(static_cast<double>(count) / static_cast<double>(total));
    char text[64];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(share) * 100.0);
    return text;
}

void WriteCombinationStats(TADOQuery& query, int highest, int size, const std::vector<int64_t>& counts,
                           const std::function<void()>& onRows, int64_t rowsPerStep) {
    // total is the sum over all combinations, so each rate is a share of all counted hits, not of
    // tickets.
    int64_t total = 0;
    for (const int64_t count : counts) total += count;

    TADOConnection* connection = query.Connection();
    if (!connection) throw EDatabaseError("nsADOQuery has no connection");
    query.Close();
    std::optional<TTransaction> transaction;
    // A transaction is only opened here when none is running on the connection. Inside a caller's
    // transaction, nothing is committed here.
    if (!connection->InTransaction()) transaction.emplace(*connection);
    query.DisableControls();
    try {
        query.SetSQL("delete from nsStat");
        query.ExecSQL();
        query.Close();
        query.SetSQL("select * from nsStat");
        query.Open();
        query.First();
        std::size_t position = 0;
        int64_t untilStep = rowsPerStep;
        std::vector<int> numbers;
        ForEachCombination(highest, size, [&](int a, int b, int c) {
            // If counts is shorter than the combination list, writing ends early; extra counts are
            // never written.
            if (position >= counts.size()) return;
            const int64_t count = counts[position++];
            // Assigning all three and then resizing drops the 0 placeholders of sizes 1 and 2.
            numbers.assign({a, b, c});
            numbers.resize(static_cast<std::size_t>(size));
            query.Append();
            // position was already advanced, so StatNo runs from 1.
            query.Fields(0).SetAsInteger(static_cast<int64_t>(position));
            query.Fields(1).SetAsString(CombinationText(numbers));
            query.Fields(2).SetAsInteger(count);
            query.Fields(3).SetAsString(AppearRateText(count, total));
            query.Post();
            // With rowsPerStep 1000, onRows runs after rows 1000, 2000 and so on; rows after the
            // last full step raise no call.
            if (rowsPerStep > 0 && --untilStep == 0) {
                untilStep = rowsPerStep;
                if (onRows) onRows();
            }
        });
        if (transaction) transaction->Commit();
    } catch (...) {
        // The transaction object is released first, then the query is closed and its controls
        // re-enabled, just as the normal path ends, before the exception is rethrown.
        transaction.reset();
        query.Close();
        query.EnableControls();
        throw;
    }
    query.Close();
    query.EnableControls();
}

std::string CombinationStatsSQL(bool onlyAppeared) {
    return onlyAppeared ? "select * from nsStat where AppearCount > 0" : "select * from nsStat";
}
