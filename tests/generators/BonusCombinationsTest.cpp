// The combinations of bonus numbers: order, repeats, ranges, the limits of k,
// and a cursor placed on any rank giving what walking from the first gives.
#include "generators/BonusCombinations.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using List = std::vector<std::vector<int>>;

// Collects each combination that ForEachCombination yields, as a vector of k values.
List All(const Combinations& combinations) {
    List list;
    ForEachCombination(combinations, [&](const int* values, int k) { list.emplace_back(values, values + k); });
    return list;
}

struct Case {
    const char* pool;
    int k;
    List expected;
};

TEST(BonusCombinationsTest, CombinationsInPositionOrderWithPoolValues) {
    // Repeats count as separate positions ("05 05 09" with k 2 gives 05 05 and 05 09 twice).
    // Values keep the pool's order. A k above the pool size, 0, a negative k, or k above 14 gives
    // none.
    const Case cases[] = {
        {"", 1, {}},
        {"null", 1, {}},
        {"07", 1, {{7}}},
        {"05 05 09", 1, {{5}, {5}, {9}}},
        {"05 05 09", 2, {{5, 5}, {5, 9}, {5, 9}}},
        {"12 05 30", 2, {{12, 5}, {12, 30}, {5, 30}}},
        {"09 03 05", 3, {{9, 3, 5}}},
        {"01-04", 3, {{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}}},
        {"01 02 10-12",
         2,
         {{1, 2}, {1, 10}, {1, 11}, {1, 12}, {2, 10}, {2, 11}, {2, 12}, {10, 11}, {10, 12}, {11, 12}}},
        {" 03 07 12 ", 2, {{3, 7}, {3, 12}, {7, 12}}},
        {"03 07", 3, {}},
        {"01 02 03", 0, {}},
        {"01 02 03", -1, {}},
        {"01-20", 15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pool) + " taken " + std::to_string(c.k));
        const Combinations combinations = BuildBonusCombinations(c.pool, c.k);
        EXPECT_EQ(All(combinations), c.expected);
        // Count agrees with the number of combinations the walk yields.
        EXPECT_EQ(combinations.Count(), c.expected.size());
    }
}

TEST(BonusCombinationsTest, FourteenIsTheLargestK) {
    EXPECT_EQ(BuildBonusCombinations("01-14", 14).Count(), 1u);
    // C(15, 14) = 15: the first combination leaves out 15 and the last leaves out 1.
    const Combinations fifteen = BuildBonusCombinations("01-15", 14);
    const List list = All(fifteen);
    ASSERT_EQ(list.size(), 15u);
    EXPECT_EQ(list.front(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(list.back(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(BuildBonusCombinations("01-15", 15).Count(), 0u);
}

TEST(BonusCombinationsTest, AShortRunAfterAProductiveOneHasNone) {
    Combinations combinations = BuildAddedBonusCombinations("01 02 03", "2");
    EXPECT_EQ(combinations.Count(), 3u);
    // Built again from "01" with k 2 after a run of three: nothing from the earlier run carries
    // over.
    combinations = BuildAddedBonusCombinations("01", "2");
    EXPECT_TRUE(All(combinations).empty());
}

TEST(BonusCombinationsTest, TheDialogReadsItsCountText) {
    EXPECT_EQ(All(BuildAddedBonusCombinations("10 02", "2")), (List{{10, 2}}));
    // A count or pool entry that is not a number throws EConvertError.
    EXPECT_THROW(BuildAddedBonusCombinations("01 02", "two"), EConvertError);
    EXPECT_THROW(BuildBonusCombinations("01 a2", 1), EConvertError);
}

TEST(BonusCombinationsTest, CountsAreNotHeldAndLargeOnesAreCapped) {
    EXPECT_EQ(BuildBonusCombinations("01 05 12 20", 2).Count(), 6u);
    // C(40, 10) = 847,660,528.
    EXPECT_EQ(BuildBonusCombinations("01-40", 10).Count(), 847660528u);
    // C(1000000, 14) is returned as CombinationCountCap.
    EXPECT_EQ(Binomial(1000000, 14), CombinationCountCap);
}

TEST(BonusCombinationsTest, SeekingARankLandsWhereWalkingArrives) {
    for (const int k : {1, 2, 4, 9}) {
        // Unsorted, with 09 twice; for k 9 there is only one combination.
        const Combinations combinations = BuildBonusCombinations("04 09 09 01 17 22 08 30 02", k);
        const List list = All(combinations);
        ASSERT_EQ(list.size(), combinations.Count());
        CombinationCursor cursor(combinations);
        for (std::size_t rank = 0; rank < list.size(); ++rank) {
            // Seeking each rank directly must give the same values as walking to it.
            cursor.Seek(rank);
            EXPECT_EQ(std::vector<int>(cursor.Values(), cursor.Values() + k), list[rank])
                << "k " << k << " rank " << rank;
        }
        // Past the last combination the cursor starts over.
        cursor.Seek(list.size() - 1);
        // Next from the last combination returns false and puts the cursor back on the first.
        EXPECT_FALSE(cursor.Next());
        EXPECT_EQ(std::vector<int>(cursor.Values(), cursor.Values() + k), list.front());
    }
}

TEST(BonusCombinationsTest, SeekingFarIntoAHugeCountIsExact) {
    // C(40, 10) combinations: the last one and the one after the first million.
    const Combinations combinations = BuildBonusCombinations("01-40", 10);
    CombinationCursor cursor(combinations);
    // The last rank is the ten largest values, 31 to 40.
    cursor.Seek(combinations.Count() - 1);
    EXPECT_EQ(std::vector<int>(cursor.Values(), cursor.Values() + 10),
              (std::vector<int>{31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
    CombinationCursor walked(combinations);
    // A million Next calls from the start; Seek(1000000) must land on the same combination.
    for (int i = 0; i < 1000000; ++i) walked.Next();
    cursor.Seek(1000000);
    EXPECT_EQ(std::vector<int>(cursor.Values(), cursor.Values() + 10),
              std::vector<int>(walked.Values(), walked.Values() + 10));
}

}  // namespace
