#pragma once
// A pseudo-random source that hands out the values a test wrote down, in
// order, starting over after the last one, and records every seed it gets.
// Install it with RandomSourceScope (base/Random.h) or ScriptedRandomScope.
#include "base/Random.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int32_t> values) : values_(std::move(values)) {}
    int32_t Next() override {
        ++drawn_;
        if (values_.empty()) return 0;
        const int32_t value = values_[next_];
        next_ = (next_ + 1) % values_.size();
        return value;
    }
    void Seed(uint32_t seed) override {
        seeds_.push_back(seed);
        next_ = 0;
    }
    // How many values were taken so far.
    size_t Drawn() const { return drawn_; }
    const std::vector<uint32_t>& Seeds() const { return seeds_; }

private:
    std::vector<int32_t> values_;
    size_t next_ = 0;
    size_t drawn_ = 0;
    std::vector<uint32_t> seeds_;
};

// A scripted source installed for the life of the scope.
class ScriptedRandomScope {
public:
    explicit ScriptedRandomScope(std::vector<int32_t> values) : source(std::move(values)), scope_(source) {}
    ScriptedRandom source;

private:
    RandomSourceScope scope_;
};
