/*
 * Checks AllowedValues as a membership set of ints. Built by default or from an empty span, it
 * holds nothing and reports Empty. Built from a list, it contains exactly the listed values,
 * whatever their order, repeats or spread.
 */
#include "filters/engine/AllowedValues.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

TEST(AllowedValues, EmptyAllowsNothing) {
    const AllowedValues none;
    const AllowedValues fromEmptyList{std::span<const int>()};
    for (int value : {INT_MIN, -1, 0, 1, 65, INT_MAX}) {
        EXPECT_FALSE(none.Contains(value));
        EXPECT_FALSE(fromEmptyList.Contains(value));
    }
    EXPECT_TRUE(none.Empty());
    EXPECT_TRUE(fromEmptyList.Empty());
}

struct AllowedCase {
    std::vector<int> values;
    std::vector<int> allowed;
    std::vector<int> refused;
};

// Each case gives the list the set is built from, values it must contain and neighbours it must
// not. {5, 5, 3, 5} shows that repeats collapse, so 3 and 5 pass and 4 fails.
const AllowedCase AllowedCases[] = {
    {{1, 2, 3, 5}, {1, 2, 3, 5}, {0, 4, 6, -1, INT_MIN, INT_MAX}},
    {{5, 5, 3, 5}, {3, 5}, {4, 6}},
    {{-1, 0}, {-1, 0}, {-2, 1}},
    {{65}, {65}, {64, 66}},
    // spread far wider than the prepared window
    {{INT_MIN, 0, 7, 100000, INT_MAX}, {INT_MIN, 0, 7, 100000, INT_MAX}, {INT_MIN + 1, 1, 99999, INT_MAX - 1}},
    {{0, 65535, 65536, 70000}, {0, 65535, 65536, 70000}, {65537, 69999, 32768}},
};

TEST(AllowedValues, AllowsExactlyTheListedValues) {
    for (const AllowedCase& c : AllowedCases) {
        const AllowedValues values{std::span<const int>(c.values)};
        EXPECT_FALSE(values.Empty());
        for (int v : c.allowed) EXPECT_TRUE(values.Contains(v)) << v;
        for (int v : c.refused) EXPECT_FALSE(values.Contains(v)) << v;
    }
}

}  // namespace
