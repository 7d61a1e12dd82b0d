#pragma once
// One writer of the ticket store at a time. Every rewrite of the store (the
// edits, the wheel writers, line files, the filtering run) holds the lock from
// before it reads the store until the new store is in place, so that two
// rewrites never overlap: whichever comes second, in this program or in
// another one on the same program folder, waits a moment and then fails with
// a message that the store is busy, having changed nothing.
//
// The lock is held on the folder of the store (flock), which every instance
// of the program sees alike and which is never replaced, unlike the store. In
// one program the thread that holds it may take it again (a rewrite inside a
// run that holds it already); any other thread finds it busy.
#include <chrono>
#include <cstdint>
#include <string>

class StoreLock {
public:
    // Takes the lock, waiting up to wait for a writer to finish, else raises
    // EFileError saying that the ticket store is busy in another window. A
    // folder that cannot be opened is not locked (the write that follows
    // fails on it and says why).
    explicit StoreLock(const std::string& storePath, std::chrono::milliseconds wait = DefaultWait);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Takes the lock only when it is free now; Held() tells.
    struct TryOnly {};
    StoreLock(const std::string& storePath, TryOnly);
    bool Held() const { return held_; }

    static constexpr std::chrono::milliseconds DefaultWait{1500};

private:
    bool TryTake();

    uint64_t device_ = 0;
    uint64_t inode_ = 0;
    int folder_ = -1;  // the folder's descriptor until a lock holds it
    bool held_ = false;
};

// The message of a store that another writer holds.
std::string StoreBusyText(const std::string& storePath);

// Removes what a rewrite killed part way left beside the store ("<store>.tmp")
// and the filtering run's copy of the store (runCopyPath, "tmp.Txt" in the
// lottery folder; none when empty), unless a writer holds the store now.
// Never throws; true when nothing was left or it was removed.
bool RemoveStoreLeftovers(const std::string& storePath, const std::string& runCopyPath);
