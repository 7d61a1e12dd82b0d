#pragma once
// Combinations of bonus numbers: every choice of k positions of a pool of
// numbers, in lexicographic order of the positions (the last position changing
// fastest), each combination holding the pool's values at those positions in
// pool order. The pool keeps the order written and its repeats: "12 05 30"
// taken 2 gives {12, 5}, {12, 30}, {5, 30}; "05 05 09" taken 2 gives {5, 5},
// {5, 9}, {5, 9}.
//
// The combinations are never held as a list: their count grows as C(n, k)
// (40 numbers taken 10 make 847,660,528 of them). A CombinationCursor walks
// them one at a time, from the first or from any rank.
#include <cstdint>
#include <string>
#include <vector>

// The largest k that has combinations; k from 1 to this, and not above the
// pool's size, gives C(n, k) of them, any other k none.
constexpr int MaxCombinationSize = 14;

// Counts above this stand for "at least this many".
constexpr uint64_t CombinationCountCap = uint64_t{1} << 62;

// C(n, k) for 0 <= k <= MaxCombinationSize, CombinationCountCap when larger.
uint64_t Binomial(int64_t n, int k);

// The combinations of k positions of a pool.
struct Combinations {
    std::vector<int> Pool;
    int K = 0;

    // C(n, k) when k is from 1 to MaxCombinationSize and at most n, else 0;
    // CombinationCountCap for a larger count.
    uint64_t Count() const;
    bool Empty() const { return Count() == 0; }
};

// The combinations of the bonus memo's numbers taken bonusBallCount at a
// time: the memo's text trimmed and read by ParseNumberList (whose
// EConvertError passes to the caller).
Combinations BuildBonusCombinations(const std::string& memoText, int bonusBallCount);

// The combinations of the add-bonus dialog: its "Add Number:" text trimmed and
// read by ParseNumberList, taken as many at a time as its "Add Count:" text
// says (a text that is no number raises EConvertError).
Combinations BuildAddedBonusCombinations(const std::string& numbersText, const std::string& countText);

// Walks the combinations of a non-empty Combinations, which must outlive it.
class CombinationCursor {
public:
    // On the first combination.
    explicit CombinationCursor(const Combinations& combinations);

    // On the combination of the given rank (0 is the first), rank < Count().
    void Seek(uint64_t rank);
    // To the next combination; past the last one back to the first, and then
    // false.
    bool Next();

    // The values of the combination, K of them.
    const int* Values() const { return values_; }
    int Size() const { return k_; }

private:
    void First();
    void FillValues(int from);

    const int* pool_;
    int n_;
    int k_;
    int positions_[MaxCombinationSize] = {};
    int values_[MaxCombinationSize] = {};
};

// Calls onCombination(const int* values, int k) for every combination, in order.
template <class OnCombination>
void ForEachCombination(const Combinations& combinations, OnCombination&& onCombination) {
    if (combinations.Empty()) return;
    CombinationCursor cursor(combinations);
    do {
        onCombination(cursor.Values(), cursor.Size());
    } while (cursor.Next());
}
