#pragma once
// The progress of a long piece of work, counted in units (bytes, say) and told
// in whole per cent. A writer reports how far it got as often as it likes,
// even once per line: Reached is one comparison until the next whole per cent
// is reached, and only then is the callback called, with the new per cent.
//
// A work of several parts done one after another (a file written, then read
// into another) shares one progress: each part reports its own count and ends
// with EndPart, and the next part's count adds to what the parts before it did.
// A part may weigh more per unit than another, when each of its units takes
// more time.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

class PercentProgress {
public:
    using OnPercent = std::function<void(int percent)>;

    // One part of the work: its units, and how much each weighs.
    struct Part {
        uint64_t Units = 0;
        uint64_t Weight = 1;
    };

    // Tells nothing: a progress for work that nobody watches.
    PercentProgress() = default;
    // total: the units of the whole work, all of one weight. onPercent is
    // called each time the whole per cent grows, with values rising to 100;
    // never with 0.
    PercentProgress(uint64_t total, OnPercent onPercent);
    // The work of these parts, one after another.
    PercentProgress(std::initializer_list<Part> parts, OnPercent onPercent);
    PercentProgress(const PercentProgress&) = delete;
    PercentProgress& operator=(const PercentProgress&) = delete;

    // done: the units of the current part done so far.
    void Reached(uint64_t done) {
        if (base_ + done * weight_ >= next_) Tell(base_ + done * weight_);
    }
    // The current part is complete with done units; the next part counts on
    // from there.
    void EndPart(uint64_t done);
    // The work is complete: 100 is told unless it was.
    void Finish();
    // The last per cent told; 0 before any.
    int Percent() const { return percent_; }

private:
    void Tell(uint64_t done);

    static constexpr uint64_t Never = std::numeric_limits<uint64_t>::max();
    std::vector<uint64_t> weights_;  // of the parts after the current one, last first
    uint64_t weight_ = 1;            // of the current part
    uint64_t total_ = 0;             // weighted, as the counts below
    uint64_t base_ = 0;              // the parts already done
    uint64_t next_ = Never;          // where the next whole per cent is reached
    int percent_ = 0;
    OnPercent onPercent_;
};
