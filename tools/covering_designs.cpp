/*
 * Builds small covering designs: families of k-point blocks, held as bitmasks over v points, in
 * which every t-point subset lies in some block. Algebraic constructions give Steiner systems,
 * where every t-subset lies in exactly one block, and these with trivial covers seed a CoverTable
 * holding one best cover per (k, v, t). Improve makes new covers for a slot from neighbouring
 * slots by deleting, deriving at or adding a point, prunes them with DropRedundant and offers
 * them, and Offer keeps only fewer blocks. Version counters let Improve skip constructions whose
 * sources are unchanged, and Complete sweeps until no slot shrinks; Find then reads the results.
 */
#include "covering_designs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace coverings {

namespace {

// Pascal's triangle for n below 32; entries with r > n stay zero from the initializer, which Rank
// relies on when a point's position is below its index.
struct Binomials {
    std::int64_t c[32][32] = {};
    Binomials() {
        for (int n = 0; n < 32; ++n) {
            c[n][0] = 1;
            for (int r = 1; r <= n; ++r) c[n][r] = c[n - 1][r - 1] + c[n - 1][r];
        }
    }
};
// Built once at static initialization and only read afterwards.
const Binomials binomials;

// Colex rank: the i-th lowest point p adds C(p, i), so the C(v, t) sets of t points below v map
// onto 0 .. C(v, t) - 1. Example: {0, 2} gives C(0,1) + C(2,2) = 1 and {1, 2} gives C(1,1) +
// C(2,2) = 2.
std::int64_t Rank(Mask set) {
    std::int64_t rank = 0;
    // set &= set - 1 clears the lowest bit, so each step sees the next point up.
    for (int i = 1; set; set &= set - 1, ++i) rank += binomials.c[std::countr_zero(set)][i];
    return rank;
}

// Ascending mask order with duplicates removed, so constructions yielding the same blocks compare
// equal and sizes count distinct blocks.
void SortUnique(Blocks& blocks) {
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
}

// The points above `point` move down by one; `point` itself must be absent.
Mask Close(Mask block, int point) {
    // Example: block 0b1011 at point 2 keeps 0b11 below and moves point 3 down to 2, giving 0b111.
    const Mask below = (Mask{1} << point) - 1;
    return (block & below) | ((block >> (point + 1)) << point);
}

// GF(q) for q = 2, 3, 4, 9, 16: element e stands for the polynomial whose
// coefficients are the base-p digits of e, taken modulo a fixed irreducible
// polynomial.
class Field {
public:
    // Addition and multiplication tables are filled once for all q * q pairs; q = 2 and 3 keep p =
    // q with a single digit.
    explicit Field(int q) : q_(q), add_(q * q), mul_(q * q) {
        int p = q, n = 1;
        // With one digit the product has degree 0, so the reduction loop never runs and this
        // modulus goes unused.
        std::vector<int> modulus = {0, 1};  // x, for the prime fields
        if (q == 4) p = 2, n = 2, modulus = {1, 1, 1};
        if (q == 9) p = 3, n = 2, modulus = {1, 0, 1};
        if (q == 16) p = 2, n = 4, modulus = {1, 1, 0, 0, 1};
        // Base-p digits, lowest power first.
        auto digits = [&](int e) {
            std::vector<int> d(n);
            for (int i = 0; i < n; ++i, e /= p) d[i] = e % p;
            return d;
        };
        // Inverse of digits, read by Horner's rule from the highest power down.
        auto value = [&](const std::vector<int>& d) {
            int e = 0;
            for (int i = n; i-- > 0;) e = e * p + d[i];
            return e;
        };
        for (int a = 0; a < q; ++a)
            for (int b = 0; b < q; ++b) {
                const std::vector<int> x = digits(a), y = digits(b);
                std::vector<int> sum(n);
                for (int i = 0; i < n; ++i) sum[i] = (x[i] + y[i]) % p;
                add_[a * q + b] = value(sum);
                // Schoolbook product of two polynomials of degree n - 1, giving 2n - 1
                // coefficients.
                std::vector<int> product(2 * n - 1, 0);
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j) product[i + j] = (product[i + j] + x[i] * y[j]) % p;
                // Each step subtracts product[d] times x^(d-n) times the monic modulus, zeroing
                // the top coefficient; adding p keeps the C++ remainder non-negative. Example in
                // GF(4): 2 * 2 is x^2, which reduces to x + 1, value 3.
                for (int d = 2 * n - 2; d >= n; --d) {
                    const int c = product[d];
                    for (int i = 0; i <= n; ++i)
                        product[d - n + i] = ((product[d - n + i] - c * modulus[i]) % p + p) % p;
                }
                product.resize(n);
                mul_[a * q + b] = value(product);
            }
    }
    int Add(int a, int b) const { return add_[a * q_ + b]; }
    int Mul(int a, int b) const { return mul_[a * q_ + b]; }
    // Linear searches over the tables; Inv(0) finds nothing and yields 0, so callers pass it only
    // non-zero values.
    int Neg(int a) const {
        for (int b = 0; b < q_; ++b)
            if (Add(a, b) == 0) return b;
        return 0;
    }
    int Inv(int a) const {
        for (int b = 1; b < q_; ++b)
            if (Mul(a, b) == 1) return b;
        return 0;
    }

private:
    int q_;
    // Row-major q by q tables indexed a * q + b.
    std::vector<int> add_, mul_;
};

}  // namespace

