#pragma once
// The byte format of the ticket store (Data/Tickets.Txt): each number as two
// digits and "k", then "tw" (passed) or "yw" (failed); "p" after every 100th
// ticket and after a last partial page. No header, no line breaks.
#include <cstddef>
#include <span>

constexpr int TicketsPerPage = 100;

// The most numbers one ticket may hold. A reader keeps a ticket's numbers in a
// fixed array of this size; writers refuse longer tickets.
constexpr int MaxTicketNumbers = 80;

enum class TicketStatus : unsigned char { Passed, Failed };

// One ticket as a reader hands it over. The numbers live in the reader's own
// array and are valid only during the call that receives them.
struct Ticket {
    std::span<const int> Numbers;
    TicketStatus Status = TicketStatus::Passed;
    // The ticket's bytes in the store. When Canonical is true they are exactly
    // the bytes a writer produces for these numbers and this status, so they can
    // be copied as they are.
    const char* Raw = nullptr;
    std::size_t RawSize = 0;
    bool Canonical = false;
};
