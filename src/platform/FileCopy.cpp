/*
 * Copies a file through AtomicFileWriter by reading straight into the writer's reserved buffer, so
 * the copy needs no second buffer. ReadHandle closes the source on every path out, exceptions
 * included.
 */
#include "platform/FileCopy.h"

#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/text/MessagePaths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ReadHandle {
public:
    explicit ReadHandle(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~ReadHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    ReadHandle(const ReadHandle&) = delete;
    ReadHandle& operator=(const ReadHandle&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

void CopyFileReplacing(const std::string& source, const std::string& target) {
    ReadHandle in(source);
    if (in.Fd() < 0)
        throw EFileError("Cannot open file \"" + PathInMessage(source) + "\" (" + std::strerror(errno) + ")");
    struct stat sourceInfo {};
    if (::fstat(in.Fd(), &sourceInfo) != 0 || S_ISDIR(sourceInfo.st_mode))
        throw EFileError("Cannot open file \"" + PathInMessage(source) + "\"");
    // Same device and inode means the target already is the source, even under another path or a
    // hard link, so nothing is written.
    struct stat targetInfo {};
    if (::stat(target.c_str(), &targetInfo) == 0 && targetInfo.st_dev == sourceInfo.st_dev &&
        targetInfo.st_ino == sourceInfo.st_ino)
        return;

    AtomicFileWriter out(target);
    for (;;) {
        // Asking for the whole buffer flushes whatever the previous read filled, so each read
        // starts at the buffer's beginning with the full size free; Advance then counts only the
        // bytes actually read.
        char* block = out.Reserve(AtomicFileWriter::BufferSize);
        const ssize_t got = ::read(in.Fd(), block, AtomicFileWriter::BufferSize);
        if (got < 0) {
            if (errno == EINTR) continue;
            // errno is saved first because Abandon's own system calls may change it.
            const int error = errno;
            out.Abandon();
            throw EFileError("Cannot read file \"" + PathInMessage(source) + "\" (" + std::strerror(error) + ")");
        }
        if (got == 0) break;
        out.Advance(static_cast<std::size_t>(got));
    }
    // An empty source breaks out at once, and Commit then replaces target with an empty file.
    out.Commit();
}
