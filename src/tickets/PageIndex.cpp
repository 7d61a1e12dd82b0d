/*
 * Builds and caches a sampled table of where the pages of a store file begin. Build scans the file
 * for 'p' marks in 1 MB reads and records for each mark whether a walk may start there cleanly.
 * Add keeps only every stride-th entry of these. Start takes the nearest kept sample at or before
 * the wanted mark and rescans forward from it. PageIndexOf keeps up to eight indexes keyed by path
 * and reuses one only while the file's identity matches.
 */
#include "tickets/PageIndex.h"

#include <cstring>
#include <map>
#include <mutex>

namespace {

constexpr uint64_t DirtyBit = uint64_t{1} << 63;

// Whether no ticket is under way after a mark, given the byte before it and
// the state after the previous mark.
bool MarkIsClean(bool atStart, char before, bool previousClean) {
    // Clean at the file start, after a 'w' byte, or after a 'p' that was itself clean; any other
    // byte before the mark makes it dirty.
    return atStart || before == 'w' || (before == 'p' && previousClean);
}

// Calls onMark(offset of the mark, byte before it) for every mark from offset
// on, until it returns false.
template <class OnMark>
void ForEachMark(const StoreFile& file, uint64_t offset, char before, OnMark&& onMark) {
    std::vector<char> buffer(1u << 20);
    for (;;) {
        const std::size_t got = file.ReadAt(offset, buffer.data(), buffer.size());
        const char* const begin = buffer.data();
        const char* const end = begin + got;
        for (const char* p = begin; p < end;) {
            const char* mark = static_cast<const char*>(std::memchr(p, 'p', static_cast<std::size_t>(end - p)));
            if (!mark) break;
            if (!onMark(offset + static_cast<uint64_t>(mark - begin), mark == begin ? before : mark[-1])) return;
            p = mark + 1;
        }
        if (got < buffer.size()) return;
        // The last byte of a full buffer becomes the byte before a mark found at the start of the
        // next read.
        before = end[-1];
        offset += got;
    }
}

}  // namespace

void PageIndex::Add(uint64_t offsetAfter, bool clean) {
    // Example: once 2^20 samples are held at stride 1, every second one is dropped, leaving
    // 1-based marks 1, 3, 5, ... at stride 2.
    if (marks_ % stride_ == 0) {
        if (samples_.size() == MaxSamples) {
            // Keep every second sample and double the stride.
            std::size_t kept = 0;
            for (std::size_t i = 0; i < samples_.size(); i += 2) samples_[kept++] = samples_[i];
            samples_.resize(kept);
            stride_ *= 2;
        }
        if (marks_ % stride_ == 0) samples_.push_back(offsetAfter | (clean ? 0 : DirtyBit));
    }
    ++marks_;
}

std::shared_ptr<const PageIndex> PageIndex::Build(const StoreFile& file) {
    auto index = std::make_shared<PageIndex>();
    bool clean = true;
    ForEachMark(file, 0, '\0', [&](uint64_t at, char before) {
        clean = MarkIsClean(at == 0, before, clean);
        index->Add(at + 1, clean);
        return true;
    });
    return index;
}

std::optional<PageIndex::PageStart> PageIndex::Start(const StoreFile& file, int64_t page) const {
    // page - 1 may equal marks_, because the page after the last mark exists even when it is
    // empty.
    if (page < 1 || static_cast<uint64_t>(page - 1) > marks_) return std::nullopt;
    if (page == 1) return PageStart{0, true};
    const uint64_t mark = static_cast<uint64_t>(page - 1);  // 1-based mark that opens the page
    // Sample k holds mark k*stride + 1. With stride 4, page 11 opens after mark 10: sample 2
    // covers mark 9, and the scan below moves one mark on.
    const uint64_t sample = (mark - 1) / stride_;
    uint64_t at = sample * stride_ + 1;
    PageStart start{samples_[sample] & ~DirtyBit, (samples_[sample] & DirtyBit) == 0};
    if (at == mark) return start;
    bool found = false;
    // The scan starts just after a mark, so the byte before its first position is 'p'.
    ForEachMark(file, start.Offset, 'p', [&](uint64_t offset, char before) {
        start.Clean = MarkIsClean(offset == 0, before, start.Clean);
        start.Offset = offset + 1;
        found = ++at == mark;
        return !found;
    });
    if (!found) return std::nullopt;  // the file is not the one indexed
    return start;
}

namespace {

struct CacheEntry {
    StoreFile::Identity id;
    std::shared_ptr<const PageIndex> index;
};

std::mutex cacheLock;
std::map<std::string, CacheEntry> cache;
constexpr std::size_t MaxCachedFiles = 8;

}  // namespace

std::shared_ptr<const PageIndex> PageIndexOf(const StoreFile& file) {
    {
        std::lock_guard<std::mutex> lock(cacheLock);
        const auto found = cache.find(file.Path());
        if (found != cache.end() && found->second.id == file.Id()) return found->second.index;
    }
    // Built outside the lock so lookups of other files are not blocked. Two threads may build the
    // same index, and the later store wins.
    auto index = PageIndex::Build(file);
    std::lock_guard<std::mutex> lock(cacheLock);
    // A new path arriving when the cache is full empties the whole cache rather than evicting one
    // entry.
    if (cache.size() >= MaxCachedFiles && !cache.count(file.Path())) cache.clear();
    cache[file.Path()] = {file.Id(), index};
    return index;
}

void ForgetPageIndex(const std::string& path) {
    std::lock_guard<std::mutex> lock(cacheLock);
    cache.erase(path);
}
