/*
 * Shared helpers for the benchmarks: a steady-clock timer, a check that throws, a scratch folder
 * made with mkdtemp and removed recursively on destruction, raw POSIX writes with fsync, and
 * getrusage readings of memory and processor time. WarmPageCache writes through PlainWrite into
 * the folder's File path and then deletes the file.
 */
#include "BenchSupport.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void Check(bool ok, const std::string& what) {
    if (!ok) throw Exception("check failed: " + what);
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tavelium-bench-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so the finished path is read back from the
    // same string.
    if (!mkdtemp(pattern.data())) throw Exception("cannot create a temporary folder");
    path_ = pattern + "/";
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

void PlainWrite(const std::string& path, const std::vector<char>& buffer, int64_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    Check(fd >= 0, "open " + path);
    for (int64_t done = 0; done < size;) {
        // Each pass writes at most one buffer, so 10 MiB from a 4 MiB buffer goes out as 4, 4 and
        // 2 MiB.
        const auto wanted =
            static_cast<std::size_t>(std::min<int64_t>(size - done, static_cast<int64_t>(buffer.size())));
        const ssize_t n = ::write(fd, buffer.data(), wanted);
        Check(n > 0, "write " + path);
        done += n;
    }
    Check(::close(fd) == 0, "close " + path);
}

void WarmPageCache(const ScratchFolder& folder, int64_t size) {
    const std::string path = folder.File("warm.bin");
    PlainWrite(path, std::vector<char>(4u << 20, 'p'), size);
    fs::remove(path);
}

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

ProcessCpu ProcessCpuNow() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

double ProcessCpuSeconds() {
    const ProcessCpu now = ProcessCpuNow();
    return now.User + now.System;
}

void SyncToDisk(const std::string& path) {
    // The folder is flushed as well, so the file's entry reaches the disk too; a path with no
    // folder part gives an empty name, which fails to open and throws.
    for (const std::string& name : {path, std::filesystem::path(path).parent_path().string()}) {
        const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        Check(fd >= 0 && ::fsync(fd) == 0, "flush " + name);
        ::close(fd);
    }
}
