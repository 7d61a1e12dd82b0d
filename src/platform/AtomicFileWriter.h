#pragma once
// Writes a file whole through a large buffer into a temporary file beside it
// ("<path>.tmp") and puts it in place of the file only when everything was
// written and flushed to the disk: a failure at any step raises EFileError,
// removes the temporary file and leaves the old file byte for byte as it was.
// A writer destroyed without Commit abandons its work the same way.
//
// The temporary file is created afresh (never opened when it exists) and stays
// locked (flock) by its writer until the writer is done with it, so a second
// writer of the same file never shares it: a temporary file that no one holds
// is what a killed writer left, and is removed; one held by a writer that is
// still at work makes the second writer fail with "being written".
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include <sys/uio.h>

class AtomicFileWriter {
public:
    // What the temporary file's name adds to the file's.
    static constexpr std::string_view TemporarySuffix = ".tmp";

    // Creates the temporary file; raises EFileError when it cannot.
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(const char* data, std::size_t size) {
        if (size > capacity_ - used_) {
            WriteLarge(data, size);
            return;
        }
        std::memcpy(buffer_.get() + used_, data, size);
        used_ += size;
    }
    void Put(char byte) {
        if (used_ == capacity_) Flush();
        buffer_[used_++] = byte;
    }
    // Room for at least size bytes at the end of the buffer (size at most
    // BufferSize); Commit the bytes actually filled with Advance.
    char* Reserve(std::size_t size) {
        if (size > capacity_ - used_) Flush();
        return buffer_.get() + used_;
    }
    void Advance(std::size_t size) { used_ += size; }

    // Writes at a fixed place of the temporary file, bypassing the buffer; safe
    // to call from several threads at once for separate ranges. Returns 0 or the
    // system's error number. A writer uses either the buffered calls or this.
    int WriteAt(uint64_t offset, const char* data, std::size_t size) const noexcept;
    // The same for a list of blocks written one after another; the list is
    // used up in the process.
    int WriteAt(uint64_t offset, iovec* blocks, int count) const noexcept;
    // Abandons the work and raises EFileError for the error number.
    [[noreturn]] void Fail(int error);

    // Writes what is left, flushes the temporary file to the disk, renames it
    // over the file and flushes the folder. Raises EFileError on any failure,
    // a failed flush included (the old file stays), except when the folder
    // could not be flushed after the rename and the old file could not go back:
    // the new file is then in place, and EWriteUnconfirmed says so
    // (UnconfirmedReplaceText).
    void Commit();
    // Drops the work: closes and removes the temporary file. Never throws.
    void Abandon() noexcept;

    // Removes "<path>.tmp" when a writer that was killed left it: a file that
    // no writer holds. Never throws; true when it was removed.
    static bool RemoveLeftover(const std::string& path);
    // The same for any temporary file whose writer holds it (flock) while it
    // works.
    static bool RemoveUnheldTemporary(const std::string& tempPath);

    const std::string& Path() const { return path_; }
    static constexpr std::size_t BufferSize = 4u << 20;

private:
    void Flush();
    void WriteLarge(const char* data, std::size_t size);
    void WriteOut(const char* data, std::size_t size);
    // Counts bytes written and, every WritebackBytes, has the system start
    // writing them to the disk, so that the flush on Commit finds little left
    // to do. Safe from several threads at once.
    void Written(std::size_t size) const noexcept;
    static constexpr uint64_t WritebackBytes = 32u << 20;

    std::string path_;
    std::string tempPath_;
    int fd_ = -1;
    mutable std::atomic<uint64_t> notStarted_{0};  // bytes written since the last start of writeback
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = BufferSize;
    std::size_t used_ = 0;
};
