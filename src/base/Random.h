#pragma once
// The program's one pseudo-random generator, in the shape of the class
// library's Random and Randomize. Every feature that draws at random (the
// random number selection, the random lines, the bonus numbers, the number
// picker) takes its values from here. Its state starts the same in every run;
// only Randomize reseeds it. Tests put a scripted source in its place with
// RandomSourceScope.
#include <cstdint>

// A source of non-negative 31-bit values (0 to 2,147,483,647).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next value of the sequence, 0 to 2,147,483,647.
    virtual int32_t Next() = 0;
    // Restarts the sequence from the seed: the same seed gives the same values.
    virtual void Seed(uint32_t seed) = 0;
};

// The built-in source: a 64-bit linear congruential sequence whose high bits
// make the values. Its state starts from a fixed seed.
class LinearRandomSource final : public RandomSource {
public:
    static constexpr uint32_t kInitialSeed = 0;
    LinearRandomSource() { Seed(kInitialSeed); }
    int32_t Next() override;
    void Seed(uint32_t seed) override;

private:
    uint64_t state_ = 0;
};

// The source every draw uses: the built-in one unless a scope replaced it.
RandomSource& CurrentRandomSource();

// Puts a source in place of the current one for the life of the scope and
// restores the previous one at its end. The source must outlive the scope.
class RandomSourceScope {
public:
    explicit RandomSourceScope(RandomSource& source);
    ~RandomSourceScope();
    RandomSourceScope(const RandomSourceScope&) = delete;
    RandomSourceScope& operator=(const RandomSourceScope&) = delete;

private:
    RandomSource* previous_;
};

// The next non-negative 31-bit value of the program's generator.
int32_t RandomValue();
// A value from 0 to range - 1: the next value modulo range. 0 when range < 1
// (the sequence still moves on).
int Random(int range);
// Reseeds the generator from the clock in whole seconds: two calls within the
// same second restart the same sequence.
void Randomize();
// Reseeds the generator with the given seed.
void RandSeed(uint32_t seed);
