// The covers the wheel builder (tools/make_wheels) starts from: the Steiner
// systems it builds from their algebra, and the designs it derives from them by
// deriving at a point, deleting a point and adding a point, each checked over
// every t-set of its points.
#include "covering_designs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

using namespace coverings;

namespace {

// Every block holds k of the points 0 .. v-1, no block twice, and every t-set
// lies in a block; returns how many t-sets lie in more than one.
int CheckCover(const Blocks& blocks, int v, int k, int t) {
    for (const Mask block : blocks) {
        EXPECT_EQ(std::popcount(block), k);
        EXPECT_EQ(block >> v, 0u) << "a point beyond " << v;
    }
    Blocks sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a block twice";
    const std::vector<std::uint32_t> counts = CoverCounts(blocks, v, t);
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 0u), 0) << "t-sets in no block";
    return static_cast<int>(std::count_if(counts.begin(), counts.end(), [](std::uint32_t n) { return n > 1; }));
}

Blocks ConsecutiveBlocks(int v, int k) {
    Blocks blocks;
    for (int first = 0; first < v; first += k) {
        Mask block = 0;
        for (int i = 0; i < k; ++i) block |= Mask{1} << ((first + i) % v);
        blocks.push_back(block);
    }
    return blocks;
}

}  // namespace

// Each system holds every t-set of its points in exactly one block, so it has
// C(v, t) / C(k, t) blocks; the Golay octads hold every 5-set of 24 points.
TEST(SteinerSystems, HoldEveryTSetExactlyOnce) {
    const std::vector<SteinerSystem> systems = SteinerSystems();
    ASSERT_EQ(systems.size(), 11u);
    for (const SteinerSystem& system : systems) {
        SCOPED_TRACE(system.name);
        EXPECT_EQ(static_cast<std::int64_t>(system.blocks.size()),
                  Binomial(system.v, system.t) / Binomial(system.k, system.t));
        EXPECT_EQ(CheckCover(system.blocks, system.v, system.k, system.t), 0);
    }
    const Blocks octads = GolayOctads();
    EXPECT_EQ(octads.size(), 759u);
    EXPECT_EQ(CheckCover(octads, 24, 8, 5), 0);
}

// Deriving the octads at one point, two and three gives S(4,7,23), S(3,6,22) and
// S(2,5,21), whichever points are taken.
TEST(CoverOperations, DerivingASteinerSystemGivesOne) {
    const Blocks octads = GolayOctads();
    for (const int point : {0, 9, 23}) {
        SCOPED_TRACE(point);
        const Blocks s4723 = Derive(octads, point);
        EXPECT_EQ(s4723.size(), 253u);
        EXPECT_EQ(CheckCover(s4723, 23, 7, 4), 0);
        const Blocks s3622 = Derive(s4723, point % 23);
        EXPECT_EQ(s3622.size(), 77u);
        EXPECT_EQ(CheckCover(s3622, 22, 6, 3), 0);
        const Blocks s2521 = Derive(s3622, point % 22);
        EXPECT_EQ(s2521.size(), 21u);
        EXPECT_EQ(CheckCover(s2521, 21, 5, 2), 0);
    }
}

// Deleting points of S(4,7,23) and S(3,6,22) keeps the guarantee on the points
// left, with no more blocks than before.
TEST(CoverOperations, DeletingAPointKeepsTheGuarantee) {
    const Blocks s4723 = Derive(GolayOctads(), 23);
    const Blocks s3622 = Derive(s4723, 22);
    struct Case {
        const Blocks* blocks;
        int v, k, t;
        std::vector<int> deleted;  // in turn, each a point of what is left
    };
    const Case cases[] = {
        {&s4723, 23, 7, 4, {22}},       {&s4723, 23, 7, 4, {0}},  {&s4723, 23, 7, 4, {11, 11}},
        {&s4723, 23, 7, 4, {3, 20, 7}}, {&s3622, 22, 6, 3, {21}}, {&s3622, 22, 6, 3, {5, 0}},
    };
    for (const Case& c : cases) {
        Blocks blocks = *c.blocks;
        int v = c.v;
        for (const int point : c.deleted) {
            SCOPED_TRACE("v " + std::to_string(v) + " less point " + std::to_string(point));
            blocks = DeletePoint(blocks, v, point);
            --v;
            CheckCover(blocks, v, c.k, c.t);
            EXPECT_LE(blocks.size(), c.blocks->size());
            const std::size_t before = blocks.size();
            DropRedundant(blocks, v, c.t);
            EXPECT_TRUE(Covers(blocks, v, c.t));
            EXPECT_LE(blocks.size(), before);
        }
    }
}

