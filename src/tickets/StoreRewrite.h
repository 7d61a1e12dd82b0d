#pragma once
// Rewrites the whole ticket store, ticket by ticket, by a rule. The result is
// byte for byte what one pass from the first ticket to the last writes through
// TicketStoreWriter: paged by its own count, written beside the store, and put
// in place of the store only when every byte was written.
//
// A store of more than 2 MiB is cut at ticket ends (just past a page mark
// where one follows soon) into chunks of about 1 MiB, or of about 2 MiB when
// the store holds 64 MiB or more. The chunks are read and run
// through the rule on all cores, a bounded number of them at a time, and
// written one after another in file order by whichever worker finishes the
// chunk that is next in order, each with the page marks that the count of
// tickets written before it calls for. No worker waits for the writes.
//
// A chunk whose tickets all stand in store form, paged every 100 tickets, and
// which the rule keeps whole (at most changing status letters, which are
// changed in place) is written as it was read, in one piece.
//
// Only the tickets are cut into chunks and read: the store's tail (the bytes
// after its last ticket end, see StoreTail) is found once, from the end of the
// store, and written as it stands after the last ticket and its page mark.
#include "tickets/StoreFile.h"
#include "tickets/StoreLock.h"
#include "tickets/StoreScan.h"
#include "tickets/TicketEncoding.h"
#include "tickets/TicketScanner.h"
#include "tickets/TicketStoreWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace store_rewrite_detail {

inline char StatusLetter(TicketStatus status) { return status == TicketStatus::Failed ? 'y' : 't'; }

// The rule's output for one chunk, without the page marks it will carry: a
// list of blocks, each either bytes of the chunk as read (tickets kept as they
// stand, which are not copied) or bytes encoded here; and where each ticket
// ends in the output.
//
// As long as the output is the chunk as read (every ticket in store form and
// kept, one after another, with a page mark after every 100th and nowhere
// else, but for a closing mark at the end of the store) it is verbatim: then
// no blocks are kept, the chunk's bytes are the output, marks included.
class ChunkOutput {
public:
    struct Block {
        bool Encoded;       // in the encoded bytes, else in the chunk read
        std::size_t Begin;  // offset in those bytes
        std::size_t Size;
    };

    // input holds the chunk's bytes; Restatus changes status letters in it.
    // firstIndex: tickets in the store before the chunk.
    void Start(char* input, std::size_t size, int64_t firstIndex, bool endsTheStore) {
        input_ = input;
        inputSize_ = size;
        firstIndex_ = firstIndex;
        endsTheStore_ = endsTheStore;
        blocks_.clear();
        encoded_.clear();
        ends_.clear();
        size_ = 0;
        verbatim_ = true;
        next_ = 0;
        marks_ = 0;
        closingMark_ = false;
    }

    // True for the index (1-based, in the whole store) of the chunk's first ticket.
    bool BeginsStretch(int64_t index) const { return index == firstIndex_ + 1; }

    void Unchanged(const Ticket& ticket) {
        if (!ticket.Canonical) {
            Write(ticket.Numbers, ticket.Status);
            return;
        }
        const std::size_t begin = static_cast<std::size_t>(ticket.Raw - input_);
        if (verbatim_) {
            // Next in line, and after the mark of a page it completes.
            if (begin == next_ && marks_ == ends_.size() / TicketsPerPage && !closingMark_) {
                next_ = begin + ticket.RawSize;
                Ended(ticket.RawSize);
                return;
            }
            LeaveVerbatim();
        }
        if (!blocks_.empty() && !blocks_.back().Encoded && blocks_.back().Begin + blocks_.back().Size == begin)
            blocks_.back().Size += ticket.RawSize;
        else
            blocks_.push_back({false, begin, ticket.RawSize});
        Ended(ticket.RawSize);
    }
    void Write(std::span<const int> numbers, TicketStatus status) {
        if (verbatim_) LeaveVerbatim();
        const std::size_t begin = encoded_.size();
        const std::size_t size = EncodedTicketSize(numbers);
        encoded_.resize(begin + size);
        EncodeTicket(encoded_.data() + begin, numbers, status);
        if (!blocks_.empty() && blocks_.back().Encoded)
            blocks_.back().Size += size;
        else
            blocks_.push_back({true, begin, size});
        Ended(size);
    }
    // The ticket with its numbers as they stand and the status given.
    void Restatus(const Ticket& ticket, TicketStatus status) {
        if (!ticket.Canonical) {
            Write(ticket.Numbers, status);
            return;
        }
        if (status != ticket.Status) input_[ticket.Raw - input_ + ticket.RawSize - 2] = StatusLetter(status);
        Unchanged(ticket);
    }

