/*
 * Appends bonus numbers to every ticket of the store in one of three modes, writing a new store
 * through a writer that commits only at the end. AppendBonusNumbers checks the combinations, takes
 * the store lock, opens the store and picks the mode. All writes each ticket once per combination
 * in a single scan. InTurn and Random go through RewriteInStretches, which splits a large store
 * into chunks rewritten side by side or scans a small one in one pass, building a fresh
 * per-stretch rule from the chunk's bytes and the count of tickets before it. Random's chunks take
 * their draws from OrderedDraws in store order.
 */
#include "generators/BonusAttachment.h"

#include "base/Random.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "tickets/ByteCount.h"
#include "tickets/StoreFile.h"
#include "tickets/StoreLock.h"
#include "tickets/StoreRewrite.h"
#include "tickets/StoreScan.h"
#include "tickets/TicketStoreWriter.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Bonus numbers are values a ticket writes with two digits.
constexpr int HighestTicketValue = 99;

// Ends every refusal message, and is the whole message when a chunk gives up because an earlier
// chunk failed or its drawn values run short.
const char* const NothingChanged = "The tickets were left as they were.";

// Draws the bonus numbers of one ticket in Random mode: k different values of
// the pool, ascending.
class TicketDraw {
public:
    // Keeps only a pointer into pool's storage, so the vector must outlive the draw and must not
    // be resized while it is in use; n counts pool entries, repeats included.
    TicketDraw(const std::vector<int>& pool, int k)
        : pool_(pool.data()), n_(static_cast<uint32_t>(pool.size())), k_(k) {}

    int K() const { return k_; }

    // Writes exactly k bytes to out, smallest first. A repeated pool value has a higher chance of
    // being picked but is taken only once, so the loop ends only when the pool holds k different
    // values, which CheckBonusNumbers requires for Random. Example: pool {7, 70, 7}, k 2,
    // positions 0, 2, 1 give 7, then 7 again (drawn again), then 70, written as 7, 70.
    void Draw(RandomSource& source, uint8_t* out) const {
        // Two words cover values 0 to 127; value 70 sets bit 6 of word 1. CheckBonusNumbers has
        // kept pool values within 0 to 99.
        uint64_t drawn[2] = {0, 0};  // values 0 to 99 as bits
        for (int count = 0; count < k_;) {
            // The low 32 bits of the next value, modulo the pool's size, pick a pool position.
            const int value = pool_[static_cast<uint32_t>(source.Next()) % n_];
            uint64_t& word = drawn[value >> 6];
            const uint64_t bit = uint64_t{1} << (value & 63);
            if (word & bit) continue;  // already drawn for this ticket: draw again
            word |= bit;
            ++count;
        }
        // Reads word 0 before word 1 and each word's lowest set bit first, so the bytes come out
        // ascending; bits &= bits - 1 clears that bit.
        for (int w = 0; w < 2; ++w)
            for (uint64_t bits = drawn[w]; bits != 0; bits &= bits - 1)
                *out++ = static_cast<uint8_t>(w * 64 + __builtin_ctzll(bits));
    }

private:
    const int* pool_;
    uint32_t n_;
    int k_;
};

// The draws of a store rewritten in chunks side by side: the chunks take their
// tickets' draws strictly in store order, each once every ticket before it
// has drawn, so that the sequence goes exactly as in one pass.
class OrderedDraws {
public:
    // Holds references to draw and source, which must outlive every Take.
    OrderedDraws(const TicketDraw& draw, RandomSource& source) : draw_(draw), source_(source) {}

