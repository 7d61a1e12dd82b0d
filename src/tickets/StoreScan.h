#pragma once
// Walking a whole store file by the reading rules through a bounded buffer:
// the file is read in runs that end just after a ticket end ("w"), so that
// every run starts with no ticket under way.
#include "tickets/StoreFile.h"
#include "tickets/TicketScanner.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The longest stretch without a ticket end a reader accepts. A store that
// holds a longer one is damaged (no writer comes near it) and its readers
// raise EFileError instead of growing their buffer without bound.
constexpr std::size_t MaxStretchWithoutTicketEnd = 16u << 20;

class TicketRunReader {
public:
    // offset must be a point where no ticket is under way (0, or just after a
    // "w" or a page mark that follows one).
    TicketRunReader(const StoreFile& file, uint64_t offset);

    // The next run: whole tickets, or at the end of the file what is left.
    // False when the file has been read.
    bool Next(const char*& begin, const char*& end);

private:
    const StoreFile& file_;
    uint64_t offset_;
    std::vector<char> buffer_;
    std::size_t filled_ = 0;
    std::size_t consumed_ = 0;
    bool atEnd_ = false;
};

// ScanTickets over the file from offset to its end; the callbacks return false
// to stop.
template <class OnTicket, class OnPageMark>
void ScanStore(const StoreFile& file, uint64_t offset, OnTicket&& onTicket, OnPageMark&& onPageMark) {
    TicketRunReader runs(file, offset);
    bool stopped = false;
    const char* begin = nullptr;
    const char* end = nullptr;
    while (!stopped && runs.Next(begin, end)) {
        ScanTickets(
            begin, end,
            [&](const Ticket& ticket) {
                stopped = !onTicket(ticket);
                return !stopped;
            },
            [&] {
                stopped = !onPageMark();
                return !stopped;
            });
    }
}

template <class OnTicket>
void ScanStore(const StoreFile& file, OnTicket&& onTicket) {
    ScanStore(file, 0, onTicket, [] { return true; });
}

// Reads the whole file through a bounded buffer, handing over blocks of bytes.
template <class OnBlock>
void ReadStoreBlocks(const StoreFile& file, OnBlock&& onBlock) {
    constexpr std::size_t BlockBytes = 1u << 20;
    std::vector<char> buffer(BlockBytes);
    for (uint64_t offset = 0;;) {
        const std::size_t got = file.ReadAt(offset, buffer.data(), buffer.size());
        if (got == 0) return;
        onBlock(buffer.data(), got, offset);
        offset += got;
        if (got < buffer.size()) return;
    }
}
