#pragma once
// A block of tickets read from the store's bytes, kept for a pass that looks
// at many tickets at once: each ticket's numbers, status and bytes, and the
// page marks met before it, so that the tickets can be handed on afterwards
// in the very order they were read. When every ticket of the block has the
// same count of numbers and every number lies in 0 to ColumnLimit - 1 the
// block is regular and its numbers are also kept by column: column j holds
// the j-th number of every ticket.
#include "tickets/TicketFormat.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TicketBlock {
public:
    static constexpr std::size_t Capacity = 2048;
    static constexpr int ColumnLimit = 128;

    TicketBlock();

    // Empties the block and reads tickets from p (a point where no ticket is
    // under way) until the block is full or end is reached; returns where the
    // reading stopped. Raises as ScanTickets does. The tickets' bytes are those
    // of [p, end), which must stay in place while the block is used.
    const char* Fill(const char* p, const char* end);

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
        return Ticket{NumbersOf(i), statuses_[i], raws_[i], rawSizes_[i], canonical_[i] != 0};
    }
    int MarksBefore(std::size_t i) const { return marksBefore_[i]; }
    int MarksAfter() const { return marksAfter_; }

    bool Regular() const { return regular_; }
    // A regular block whose every ticket holds its numbers in ascending order,
    // so that no ticket holds a number twice.
    bool Ascending() const { return ascending_; }
    // Regular blocks: the count of numbers of every ticket, and the columns.
    std::size_t Length() const { return length_; }
    const uint8_t* Column(std::size_t j) const { return columns_.data() + j * Capacity; }

private:
    std::size_t count_ = 0;
    std::size_t used_ = 0;  // of numbers_
    std::vector<int> numbers_;
    std::vector<uint32_t> begins_;  // count_ + 1 entries
    std::vector<TicketStatus> statuses_;
    std::vector<const char*> raws_;
    std::vector<uint32_t> rawSizes_;
    std::vector<uint8_t> canonical_;
    std::vector<int32_t> marksBefore_;
    int marksAfter_ = 0;
    bool regular_ = false;
    bool ascending_ = false;
    std::size_t length_ = 0;
    std::vector<uint8_t> columns_;  // Length() columns of Capacity
};

// What a pass decides for each ticket of a block.
enum class TicketDecision : uint8_t { Unchanged, Passed, Failed };

// Hands the block's tickets on in the order they were read: before each
// ticket out.PageMark() for every mark met before it, then
// out.Unchanged(ticket) or out.Restatus(ticket, status); at the end the
// marks met after the last ticket.
template <class Out>
void HandOnBlock(const TicketBlock& block, const TicketDecision* decisions, Out& out) {
    for (std::size_t i = 0; i < block.Size(); ++i) {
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
