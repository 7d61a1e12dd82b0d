#pragma once
// The same count bytes of noise on every run: a file that is no text at all.
#include <random>
#include <string>

inline std::string RandomBytes(std::size_t count, unsigned seed = 1) {
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}
