#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/AtomicFileWriter.h"
#include "tickets/OrderedTurn.h"
#include "tickets/ParallelFor.h"
#include "tickets/PageIndex.h"
#include "tickets/StoreLock.h"
#include "tickets/TicketEncoding.h"
#include "wheels/U_buildtickets.h"
#include "wheels/WheelSlots.h"
#include "wheels/WheelWriters.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int MinFullK = 2;
constexpr int MaxFullK = 16;
constexpr int SlotCount = 80;
// Tickets per chunk of work: whole pages, so that every chunk starts a page.
constexpr int64_t ChunkTickets = 1024 * TicketsPerPage;
constexpr std::size_t TicketCopyBytes = 64;  // at least 3 * MaxFullK + 2

struct WriteFailure {
    int Error;
};

// The positions (0-based, ascending) of the combination of k out of n that
// comes at rank (0-based) in lexicographic order.
void CombinationAtRank(int64_t rank, int n, int k, int* positions) {
    int candidate = 0;
    for (int level = 0; level < k; ++level) {
        for (;; ++candidate) {
            // Combinations whose position at this level is candidate.
            const int64_t starting = CountCombinations(n - 1 - candidate, k - 1 - level);
            if (rank < starting) break;
            rank -= starting;
        }
        positions[level] = candidate++;
    }
}

// The tickets of ranks first to first + count - 1, in store form with their
// page marks, at out; returns the end.
char* WriteChunk(char* out, int64_t first, int64_t count, int n, int k, const char (*digits)[2]) {
    int positions[MaxFullK];
    // A fixed-size copy of the whole array is cheaper than one of the exact
    // size; the buffer has room for the excess after its last ticket.
    char ticket[TicketCopyBytes] = {};
    const std::size_t ticketSize = static_cast<std::size_t>(3 * k + 2);
    const auto place = [&](int level) {
        ticket[3 * level] = digits[positions[level]][0];
        ticket[3 * level + 1] = digits[positions[level]][1];
    };
    CombinationAtRank(first, n, k, positions);
    for (int level = 0; level < k; ++level) {
        ticket[3 * level + 2] = 'k';
        place(level);
    }
    ticket[3 * k] = 't';
    ticket[3 * k + 1] = 'w';

    // The last number changes from one ticket to the next and the others
    // seldom: its two digits go straight to the output, and the template,
    // which holds the others, is rewritten only when they change. (Reading
    // the template back right after writing single bytes into it would stall
    // the copy on every ticket.)
    const int last = k - 1;
    const std::size_t lastDigits = static_cast<std::size_t>(3 * last);
    PageCounter pages;
    for (int64_t written = 0;;) {
        std::memcpy(out, ticket, TicketCopyBytes);
        std::memcpy(out + lastDigits, digits[positions[last]], 2);
        out += ticketSize;
        if (pages.Count()) *out++ = 'p';
        if (++written == count) break;
        if (positions[last] < n - 1) {
            ++positions[last];
            continue;
        }
        // The last position that can still grow grows, and the ones after it
        // follow it closely.
        int level = last;
        while (positions[level] == n - k + level) --level;
        ++positions[level];
        place(level);
        for (int next = level + 1; next < k; ++next) {
            positions[next] = positions[next - 1] + 1;
            place(next);
        }
    }
    if (pages.Partial()) *out++ = 'p';  // only the last chunk ends inside a page
    return out;
}

}  // namespace

namespace {

// The refusals of WriteFullWheel, and the two digits of every selected number.
// Returns the ticket count.
int64_t CheckedFullWheel(const char* const slots[80], int n, int k, char (*digits)[2]) {
    if (k < MinFullK || k > MaxFullK)
        throw Exception("A full wheel takes 2 to 16 numbers per ticket, not " + IntToStr(k) + ".");
    if (n > SlotCount) throw Exception("A full wheel takes at most 80 selected numbers, not " + IntToStr(n) + ".");
    for (int i = 0; i < n; ++i) {
        const std::optional<int> number = SlotNumber(slots[i]);
        if (!number) throw Exception("Selected number " + IntToStr(i + 1) + " has no number text.");
        digits[i][0] = static_cast<char>('0' + *number / 10);
        digits[i][1] = static_cast<char>('0' + *number % 10);
    }
    const int64_t tickets = CountCombinations(n, k);
    if (tickets > std::numeric_limits<int32_t>::max())
        throw Exception("The full wheel of " + IntToStr(n) + " numbers taken " + IntToStr(k) + " holds " +
                        IntToStr(tickets) + " tickets, more than 2147483647.");
    return tickets;
}

}  // namespace

void CheckFullWheel(const char* const slots[80], int n, int k) {
    if (n < k) return;
    char digits[SlotCount][2];
    CheckedFullWheel(slots, n, k, digits);
}

void WriteFullWheel(const char* const slots[80], const std::string& path, int n, int k) {
    if (n < k) return;
    // The two digits of every selected number, checked before anything is written.
    char digits[SlotCount][2];
    const int64_t tickets = CheckedFullWheel(slots, n, k, digits);

    // Every ticket has the same size, so each chunk's place in the file is
    // known: the chunks are built and written side by side.
    const uint64_t ticketSize = static_cast<uint64_t>(3 * k + 2);
    const std::size_t chunks = static_cast<std::size_t>((tickets + ChunkTickets - 1) / ChunkTickets);
    // The chunks are built side by side and written in file order, so that
    // the writes do not queue for the file's lock.
    const StoreLock lock(path);
    AtomicFileWriter file(path);
    const std::size_t workers = WorkerCount();
    std::vector<std::vector<char>> buffers(workers);
    OrderedTurn writeTurn;
    try {
        ParallelFor(chunks, workers, [&](std::size_t chunk, std::size_t worker) {
            try {
                const int64_t first = static_cast<int64_t>(chunk) * ChunkTickets;
                const int64_t count = std::min(ChunkTickets, tickets - first);
                std::vector<char>& buffer = buffers[worker];
                const std::size_t most = static_cast<std::size_t>(count) * ticketSize +
                                         static_cast<std::size_t>(count / TicketsPerPage) + 1 + TicketCopyBytes;
                if (buffer.size() < most) buffer.resize(most);
                const char* end = WriteChunk(buffer.data(), first, count, n, k, digits);
                const uint64_t offset =
                    static_cast<uint64_t>(first) * ticketSize + static_cast<uint64_t>(first / TicketsPerPage);
                if (!writeTurn.Await(chunk)) return;
                if (const int error =
                        file.WriteAt(offset, buffer.data(), static_cast<std::size_t>(end - buffer.data())))
                    throw WriteFailure{error};
                writeTurn.Pass(chunk);
            } catch (...) {
                // The chunks after this one wait for a turn that never comes.
                writeTurn.Abort();
                throw;
            }
        });
    } catch (const WriteFailure& failure) {
        file.Fail(failure.Error);
    }
    file.Commit();
    ForgetPageIndex(path);
}
