#include "tickets/StoreScan.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t FirstBufferBytes = 1u << 20;
}

TicketRunReader::TicketRunReader(const StoreFile& file, uint64_t offset)
    : file_(file), offset_(offset), buffer_(FirstBufferBytes) {}

bool TicketRunReader::Next(const char*& begin, const char*& end) {
    if (consumed_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + consumed_, filled_ - consumed_);
        filled_ -= consumed_;
        consumed_ = 0;
    }
    for (;;) {
        if (!atEnd_ && filled_ < buffer_.size()) {
            const std::size_t wanted = buffer_.size() - filled_;
            const std::size_t got = file_.ReadAt(offset_, buffer_.data() + filled_, wanted);
            offset_ += got;
            filled_ += got;
            atEnd_ = got < wanted;
        }
        if (filled_ == 0) return false;
        const void* lastEnd = memrchr(buffer_.data(), 'w', filled_);
        if (lastEnd || atEnd_) {
            consumed_ =
                lastEnd ? static_cast<std::size_t>(static_cast<const char*>(lastEnd) + 1 - buffer_.data()) : filled_;
            begin = buffer_.data();
            end = buffer_.data() + consumed_;
            return true;
        }
        if (buffer_.size() >= MaxStretchWithoutTicketEnd)
            throw EFileError("The ticket store is damaged: " + file_.Path() +
                             " holds more than 16 MiB without a ticket end.");
        buffer_.resize(std::min(buffer_.size() * 2, MaxStretchWithoutTicketEnd));
    }
}
