/*
 * The constructors combine the weighted parts into one total and set the first 1 % threshold.
 * Reached calls Tell only once that threshold is crossed. EndPart adds the finished part's
 * weighted count to the base and then moves on to the next part's weight.
 */
#include "base/PercentProgress.h"

#include <utility>

PercentProgress::PercentProgress(uint64_t total, OnPercent onPercent)
    : PercentProgress({Part{total, 1}}, std::move(onPercent)) {}

PercentProgress::PercentProgress(std::initializer_list<Part> parts, OnPercent onPercent)
    : onPercent_(std::move(onPercent)) {
    // Walking the parts backward leaves weights_ in last-first order, so back() is the next part's
    // weight: parts {10,1},{5,3} give total 25, weight_ 1 and weights_ {3}.
    for (auto part = parts.end(); part != parts.begin();) {
        --part;
        total_ += part->Units * part->Weight;
        weights_.push_back(part->Weight);
    }
    if (!weights_.empty()) {
        weight_ = weights_.back();
        weights_.pop_back();
    }
    // The first threshold is ceil(total/100). Without a callback it stays Never. A zero total
    // would give 0, so it is set to 1.
    if (onPercent_) next_ = total_ / 100 + (total_ % 100 != 0 ? 1 : 0);  // 1 %
    if (next_ == 0) next_ = 1;
}

void PercentProgress::Tell(uint64_t done) {
    if (!onPercent_) return;
    const int percent = done >= total_ ? 100 : static_cast<int>(static_cast<unsigned __int128>(done) * 100 / total_);
    if (percent <= percent_) return;
    percent_ = percent;
    // The least count that makes the next whole per cent: ceil((percent + 1) * total / 100).
    next_ = percent == 100 ? Never
                           : static_cast<uint64_t>((static_cast<unsigned __int128>(percent + 1) * total_ + 99) / 100);
    onPercent_(percent);
}

void PercentProgress::EndPart(uint64_t done) {
    Reached(done);
    base_ += done * weight_;
    if (!weights_.empty()) {
        weight_ = weights_.back();
        weights_.pop_back();
    }
}

void PercentProgress::Finish() {
    if (percent_ < 100) Tell(total_);
}
