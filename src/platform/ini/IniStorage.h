#pragma once
// Whole-file reads and atomic whole-file replacement for the ini files.
#include <string>
#include <string_view>

struct IniFileBytes {
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    std::string bytes;
};

IniFileBytes ReadIniFileBytes(const std::string& path);

// Writes a temporary file beside `path`, flushes it to the disk and renames it
// over `path`, then flushes the folder, so a reader (and a power cut) finds
// either the old file or the new one. The file keeps its permissions.
// Raises EFileError "Unable to write to <path>" and leaves no temporary file
// behind when any step fails (a missing folder included); EWriteUnconfirmed
// (UnconfirmedReplaceText) when the new file is in place all the same.
void ReplaceIniFileBytes(const std::string& path, std::string_view bytes);
