#pragma once
// What the benchmarks share: the wheel they run on, timing, checks, a scratch
// folder, plain writes and the peak of memory.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The full wheel of 49 numbers taken 6.
constexpr int WheelNumbers = 49;
constexpr int WheelK = 6;
constexpr int64_t WheelTickets = 13983816;
constexpr int64_t WheelBytes = 279816159;
constexpr int64_t WheelPages = 139839;

using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point start);

// Raises an Exception "check failed: <what>" when ok is false.
void Check(bool ok, const std::string& what);

// A temporary folder removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // With a trailing "/".
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// Writes size bytes to a new file from a ready buffer, in one buffered pass.
void PlainWrite(const std::string& path, const std::vector<char>& buffer, int64_t size);

// A virtual machine hands pages that have been free for a while back to its
// host, and taking them again costs several times the work measured here.
// Writing and removing a file of size bytes just before a timed step gives that
// step pages in use a moment ago, as on a machine of its own.
void WarmPageCache(const ScratchFolder& folder, int64_t size);

// Flushes a written file and its folder to the disk, as the store's writers do.
void SyncToDisk(const std::string& path);

// Processor time of this process so far (every thread, user and system), in seconds.
double ProcessCpuSeconds();
// The process's processor time so far, in user code and in the system.
struct ProcessCpu {
    double User = 0;
    double System = 0;
};
ProcessCpu ProcessCpuNow();

// The peak resident memory of this process so far, in MiB.
double PeakMiB();
