#include "measures/PickedNumbers.h"

#include <array>
#include <cstdint>

std::size_t PickPositions(Numbers numbers, std::span<const int> positions, std::span<int> out) noexcept {
    std::size_t count = 0;
    for (int position : positions) {
        if (count == out.size()) break;
        if (position >= 1 && static_cast<std::size_t>(position) <= numbers.size())
            out[count++] = numbers[static_cast<std::size_t>(position) - 1];
    }
    return count;
}

std::vector<int> PickPositions(Numbers numbers, std::span<const int> positions) {
    std::vector<int> picked(positions.size());
    picked.resize(PickPositions(numbers, positions, std::span<int>(picked)));
    return picked;
}

namespace {

// The prime test of every number below 128 (all ticket and drawing numbers).
constexpr std::array<bool, 128> SmallPrimes = [] {
    std::array<bool, 128> primes{};
    for (int n = 2; n < 128; ++n) {
        bool prime = true;
        for (int d = 2; d * d <= n; ++d)
            if (n % d == 0) prime = false;
        primes[n] = prime;
    }
    return primes;
}();

}  // namespace

bool IsPrimeNumber(int n) noexcept {
    if (n >= 0 && n < 128) return SmallPrimes[n];
    if (n % 2 == 0) return false;
    // An odd n below 1 has no divisor between 2 and n - 1; for a larger odd n a
    // divisor up to its square root decides.
    for (int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}
