#include "platform/FileSync.h"

#include "platform/text/MessagePaths.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include <cstdio>
#include <stdio.h>  // renameat2

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex handlerMutex;
SyncHandler handler;          // empty: fsync
RenameHandler renameHandler;  // empty: every rename goes ahead

int Sync(int fd, SyncTarget target, const std::string& path) {
    SyncHandler own;
    {
        std::lock_guard<std::mutex> lock(handlerMutex);
        own = handler;
    }
    if (own) return own(fd, target, path);
    while (::fsync(fd) != 0) {
        if (errno == EINTR) continue;
        // A folder on a file system that cannot flush folders (EINVAL) has
        // nothing to flush.
        if (target == SyncTarget::Folder && (errno == EINVAL || errno == EROFS)) return 0;
        return errno;
    }
    return 0;
}

// One rename of ReplaceFile: 0 or the system's error number.
int Rename(RenameStep step, const std::string& tempPath, const std::string& path) {
    RenameHandler own;
    {
        std::lock_guard<std::mutex> lock(handlerMutex);
        own = renameHandler;
    }
    if (own) {
        if (const int error = own(step, path)) return error;
    }
    const bool done = step == RenameStep::Rename
                          ? std::rename(tempPath.c_str(), path.c_str()) == 0
                          : ::renameat2(AT_FDCWD, tempPath.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0;
    return done ? 0 : errno;
}

}  // namespace

ReplaceResult ReplaceFile(const std::string& tempPath, const std::string& path, int* oldFile) {
    if (oldFile) *oldFile = -1;
    // Exchanging the names replaces the file in one step, as a rename does,
    // and leaves the old file under the temporary name: it can go back in
    // place when the folder cannot be flushed.
    struct stat target {};
    if (::lstat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
        const int old = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (old >= 0) {
            while (::flock(old, LOCK_EX | LOCK_NB) != 0 && errno == EINTR) {
            }
            if (Rename(RenameStep::Exchange, tempPath, path) == 0) {
                const int error = SyncFolderOf(path);
                // When the old file cannot go back, the new one stays in place
                // and the change is made: the old one goes as after a success.
                const bool inPlace = error == 0 || Rename(RenameStep::ExchangeBack, tempPath, path) != 0;
                ::unlink(tempPath.c_str());
                if (!inPlace || !oldFile)
                    ::close(old);
                else
                    *oldFile = old;
                return {error, inPlace};
            }
            ::close(old);
        }
    }
    // No file to exchange with (none, or a folder, which the rename refuses),
    // or a file system without exchange: a plain rename.
    const bool existed = ::lstat(path.c_str(), &target) == 0;
    if (const int error = Rename(RenameStep::Rename, tempPath, path)) {
        ::unlink(tempPath.c_str());
        return {error, false};
    }
    const int error = SyncFolderOf(path);
    // A file that was not there goes again (as it was: no file); one that was
    // is gone, replaced by the new one.
    if (error != 0 && !existed && ::unlink(path.c_str()) == 0) return {error, false};
    return {error, true};
}

std::string UnconfirmedReplaceText(const std::string& path, int error) {
    return "Write File Error: " + PathInMessage(path) +
           " was replaced by the new content, but the disk did not confirm the write (" + std::strerror(error) +
           "). Do not repeat the change.";
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

int SyncFile(int fd, const std::string& path) { return Sync(fd, SyncTarget::File, path); }

int SyncFolderOf(const std::string& path) {
    const std::string folder = FolderOf(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = Sync(fd, SyncTarget::Folder, folder);
    ::close(fd);
    return error;
}

SyncHandler SetSyncHandler(SyncHandler replacement) {
    std::lock_guard<std::mutex> lock(handlerMutex);
    return std::exchange(handler, std::move(replacement));
}

RenameHandler SetRenameHandler(RenameHandler replacement) {
    std::lock_guard<std::mutex> lock(handlerMutex);
    return std::exchange(renameHandler, std::move(replacement));
}
