#pragma once
// The room a folder's file system has left for new files. A command that is
// about to write a great deal asks first, so that it can refuse before it
// fills the disk.
//
// Every question goes through one handler, which tests may replace to give a
// folder any room they like.
#include <cstdint>
#include <functional>
#include <string>

struct FolderSpace {
    bool Known = false;      // false when the system could not tell
    uint64_t Device = 0;     // the file system the folder lies on
    uint64_t Available = 0;  // bytes this process may still write there
};

using DiskSpaceHandler = std::function<FolderSpace(const std::string& folder)>;

// The file system of folder and the bytes available on it to this process.
FolderSpace SpaceOfFolder(const std::string& folder);

// Replaces the handler (an empty one puts back the system's answer) and
// returns the one it replaces.
DiskSpaceHandler SetDiskSpaceHandler(DiskSpaceHandler handler);
