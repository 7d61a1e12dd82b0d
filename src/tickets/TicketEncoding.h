#pragma once
// A ticket in store form, and the paging every writer of the store follows.
#include "tickets/TicketFormat.h"

#include <cstddef>
#include <span>

// Bytes of one number in store form: two digits below 100, else its decimal
// text (only a damaged store holds such numbers), then "k". Numbers are >= 0.
inline std::size_t EncodedNumberSize(int number) {
    std::size_t digits = 2;
    for (int rest = number / 100; rest > 0; rest /= 10) ++digits;
    return digits + 1;
}

inline std::size_t EncodedTicketSize(std::span<const int> numbers) {
    std::size_t size = 2;  // status and end
    for (const int number : numbers) size += number < 100 ? 3 : EncodedNumberSize(number);
    return size;
}

// The most bytes EncodeTicket writes for one ticket.
constexpr std::size_t MaxEncodedTicketSize = MaxTicketNumbers * 11 + 2;

// Writes the ticket at out; returns the end of what was written.
inline char* EncodeTicket(char* out, std::span<const int> numbers, TicketStatus status) {
    for (const int number : numbers) {
        if (number < 100) {
            out[0] = static_cast<char>('0' + number / 10);
            out[1] = static_cast<char>('0' + number % 10);
            out += 2;
        } else {
            const std::size_t digits = EncodedNumberSize(number) - 1;
            int rest = number;
            for (std::size_t i = digits; i > 0; --i, rest /= 10) out[i - 1] = static_cast<char>('0' + rest % 10);
            out += digits;
        }
        *out++ = 'k';
    }
    *out++ = status == TicketStatus::Failed ? 'y' : 't';
    *out++ = 'w';
    return out;
}

// Counts written tickets: true when the ticket just counted completes a page,
// so that a "p" follows it. A writer closes a last partial page with one more
// "p" when Partial() is true at the end.
class PageCounter {
public:
    explicit PageCounter(int ticketsOnPage = 0) : onPage_(ticketsOnPage) {}
    bool Count() {
        if (++onPage_ < TicketsPerPage) return false;
        onPage_ = 0;
        return true;
    }
    bool Partial() const { return onPage_ != 0; }

private:
    int onPage_;
};
