/*
 * Opens a file read-only and sorts it into Missing, Failed, Empty or Open from the open error and
 * fstat. It records the file's device, inode, size and times as its Identity, and ReadAt then
 * reads it by position with pread.
 */
#include "tickets/StoreFile.h"

#include "platform/Exceptions.h"
#include "platform/BackgroundClose.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

StoreFile::StoreFile(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        // Only a missing file, or a missing folder on the path, counts as Missing; every other
        // open error is Failed.
        state_ = (error_ == ENOENT || error_ == ENOTDIR) ? State::Missing : State::Failed;
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        error_ = errno;
        return;
    }
    if (!S_ISREG(info.st_mode)) {  // a folder or a device is no store
        // Such a file keeps the Failed state, with an error number that says why.
        error_ = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return;
    }
    id_ = {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino), static_cast<uint64_t>(info.st_size),
           static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
           static_cast<int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
    state_ = info.st_size == 0 ? State::Empty : State::Open;
}

StoreFile::~StoreFile() {
    if (fd_ >= 0) ::close(fd_);
}

void StoreFile::CloseInBackground() {
    if (fd_ < 0) return;
    const int fd = fd_;
    // Cleared first so that the destructor cannot close the descriptor again.
    fd_ = -1;
    state_ = State::Failed;
    ::CloseInBackground(fd);
}

std::size_t StoreFile::ReadAt(uint64_t offset, char* out, std::size_t size) const {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd_, out + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            throw EFileError(ReadFileError(path_) + " (" + std::strerror(errno) + ")");
        }
        // A read of 0 bytes means the end of the file, so the shorter count is returned.
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}
