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

// What a replace came to.
struct ReplaceResult {
    int Error = 0;  // 0, or the system's error number
    // The new file is at path. With an error, the folder could not be flushed
    // after the rename and the old file could not go back: the change is made,
    // but the disk has not confirmed it.
    bool InPlace = false;
};

// Puts the file tempPath (written and flushed) in place of path, a file or
// none, in one step, and flushes the folder. A folder that cannot be flushed
// counts as a failure: the old file goes back in place (or path is removed
// when there was none). Only when that fails too is the new file left in place
// (InPlace with the flush's error); the old one is then removed, as after a
// replace that succeeded. tempPath is gone in every case. When the new file is
// in place and oldFile is given, it receives a descriptor of the old file (-1
// when there was none): the last reference to it, whose close frees its pages
// (see BackgroundClose.h). The old file is locked (flock) until that close, so
// that no writer takes it, under the temporary name it has for an instant, for
// a leftover of its own.
ReplaceResult ReplaceFile(const std::string& tempPath, const std::string& path, int* oldFile = nullptr);

// The text of a failure whose new file is in place all the same (InPlace with
// an error): "Write File Error: <path> was replaced by the new content, but the
// disk did not confirm the write (<system text>). Do not repeat the change."
std::string UnconfirmedReplaceText(const std::string& path, int error);

// The folder part of path ("." when it names none).
std::string FolderOf(const std::string& path);

// Replaces the handler (an empty one puts back the system's fsync) and returns
// the one it replaces. Not meant to be changed while files are written.
SyncHandler SetSyncHandler(SyncHandler handler);

// The renames of ReplaceFile: the exchange of the two names, the exchange back
// after a failed folder flush, and the plain rename (no file to exchange with,
// or a file system without exchange).
enum class RenameStep { Exchange, ExchangeBack, Rename };
// Asked before each of them with the path being replaced: 0 lets it go ahead,
// an error number makes it fail with that number, nothing renamed. Tests put
// one in place to make a step fail.
using RenameHandler = std::function<int(RenameStep step, const std::string& path)>;
// Replaces the rename handler (an empty one lets every rename go ahead) and
// returns the one it replaces. Not meant to be changed while files are written.
RenameHandler SetRenameHandler(RenameHandler handler);
