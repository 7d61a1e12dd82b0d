#include "base/Random.h"

#include <ctime>

namespace {

RandomSource*& Installed() {
    static RandomSource* installed = nullptr;
    return installed;
}

}  // namespace

int32_t LinearRandomSource::Next() {
    // Knuth's MMIX multiplier; the top 31 bits of the state are the best mixed.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int32_t>(state_ >> 33);
}

void LinearRandomSource::Seed(uint32_t seed) {
    state_ = seed;
    Next();  // the first value already depends on every bit of the seed
}

RandomSource& CurrentRandomSource() {
    static LinearRandomSource builtIn;
    RandomSource* installed = Installed();
    return installed ? *installed : builtIn;
}

RandomSourceScope::RandomSourceScope(RandomSource& source) : previous_(Installed()) { Installed() = &source; }

RandomSourceScope::~RandomSourceScope() { Installed() = previous_; }

int32_t RandomValue() { return CurrentRandomSource().Next(); }

int Random(int range) {
    const int32_t value = RandomValue();
    return range < 1 ? 0 : static_cast<int>(value % range);
}

void Randomize() { RandSeed(static_cast<uint32_t>(std::time(nullptr))); }

void RandSeed(uint32_t seed) { CurrentRandomSource().Seed(seed); }
