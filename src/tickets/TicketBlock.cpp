#include "tickets/TicketBlock.h"

#include "tickets/TicketScanner.h"

namespace {

// Room for the numbers of a block of tickets of the usual length; a block of
// long tickets holds fewer of them.
constexpr std::size_t NumbersRoom = TicketBlock::Capacity * 8 + MaxTicketNumbers;

}  // namespace

TicketBlock::TicketBlock()
    : numbers_(NumbersRoom),
      begins_(Capacity + 1, 0),
      statuses_(Capacity),
      raws_(Capacity),
      rawSizes_(Capacity),
      canonical_(Capacity),
      marksBefore_(Capacity) {}

void TicketBlock::Clear() {
    count_ = 0;
    used_ = 0;
    marksAfter_ = 0;
    regular_ = false;
    ascending_ = false;
    length_ = 0;
}

void TicketBlock::Add(const Ticket& ticket, int marksBefore) {
    const std::size_t i = count_++;
    for (std::size_t j = 0; j < ticket.Numbers.size(); ++j) numbers_[used_ + j] = ticket.Numbers[j];
    used_ += ticket.Numbers.size();
    begins_[i + 1] = static_cast<uint32_t>(used_);
    statuses_[i] = ticket.Status;
    raws_[i] = ticket.Raw;
    rawSizes_[i] = static_cast<uint32_t>(ticket.RawSize);
    canonical_[i] = ticket.Canonical;
    marksBefore_[i] = marksBefore;
}

void TicketBlock::Seal(int marksAfter) {
    marksAfter_ = marksAfter;
    ascending_ = false;
    length_ = count_ == 0 ? 0 : begins_[1];
    regular_ = used_ == length_ * count_;
    for (std::size_t i = 1; regular_ && i < count_; ++i) regular_ = begins_[i + 1] - begins_[i] == length_;
    uint32_t outside = 0;
    for (std::size_t k = 0; k < used_; ++k) outside |= static_cast<uint32_t>(numbers_[k]) >= ColumnLimit;
    regular_ = regular_ && !outside;
    if (!regular_) return;
    if (columns_.size() < length_ * Capacity) columns_.resize(length_ * Capacity);
    for (std::size_t j = 0; j < length_; ++j) {
        uint8_t* column = columns_.data() + j * Capacity;
        const int* from = numbers_.data() + j;
        for (std::size_t i = 0; i < count_; ++i) column[i] = static_cast<uint8_t>(from[i * length_]);
    }
    int32_t descents = 0;
    for (std::size_t j = 1; j < length_; ++j) {
        const uint8_t* before = columns_.data() + (j - 1) * Capacity;
        const uint8_t* column = columns_.data() + j * Capacity;
        for (std::size_t i = 0; i < count_; ++i) descents |= before[i] >= column[i];
    }
    ascending_ = descents == 0;
}

const char* TicketBlock::Fill(const char* p, const char* end) {
    Clear();
    int marks = 0;
    p = ScanTickets(
        p, end,
        [&](const Ticket& ticket) {
            Add(ticket, marks);
            marks = 0;
            return !Full();
        },
        [&] {
            ++marks;
            return true;
        });
    Seal(marks);
    return p;
}