// After step i value equals C(n - r + i, i), so each division is exact. Example: Binomial(5, 2)
// goes 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10. Out-of-range arguments give 0.
std::int64_t Binomial(int n, int r) {
    if (r < 0 || n < 0 || r > n) return 0;
    std::int64_t value = 1;
    for (int i = 1; i <= r; ++i) value = value * (n - r + i) / i;
    return value;
}

// One counter per t-subset of the v points, indexed by Rank, raised once for each set
// ForEachSubset yields from a block.
std::vector<std::uint32_t> CoverCounts(const Blocks& blocks, int v, int t) {
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(Binomial(v, t)), 0);
    for (const Mask block : blocks) ForEachSubset(block, t, [&](Mask set) { ++counts[Rank(set)]; });
    return counts;
}

bool Covers(const Blocks& blocks, int v, int t) {
    // Blocks with points at or above v are refused before counting, since their ranks would fall
    // outside the counts vector.
    const Mask all = v >= 32 ? ~Mask{0} : (Mask{1} << v) - 1;
    for (const Mask block : blocks)
        if (block & ~all) return false;
    const std::vector<std::uint32_t> counts = CoverCounts(blocks, v, t);
    return std::find(counts.begin(), counts.end(), 0u) == counts.end();
}

// Greedy pruning from the last block back: a block stays if some t-subset in it is counted only
// once; otherwise it goes and its counts drop, so later checks see the reduced coverage and no
// count reaches zero. Example: of two equal blocks the later goes and the earlier becomes needed.
void DropRedundant(Blocks& blocks, int v, int t) {
    std::vector<std::uint32_t> counts = CoverCounts(blocks, v, t);
    std::vector<bool> dropped(blocks.size(), false);
    for (std::size_t i = blocks.size(); i-- > 0;) {
        bool needed = false;
        ForEachSubset(blocks[i], t, [&](Mask set) { needed = needed || counts[Rank(set)] == 1; });
        if (needed) continue;
        ForEachSubset(blocks[i], t, [&](Mask set) { --counts[Rank(set)]; });
        dropped[i] = true;
    }
    // Kept blocks are compacted in their original order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (!dropped[i]) blocks[kept++] = blocks[i];
    blocks.resize(kept);
}

// Each 12-bit message is multiplied by the generator over GF(2) as an XOR of shifted copies,
// giving a 23-bit word; bit 23 makes its weight even, and the words of weight 8 are the blocks.
Blocks GolayOctads() {
    const std::uint32_t generator = 0xC75;  // x^11 + x^10 + x^6 + x^5 + x^4 + x^2 + 1
    Blocks octads;
    for (std::uint32_t message = 0; message < (1u << 12); ++message) {
        std::uint32_t word = 0;
        for (int i = 0; i < 12; ++i)
            if (message >> i & 1) word ^= generator << i;
        if (std::popcount(word) % 2) word |= 1u << 23;
        if (std::popcount(word) == 8) octads.push_back(word);
    }
    SortUnique(octads);
    return octads;
}

