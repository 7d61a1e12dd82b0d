#pragma once
// A file opened for reading by position. A missing file and an empty file are
// told apart from a file that cannot be opened; the constructor never throws.
// Readers read it through bounded buffers, so a store of any size is never
// held in memory whole.
#include "platform/text/MessagePaths.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The message of a store or file that cannot be read: "Read File Error: " and its path.
inline std::string ReadFileError(const std::string& path) { return "Read File Error: " + PathInMessage(path); }

class StoreFile {
public:
    enum class State { Missing, Empty, Open, Failed };

    // Identifies one version of a file for caches: a rewrite through a temporary
    // file gives a new inode and change time.
    struct Identity {
        uint64_t Device = 0;
        uint64_t Inode = 0;
        uint64_t Size = 0;
        int64_t ModifiedNs = 0;
        int64_t ChangedNs = 0;
        bool operator==(const Identity&) const = default;
    };

    explicit StoreFile(const std::string& path);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    State GetState() const { return state_; }
    bool IsOpen() const { return state_ == State::Open; }
    const std::string& Path() const { return path_; }
    uint64_t Size() const { return id_.Size; }
    const Identity& Id() const { return id_; }
    // The system's error number when the state is Failed.
    int Error() const { return error_; }

    // Reads up to size bytes at offset; fewer only at the end of the file.
    // Raises EFileError when the system reports a read error.
    std::size_t ReadAt(uint64_t offset, char* out, std::size_t size) const;

    // Closes the file on another thread. Used once a store has been replaced:
    // the last reference to the old file frees its cached pages, which takes a
    // while for a large store and need not hold up the caller. No reads after.
    void CloseInBackground();

private:
    std::string path_;
    State state_ = State::Failed;
    int fd_ = -1;
    Identity id_;
    int error_ = 0;
};
