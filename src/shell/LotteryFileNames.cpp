#include "shell/LotteryFileNames.h"

#include "platform/text/Ansi.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// True when path names an entry (a dangling link included).
bool EntryExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// True when an entry named with text's own bytes can be what an earlier build
// left for it: bytes that are valid UTF-8 are some other text's name on disk
// (an ASCII text's its own).
bool CanBeByteNamed(std::string_view text) { return !IsValidUtf8(text); }

// Renames from to to unless to exists; false when it did not.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot refuse to replace: the caller has just seen
    // that nothing of the new name is there.
    return !EntryExists(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::string NameOnDisk(std::string_view text) { return AnsiToUtf8(text); }

std::string EntryNamedAfter(const std::string& folder, const std::string& text) {
    const std::string named = folder + NameOnDisk(text);
    if (EntryExists(named) || !CanBeByteNamed(text)) return named;
    const std::string byBytes = folder + text;
    return EntryExists(byBytes) ? byBytes : named;
}

bool RenameToNameOnDisk(const std::string& folder, const std::string& text) {
    if (!CanBeByteNamed(text)) return false;
    const std::string named = folder + NameOnDisk(text);
    const std::string byBytes = folder + text;
    if (!EntryExists(byBytes) || EntryExists(named)) return false;
    return RenameWithoutReplacing(byBytes, named);
}

std::string LotteryFolderPath(const std::string& appPath, const std::string& lotteryName) {
    return EntryNamedAfter(appPath, lotteryName) + "/";
}

std::string LotteryDrawingsPath(const std::string& appPath, const std::string& lotteryFile) {
    return EntryNamedAfter(appPath + "Drawings/", lotteryFile);
}

void RenameLotteryEntries(const std::string& appPath, const std::string& lotteryName, const std::string& lotteryFile) {
    RenameToNameOnDisk(appPath, lotteryName);
    RenameToNameOnDisk(appPath + "Drawings/", lotteryFile);
}