    // The draws of tickets first + 1 to first + count into out, k bytes each.
    void Take(int64_t first, int64_t count, std::vector<uint8_t>& out) {
        std::unique_lock<std::mutex> lock(mutex_);
        // Waits until drawn_ reaches first, which happens only once the chunk just before this one
        // has drawn. Example: chunks of 300 and 200 tickets starting at 0 and 300; the second
        // waits until the first sets drawn_ to 300.
        turn_.wait(lock, [&] { return aborted_ || drawn_ == first; });
        if (aborted_) throw Exception(NothingChanged);  // a chunk before failed; its failure is the one reported
        // A failed allocation marks the run aborted and wakes every waiter, so later chunks throw
        // instead of waiting for a drawn_ that no chunk will advance.
        try {
            out.resize(static_cast<std::size_t>(count) * static_cast<std::size_t>(draw_.K()));
        } catch (...) {
            aborted_ = true;
            turn_.notify_all();
            throw;
        }
        // Draws while holding the lock, so no other chunk uses the shared source in between and
        // the values match a single ticket-by-ticket pass.
        for (int64_t i = 0; i < count; ++i) draw_.Draw(source_, out.data() + i * draw_.K());
        drawn_ = first + count;
        // Unlocks before notifying, so a woken chunk can take the mutex at once.
        lock.unlock();
        turn_.notify_all();
    }

private:
    const TicketDraw& draw_;
    RandomSource& source_;
    std::mutex mutex_;
    std::condition_variable turn_;
    // Tickets drawn so far, counted from the store's first ticket.
    int64_t drawn_ = 0;
    bool aborted_ = false;
};

// The ticket's numbers, then room for k more; raises when the ticket would
// pass the most numbers a ticket holds.
std::size_t StartTicket(const Ticket& ticket, int k, int* numbers) {
    const std::size_t count = ticket.Numbers.size();
    // numbers must have room for MaxTicketNumbers ints; this check keeps count + k within it, and
    // the returned count is where the bonus values start.
    if (count + static_cast<std::size_t>(k) > static_cast<std::size_t>(MaxTicketNumbers))
        throw Exception("A ticket with its bonus numbers would hold more than " + IntToStr(MaxTicketNumbers) +
                        " numbers. " + NothingChanged);
    std::copy(ticket.Numbers.begin(), ticket.Numbers.end(), numbers);
    return count;
}

// Rewrites the store stretch by stretch: makeStretch(bytes, size, firstIndex)
// gives the rule of one stretch, stretch(const Ticket&, out), for a chunk of a
// large store (bytes of size, firstIndex tickets before it, chunks worked on
// side by side), or for the whole of a small store read in one pass (bytes
// null).
template <class MakeStretch>
void RewriteInStretches(const std::string& path, const StoreFile& store, MakeStretch&& makeStretch) {
    using namespace store_rewrite_detail;
    // The bytes from tail.Begin on are not rewritten; they are handed unchanged to the output.
    const StoreTail tail = FindStoreTail(store);
    const std::vector<uint64_t> bounds = ChunkBounds(store, tail.Begin);
    // A non-empty bounds list sends the store through RunChunks; an empty one means a single pass
    // with one writer.
    if (!bounds.empty()) {
        RunChunks(
            path, store, bounds,
            [&](char* bytes, std::size_t size, int64_t firstIndex, bool endsTheStore, ChunkOutput& out) {
                out.Start(bytes, size, firstIndex, endsTheStore);
                // Each chunk gets its own stretch, so a cursor or read position is not shared
                // between chunks running side by side.
                auto stretch = makeStretch(static_cast<const char*>(bytes), size, firstIndex);
                ScanTickets(
                    bytes, bytes + size,
                    [&](const Ticket& ticket) {
                        stretch(ticket, out);
                        return true;
                    },
                    [&] {
                        out.PageMark();
                        return true;
                    });
                out.Finish();
            },
            nullptr, tail);
        return;
    }
    TicketStoreWriter writer(path);
    PassOutput out(writer);
    // A null bytes pointer and firstIndex 0 tell the factory that it covers the whole store from
    // the first ticket.
    auto stretch = makeStretch(static_cast<const char*>(nullptr), std::size_t{0}, int64_t{0});
    ScanStore(
        store, 0,
        [&](const Ticket& ticket) {
            stretch(ticket, out);
            return true;
        },
        [] { return true; }, tail.Begin);
    // Reached only after every ticket is written; an exception before this point skips the commit.
    writer.Commit(tail);
}

// a x b, or "more than" the cap when it passes it.
std::string ProductText(uint64_t a, uint64_t b) {
    // The 128-bit product cannot overflow. Testing a on its own also catches an a already capped
    // by Binomial. Example: 3 x 5 gives "15".
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    if (a >= CombinationCountCap || product >= CombinationCountCap)
        return "more than " + std::to_string(CombinationCountCap);
    return std::to_string(static_cast<uint64_t>(product));
}