Blocks TernaryGolayHexads() {
    const int generator[6] = {2, 0, 1, 2, 1, 1};  // -1 + x^2 - x^3 + x^4 + x^5, lowest power first
    Blocks hexads;
    // All 3^6 messages; their products with the degree-5 generator fill positions 0 to 10, and
    // position 11 makes the digit sum zero modulo 3.
    for (int message = 0; message < 729; ++message) {
        int digits[6], word[12] = {};
        for (int i = 0, m = message; i < 6; ++i, m /= 3) digits[i] = m % 3;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) word[i + j] = (word[i + j] + digits[i] * generator[j]) % 3;
        int sum = 0;
        for (int i = 0; i < 11; ++i) sum += word[i];
        word[11] = (3 - sum % 3) % 3;
        Mask support = 0;
        for (int i = 0; i < 12; ++i)
            if (word[i]) support |= Mask{1} << i;
        // Words w and 2w share a support, so SortUnique removes the repeats.
        if (std::popcount(support) == 6) hexads.push_back(support);
    }
    SortUnique(hexads);
    return hexads;
}

// Points and lines are both indexed by the normalized vectors: the line named l holds point p when
// l·p = 0 over GF(q). Point i is bit i, giving q^2 + q + 1 points.
Blocks ProjectivePlane(int q) {
    const Field f(q);
    // The points: the vectors of GF(q)^3 whose first non-zero coordinate is 1.
    std::vector<std::array<int, 3>> points;
    for (int x = 0; x < q; ++x)
        for (int y = 0; y < q; ++y)
            for (int z = 0; z < q; ++z) {
                // The first non-zero coordinate; the zero vector gives 0 and is left out.
                const int first = x ? x : y ? y : z;
                if (first == 1) points.push_back({x, y, z});
            }
    Blocks lines;
    for (const auto& line : points) {
        Mask block = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto& p = points[i];
            if (f.Add(f.Add(f.Mul(line[0], p[0]), f.Mul(line[1], p[1])), f.Mul(line[2], p[2])) == 0)
                block |= Mask{1} << i;
        }
        lines.push_back(block);
    }
    SortUnique(lines);
    return lines;
}

// Point (x, y) is bit x * q + y; the q vertical lines x = c come first, then the q^2 lines y = m x
// + b.
Blocks AffinePlane(int q) {
    const Field f(q);
    Blocks lines;
    for (int c = 0; c < q; ++c) {
        Mask vertical = 0;
        for (int y = 0; y < q; ++y) vertical |= Mask{1} << (c * q + y);
        lines.push_back(vertical);
    }
    for (int m = 0; m < q; ++m)
        for (int b = 0; b < q; ++b) {
            Mask line = 0;
            for (int x = 0; x < q; ++x) line |= Mask{1} << (x * q + f.Add(f.Mul(m, x), b));
            lines.push_back(line);
        }
    SortUnique(lines);
    return lines;
}

// Points are GF(q^2) plus infinity at index q^2; each circle is the image of GF(q) and infinity
// under z -> (a z + b)/(c z + d) with ad - bc non-zero, and SortUnique merges maps with equal
// images. The four loops try (q^2)^4 maps.
Blocks InversivePlane(int q) {
    const int n = q * q, infinity = n;
    const Field f(n);
    std::vector<int> circle;  // GF(q) inside GF(q^2): the x with x^q = x
    for (int x = 0; x < n; ++x) {
        int power = x;
        // After the loop power is x^q, which equals x exactly on the subfield GF(q), zero
        // included.
        for (int i = 1; i < q; ++i) power = f.Mul(power, x);
        if (power == x) circle.push_back(x);
    }
    circle.push_back(infinity);
    Blocks circles;
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            for (int c = 0; c < n; ++c)
                for (int d = 0; d < n; ++d) {
                    if (f.Add(f.Mul(a, d), f.Neg(f.Mul(b, c))) == 0) continue;
                    Mask image = 0;
                    for (const int z : circle) {
                        int w;
                        if (z == infinity) {
                            // Infinity goes to a / c, or stays at infinity when c is 0.
                            w = c ? f.Mul(a, f.Inv(c)) : infinity;
                        } else {
                            const int denominator = f.Add(f.Mul(c, z), d);
                            // A zero denominator sends z to infinity, so Inv sees only non-zero
                            // values.
                            w = denominator ? f.Mul(f.Add(f.Mul(a, z), b), f.Inv(denominator)) : infinity;
                        }
                        image |= Mask{1} << w;
                    }
                    circles.push_back(image);
                }
    SortUnique(circles);
    return circles;
}

// Points are the integers below 2^m as vectors over GF(2); four with zero XOR form a plane. Taking
// a < b < c and keeping d = a ^ b ^ c only when d > c lists each plane once; d never equals a or
// b, since that would need b = c or a = c.
Blocks BooleanQuadruples(int m) {
    const Mask n = Mask{1} << m;
    Blocks planes;
    for (Mask a = 0; a < n; ++a)
        for (Mask b = a + 1; b < n; ++b)
            for (Mask c = b + 1; c < n; ++c) {
                const Mask d = a ^ b ^ c;
                if (d > c) planes.push_back((Mask{1} << a) | (Mask{1} << b) | (Mask{1} << c) | (Mask{1} << d));
            }
    SortUnique(planes);
    return planes;
}

