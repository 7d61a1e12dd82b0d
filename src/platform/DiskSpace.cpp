/*
 * Answers the room question through the replaceable handler when one is set. Otherwise it takes
 * the device from stat and the available bytes from std::filesystem::space, and one mutex guards
 * the handler.
 */
#include "platform/DiskSpace.h"

#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace {

std::mutex handlerMutex;
DiskSpaceHandler handler;  // empty: the system's answer

}  // namespace

FolderSpace SpaceOfFolder(const std::string& folder) {
    DiskSpaceHandler own;
    {
        std::lock_guard<std::mutex> lock(handlerMutex);
        // The handler is copied under the lock and called after the lock is released, so a handler
        // may itself call SetDiskSpaceHandler without blocking on the mutex.
        own = handler;
    }
    if (own) return own(folder);
    FolderSpace space;
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return space;
    std::error_code error;
    const std::filesystem::space_info room = std::filesystem::space(folder, error);
    // space reports -1 for a figure it cannot get; that, like an error, leaves Known false.
    if (error || room.available == static_cast<std::uintmax_t>(-1)) return space;
    space.Known = true;
    space.Device = static_cast<uint64_t>(info.st_dev);
    space.Available = static_cast<uint64_t>(room.available);
    return space;
}

DiskSpaceHandler SetDiskSpaceHandler(DiskSpaceHandler replacement) {
    std::lock_guard<std::mutex> lock(handlerMutex);
    return std::exchange(handler, std::move(replacement));
}