// Adding a point: S(2,5,21) and 6 blocks of 4 make C(22,5,2) with 27 blocks,
// with S(3,6,22) that makes C(23,6,3) with 104, with S(4,7,23) C(24,7,4) with
// 357: each the Schönheim bound.
TEST(CoverOperations, AddingAPointKeepsTheGuarantee) {
    const Blocks s4723 = Derive(GolayOctads(), 23);
    const Blocks s3622 = Derive(s4723, 22);
    const Blocks s2521 = Derive(s3622, 21);
    const Blocks c2252 = AddPoint(s2521, ConsecutiveBlocks(21, 4), 22);
    EXPECT_EQ(c2252.size(), 27u);
    CheckCover(c2252, 22, 5, 2);
    const Blocks c2363 = AddPoint(s3622, c2252, 23);
    EXPECT_EQ(c2363.size(), 104u);
    CheckCover(c2363, 23, 6, 3);
    const Blocks c2474 = AddPoint(s4723, c2363, 24);
    EXPECT_EQ(c2474.size(), 357u);
    CheckCover(c2474, 24, 7, 4);
}

// A block whose t-sets all lie in other blocks is left out; a needed one stays.
TEST(CoverOperations, DropRedundantLeavesOutOnlySpareBlocks) {
    Blocks blocks = ProjectivePlane(2);  // S(2,3,7)
    blocks.push_back(0b0000111);         // its pairs lie in lines already
    blocks.push_back(blocks.front());
    DropRedundant(blocks, 7, 2);
    EXPECT_EQ(blocks.size(), 7u);
    EXPECT_TRUE(Covers(blocks, 7, 2));
    const Blocks lines = ProjectivePlane(2);
    blocks = lines;
    DropRedundant(blocks, 7, 2);
    EXPECT_EQ(blocks, lines);
}

// The table keeps an offer only when it is smaller, and every cover it ends
// with keeps its guarantee; the Golay designs come out at their sizes.
TEST(CoverTable, EveryCoverKeepsItsGuarantee) {
    CoverTable table;
    table.Offer(7, 22, 4, ConsecutiveBlocks(22, 7), "too small to cover");
    ASSERT_NE(table.Find(7, 22, 4), nullptr);
    EXPECT_EQ(table.Find(7, 22, 4)->how, "too small to cover");
    Blocks larger(table.Find(7, 22, 4)->blocks);
    larger.push_back(larger.front());
    table.Offer(7, 22, 4, larger, "larger");
    EXPECT_EQ(table.Find(7, 22, 4)->how, "too small to cover");
    table.Offer(7, 22, 4, {larger.front()}, "smaller");
    EXPECT_EQ(table.Find(7, 22, 4)->how, "smaller");
    EXPECT_EQ(table.Find(4, 3, 2), nullptr);

    CoverTable complete;
    complete.Complete();
    for (int k = 2; k <= CoverTable::MaxK; ++k)
        for (int t = 1; t < k && t <= CoverTable::MaxT; ++t)
            for (int v = k; v <= MaxPoints; ++v) {
                SCOPED_TRACE("C(" + std::to_string(v) + "," + std::to_string(k) + "," + std::to_string(t) + ")");
                const Cover* cover = complete.Find(k, v, t);
                ASSERT_NE(cover, nullptr);
                CheckCover(cover->blocks, v, k, t);
            }
    EXPECT_EQ(complete.Find(7, 23, 4)->blocks.size(), 253u);
    EXPECT_EQ(complete.Find(6, 22, 3)->blocks.size(), 77u);
    EXPECT_LE(complete.Find(7, 22, 4)->blocks.size(), 253u);
    EXPECT_LE(complete.Find(7, 21, 4)->blocks.size(), 253u);
    EXPECT_LE(complete.Find(6, 21, 3)->blocks.size(), 77u);
    EXPECT_LE(complete.Find(6, 20, 3)->blocks.size(), 77u);
    EXPECT_EQ(complete.Find(7, 24, 4)->blocks.size(), 357u);
    EXPECT_EQ(complete.Find(5, 18, 3)->blocks.size(), 94u);
}