// Counts tickets as the number of 'w' bytes in the store's blocks.
int64_t CountStoreTickets(const StoreFile& store) {
    int64_t tickets = 0;
    ReadStoreBlocks(store, [&](const char* bytes, std::size_t size, uint64_t) {
        tickets += static_cast<int64_t>(CountByte(bytes, size, 'w'));
    });
    return tickets;
}

void AppendAll(const std::string& path, const StoreFile& store, const Combinations& combinations) {
    const uint64_t perTicket = combinations.Count();
    const int64_t tickets = CountStoreTickets(store);
    // Dividing instead of multiplying avoids overflow. Example: 1,000 tickets allow at most
    // 2,147,483 combinations each, so 2,147,484 is refused.
    if (tickets > 0 && perTicket > static_cast<uint64_t>(MaxStoreTickets / tickets)) {
        throw Exception("With every combination of the bonus numbers the " + IntToStr(tickets) +
                        " tickets would become " + ProductText(perTicket, static_cast<uint64_t>(tickets)) +
                        ", more than 2147483647. " + NothingChanged);
    }
    const int k = combinations.K;
    // One cursor serves every ticket: Next returns false only after wrapping to the first
    // combination, so each ticket's loop starts at rank 0.
    CombinationCursor cursor(combinations);
    const StoreTail tail = FindStoreTail(store);
    TicketStoreWriter writer(path);
    ScanStore(
        store, 0,
        [&](const Ticket& ticket) {
            int numbers[MaxTicketNumbers];
            const std::size_t count = StartTicket(ticket, k, numbers);
            // Writes one ticket per combination; with C(4, 2) = 6, each ticket becomes six.
            do {
                std::memcpy(numbers + count, cursor.Values(), sizeof(int) * static_cast<std::size_t>(k));
                writer.Write({numbers, count + static_cast<std::size_t>(k)}, TicketStatus::Passed);
            } while (cursor.Next());
            return true;
        },
        [] { return true; }, tail.Begin);
    writer.Commit(tail);
}

void AppendInTurn(const std::string& path, const StoreFile& store, const Combinations& combinations) {
    // At least 1, because CheckBonusNumbers refuses combinations whose count is 0.
    const uint64_t cycle = combinations.Count();
    const int k = combinations.K;
    RewriteInStretches(path, store, [&](const char*, std::size_t, int64_t firstIndex) {
        CombinationCursor cursor(combinations);
        // Ticket firstIndex + 1 takes rank firstIndex mod cycle. Example: with 6 combinations, a
        // chunk that starts after 13 tickets begins at rank 1.
        cursor.Seek(static_cast<uint64_t>(firstIndex) % cycle);
        // Captures the cursor by value so each stretch advances its own copy; Next wrapping past
        // the last rank back to rank 0 makes the ranks cycle.
        return [k, cursor](const Ticket& ticket, auto& out) mutable {
            int numbers[MaxTicketNumbers];
            const std::size_t count = StartTicket(ticket, k, numbers);
            std::memcpy(numbers + count, cursor.Values(), sizeof(int) * static_cast<std::size_t>(k));
            out.Write({numbers, count + static_cast<std::size_t>(k)}, TicketStatus::Passed);
            cursor.Next();
        };
    });
}

void AppendRandom(const std::string& path, const StoreFile& store, const Combinations& combinations) {
    const int k = combinations.K;
    const TicketDraw draw(combinations.Pool, k);
    RandomSource& source = CurrentRandomSource();
    // One OrderedDraws for all chunks, so chunks draw from the shared source in store order.
    OrderedDraws ordered(draw, source);
    RewriteInStretches(path, store, [&](const char* bytes, std::size_t size, int64_t firstIndex) {
        // A chunk takes the draws of all its tickets at once; one pass draws
        // ticket by ticket.
        std::vector<uint8_t> drawn;
        // A chunk counts its tickets by their 'w' bytes and waits its turn to draw for all of
        // them. With bytes null, drawn stays empty.
        if (bytes) ordered.Take(firstIndex, static_cast<int64_t>(CountByte(bytes, size, 'w')), drawn);
        return [&draw, &source, k, drawn = std::move(drawn), next = std::size_t{0}](const Ticket& ticket,
                                                                                    auto& out) mutable {
            int numbers[MaxTicketNumbers];
            const std::size_t count = StartTicket(ticket, k, numbers);
            uint8_t picks[MaxCombinationSize];
            const uint8_t* values = picks;
            if (drawn.empty()) {
                draw.Draw(source, picks);
            } else {
                // A chunk that scans more tickets than it counted stops rather than read past the
                // end of its drawn values.
                if (next + static_cast<std::size_t>(k) > drawn.size()) throw Exception(NothingChanged);
                values = drawn.data() + next;
                next += static_cast<std::size_t>(k);
            }
            // Bytes widen to ints; the values stay within 0 to 99.
            for (int i = 0; i < k; ++i) numbers[count + static_cast<std::size_t>(i)] = values[i];
            out.Write({numbers, count + static_cast<std::size_t>(k)}, TicketStatus::Passed);
        };
    });
}

}  // namespace

