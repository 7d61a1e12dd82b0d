#pragma once
// The writer of the ticket store for tickets that come one after another. It
// pages by its own count of written tickets ("p" after every 100th and after a
// last partial page), writes into a temporary file beside the store and
// replaces the store only on Commit, after every byte was written. Destroyed
// without Commit, it leaves the store as it was. Write failures raise EFileError.
// It holds the store's lock from its construction to its end (see StoreLock.h).
#include "platform/AtomicFileWriter.h"
#include "tickets/StoreLock.h"
#include "tickets/StoreScan.h"
#include "tickets/TicketEncoding.h"
#include "tickets/TicketFormat.h"

#include <span>
#include <string>

class TicketStoreWriter {
public:
    explicit TicketStoreWriter(const std::string& storePath);

    // Numbers must be 0 or more (EConvertError otherwise); see EncodeTicket.
    void Write(std::span<const int> numbers, TicketStatus status);
    // One ticket already in store form (its numbers, then "tw" or "yw").
    void WriteEncoded(const char* bytes, std::size_t size) {
        file_.Write(bytes, size);
        Counted();
    }
    // A reader's ticket unchanged: copied as it stands when it is in store form.
    void Unchanged(const Ticket& ticket) {
        if (ticket.Canonical)
            WriteEncoded(ticket.Raw, ticket.RawSize);
        else
            Write(ticket.Numbers, ticket.Status);
    }

    // Closing page mark, then the store is replaced.
    void Commit();
    // Closing page mark, then the tail of the store read (see StoreTail) as it
    // stands, then the store is replaced.
    void Commit(const StoreTail& tail);

private:
    void Counted() {
        if (pages_.Count()) file_.Put('p');
    }

    StoreLock lock_;
    AtomicFileWriter file_;
    PageCounter pages_;
};
