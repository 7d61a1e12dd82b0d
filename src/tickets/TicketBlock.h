#pragma once
// A block of tickets read from the store's bytes, kept for a pass that looks
// at many tickets at once: each ticket's numbers, status and bytes, and the
// page marks met before it, so that the tickets can be handed on afterwards
// in the very order they were read. When every ticket of the block has the
// same count of numbers and every number lies in 0 to ColumnLimit - 1 the
// block is regular and its numbers are also kept by column: column j holds
// the j-th number of every ticket.
//
// Filling reads the store as the writers write it in one sweep: while the
// tickets stand in store form and have as many numbers as the first, each
// goes straight into the columns and its bytes are known by their offset
// alone (the block's run). The first ticket of any other shape ends the run,
// and it and the rest of the block are read ticket by ticket.
#include "tickets/TicketFormat.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TicketBlock {
public:
    static constexpr std::size_t Capacity = 2048;
    static constexpr int ColumnLimit = 128;

    // How Fill reads a run of tickets in store form: with the processor's
    // vector instructions where it has them, or with the plain loop that every
    // processor runs (both give the same block).
    enum class Reading { Fastest, Plain };

    TicketBlock();

    // Empties the block and reads tickets from p (a point where no ticket is
    // under way) until the block is full or end is reached; returns where the
    // reading stopped. Raises as ScanTickets does. The tickets' bytes are those
    // of [p, end), which must stay in place while the block is used.
    const char* Fill(const char* p, const char* end, Reading reading = Reading::Fastest);

    // Filling by hand: Clear, Add while !Full, then Seal.
    void Clear();
    bool Full() const { return count_ == Capacity || used_ + MaxTicketNumbers > numbers_.size(); }
    // marksBefore: the page marks met since the ticket before.
    void Add(const Ticket& ticket, int marksBefore = 0);
    void Add(std::span<const int> numbers) { Add(Ticket{numbers, TicketStatus::Passed, nullptr, 0, false}); }
    // marksAfter: the page marks met after the last ticket.
    void Seal(int marksAfter = 0);

    std::size_t Size() const { return count_; }
    std::span<const int> NumbersOf(std::size_t i) const {
        return {numbers_.data() + begins_[i], static_cast<std::size_t>(begins_[i + 1] - begins_[i])};
    }
    Ticket At(std::size_t i) const {
        if (i < run_) return Ticket{NumbersOf(i), statuses_[i], RawOf(i), runTicketSize_, true};
        return Ticket{NumbersOf(i), statuses_[i], raws_[i], rawSizes_[i], canonical_[i] != 0};
    }
    int MarksBefore(std::size_t i) const {
        if (i >= run_) return marksBefore_[i];
        const uint32_t before = i == 0 ? 0 : offsets_[i - 1] + static_cast<uint32_t>(runTicketSize_);
        return static_cast<int>(offsets_[i] - before);
    }
    int MarksAfter() const { return marksAfter_; }

    bool Regular() const { return regular_; }
    // A regular block whose every ticket holds its numbers in ascending order,
    // so that no ticket holds a number twice.
    bool Ascending() const { return ascending_; }
    // Regular blocks: the count of numbers of every ticket, and the columns.
    std::size_t Length() const { return length_; }
    const uint8_t* Column(std::size_t j) const { return columns_.data() + j * Capacity; }

    // The run: the first RunSize() tickets stand in store form, each of
    // RunTicketSize() bytes, one after another in the bytes read but for the
    // page marks before the tickets of RunMarkSpots() (ascending).
    std::size_t RunSize() const { return run_; }
    std::size_t RunTicketSize() const { return runTicketSize_; }
    std::span<const uint32_t> RunMarkSpots() const { return {spots_.data(), spotCount_}; }
    const char* RawOf(std::size_t i) const { return i < run_ ? base_ + offsets_[i] : raws_[i]; }

