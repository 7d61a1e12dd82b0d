/*
 * Makes the run's copy of the ticket store. The store is opened and checked as a regular file, any
 * old copy is removed, and the copy is made as a hard link, or as a byte copy when linking fails.
 * Every failure raises EFileError.
 */
#include "filters/engine/StoreSnapshot.h"

#include "platform/Exceptions.h"
#include "platform/text/MessagePaths.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw EFileError(what + " " + PathInMessage(path) + " (" + std::strerror(error) + ")");
}

}  // namespace

void MakeStoreSnapshot(const std::string& storePath, const std::string& copyPath) {
    // The store must be a file that can be opened for reading.
    const int fd = ::open(storePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("Cannot read the ticket store", storePath, errno);
    struct stat info {};
    // A failed fstat and a non-regular file both report EINVAL.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    if (!regular) Fail("Cannot read the ticket store", storePath, EINVAL);

    // link refuses an existing name, so the old copy goes first. A copy that is already missing
    // (ENOENT) is no failure.
    if (::unlink(copyPath.c_str()) != 0 && errno != ENOENT) Fail("Cannot replace the old copy", copyPath, errno);
    if (::link(storePath.c_str(), copyPath.c_str()) == 0) return;

    std::error_code error;
    std::filesystem::copy_file(storePath, copyPath, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        std::error_code ignored;
        // A partial copy is removed, ignoring any error there, so no half-written file stays under
        // copyPath.
        std::filesystem::remove(copyPath, ignored);
        throw EFileError("Cannot copy the ticket store to " + PathInMessage(copyPath) + " (" + error.message() + ")");
    }
}
