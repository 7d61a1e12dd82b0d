// Counting a byte over memory agrees with a plain count at every length and
// alignment, the short tails and the long stretches the vector code takes.
#include "tickets/ByteCount.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

TEST(ByteCount, AgreesWithAPlainCountAtEveryLengthAndOffset) {
    std::mt19937 random(20241212);
    std::vector<char> bytes(20000);
    for (char& byte : bytes) byte = "wkp0123456789ty"[random() % 15];
    for (std::size_t offset = 0; offset < 9; ++offset) {
        for (std::size_t size : {0, 1, 15, 63, 64, 65, 127, 128, 300, 4031, 4032, 4033, 19990}) {
            std::size_t expected = 0;
            for (std::size_t i = 0; i < size; ++i) expected += bytes[offset + i] == 'w';
            EXPECT_EQ(CountByte(bytes.data() + offset, size, 'w'), expected) << offset << " " << size;
        }
    }
    const std::vector<char> all(70000, 'w');  // more than any 8-bit lane holds
    EXPECT_EQ(CountByte(all.data(), all.size(), 'w'), 70000u);
}