// Each entry pairs the design's parameters with its blocks; the constructor offers only those
// within the table's bounds.
std::vector<SteinerSystem> SteinerSystems() {
    return {
        {5, 8, 24, GolayOctads(), "S(5,8,24), octads of the binary Golay code"},
        {5, 6, 12, TernaryGolayHexads(), "S(5,6,12), hexads of the ternary Golay code"},
        {2, 3, 7, ProjectivePlane(2), "S(2,3,7), projective plane of order 2"},
        {2, 4, 13, ProjectivePlane(3), "S(2,4,13), projective plane of order 3"},
        {2, 5, 21, ProjectivePlane(4), "S(2,5,21), projective plane of order 4"},
        {2, 3, 9, AffinePlane(3), "S(2,3,9), affine plane of order 3"},
        {2, 4, 16, AffinePlane(4), "S(2,4,16), affine plane of order 4"},
        {3, 4, 10, InversivePlane(3), "S(3,4,10), inversive plane of order 3"},
        {3, 5, 17, InversivePlane(4), "S(3,5,17), inversive plane of order 4"},
        {3, 4, 8, BooleanQuadruples(3), "S(3,4,8), planes of AG(3,2)"},
        {3, 4, 16, BooleanQuadruples(4), "S(3,4,16), planes of AG(4,2)"},
    };
}

// A block holding the deleted point swaps it for the lowest point it lacks, keeping k points and
// everything else it held, so every t-subset avoiding the point stays covered; Close then
// renumbers onto v - 1 points.
Blocks DeletePoint(const Blocks& blocks, int v, int point) {
    const Mask bit = Mask{1} << point;
    Blocks result;
    result.reserve(blocks.size());
    for (Mask block : blocks) {
        if (block & bit) {
            block &= ~bit;
            for (int other = 0; other < v; ++other)
                if (other != point && !(block & (Mask{1} << other))) {
                    block |= Mask{1} << other;
                    break;
                }
        }
        result.push_back(Close(block, point));
    }
    SortUnique(result);
    return result;
}

// Any (t-1)-subset plus the point lies in some block, which must contain the point, so these
// blocks less the point cover the (t-1)-subsets of v - 1 points with k - 1 points each.
Blocks Derive(const Blocks& blocks, int point) {
    const Mask bit = Mask{1} << point;
    Blocks result;
    for (const Mask block : blocks)
        if (block & bit) result.push_back(Close(block & ~bit, point));
    SortUnique(result);
    return result;
}

// The new point is v - 1: t-subsets without it are covered by same, those with it by a block of
// smaller plus the point.
Blocks AddPoint(const Blocks& same, const Blocks& smaller, int v) {
    Blocks result = same;
    for (const Mask block : smaller) result.push_back(block | (Mask{1} << (v - 1)));
    return result;
}

namespace {

// The bounds keep the index in At inside covers_ and require t < k.
bool Valid(int k, int v, int t) {
    return k >= 2 && k <= CoverTable::MaxK && t >= 1 && t < k && t <= CoverTable::MaxT && v >= k && v <= MaxPoints;
}

std::string Name(int k, int v, int t) {
    return "C(" + std::to_string(v) + "," + std::to_string(k) + "," + std::to_string(t) + ")";
}

}  // namespace

// covers_ has a slot for every index up to the bounds, valid or not; tried_ keeps per slot the
// source versions each of three constructions last used, -1 for never. For t = 1 blocks are
// consecutive runs wrapping modulo v: v = 7, k = 3 gives {0,1,2}, {3,4,5}, {6,0,1}.
CoverTable::CoverTable() : covers_((MaxK + 1) * (MaxPoints + 1) * (MaxT + 1)), tried_(covers_.size(), {-1, -1, -1}) {
    for (int k = 2; k <= MaxK; ++k)
        for (int t = 1; t < k && t <= MaxT; ++t)
            for (int v = k; v <= MaxPoints; ++v) {
                if (v == k) {
                    Offer(k, v, t, {(Mask{1} << v) - 1}, "one block");
                } else if (t == 1) {
                    Blocks blocks;
                    for (int first = 0; first < v; first += k) {
                        Mask block = 0;
                        for (int i = 0; i < k; ++i) block |= Mask{1} << ((first + i) % v);
                        blocks.push_back(block);
                    }
                    Offer(k, v, t, std::move(blocks), "blocks of consecutive points");
                }
            }
    for (SteinerSystem& system : SteinerSystems())
        if (Valid(system.k, system.v, system.t)) Offer(system.k, system.v, system.t, system.blocks, system.name);
}

