/*
 * Lets one writer at a time work on a store's folder: across threads through a process-wide map,
 * and across processes through flock on the folder's descriptor. Locks are keyed by the folder's
 * device and inode, so different paths to one folder share a lock. The try-only constructor opens
 * and identifies the folder and calls TryTake once. The waiting constructor builds on it and polls
 * every 20 ms until its deadline. The destructor undoes one take and ends the flock on the last
 * one.
 */
#include "tickets/StoreLock.h"

#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/FileSync.h"
#include "platform/text/MessagePaths.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The locks this program holds, by folder: the thread holding each, how many
// times it took it, and the descriptor whose flock holds it for the other
// programs.
struct Holding {
    std::thread::id Owner;
    // Counts the takes by Owner that are still held; Fd is closed when it falls to 0.
    int Depth = 0;
    int Fd = -1;
};

std::mutex holdingsMutex;
std::map<std::pair<uint64_t, uint64_t>, Holding>& Holdings() {
    static std::map<std::pair<uint64_t, uint64_t>, Holding> holdings;
    return holdings;
}

constexpr std::chrono::milliseconds PollEvery{20};

}  // namespace

std::string StoreBusyText(const std::string& storePath) {
    return "The ticket store is busy in another window: " + PathInMessage(storePath) +
           " is being written. Try again when that work is done.";
}

StoreLock::StoreLock(const std::string& storePath, TryOnly) {
    folder_ = ::open(FolderOf(storePath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return;
    struct stat info {};
    if (::fstat(folder_, &info) != 0) {
        ::close(folder_);
        folder_ = -1;
        return;
    }
    device_ = static_cast<uint64_t>(info.st_dev);
    inode_ = static_cast<uint64_t>(info.st_ino);
    TryTake();
}

StoreLock::StoreLock(const std::string& storePath, std::chrono::milliseconds wait) : StoreLock(storePath, TryOnly{}) {
    if (held_ || folder_ < 0) return;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!held_) {
        if (std::chrono::steady_clock::now() >= until) {
            ::close(folder_);
            folder_ = -1;
            throw EFileError(StoreBusyText(storePath));
        }
        std::this_thread::sleep_for(PollEvery);
        TryTake();
    }
}

bool StoreLock::TryTake() {
    std::lock_guard<std::mutex> lock(holdingsMutex);
    auto& holdings = Holdings();
    const auto key = std::make_pair(device_, inode_);
    const auto found = holdings.find(key);
    if (found != holdings.end()) {
        // Another thread of this program holds it, so it is busy, without asking flock.
        if (found->second.Owner != std::this_thread::get_id()) return false;
        ++found->second.Depth;
    } else {
        int error = 0;
        while (::flock(folder_, LOCK_EX | LOCK_NB) != 0 && (error = errno) == EINTR) error = 0;
        // Another process holds the folder; folder_ stays open for the next try.
        if (error == EWOULDBLOCK) return false;
        // Any other error (a file system without locks) leaves the program's
        // own bookkeeping as the only guard.
        holdings.emplace(key, Holding{std::this_thread::get_id(), 1, folder_});
        folder_ = -1;  // the holding owns it now
    }
    // A take by the owning thread only deepens the holding, so its own descriptor is not needed.
    if (folder_ >= 0) {
        ::close(folder_);
        folder_ = -1;
    }
    held_ = true;
    return true;
}

StoreLock::~StoreLock() {
    if (folder_ >= 0) ::close(folder_);
    if (!held_) return;
    std::lock_guard<std::mutex> lock(holdingsMutex);
    auto& holdings = Holdings();
    const auto found = holdings.find(std::make_pair(device_, inode_));
    if (found == holdings.end() || --found->second.Depth > 0) return;
    ::close(found->second.Fd);  // ends the flock
    holdings.erase(found);
}

bool RemoveStoreLeftovers(const std::string& storePath, const std::string& runCopyPath) {
    const StoreLock lock(storePath, StoreLock::TryOnly{});
    if (!lock.Held()) return false;
    AtomicFileWriter::RemoveLeftover(storePath);
    bool clean = ::access((storePath + ".tmp").c_str(), F_OK) != 0;
    if (!runCopyPath.empty()) {
        struct stat info {};
        // Only a regular file is removed; a missing file, or anything else at that path, leaves
        // clean as it is.
        if (::lstat(runCopyPath.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(runCopyPath.c_str()) != 0)
            clean = false;
    }
    return clean;
}
