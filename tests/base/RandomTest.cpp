#include "base/Random.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Random, BuiltInValuesAreNonNegative31BitAndRepeatAfterTheSameSeed) {
    LinearRandomSource source;
    std::vector<int32_t> first;
    for (int i = 0; i < 1000; ++i) {
        const int32_t value = source.Next();
        ASSERT_GE(value, 0);
        first.push_back(value);
    }
    LinearRandomSource fresh;  // the state starts the same in every run
    for (int32_t value : first) ASSERT_EQ(fresh.Next(), value);

    source.Seed(12345);
    const int32_t a = source.Next();
    const int32_t b = source.Next();
    source.Seed(12345);
    EXPECT_EQ(source.Next(), a);
    EXPECT_EQ(source.Next(), b);
    source.Seed(12346);
    EXPECT_NE(source.Next(), a);
}

TEST(Random, BuiltInValuesSpreadOverSmallRanges) {
    LinearRandomSource source;
    std::vector<int> counts(10, 0);
    for (int i = 0; i < 100000; ++i) ++counts[source.Next() % 10];
    for (int count : counts) {
        EXPECT_GT(count, 9000);
        EXPECT_LT(count, 11000);
    }
}

TEST(Random, DrawsComeFromTheInstalledSourceUntilTheScopeEnds) {
    const RandomSource* const builtIn = &CurrentRandomSource();
    {
        ScriptedRandomScope outer({100, 200, 300});
        EXPECT_EQ(RandomValue(), 100);
        {
            ScriptedRandomScope scripted({7, 20, 3});
            EXPECT_EQ(RandomValue(), 7);
            EXPECT_EQ(Random(6), 2);  // 20 mod 6
            EXPECT_EQ(Random(0), 0);  // no range: 0, the value is still taken
            EXPECT_EQ(scripted.source.Drawn(), 3u);
            RandSeed(99);
            EXPECT_EQ(RandomValue(), 7);  // seeding restarts the script
            EXPECT_EQ(scripted.source.Seeds(), std::vector<uint32_t>{99});
            EXPECT_EQ(RandomValue(), 20);
        }
        // The previous source is back, where it stood: the inner scope's
        // draws and seed did not reach it.
        EXPECT_EQ(&CurrentRandomSource(), &outer.source);
        EXPECT_EQ(RandomValue(), 200);
        EXPECT_EQ(Random(7), 6);  // 300 mod 7
        EXPECT_EQ(outer.source.Drawn(), 3u);
        EXPECT_TRUE(outer.source.Seeds().empty());
    }
    // And the built-in source after the last scope.
    EXPECT_EQ(&CurrentRandomSource(), builtIn);
}

TEST(Random, RandomizeSeedsTheCurrentSourceFromTheClock) {
    ScriptedRandomScope scripted({5});
    Randomize();
    ASSERT_EQ(scripted.source.Seeds().size(), 1u);
    EXPECT_GT(scripted.source.Seeds()[0], 1600000000u);
}
