/*
 * Reads a store file forward in runs that end just past a ticket end, and backward to find where
 * its tickets stop. TicketRunReader keeps one buffer, and the bytes left after a run's final "w"
 * carry over to its next call. FindStoreTail scans back in 64 KiB windows, then forward over page
 * marks. ReadStoreTail then hands over the bytes from that point to the end of the file in blocks.
 * In FindStoreTail and ReadStoreTail, a read shorter than the file's size promised raises
 * EFileError.
 */
#include "tickets/StoreScan.h"

#include "platform/Exceptions.h"
#include "platform/text/MessagePaths.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t FirstBufferBytes = 1u << 20;

[[noreturn]] void ChangedWhileRead(const std::string& path) {
    throw EFileError(ReadFileError(path) + " (the file changed while it was read)");
}
}  // namespace

TicketRunReader::TicketRunReader(const StoreFile& file, uint64_t offset, uint64_t end)
    : file_(file), offset_(offset), end_(end), buffer_(FirstBufferBytes) {}

bool TicketRunReader::Next(const char*& begin, const char*& end) {
    // Moves the bytes after the last run's final "w" to the front, so that the next run starts
    // with them.
    if (consumed_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + consumed_, filled_ - consumed_);
        filled_ -= consumed_;
        consumed_ = 0;
    }
    for (;;) {
        if (!atEnd_ && filled_ < buffer_.size()) {
            // Reads no more than the buffer's free room and no further than end_; once offset_ has
            // reached end_, wanted is 0 and nothing is read.
            const std::size_t wanted =
                static_cast<std::size_t>(std::min<uint64_t>(buffer_.size() - filled_, end_ - std::min(end_, offset_)));
            const std::size_t got = wanted == 0 ? 0 : file_.ReadAt(offset_, buffer_.data() + filled_, wanted);
            offset_ += got;
            filled_ += got;
            atEnd_ = got < wanted || offset_ >= end_;
        }
        if (filled_ == 0) return false;
        const void* lastEnd = memrchr(buffer_.data(), 'w', filled_);
        // Without any "w", the whole buffer is returned only once the input is exhausted;
        // otherwise the buffer must grow until a ticket end fits.
        if (lastEnd || atEnd_) {
            consumed_ =
                lastEnd ? static_cast<std::size_t>(static_cast<const char*>(lastEnd) + 1 - buffer_.data()) : filled_;
            begin = buffer_.data();
            end = buffer_.data() + consumed_;
            return true;
        }
        // Doubling from 1 MiB reaches 16 MiB after four growths; a full buffer of that size that
        // still holds no "w" is taken as damage.
        if (buffer_.size() >= MaxStretchWithoutTicketEnd)
            throw EFileError("The ticket store is damaged: " + PathInMessage(file_.Path()) +
                             " holds more than 16 MiB without a ticket end.");
        buffer_.resize(std::min(buffer_.size() * 2, MaxStretchWithoutTicketEnd));
    }
}

StoreTail FindStoreTail(const StoreFile& file) {
    if (!file.IsOpen()) return {};
    StoreTail tail{&file, 0, file.Size()};
    constexpr std::size_t WindowBytes = 64u << 10;
    std::vector<char> window(WindowBytes);
    for (uint64_t to = file.Size(); to > 0;) {
        const uint64_t from = to > WindowBytes ? to - WindowBytes : 0;
        const std::size_t size = static_cast<std::size_t>(to - from);
        if (file.ReadAt(from, window.data(), size) != size) ChangedWhileRead(file.Path());
        if (const void* last = memrchr(window.data(), 'w', size)) {
            tail.Begin = from + static_cast<uint64_t>(static_cast<const char*>(last) - window.data()) + 1;
            break;
        }
        to = from;
    }
    if (tail.Begin == 0) return tail;  // no ticket end: all of it is tail
    // The page marks right after the last ticket: all of them when nothing
    // else follows, else the one that a writer puts there.
    uint64_t marksEnd = tail.Begin;
    for (bool other = false; !other && marksEnd < tail.End;) {
        const std::size_t size = static_cast<std::size_t>(std::min<uint64_t>(WindowBytes, tail.End - marksEnd));
        if (file.ReadAt(marksEnd, window.data(), size) != size) ChangedWhileRead(file.Path());
        const char* const notMark = std::find_if(window.data(), window.data() + size, [](char c) { return c != 'p'; });
        marksEnd += static_cast<uint64_t>(notMark - window.data());
        other = notMark != window.data() + size;
    }
    // At most one page mark stays with the tickets. After the last "w", "ppX" leaves the tail
    // "pX", "pX" leaves "X", and "pp" alone leaves an empty tail.
    tail.Begin = marksEnd == tail.End ? tail.End : std::min(tail.Begin + 1, marksEnd);
    return tail;
}

void ReadStoreTail(const StoreTail& tail, const std::function<void(const char*, std::size_t)>& onBlock) {
    if (tail.Empty()) return;
    constexpr std::size_t BlockBytes = 1u << 20;
    // The block is sized to the tail when the tail is under a mebibyte, so a short tail needs only
    // a small buffer.
    std::vector<char> block(static_cast<std::size_t>(std::min<uint64_t>(BlockBytes, tail.End - tail.Begin)));
    for (uint64_t at = tail.Begin; at < tail.End;) {
        const std::size_t size = static_cast<std::size_t>(std::min<uint64_t>(block.size(), tail.End - at));
        if (tail.File->ReadAt(at, block.data(), size) != size) ChangedWhileRead(tail.File->Path());
        onBlock(block.data(), size);
        at += size;
    }
}
