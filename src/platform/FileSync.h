#pragma once
// Flushing a file, or the folder that names it, to the disk. A file put in
// place of another through a rename lasts a power cut only when its bytes
// reached the disk before the rename and the folder's new entry after it.
//
// Every flush goes through one handler, which tests may replace to watch the
// order of the calls or to make one fail.
#include <functional>
#include <string>

enum class SyncTarget { File, Folder };

// fd: the open file or folder; path: its name, for the handler's eyes only.
// Returns 0 or the system's error number.
using SyncHandler = std::function<int(int fd, SyncTarget target, const std::string& path)>;

// Flushes an open file's bytes.
int SyncFile(int fd, const std::string& path);
// Flushes the folder holding path (its entries: a file created, renamed or
// removed there).
int SyncFolderOf(const std::string& path);

// Puts the file tempPath (written and flushed) in place of path, a file or
// none, in one step, and flushes the folder. On failure the old file is back
// in place (or path is gone when there was none) and tempPath is removed; a
// folder that cannot be flushed counts as a failure (should the old file then
// fail to go back, it is kept under the name tempPath). Returns 0 or the system's
// error number. When the replace succeeds and oldFile is given, it receives a
// descriptor of the old file (-1 when there was none): the last reference to
// it, whose close frees its pages (see BackgroundClose.h). The old file is
// locked (flock) until that close, so that no writer takes it, under the
// temporary name it has for an instant, for a leftover of its own.
int ReplaceFile(const std::string& tempPath, const std::string& path, int* oldFile = nullptr);

// The folder part of path ("." when it names none).
std::string FolderOf(const std::string& path);

// Replaces the handler (an empty one puts back the system's fsync) and returns
// the one it replaces. Not meant to be changed while files are written.
SyncHandler SetSyncHandler(SyncHandler handler);
