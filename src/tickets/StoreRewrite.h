#pragma once
// Rewrites the whole ticket store, ticket by ticket, by a rule. The result is
// byte for byte what one pass from the first ticket to the last writes through
// TicketStoreWriter: paged by its own count, written beside the store, and put
// in place of the store only when every byte was written.
//
// A large store is cut into chunks of about a mebibyte at ticket ends. All
// chunks are read once to count their ticket ends, which numbers the first
// ticket of each. Then they are read again and run through the rule on all
// cores, and written one after another in file order, each with the page
// marks that the count of tickets written before it calls for, while the
// following chunks are still being worked on.
#include "tickets/StoreFile.h"
#include "tickets/StoreScan.h"
#include "tickets/TicketEncoding.h"
#include "tickets/TicketScanner.h"
#include "tickets/TicketStoreWriter.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace store_rewrite_detail {

// The rule's output for one chunk, without page marks: a list of blocks, each
// either bytes of the chunk as read (tickets kept as they stand, which are
// not copied) or bytes encoded here; and where each ticket ends in the output.
class ChunkOutput {
public:
    struct Block {
        bool Encoded;       // in the encoded bytes, else in the chunk read
        std::size_t Begin;  // offset in those bytes
        std::size_t Size;
    };

    void Start(const char* input) {
        input_ = input;
        blocks_.clear();
        encoded_.clear();
        ends_.clear();
        size_ = 0;
    }
    void Unchanged(const Ticket& ticket) {
        if (!ticket.Canonical) {
            Write(ticket.Numbers, ticket.Status);
            return;
        }
        const std::size_t begin = static_cast<std::size_t>(ticket.Raw - input_);
        if (!blocks_.empty() && !blocks_.back().Encoded && blocks_.back().Begin + blocks_.back().Size == begin)
            blocks_.back().Size += ticket.RawSize;
        else
            blocks_.push_back({false, begin, ticket.RawSize});
        Ended(ticket.RawSize);
    }
    void Write(std::span<const int> numbers, TicketStatus status) {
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

    const std::vector<Block>& Blocks() const { return blocks_; }
    const char* Input() const { return input_; }
    const std::vector<char>& EncodedBytes() const { return encoded_; }
    // Output offset just past each ticket.
    const std::vector<uint64_t>& Ends() const { return ends_; }
    uint64_t Size() const { return size_; }

private:
    void Ended(std::size_t size) {
        size_ += size;
        ends_.push_back(size_);
    }
    const char* input_ = nullptr;
    std::vector<Block> blocks_;
    std::vector<char> encoded_;
    std::vector<uint64_t> ends_;
    uint64_t size_ = 0;
};

// Where chunks begin and end (each just after a "w"); empty when the store
// has a stretch too long between ticket ends for a chunk, or is small.
std::vector<uint64_t> ChunkBounds(const StoreFile& store);

// Runs scan(chunk, firstIndex, output) for every chunk on all cores and writes
// the outputs in order with their page marks, then the appended ticket, the
// closing page mark, and commits.
void RunChunks(const std::string& path, const StoreFile& store, const std::vector<uint64_t>& bounds,
               const std::function<void(const char*, const char*, int64_t, ChunkOutput&)>& scan,
               const std::vector<int>* appended);

}  // namespace store_rewrite_detail

// rule(const Ticket& ticket, int64_t index, auto& out): index is the ticket's
// 1-based number in the whole store; the rule writes what takes the ticket's
// place with out.Unchanged(ticket) or out.Write(numbers, status) (numbers >= 0,
// at most MaxTicketNumbers), or nothing. It may run on several threads at once.
// appended, when given, is written after the last ticket. A store that is
// missing or empty (not open) gives a store of the appended ticket alone.
// A damaged store raises the reader's error and leaves the store as it was.
template <class Rule>
void RewriteTicketStore(const std::string& path, const StoreFile& store, Rule&& rule,
                        const std::vector<int>* appended = nullptr) {
    using namespace store_rewrite_detail;
    const std::vector<uint64_t> bounds = store.IsOpen() ? ChunkBounds(store) : std::vector<uint64_t>{};
    if (!bounds.empty()) {
        RunChunks(path, store, bounds,
                  [&](const char* begin, const char* end, int64_t firstIndex, ChunkOutput& out) {
                      int64_t index = firstIndex;
                      out.Start(begin);
                      ScanTickets(begin, end, [&](const Ticket& ticket) {
                          rule(ticket, ++index, out);
                          return true;
                      });
                  },
                  appended);
        return;
    }
    TicketStoreWriter writer(path);
    if (store.IsOpen()) {
        int64_t index = 0;
        ScanStore(store, [&](const Ticket& ticket) {
            rule(ticket, ++index, writer);
            return true;
        });
    }
    if (appended) writer.Write(*appended, TicketStatus::Passed);
    writer.Commit();
}