    // count tickets in store form of size bytes each, one after another from
    // raw (in the chunk), as Restatus or Unchanged one by one would take them:
    // letter(k, current) gives the k-th ticket's status letter.
    template <class Letter>
    void RestatusRun(const char* raw, std::size_t count, std::size_t size, Letter&& letter) {
        const std::size_t begin = static_cast<std::size_t>(raw - input_);
        char* status = input_ + begin + size - 2;
        for (std::size_t k = 0; k < count; ++k) status[k * size] = letter(k, status[k * size]);
        std::size_t done = 0;
        if (verbatim_) {
            if (begin == next_ && marks_ == ends_.size() / TicketsPerPage && !closingMark_) {
                // Verbatim up to the ticket that completes the current page.
                const std::size_t room = (marks_ + 1) * TicketsPerPage - ends_.size();
                done = std::min(count, room);
                next_ += done * size;
                EndedRun(done, size);
            }
            if (done == count) return;
            LeaveVerbatim();
        }
        const std::size_t rest = begin + done * size;
        if (!blocks_.empty() && !blocks_.back().Encoded && blocks_.back().Begin + blocks_.back().Size == rest)
            blocks_.back().Size += (count - done) * size;
        else
            blocks_.push_back({false, rest, (count - done) * size});
        EndedRun(count - done, size);
    }

    // A page mark met between tickets.
    void PageMark() {
        if (!verbatim_) return;
        const std::size_t tickets = ends_.size();
        if (tickets == (marks_ + 1) * TicketsPerPage) {
            ++marks_;
            ++next_;
        } else if (endsTheStore_ && next_ + 1 == inputSize_ && tickets % TicketsPerPage != 0) {
            closingMark_ = true;  // the writers' mark after a last partial page
            ++next_;
        } else {
            LeaveVerbatim();
        }
    }
    // After the chunk's last ticket.
    void Finish() {
        if (verbatim_ && (next_ != inputSize_ || marks_ != ends_.size() / TicketsPerPage)) LeaveVerbatim();
    }

    bool Verbatim() const { return verbatim_; }
    // The chunk's bytes that a verbatim output writes: all but a closing mark.
    std::size_t VerbatimSize() const { return next_ - (closingMark_ ? 1 : 0); }
    std::size_t VerbatimMarks() const { return marks_; }

    // Calls onBlock(bytes, size) for the blocks in order.
    template <class OnBlock>
    void ForEachBlock(OnBlock&& onBlock) const {
        if (verbatim_) {
            ForEachVerbatimPage([&](std::size_t begin, std::size_t size) { onBlock(input_ + begin, size); });
            return;
        }
        for (const Block& block : blocks_)
            onBlock((block.Encoded ? encoded_.data() : input_) + block.Begin, block.Size);
    }
    // Output offset just past each ticket, page marks left out.
    const std::vector<uint32_t>& Ends() const { return ends_; }
    uint64_t Size() const { return size_; }

private:
    void Ended(std::size_t size) {
        size_ += size;
        ends_.push_back(static_cast<uint32_t>(size_));
    }
    void EndedRun(std::size_t count, std::size_t size) {
        const std::size_t before = ends_.size();
        ends_.resize(before + count);
        uint32_t* const ends = ends_.data() + before;
        const uint32_t first = static_cast<uint32_t>(size_);
        for (std::size_t k = 0; k < count; ++k) ends[k] = first + static_cast<uint32_t>((k + 1) * size);
        size_ += count * size;
    }
    // The tickets of a verbatim output page by page, marks left out:
    // onPage(begin in the chunk, size).
    template <class OnPage>
    void ForEachVerbatimPage(OnPage&& onPage) const {
        const std::size_t tickets = ends_.size();
        for (std::size_t first = 0; first < tickets; first += TicketsPerPage) {
            const std::size_t last = std::min<std::size_t>(first + TicketsPerPage, tickets);
            const std::size_t begin = first == 0 ? 0 : ends_[first - 1];
            onPage(begin + first / TicketsPerPage, ends_[last - 1] - begin);
        }
    }
    void LeaveVerbatim() {
        verbatim_ = false;
        ForEachVerbatimPage([&](std::size_t begin, std::size_t size) { blocks_.push_back({false, begin, size}); });
    }

    char* input_ = nullptr;
    std::size_t inputSize_ = 0;
    int64_t firstIndex_ = 0;
    bool endsTheStore_ = false;
    std::vector<Block> blocks_;
    std::vector<char> encoded_;
    std::vector<uint32_t> ends_;  // a chunk's output stays far below 4 GiB
    uint64_t size_ = 0;
    // The verbatim state: where the next ticket must begin, marks met after
    // every 100th ticket, and the closing mark. The bytes up to next_ are the
    // tickets one after another with a mark after each 100th but perhaps the
    // last ticket's.
    bool verbatim_ = true;
    std::size_t next_ = 0;
    std::size_t marks_ = 0;
    bool closingMark_ = false;
};