void CheckBonusNumbers(const Combinations& combinations, BonusMode mode) {
    // Pool values are checked first, so an out-of-range value is reported even when k would also
    // be refused.
    for (const int value : combinations.Pool)
        if (value < 0 || value > HighestTicketValue)
            throw Exception("'" + IntToStr(value) +
                            "' cannot be a bonus number: a ticket writes its numbers with two digits (00 to 99). " +
                            NothingChanged);
    const int k = combinations.K;
    const int n = static_cast<int>(combinations.Pool.size());
    if (combinations.Empty())
        throw Exception("Each ticket takes " + IntToStr(k) + " bonus number" + (k == 1 ? "" : "s") + " and " +
                        IntToStr(n) + (n == 1 ? " is" : " are") + " listed, so no bonus number can be added. " +
                        NothingChanged);
    // Random needs k different values for TicketDraw's loop to end; sort and unique count them.
    // Example: pool 5 5 9 has 2 different values, so k 2 passes and k 3 is refused.
    if (mode == BonusMode::Random) {
        std::vector<int> distinct = combinations.Pool;
        std::sort(distinct.begin(), distinct.end());
        const int different = static_cast<int>(std::unique(distinct.begin(), distinct.end()) - distinct.begin());
        if (different < k)
            throw Exception("Random bonus numbers need at least " + IntToStr(k) +
                            " different numbers for each ticket, and only " + IntToStr(different) +
                            (different == 1 ? " is" : " are") + " listed. " + NothingChanged);
    }
}

void CheckBonusNumbersFitLottery(const std::vector<int>& pool, const LotteryShape& lottery) {
    const bool bonusBalls = lottery.BonusBallCount > 0;
    for (const int value : pool) {
        const std::string named = "'" + IntToStr(value) + "' cannot be a bonus number";
        // The store's range 1 to 80 is checked before the lottery's own range, so 90 gets the
        // store's message.
        if (value < 1 || value > 80)
            throw Exception(named + ": the ticket store holds numbers from 1 to 80. " + NothingChanged);
        // Without bonus balls, any value from 1 to 80 passes.
        if (!bonusBalls || value <= lottery.HighestBonusNumber) continue;
        // When the lottery's highest bonus number is below 1, the message names that value instead
        // of a range.
        if (lottery.HighestBonusNumber < 1)
            throw Exception(named +
                            " of this lottery: its highest bonus number (Bouns-From in the lottery "
                            "catalogue) is " +
                            IntToStr(lottery.HighestBonusNumber) + ". " + NothingChanged);
        throw Exception(named + " of this lottery: its bonus numbers run " + RangeText(lottery.HighestBonusNumber) +
                        ". " + NothingChanged);
    }
}

void AppendBonusNumbers(const std::string& storePath, const Combinations& combinations, BonusMode mode) {
    // The checks run before the lock is taken and the store is opened, so a refusal touches no
    // file.
    CheckBonusNumbers(combinations, mode);
    // Held for the whole rewrite and released when lock goes out of scope.
    const StoreLock lock(storePath);
    StoreFile store(storePath);
    if (!store.IsOpen()) throw EFileError(ReadFileError(storePath));
    switch (mode) {
    case BonusMode::All: AppendAll(storePath, store, combinations); break;
    case BonusMode::InTurn: AppendInTurn(storePath, store, combinations); break;
    case BonusMode::Random: AppendRandom(storePath, store, combinations); break;
    }
    // Reached only when the rewrite returned without throwing.
    store.CloseInBackground();
}
