#pragma once
// The reading rules every reader of the ticket store follows, walking the bytes
// once from first to last:
//   "k", blank, CR  end the current number (an empty number text adds nothing)
//   "t" / "y"       the ticket's status is passed / failed
//   "w"             ends the ticket (a number text still open ends with it)
//   "p"             page mark
//   NUL, LF         passed over
//   any other byte  goes to the current number's text
// A ticket without a status letter is passed. Bytes after the last "w" make no
// ticket. A number text must be decimal digits (at most nine); anything else
// raises EConvertError "'<text>' is not a valid integer value" (the text quoted
// by QuoteForMessage), and a ticket of more than MaxTicketNumbers numbers
// raises EFileError: a damaged store stops the reader instead of being read
// past its buffers.
//
// No allocation per ticket: the numbers live in a fixed array on the stack.
#include "tickets/TicketFormat.h"

#include <cstddef>
#include <cstdint>

namespace ticket_scan_detail {

inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The text of the number being read.
class PendingNumber {
public:
    void Add(char c) {
        if (length_ < sizeof(text_)) text_[length_] = c;
        ++length_;
        if (IsDigit(c))
            value_ = value_ * 10 + (c - '0');
        else
            digitsOnly_ = false;
        if (length_ > MaxDigits) digitsOnly_ = false;  // also keeps value_ from overflowing
        if (!digitsOnly_) value_ = 0;
    }
    bool Empty() const { return length_ == 0; }
    // Appends the number to numbers (count of them in use) and starts anew.
    // Raises for a text that is no number or a ticket that is full.
    void End(int* numbers, int& count);

private:
    static constexpr std::size_t MaxDigits = 9;
    char text_[16] = {};
    std::size_t length_ = 0;
    bool digitsOnly_ = true;
    int64_t value_ = 0;
};

}  // namespace ticket_scan_detail

// Walks [p, end) from a point where no ticket is under way (the start of the
// store or just after a page mark that follows a ticket end). onTicket(const
// Ticket&) and onPageMark() return true to go on, false to stop. Returns the
// position just past the byte at which the walk stopped, or end.
template <class OnTicket, class OnPageMark>
const char* ScanTickets(const char* p, const char* end, OnTicket&& onTicket, OnPageMark&& onPageMark) {
    using ticket_scan_detail::IsDigit;
    int numbers[MaxTicketNumbers];
    while (p < end) {
        if (*p == 'p') {
            ++p;
            if (!onPageMark()) return p;
            continue;
        }
        // A ticket exactly as the writers write it: pairs of digits with "k",
        // then "tw" or "yw".
        const char* q = p;
        int count = 0;
        while (end - q >= 3 && count < MaxTicketNumbers && IsDigit(q[0]) && IsDigit(q[1]) && q[2] == 'k') {
            numbers[count++] = (q[0] - '0') * 10 + (q[1] - '0');
            q += 3;
        }
        if (end - q >= 2 && (q[0] == 't' || q[0] == 'y') && q[1] == 'w') {
            const Ticket ticket{{numbers, static_cast<std::size_t>(count)},
                                q[0] == 'y' ? TicketStatus::Failed : TicketStatus::Passed,
                                p,
                                static_cast<std::size_t>(q + 2 - p),
                                true};
            p = q + 2;
            if (!onTicket(ticket)) return p;
            continue;
        }
        // Any other shape: byte by byte, up to the ticket's end.
        const char* start = p;
        count = 0;
        ticket_scan_detail::PendingNumber pending;
        TicketStatus status = TicketStatus::Passed;
        bool ended = false;
        while (!ended) {
            if (p == end) return end;  // no "w": not a ticket
            const char c = *p++;
            switch (c) {
            case 'k':
            case ' ':
            case '\r': pending.End(numbers, count); break;
            case 't': status = TicketStatus::Passed; break;
            case 'y': status = TicketStatus::Failed; break;
            case 'w': {
                if (!pending.Empty()) pending.End(numbers, count);
                const Ticket ticket{{numbers, static_cast<std::size_t>(count)},
                                    status,
                                    start,
                                    static_cast<std::size_t>(p - start),
                                    false};
                if (!onTicket(ticket)) return p;
                ended = true;
                break;
            }
            case 'p':
                if (!onPageMark()) return p;
                break;
            case '\0':
            case '\n': break;
            default: pending.Add(c);
            }
        }
    }
    return p;
}

// ScanTickets for readers that pass over page marks.
template <class OnTicket>
const char* ScanTickets(const char* p, const char* end, OnTicket&& onTicket) {
    return ScanTickets(p, end, onTicket, [] { return true; });
}
