#pragma once
// Where the pages of a ticket store begin, found in one memchr pass over the
// page marks, so that loading any page is a seek instead of a walk from the
// first byte. Kept per version of the file (path, inode, size, times).
#include "tickets/StoreFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PageIndex {
public:
    static std::shared_ptr<const PageIndex> Build(const StoreFile& file);

    // The number of page marks ("p" bytes).
    uint64_t MarkCount() const { return marks_; }

    struct PageStart {
        uint64_t Offset = 0;
        // A walk by the reading rules may begin here: the mark follows a ticket
        // end (as every writer leaves it), so no ticket is under way.
        bool Clean = true;
    };
    // Page page (1-based) begins after mark page - 1. Nothing for a page below 1
    // or beyond the page after the last mark.
    std::optional<PageStart> Start(const StoreFile& file, int64_t page) const;

private:
    uint64_t marks_ = 0;
    // Every stride-th mark (marks 1, 1 + stride, ...) is kept with the offset
    // just after it and its clean flag in the top bit; the stride doubles when
    // the table would pass MaxSamples, so a store of nothing but marks cannot
    // make the table grow without bound.
    uint64_t stride_ = 1;
    std::vector<uint64_t> samples_;
    static constexpr std::size_t MaxSamples = 1u << 20;

    void Add(uint64_t offsetAfter, bool clean);
};

// The index of the open file, from the cache when the file's identity is
// unchanged, else built and cached under path.
std::shared_ptr<const PageIndex> PageIndexOf(const StoreFile& file);
// Drops what is cached for path (every writer of the store calls it).
void ForgetPageIndex(const std::string& path);
