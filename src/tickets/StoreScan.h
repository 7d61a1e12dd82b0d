#pragma once
// Walking a whole store file by the reading rules through a bounded buffer:
// the file is read in runs that end just after a ticket end ("w"), so that
// every run starts with no ticket under way.
#include "tickets/StoreFile.h"
#include "tickets/TicketScanner.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The longest stretch without a ticket end a reader accepts. A store that
// holds a longer one is damaged (no writer comes near it) and its readers
// raise EFileError instead of growing their buffer without bound.
constexpr std::size_t MaxStretchWithoutTicketEnd = 16u << 20;

class TicketRunReader {
public:
    // offset must be a point where no ticket is under way (0, or just after a
    // "w" or a page mark that follows one). The bytes from end on are not read.
    TicketRunReader(const StoreFile& file, uint64_t offset, uint64_t end = UINT64_MAX);

    // The next run: whole tickets, or at the end of the file what is left.
    // False when the file has been read.
    bool Next(const char*& begin, const char*& end);

private:
    const StoreFile& file_;
    uint64_t offset_;
    uint64_t end_;
    std::vector<char> buffer_;
    std::size_t filled_ = 0;
    std::size_t consumed_ = 0;
    bool atEnd_ = false;
};

// ScanTickets over the file from offset to until (the end of the file by
// default); the callbacks return false to stop.
template <class OnTicket, class OnPageMark>
void ScanStore(const StoreFile& file, uint64_t offset, OnTicket&& onTicket, OnPageMark&& onPageMark,
               uint64_t until = UINT64_MAX) {
    TicketRunReader runs(file, offset, until);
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

// The bytes of a store after its tickets: from just past the last ticket end
// ("w", and the page mark that the writers put right after a last ticket) to
// the end of the file. When nothing but page marks follows the last "w", they
// are all page marks and the tail is empty; a store without any "w" is all
// tail. Text or a ticket cut short that stands there belongs to no ticket: a
// rewrite reads the tickets before it and writes these bytes as they stand
// after the last ticket it writes and that ticket's page mark, so nothing a
// rewrite did not read as a ticket is lost, and the next rewrite finds the
// same tail.
struct StoreTail {
    const StoreFile* File = nullptr;
    uint64_t Begin = 0;  // where the tickets end
    uint64_t End = 0;    // the end of the file
    bool Empty() const { return Begin >= End; }
};

// Found from the end of the file, reading back to the last "w". A store that
// is not open has an empty tail.
StoreTail FindStoreTail(const StoreFile& file);

// The tail's bytes in blocks of at most a mebibyte: onBlock(bytes, size).
// Raises EFileError when the file has become shorter since it was opened.
void ReadStoreTail(const StoreTail& tail, const std::function<void(const char*, std::size_t)>& onBlock);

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