Cover* CoverTable::At(int k, int v, int t) {
    if (!Valid(k, v, t)) return nullptr;
    // Row-major over (k, v, t).
    return &covers_[(static_cast<std::size_t>(k) * (MaxPoints + 1) + v) * (MaxT + 1) + t];
}

const Cover* CoverTable::Find(int k, int v, int t) const {
    // At changes nothing, so casting away const only reuses its index.
    const Cover* cover = const_cast<CoverTable*>(this)->At(k, v, t);
    // A slot counts as filled once it has a non-empty description.
    return cover && !cover->how.empty() ? cover : nullptr;
}

void CoverTable::Offer(int k, int v, int t, Blocks blocks, const std::string& how) {
    Cover* cover = At(k, v, t);
    // Only a strictly smaller cover replaces the one in force; a tie keeps the older.
    if (!cover || (!cover->how.empty() && blocks.size() >= cover->blocks.size())) return;
    cover->blocks = std::move(blocks);
    cover->how = how;
    // The new version tells Improve to rerun constructions that read this slot.
    ++cover->version;
}

bool CoverTable::Improve(int k, int v, int t) {
    // Slots the constructor seeds directly are left as they are.
    if (v == k || t == 1) return false;
    // SIZE_MAX for an empty slot, so any cover found counts as an improvement.
    const std::size_t before = Find(k, v, t) ? Find(k, v, t)->blocks.size() : SIZE_MAX;
    auto& tried = tried_[static_cast<std::size_t>(At(k, v, t) - covers_.data())];
    // Records the source versions and reports whether they differ from the last run.
    auto untried = [&](int construction, std::int64_t versions) {
        if (tried[construction] == versions) return false;
        tried[construction] = versions;
        return true;
    };
    // Construction 0 deletes each of the v + 1 points of C(v+1, k, t) in turn; Offer keeps the
    // smallest result.
    if (const Cover* larger = Find(k, v + 1, t); larger && untried(0, larger->version)) {
        const Blocks source = larger->blocks;
        for (int point = 0; point <= v; ++point) {
            Blocks blocks = DeletePoint(source, v + 1, point);
            DropRedundant(blocks, v, t);
            Offer(k, v, t, std::move(blocks), Name(k, v + 1, t) + " less a point");
        }
    }
    // Construction 1 derives C(v+1, k+1, t+1) at each of its points.
    if (const Cover* above = Find(k + 1, v + 1, t + 1); above && untried(1, above->version)) {
        const Blocks source = above->blocks;
        for (int point = 0; point <= v; ++point) {
            Blocks blocks = Derive(source, point);
            DropRedundant(blocks, v, t);
            Offer(k, v, t, std::move(blocks), Name(k + 1, v + 1, t + 1) + " derived at a point");
        }
    }
    const Cover* same = Find(k, v - 1, t);
    const Cover* smaller = Find(k - 1, v - 1, t - 1);
    // Both sources' versions packed into one number, so a change in either reruns the
    // construction.
    if (same && smaller && untried(2, std::int64_t{same->version} << 32 | smaller->version)) {
        Blocks blocks = AddPoint(same->blocks, smaller->blocks, v);
        DropRedundant(blocks, v, t);
        Offer(k, v, t, std::move(blocks), Name(k, v - 1, t) + " and " + Name(k - 1, v - 1, t - 1) + " with a point");
    }
    // True only when the block count dropped, which drives the loop in Complete.
    return Find(k, v, t) && Find(k, v, t)->blocks.size() < before;
}

void CoverTable::Complete() {
    // Each change strictly lowers some slot's block count and unchanged sources are skipped, so
    // the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (int t = 1; t <= MaxT; ++t)
            for (int k = t + 1; k <= MaxK; ++k) {
                // Downward in v first so deletions pass from larger covers, then upward so added
                // points pass back; Improve stands left of || so it runs even once changed is
                // true.
                for (int v = MaxPoints; v >= k; --v) changed = Improve(k, v, t) || changed;
                for (int v = k; v <= MaxPoints; ++v) changed = Improve(k, v, t) || changed;
            }
    }
}

}  // namespace coverings
