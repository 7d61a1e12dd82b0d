/*
 * Encodes tickets into the writer's temporary file and replaces the store on Commit. Write checks
 * the count and the sign of the numbers, reserves the encoded size, then advances by what
 * EncodeTicket wrote.
 */
#include "tickets/TicketStoreWriter.h"

#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "tickets/PageIndex.h"

// lock_ is declared before file_, so the lock is taken before the temporary file is opened.
TicketStoreWriter::TicketStoreWriter(const std::string& storePath) : lock_(storePath), file_(storePath) {}

void TicketStoreWriter::Write(std::span<const int> numbers, TicketStatus status) {
    if (numbers.size() > static_cast<std::size_t>(MaxTicketNumbers))
        throw EConvertError("A ticket holds at most " + IntToStr(MaxTicketNumbers) + " numbers");
    for (const int number : numbers)
        if (number < 0) throw EConvertError("'" + IntToStr(number) + "' is not a valid ticket number");
    char* out = file_.Reserve(EncodedTicketSize(numbers));
    file_.Advance(static_cast<std::size_t>(EncodeTicket(out, numbers, status) - out));
    Counted();
}

void TicketStoreWriter::Commit() { Commit(StoreTail{}); }

void TicketStoreWriter::Commit(const StoreTail& tail) {
    // The mark closes a last partial page before the tail follows.
    if (pages_.Partial()) file_.Put('p');
    pages_ = PageCounter();
    ReadStoreTail(tail, [&](const char* bytes, std::size_t size) { file_.Write(bytes, size); });
    file_.Commit();
    // The old index no longer matches the replaced file's offsets.
    ForgetPageIndex(file_.Path());
}
