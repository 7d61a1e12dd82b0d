#include "platform/ini/IniStorage.h"

#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/FileSync.h"
#include "platform/text/MessagePaths.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void WriteFailed(const std::string& path) {
    throw EFileError("Unable to write to " + PathInMessage(path));
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Creates a new, empty file beside `path` with a name no one else uses, held
// (flock) until it is closed, so that no one takes it for a leftover.
int CreateTemporary(const std::string& path, std::string& tempPath) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);  // a new file: no one else holds it
        return fd;
    }
    return -1;
}

// Removes the temporary files of earlier writes of `path` that were cut short
// (the program killed between creating one and putting it in place): those
// that no writer holds.
void RemoveLeftoverTemporaries(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".~";
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr) return;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (name.size() > prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 &&
            name.compare(name.size() - 4, 4, ".tmp") == 0)
            AtomicFileWriter::RemoveUnheldTemporary(slash == std::string::npos ? name : folder + name);
    }
    ::closedir(entries);
}

}  // namespace

IniFileBytes ReadIniFileBytes(const std::string& path) {
    IniFileBytes result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? IniFileBytes::Status::Missing : IniFileBytes::Status::Unreadable;
        return result;
    }
    result.status = IniFileBytes::Status::Read;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.status = IniFileBytes::Status::Unreadable;
            result.bytes.clear();
            break;
        }
        if (got == 0) break;
        result.bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return result;
}

void ReplaceIniFileBytes(const std::string& path, std::string_view bytes) {
    if (path.empty()) WriteFailed(path);
    RemoveLeftoverTemporaries(path);
    std::string tempPath;
    const int fd = CreateTemporary(path, tempPath);
    if (fd < 0) WriteFailed(path);

    struct stat existing {};
    bool ok = true;
    if (::stat(path.c_str(), &existing) == 0) ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, bytes) && SyncFile(fd, tempPath) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(tempPath.c_str());
        WriteFailed(path);
    }
    // In place and lasting, or the old file stays.
    const ReplaceResult replaced = ReplaceFile(tempPath, path);
    if (replaced.Error == 0) return;
    if (replaced.InPlace) throw EWriteUnconfirmed(UnconfirmedReplaceText(path, replaced.Error));
    WriteFailed(path);
}
