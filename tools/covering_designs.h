// Covering designs for the wheel builder (tools/make_wheels.cpp): the Steiner
// systems with at most 24 points that algebra gives directly, the ways of
// turning one cover into another, and a table of the smallest covers these
// give for every k, v and t the builder needs.
//
// A cover "C(v, k, t)" is a list of k-sets (blocks) of the points 0 .. v-1 in
// which every t-set of the points lies in at least one block; a Steiner system
// S(t, k, v) is a cover in which it lies in exactly one. A block is a bit mask
// of its points.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace coverings {

using Mask = std::uint32_t;
using Blocks = std::vector<Mask>;

// Calls f(subset) for every subset of `set` with q elements.
template <class F>
inline void ForEachSubset(Mask set, int q, F&& f) {
    int elements[32];
    int p = 0;
    for (Mask rest = set; rest; rest &= rest - 1) elements[p++] = std::countr_zero(rest);
    if (q > p) return;
    if (q == 0) {
        f(Mask{0});
        return;
    }
    // Gosper's hack over the positions 0..p-1.
    Mask pattern = (Mask{1} << q) - 1;
    const Mask limit = Mask{1} << p;
    while (pattern < limit) {
        Mask subset = 0;
        for (Mask bits = pattern; bits; bits &= bits - 1) subset |= Mask{1} << elements[std::countr_zero(bits)];
        f(subset);
        const Mask low = pattern & (~pattern + 1);
        const Mask ripple = pattern + low;
        pattern = (((ripple ^ pattern) >> 2) / low) | ripple;
    }
}

constexpr int MaxPoints = 24;

std::int64_t Binomial(int n, int r);

// Times each t-set of the points 0 .. v-1 lies in a block, by colexicographic rank.
std::vector<std::uint32_t> CoverCounts(const Blocks& blocks, int v, int t);

// True when every t-set of the points 0 .. v-1 lies in some block.
bool Covers(const Blocks& blocks, int v, int t);

// Leaves out, last block first, each block whose t-sets all lie in other blocks.
void DropRedundant(Blocks& blocks, int v, int t);

// The 759 octads of the extended binary Golay code, S(5, 8, 24): the supports of
// its words of weight 8. The code is the cyclic code of length 23 with generator
// polynomial x^11 + x^10 + x^6 + x^5 + x^4 + x^2 + 1, each word extended by a
// parity bit (point 23).
Blocks GolayOctads();

// The 132 hexads of the extended ternary Golay code, S(5, 6, 12): the supports of
// its words of weight 6. The code is the cyclic code of length 11 over GF(3) with
// generator polynomial x^5 + x^4 - x^3 + x^2 - 1, each word extended by the
// negated sum of its digits (point 11).
Blocks TernaryGolayHexads();

// The lines of the projective plane PG(2, q), S(2, q+1, q^2+q+1), q = 2, 3, 4.
Blocks ProjectivePlane(int q);

// The lines of the affine plane AG(2, q), S(2, q, q^2), q = 3, 4.
Blocks AffinePlane(int q);

// The circles of the inversive plane of order q, S(3, q+1, q^2+1), q = 3, 4: the
// images of GF(q) and infinity under the maps z -> (az + b) / (cz + d) of the
// projective line over GF(q^2) (infinity is point q^2).
Blocks InversivePlane(int q);

// The planes of the affine space AG(m, 2), S(3, 4, 2^m), m = 3, 4: the 4-sets of
// vectors of GF(2)^m whose sum is zero.
Blocks BooleanQuadruples(int m);

struct SteinerSystem {
    int t, k, v;
    Blocks blocks;
    std::string name;
};

// Every system above.
std::vector<SteinerSystem> SteinerSystems();

// A C(v, k, t) made a C(v-1, k, t): in each block holding the point, another point
// of the rest (the lowest not in the block) takes its place; the points above it
// move down by one; equal blocks are kept once.
Blocks DeletePoint(const Blocks& blocks, int v, int point);

// A C(v, k, t) made a C(v-1, k-1, t-1): the blocks holding the point, without it;
// the points above it move down by one.
Blocks Derive(const Blocks& blocks, int point);

// A C(v-1, k, t) and a C(v-1, k-1, t-1) made a C(v, k, t): the blocks of the
// first, and each block of the second with the new point v-1 added.
Blocks AddPoint(const Blocks& same, const Blocks& smaller, int v);

struct Cover {
    Blocks blocks;
    std::string how;  // empty: no cover known
    int version = 0;  // raised by each smaller cover
};

// The smallest covers found for k = 2 .. 8, t = 1 .. min(k-1, 5) and v = k .. 24,
// from: one block when v = k; ceil(v/k) blocks when t = 1; the Steiner systems;
// the covers offered (such as the files shipped today); and, as long as any
// cover gets smaller, deleting a point of C(v+1, k, t), deriving C(v+1, k+1, t+1)
// at a point, and adding a point to C(v-1, k, t) with C(v-1, k-1, t-1). Each
// point is tried and the smallest result kept, redundant blocks left out. No
// randomness: the same offers give the same table.
class CoverTable {
public:
    static constexpr int MaxK = 8;
    static constexpr int MaxT = 5;

    CoverTable();

    // Keeps `blocks` for C(v, k, t) when smaller than the cover known; the caller
    // has checked that it covers.
    void Offer(int k, int v, int t, Blocks blocks, const std::string& how);

    // Builds the table out from what it holds.
    void Complete();

    // The cover known for C(v, k, t), or nullptr.
    const Cover* Find(int k, int v, int t) const;

private:
    Cover* At(int k, int v, int t);
    bool Improve(int k, int v, int t);

    std::vector<Cover> covers_;
    // Per cover, the versions of the covers each construction last used
    // (deleting, deriving, adding): a construction is only tried again when
    // they changed.
    std::vector<std::array<std::int64_t, 3>> tried_;
};

}  // namespace coverings