private:
    template <class Read, class ReadNear>
    const char* ReadRun(const char* p, const char* end, std::size_t length, std::size_t reach, int& marks, Read&& read,
                        ReadNear&& readNear);
    const char* ReadRunPlain(const char* p, const char* end, std::size_t length, int& marks);
    template <std::size_t Length>
    const char* ReadRunPlain(const char* p, const char* end, std::size_t length, int& marks);
    const char* ReadRunVector(const char* p, const char* end, std::size_t length, int& marks);
    template <std::size_t Length>
    const char* ReadRunVector(const char* p, const char* end, int& marks);

    std::size_t count_ = 0;
    std::size_t used_ = 0;  // of numbers_
    std::vector<int> numbers_;
    std::vector<uint32_t> begins_;  // count_ + 1 entries
    std::vector<TicketStatus> statuses_;
    // Tickets past the run: their bytes, whether in store form, and marks.
    std::vector<const char*> raws_;
    std::vector<uint32_t> rawSizes_;
    std::vector<uint8_t> canonical_;
    std::vector<int32_t> marksBefore_;
    // The run: where each ticket begins from base_, and the tickets with marks before them.
    const char* base_ = nullptr;
    std::size_t run_ = 0;
    std::size_t runTicketSize_ = 0;
    std::vector<uint32_t> offsets_;
    std::vector<uint32_t> spots_;
    std::vector<uint64_t> rows_;  // a run's numbers as bytes, ticket by ticket, on the way to the columns
    std::size_t spotCount_ = 0;
    int marksAfter_ = 0;
    bool regular_ = false;
    bool ascending_ = false;
    std::size_t length_ = 0;
    std::vector<uint8_t> columns_;  // Length() columns of Capacity
};

// What a pass decides for each ticket of a block.
enum class TicketDecision : uint8_t { Unchanged, Passed, Failed };

namespace ticket_block_detail {

// The status letter a decision gives a ticket that has current.
inline char DecidedLetter(TicketDecision decision, char current) {
    static constexpr char Letters[3] = {0, 't', 'y'};
    const char letter = Letters[static_cast<int>(decision)];
    return letter != 0 ? letter : current;
}

// Hands on the block's run in stretches between page marks; returns the
// tickets handed on.
template <class Out>
std::size_t HandOnRun(const TicketBlock& block, const TicketDecision* decisions, Out& out) {
    const std::size_t run = block.RunSize();
    const std::size_t size = block.RunTicketSize();
    std::size_t from = 0;
    const auto stretch = [&](std::size_t to) {
        if (to == from) return;
        const TicketDecision* decided = decisions + from;
        out.RestatusRun(block.RawOf(from), to - from, size,
                        [decided](std::size_t k, char current) { return DecidedLetter(decided[k], current); });
    };
    for (const uint32_t spot : block.RunMarkSpots()) {
        stretch(spot);
        for (int mark = block.MarksBefore(spot); mark > 0; --mark) out.PageMark();
        from = spot;
    }
    stretch(run);
    return run;
}

}  // namespace ticket_block_detail

// Hands the block's tickets on in the order they were read: before each
// ticket out.PageMark() for every mark met before it, then
// out.Unchanged(ticket) or out.Restatus(ticket, status); at the end the
// marks met after the last ticket. An output that takes a stretch of tickets
// in store form at once, out.RestatusRun(raw, count, size, letter) (letter(k,
// current) giving the k-th ticket's status letter), gets the block's run so.
template <class Out>
void HandOnBlock(const TicketBlock& block, const TicketDecision* decisions, Out& out) {
    std::size_t i = 0;
    if constexpr (requires { out.RestatusRun(nullptr, 0, 0, [](std::size_t, char c) { return c; }); })
        i = ticket_block_detail::HandOnRun(block, decisions, out);
    for (; i < block.Size(); ++i) {
        for (int mark = block.MarksBefore(i); mark > 0; --mark) out.PageMark();
        const Ticket ticket = block.At(i);
        switch (decisions[i]) {
        case TicketDecision::Unchanged: out.Unchanged(ticket); break;
        case TicketDecision::Passed: out.Restatus(ticket, TicketStatus::Passed); break;
        case TicketDecision::Failed: out.Restatus(ticket, TicketStatus::Failed); break;
        }
    }
    for (int mark = block.MarksAfter(); mark > 0; --mark) out.PageMark();
}
