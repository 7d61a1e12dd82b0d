#include "platform/AtomicFileWriter.h"

#include "platform/Exceptions.h"
#include "platform/BackgroundClose.h"
#include "platform/FileSync.h"
#include "platform/text/MessagePaths.h"

#include <cerrno>
#include <cstdio>
#include <stdio.h>  // renameat2
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True when fd is the file that path names now.
bool StillNamed(int fd, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named);
}

int LockFile(int fd, int how) {
    while (::flock(fd, how) != 0) {
        if (errno == EINTR) continue;
        return errno;
    }
    return 0;
}

enum class Leftover { Gone, Removed, InUse, NotAFile };

// What "<path>.tmp" (tempPath) is, removing it when no writer holds it.
Leftover RemoveUnheld(const std::string& tempPath) {
    const int fd = ::open(tempPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? Leftover::Gone : Leftover::NotAFile;
    struct stat info {};
    Leftover result = Leftover::NotAFile;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const int error = LockFile(fd, LOCK_EX | LOCK_NB);
        if (error == EWOULDBLOCK) {
            result = Leftover::InUse;
        } else if (!StillNamed(fd, tempPath)) {
            result = Leftover::Gone;  // removed or replaced meanwhile: look again
        } else {
            // Held while it is removed, so no writer takes it for its own.
            result = ::unlink(tempPath.c_str()) == 0 || errno == ENOENT ? Leftover::Removed : Leftover::NotAFile;
        }
    }
    ::close(fd);
    return result;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string path)
    : path_(std::move(path)), tempPath_(path_ + std::string(TemporarySuffix)) {
    for (int attempt = 0; fd_ < 0; ++attempt) {
        if (attempt > 8) Fail(EEXIST);  // taken and freed again and again meanwhile
        const int fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Locked before any write; a writer that removed it as a leftover
            // in the instant before the lock leaves it unnamed: then anew.
            const int error = LockFile(fd, LOCK_EX);
            if (error == 0 && StillNamed(fd, tempPath_)) {
                fd_ = fd;
                break;
            }
            ::close(fd);
            if (error != 0 && error != ENOLCK) Fail(error);
            if (error == ENOLCK) {  // a file system without locks: the creation alone guards it
                fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CLOEXEC);
                if (fd_ < 0) Fail(errno);
                break;
            }
        } else if (errno != EEXIST) {
            Fail(errno);
        } else {
            switch (RemoveUnheld(tempPath_)) {
            case Leftover::Gone:
            case Leftover::Removed: break;  // try again
            case Leftover::InUse:
                throw EFileError("Write File Error: " + PathInMessage(path_) + " is being written by another window");
            case Leftover::NotAFile: Fail(EEXIST);
            }
        }
    }
    buffer_.reset(new char[capacity_]);
}

bool AtomicFileWriter::RemoveLeftover(const std::string& path) {
    return RemoveUnheldTemporary(path + std::string(TemporarySuffix));
}

bool AtomicFileWriter::RemoveUnheldTemporary(const std::string& tempPath) {
    return RemoveUnheld(tempPath) == Leftover::Removed;
}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

void AtomicFileWriter::Fail(int error) {
    const int created = fd_;
    Abandon();
    std::string text = "Write File Error: " + PathInMessage(path_) + " (" + std::strerror(error) + ")";
    if (created < 0)
        text = "Write File Error: cannot create " + PathInMessage(tempPath_) + " (" + std::strerror(error) + ")";
    throw EFileError(text);
}

void AtomicFileWriter::Abandon() noexcept {
    if (fd_ < 0) return;
    // Removed while still held, so no other writer can take the name meanwhile.
    ::unlink(tempPath_.c_str());
    ::close(fd_);
    fd_ = -1;
    buffer_.reset();
    used_ = 0;
    capacity_ = 0;  // any later write reaches Flush, which refuses
}

void AtomicFileWriter::Written(std::size_t size) const noexcept {
    const uint64_t before = notStarted_.fetch_add(size, std::memory_order_relaxed);
    if (before + size < WritebackBytes || before >= WritebackBytes) return;
    // The one write that took the count past the mark starts the writeback of
    // everything written so far (pages already on their way are skipped) and
    // only starts it: errors show in the flush.
    notStarted_.fetch_sub(before + size, std::memory_order_relaxed);
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void AtomicFileWriter::WriteOut(const char* data, std::size_t size) {
    Written(size);
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        if (written == 0) Fail(ENOSPC);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

int AtomicFileWriter::WriteAt(uint64_t offset, const char* data, std::size_t size) const noexcept {
    if (fd_ < 0) return EBADF;
    Written(size);
    while (size > 0) {
        const ssize_t written = ::pwrite(fd_, data, size, static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return ENOSPC;
        data += written;
        offset += static_cast<uint64_t>(written);
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

int AtomicFileWriter::WriteAt(uint64_t offset, struct iovec* blocks, int count) const noexcept {
    if (fd_ < 0) return EBADF;
    while (count > 0) {
        const int batch = count < IOV_MAX ? count : IOV_MAX;
        const ssize_t written = ::pwritev(fd_, blocks, batch, static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0) return ENOSPC;
        Written(static_cast<std::size_t>(written));
        offset += static_cast<uint64_t>(written);
        // Skip what was written, partly written blocks included.
        std::size_t left = static_cast<std::size_t>(written);
        while (count > 0 && left >= blocks->iov_len) {
            left -= blocks->iov_len;
            ++blocks;
            --count;
        }
        if (count > 0) {
            blocks->iov_base = static_cast<char*>(blocks->iov_base) + left;
            blocks->iov_len -= left;
        }
    }
    return 0;
}

void AtomicFileWriter::Flush() {
    if (fd_ < 0) throw EFileError("Write File Error: " + PathInMessage(path_) + " (the file is closed)");
    WriteOut(buffer_.get(), used_);
    used_ = 0;
}

void AtomicFileWriter::WriteLarge(const char* data, std::size_t size) {
    Flush();
    if (size >= capacity_) {
        WriteOut(data, size);
        return;
    }
    std::memcpy(buffer_.get(), data, size);
    used_ = size;
}

void AtomicFileWriter::Commit() {
    Flush();
    if (const int error = SyncFile(fd_, tempPath_)) Fail(error);
    buffer_.reset();
    capacity_ = 0;
    // The old file's pages are freed in the background (see BackgroundClose.h).
    int old = -1;
    const ReplaceResult replaced = ReplaceFile(tempPath_, path_, &old);
    ::close(fd_);  // ends the temporary file's lock; it is in place or removed
    fd_ = -1;
    if (old >= 0) CloseInBackground(old);
    if (replaced.Error == 0) return;
    if (replaced.InPlace) throw EWriteUnconfirmed(UnconfirmedReplaceText(path_, replaced.Error));
    throw EFileError("Write File Error: cannot replace " + PathInMessage(path_) + " (" + std::strerror(replaced.Error) +
                     ")");
}
