#pragma once
// The progress of a long piece of work, counted in units (bytes, say) and told
// in whole per cent. A writer reports how far it got as often as it likes,
// even once per line: Reached is one comparison until the next whole per cent
// is reached, and only then is the callback called, with the new per cent.
//
// A work of several parts done one after another (a file written, then read
// into another) shares one progress: each part reports its own count and ends
// with EndPart, and the next part's count adds to what the parts before it did.
#include <cstdint>
#include <functional>
#include <limits>

class PercentProgress {
public:
    using OnPercent = std::function<void(int percent)>;

    // Tells nothing: a progress for work that nobody watches.
    PercentProgress() = default;
    // total: the units of the whole work. onPercent is called each time the
    // whole per cent grows, with values rising to 100; never with 0.
    PercentProgress(uint64_t total, OnPercent onPercent);
    PercentProgress(const PercentProgress&) = delete;
    PercentProgress& operator=(const PercentProgress&) = delete;

    // done: the units of the current part done so far.
    void Reached(uint64_t done) {
        if (base_ + done >= next_) Tell(base_ + done);
    }
    // The current part is complete with done units; a next part counts on
    // from there.
    void EndPart(uint64_t done);
    // The work is complete: 100 is told unless it was.
    void Finish();
    // The last per cent told; 0 before any.
    int Percent() const { return percent_; }

private:
    void Tell(uint64_t done);

    static constexpr uint64_t Never = std::numeric_limits<uint64_t>::max();
    uint64_t total_ = 0;
    uint64_t base_ = 0;      // the units of the parts already done
    uint64_t next_ = Never;  // the units at which the next whole per cent is reached
    int percent_ = 0;
    OnPercent onPercent_;
};
