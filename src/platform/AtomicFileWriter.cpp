#include "platform/AtomicFileWriter.h"

#include "platform/Exceptions.h"
#include "platform/BackgroundClose.h"

#include <cerrno>
#include <cstdio>
#include <stdio.h>  // renameat2
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

AtomicFileWriter::AtomicFileWriter(std::string path)
    : path_(std::move(path)), tempPath_(path_ + ".tmp") {
    fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) Fail(errno);
    buffer_.reset(new char[capacity_]);
}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

void AtomicFileWriter::Fail(int error) {
    const int created = fd_;
    Abandon();
    std::string text = "Write File Error: " + path_ + " (" + std::strerror(error) + ")";
    if (created < 0) text = "Write File Error: cannot create " + tempPath_ + " (" + std::strerror(error) + ")";
    throw EFileError(text);
}

void AtomicFileWriter::Abandon() noexcept {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(tempPath_.c_str());
    buffer_.reset();
    used_ = 0;
    capacity_ = 0;  // any later write reaches Flush, which refuses
}

void AtomicFileWriter::WriteOut(const char* data, std::size_t size) {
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
    if (fd_ < 0) throw EFileError("Write File Error: " + path_ + " (the file is closed)");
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
    const int fd = fd_;
    fd_ = -1;
    buffer_.reset();
    capacity_ = 0;
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempPath_.c_str());
        throw EFileError("Write File Error: " + path_ + " (" + std::strerror(error) + ")");
    }
    // Exchanging the names replaces the file in one step, as a rename does,
    // and leaves the old file under the temporary name, from which it is
    // removed; its pages are freed in the background (see BackgroundClose.h).
    struct stat target {};
    const bool replacesAFile = ::lstat(path_.c_str(), &target) == 0 && S_ISREG(target.st_mode);
    if (replacesAFile &&
        ::renameat2(AT_FDCWD, tempPath_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) == 0) {
        const int old = ::open(tempPath_.c_str(), O_RDONLY | O_CLOEXEC);
        ::unlink(tempPath_.c_str());
        CloseInBackground(old);
        return;
    }
    // No file to exchange with (none, or a folder, which the rename refuses),
    // or a file system without exchange.
    if (std::rename(tempPath_.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath_.c_str());
        throw EFileError("Write File Error: cannot replace " + path_ + " (" + std::strerror(error) + ")");
    }
}