// The one-pass path's output: the store writer, with the calls of ChunkOutput.
class PassOutput {
public:
    explicit PassOutput(TicketStoreWriter& writer) : writer_(writer) {}
    bool BeginsStretch(int64_t) const { return true; }  // every ticket is a stretch of its own
    void PageMark() {}                                  // the writer pages by its own count
    void Unchanged(const Ticket& ticket) { writer_.Unchanged(ticket); }
    void Write(std::span<const int> numbers, TicketStatus status) { writer_.Write(numbers, status); }
    void Restatus(const Ticket& ticket, TicketStatus status) {
        if (ticket.Canonical && status == ticket.Status)
            writer_.Unchanged(ticket);
        else
            writer_.Write(ticket.Numbers, status);
    }

private:
    TicketStoreWriter& writer_;
};

// Where chunks of the store's first end bytes (its tickets) begin and end;
// empty when they hold a stretch too long between ticket ends for a chunk, or
// are few.
std::vector<uint64_t> ChunkBounds(const StoreFile& store, uint64_t end);

// scan(bytes, size, firstIndex, endsTheStore, output) runs the rule over one
// chunk (bytes may be changed in place).
using ChunkScan = std::function<void(char*, std::size_t, int64_t, bool, ChunkOutput&)>;

// Runs scan for every chunk on all cores and writes the outputs in order with
// their page marks, then the appended ticket, the closing page mark, the
// tail, and commits.
void RunChunks(const std::string& path, const StoreFile& store, const std::vector<uint64_t>& bounds,
               const ChunkScan& scan, const std::vector<int>* appended, const StoreTail& tail);

// The two ways of a rewrite, under the store's lock: a large store in chunks
// on all cores, chunk(bytes, size, firstIndex, out) filling the ChunkOutput of
// one chunk (started and finished here); else one pass through the store
// writer, pass(out, ticketsEnd) writing every ticket of an open store's first
// ticketsEnd bytes into out. Then the appended ticket, the closing page mark, the
// store's tail, and the commit.
template <class Chunk, class Pass>
void RewriteInChunksOrOnePass(const std::string& path, const StoreFile& store, Chunk&& chunk, Pass&& pass,
                              const std::vector<int>* appended) {
    const StoreLock lock(path);
    const StoreTail tail = FindStoreTail(store);
    const std::vector<uint64_t> bounds = store.IsOpen() ? ChunkBounds(store, tail.Begin) : std::vector<uint64_t>{};
    if (!bounds.empty()) {
        RunChunks(
            path, store, bounds,
            [&](char* bytes, std::size_t size, int64_t firstIndex, bool endsTheStore, ChunkOutput& out) {
                out.Start(bytes, size, firstIndex, endsTheStore);
                chunk(bytes, size, firstIndex, out);
                out.Finish();
            },
            appended, tail);
        return;
    }
    TicketStoreWriter writer(path);
    PassOutput out(writer);
    if (store.IsOpen()) pass(out, tail.Begin);
    if (appended) writer.Write(*appended, TicketStatus::Passed);
    writer.Commit(tail);
}

}  // namespace store_rewrite_detail

// rule(const Ticket& ticket, int64_t index, auto& out): index is the ticket's
// 1-based number in the whole store; the rule writes what takes the ticket's
// place with out.Unchanged(ticket), out.Restatus(ticket, status) (the ticket
// with another status) or out.Write(numbers, status) (numbers >= 0, at most
// MaxTicketNumbers), or nothing. out.BeginsStretch(index) is true for the
// first ticket of each stretch of tickets that one thread works through. The
// rule may run on several threads at once. appended, when given, is written
// after the last ticket. The store's tail (see StoreTail) follows the last
// ticket and its page mark as it stood. A store that is missing or empty (not
// open) gives a store of the appended ticket alone. A damaged store raises the reader's
// error and leaves the store as it was. The rewrite holds the store's lock
// (see StoreLock.h); a caller that reads the store to rewrite should take the
// lock before it opens store, so that no other rewrite comes in between.
template <class Rule>
void RewriteTicketStore(const std::string& path, const StoreFile& store, Rule&& rule,
                        const std::vector<int>* appended = nullptr) {
    using namespace store_rewrite_detail;
    RewriteInChunksOrOnePass(
        path, store,
        [&](char* bytes, std::size_t size, int64_t firstIndex, ChunkOutput& out) {
            int64_t index = firstIndex;
            ScanTickets(
                bytes, bytes + size,
                [&](const Ticket& ticket) {
                    rule(ticket, ++index, out);
                    return true;
                },
                [&] {
                    out.PageMark();
                    return true;
                });
        },
        [&](PassOutput& out, uint64_t ticketsEnd) {
            int64_t index = 0;
            ScanStore(
                store, 0,
                [&](const Ticket& ticket) {
                    rule(ticket, ++index, out);
                    return true;
                },
                [] { return true; }, ticketsEnd);
        },
        appended);
}
