// make_wheels OUTPUT_FOLDER [--moves MILLIONS] [--threads N] [--seed S] [--tenure N] [--only K-V-T]
//
// Builds the abbreviated wheel pattern files that ship in the program's
// "Formula" folder. A wheel "t if t" over v numbers with k numbers per ticket
// is a covering design: every t of the v numbers lie together in at least one
// ticket. For k = 5, 6, 7, v = k+1 to 24 and t = 2 to min(k-1, 5) the tool
//   1. takes the smallest cover it knows before searching: the file of that
//      wheel already in the output folder (when it keeps its guarantee), the
//      Steiner systems of covering_designs.h (such as S(5,8,24) from the binary
//      Golay code) and what deleting a point, deriving at a point or adding a
//      point makes of these and of the other files (see CoverTable there); with
//      no cover known it would build one greedily (each ticket grown from an
//      uncovered t-set by the number that covers most uncovered t-sets); it
//      drops redundant tickets;
//   2. then, while the guarantee holds, drops the ticket whose loss uncovers the
//      fewest t-sets and swaps numbers of tickets (one number out, one in, each
//      swap covering a random uncovered t-set) until every t-set is covered
//      again, and repeats, keeping the smallest cover seen.
// Step 2 runs several times, each from the smallest cover so far and with its
// own seed, with two ways of choosing swaps in turn: a tabu search (the least
// damaging swap of all tickets one number away from the t-set; a number swapped
// out stays out of its ticket for a few swaps) and an annealing (one such ticket
// at random; a damaging swap made only now and then).
// A search stops at the lower bound (the larger of Schönheim's and de Caen's),
// after its budget of swaps (--moves millions for the tabu search, twice that
// for the annealing), or when a quarter of that budget went by without a smaller
// cover; new searches start until the swaps of all make three tabu budgets (an
// annealing swap counting half). Swaps, not the clock, end the work, so a fixed
// seed and the same files in the output folder give the same files on any
// machine and any thread count. A file is rewritten only when the new cover is
// smaller than the one it holds, so no wheel ever gets larger.
//
// Each file is named "0k-vv-tift.Wheels" and holds one ticket per line: the
// ticket's positions 1..v in ascending order, separated by single blanks, each
// line ended by CR LF. A design not smaller than the full wheel C(v, k) gets
// no file (a stale one of that name is removed).
// The tool prints, as Markdown, the sizes reached beside the Schönheim bounds.
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "covering_designs.h"

namespace {

using Mask = std::uint32_t;

constexpr int MaxV = 24;

struct Binomials {
    std::int64_t c[MaxV + 2][MaxV + 2] = {};
    Binomials() {
        for (int n = 0; n <= MaxV + 1; ++n) {
            c[n][0] = 1;
            for (int r = 1; r <= n; ++r) c[n][r] = c[n - 1][r - 1] + c[n - 1][r];
        }
    }
};
const Binomials binom;

// The Schönheim lower bound on the number of k-sets covering every t-set of v.
std::int64_t SchoenheimBound(int v, int k, int t) {
    if (t == 0) return 1;
    const std::int64_t inner = SchoenheimBound(v - 1, k - 1, t - 1);
    return (v * inner + k - 1) / k;
}

// De Caen's lower bound on the same: the complements of the tickets, (v-k)-sets,
// meet every (v-t)-set, so there are at least
// (t+1) / (k+1) * C(v, k) / C(v-t-1, k-t) of them.
std::int64_t DeCaenBound(int v, int k, int t) {
    const std::int64_t numerator = (t + 1) * binom.c[v][k];
    const std::int64_t denominator = (k + 1) * binom.c[v - t - 1][k - t];
    return (numerator + denominator - 1) / denominator;
}

// xoshiro256**, seeded through splitmix64: the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) {
        for (auto& word : s_) {
            seed += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            word = z ^ (z >> 31);
        }
    }
    std::uint64_t Next() {
        const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = std::rotl(s_[3], 45);
        return result;
    }
    // Uniform in 0 .. n-1.
    std::uint32_t Below(std::uint32_t n) {
        return static_cast<std::uint32_t>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    std::uint64_t s_[4];
};

using coverings::ForEachSubset;

struct Design {
    int v, k, t;
    std::int64_t bound = 0;  // Schönheim's
    std::int64_t full = 0;
    std::vector<Mask> tickets;  // the smallest cover found
    double seconds = 0;
    std::size_t shipped = 0;  // tickets of the file in the output folder; 0: none
    std::string start;        // where the search started
};

// Cover search; see the top of the file.
class CoverSearch {
public:
    CoverSearch(int v, int k, int t, std::uint64_t seed, int tenure)
        : v_(v), k_(k), t_(t), tenure_(tenure), random_(seed) {
        const std::int64_t count = binom.c[v][t];
        covered_.assign(count, 0);
        uncoveredAt_.resize(count);
        maskOf_.resize(count);
        ForEachSubset((Mask{1} << v) - 1, t, [&](Mask set) { maskOf_[Rank(set)] = set; });
        uncovered_.resize(count);
        for (std::int64_t r = 0; r < count; ++r) {
            uncovered_[r] = static_cast<std::int32_t>(r);
            uncoveredAt_[r] = static_cast<std::int32_t>(r);
        }
        holders_.resize(binom.c[v][t - 1]);
    }

    enum class Swaps { Tabu, Annealing };

    // Searches from `start` (a cover; when empty, a greedy one).
    std::vector<Mask> Run(const std::vector<Mask>& start, std::int64_t bound, std::int64_t moveBudget, Swaps swaps) {
        for (const Mask ticket : start) AddTicket(ticket);
        Greedy();
        DropRedundant();
        std::vector<Mask> best = tickets_;
        std::int64_t moves = 0, lastGain = 0;
        while (static_cast<std::int64_t>(best.size()) > bound) {
            if (uncovered_.empty()) {
                if (tickets_.size() < best.size()) {
                    best = tickets_;
                    lastGain = moves;
                }
                if (static_cast<std::int64_t>(best.size()) <= bound) break;
                RemoveTicket(CheapestTicket());
                leastUncovered_ = static_cast<int>(uncovered_.size());
                tabuUntil_.assign(tickets_.size() * MaxV, 0);
                continue;
            }
            if (moves >= moveBudget || moves - lastGain >= moveBudget / 4) break;
            ++moves;
            ++moves_;
            if (swaps == Swaps::Tabu)
                TabuStep();
            else
                AnnealingStep();
        }
        return best;
    }

    // Swaps made by Run.
    std::int64_t Moves() const { return moves_; }

private:
    std::int32_t Rank(Mask set) const {
        std::int64_t rank = 0;
        int i = 1;
        for (; set; set &= set - 1, ++i) rank += binom.c[std::countr_zero(set)][i];
        return static_cast<std::int32_t>(rank);
    }

    void Cover(std::int32_t r) {
        if (covered_[r]++ == 0) {
            const std::int32_t at = uncoveredAt_[r];
            const std::int32_t last = uncovered_.back();
            uncovered_[at] = last;
            uncoveredAt_[last] = at;
            uncovered_.pop_back();
        }
    }
    void Uncover(std::int32_t r) {
        if (--covered_[r] == 0) {
            uncoveredAt_[r] = static_cast<std::int32_t>(uncovered_.size());
            uncovered_.push_back(r);
        }
    }

    // The tickets holding each (t-1)-set, by rank: the tickets one number away
    // from covering a t-set are found through them.
    void Hold(Mask set, std::int32_t ticket) { holders_[Rank(set)].push_back(ticket); }
    void Release(Mask set, std::int32_t ticket) {
        auto& list = holders_[Rank(set)];
        *std::find(list.begin(), list.end(), ticket) = list.back();
        list.pop_back();
    }

    void AddTicket(Mask ticket) {
        const auto index = static_cast<std::int32_t>(tickets_.size());
        tickets_.push_back(ticket);
        ForEachSubset(ticket, t_, [&](Mask set) { Cover(Rank(set)); });
        ForEachSubset(ticket, t_ - 1, [&](Mask set) { Hold(set, index); });
    }
    void RemoveTicket(std::size_t index) {
        const auto last = static_cast<std::int32_t>(tickets_.size() - 1);
        ForEachSubset(tickets_[index], t_, [&](Mask set) { Uncover(Rank(set)); });
        ForEachSubset(tickets_[index], t_ - 1, [&](Mask set) { Release(set, static_cast<std::int32_t>(index)); });
        if (static_cast<std::int32_t>(index) != last) {
            ForEachSubset(tickets_[last], t_ - 1, [&](Mask set) {
                auto& list = holders_[Rank(set)];
                *std::find(list.begin(), list.end(), last) = static_cast<std::int32_t>(index);
            });
        }
        tickets_[index] = tickets_.back();
        tickets_.pop_back();
    }

    // Grows each ticket from a random uncovered t-set, adding the number that
    // covers the most uncovered t-sets (ties broken at random).
    void Greedy() {
        while (!uncovered_.empty()) {
            Mask ticket = maskOf_[uncovered_[random_.Below(static_cast<std::uint32_t>(uncovered_.size()))]];
            for (int size = t_; size < k_; ++size) {
                int bestGain = -1, ties = 0, chosen = -1;
                for (int y = 0; y < v_; ++y) {
                    if (ticket & (Mask{1} << y)) continue;
                    int gain = 0;
                    ForEachSubset(ticket, t_ - 1, [&](Mask set) { gain += covered_[Rank(set | (Mask{1} << y))] == 0; });
                    if (gain > bestGain) {
                        bestGain = gain;
                        ties = 1;
                        chosen = y;
                    } else if (gain == bestGain && random_.Below(++ties) == 0) {
                        chosen = y;
                    }
                }
                ticket |= Mask{1} << chosen;
            }
            AddTicket(ticket);
        }
    }

    // Number of t-sets that only this ticket covers.
    int OnlyCoveredBy(Mask ticket) const {
        int only = 0;
        ForEachSubset(ticket, t_, [&](Mask set) { only += covered_[Rank(set)] == 1; });
        return only;
    }

    void DropRedundant() {
        for (std::size_t i = tickets_.size(); i-- > 0;)
            if (OnlyCoveredBy(tickets_[i]) == 0) RemoveTicket(i);
    }

    std::size_t CheapestTicket() {
        int least = 1 << 30, ties = 0;
        std::size_t chosen = 0;
        for (std::size_t i = 0; i < tickets_.size(); ++i) {
            const int only = OnlyCoveredBy(tickets_[i]);
            if (only < least) {
                least = only;
                ties = 1;
                chosen = i;
            } else if (only == least && random_.Below(++ties) == 0) {
                chosen = i;
            }
        }
        return chosen;
    }

    // Change in the number of uncovered t-sets when number x of the ticket is
    // replaced by y.
    int SwapDelta(Mask ticket, int x, int y) const {
        const Mask kept = ticket & ~(Mask{1} << x);
        int delta = 0;
        ForEachSubset(kept, t_ - 1, [&](Mask set) {
            delta += covered_[Rank(set | (Mask{1} << x))] == 1;
            delta -= covered_[Rank(set | (Mask{1} << y))] == 0;
        });
        return delta;
    }

    void Swap(std::size_t index, int x, int y) {
        const Mask kept = tickets_[index] & ~(Mask{1} << x);
        ForEachSubset(kept, t_ - 1, [&](Mask set) {
            Uncover(Rank(set | (Mask{1} << x)));
            Cover(Rank(set | (Mask{1} << y)));
        });
        ForEachSubset(kept, t_ - 2, [&](Mask set) {
            Release(set | (Mask{1} << x), static_cast<std::int32_t>(index));
            Hold(set | (Mask{1} << y), static_cast<std::int32_t>(index));
        });
        tickets_[index] = kept | (Mask{1} << y);
    }

    // One swap aimed at a random uncovered t-set: of the tickets that hold all
    // but one of its numbers, each may take the missing number in place of one
    // of its others; the swap that leaves the fewest t-sets uncovered is made,
    // even when it uncovers more than it covers. A number swapped out of a
    // ticket may not come back into it for a few steps, unless that gives the
    // fewest uncovered t-sets seen since the last ticket was dropped.
    void TabuStep() {
        ++step_;
        const Mask target = maskOf_[uncovered_[random_.Below(static_cast<std::uint32_t>(uncovered_.size()))]];
        const int uncovered = static_cast<int>(uncovered_.size());
        int bestDelta = 1 << 30, ties = 0, x = -1, y = -1;
        std::int32_t chosen = -1;
        ForEachSubset(target, t_ - 1, [&](Mask near) {
            const int in = std::countr_zero(target & ~near);
            for (const std::int32_t i : holders_[Rank(near)]) {
                const Mask ticket = tickets_[i];
                const bool tabu = tabuUntil_[static_cast<std::size_t>(i) * MaxV + in] > step_;
                for (Mask out = ticket & ~target; out; out &= out - 1) {
                    const int candidate = std::countr_zero(out);
                    const int delta = SwapDelta(ticket, candidate, in);
                    if (tabu && uncovered + delta >= leastUncovered_) continue;
                    if (delta < bestDelta) {
                        bestDelta = delta;
                        ties = 1;
                    } else if (delta > bestDelta || random_.Below(++ties) != 0) {
                        continue;
                    }
                    x = candidate;
                    y = in;
                    chosen = i;
                }
            }
        });
        if (chosen < 0) return;
        Swap(static_cast<std::size_t>(chosen), x, y);
        tabuUntil_[static_cast<std::size_t>(chosen) * MaxV + x] = step_ + tenure_ + random_.Below(tenure_ + 1);
        leastUncovered_ = std::min(leastUncovered_, static_cast<int>(uncovered_.size()));
    }

    // One swap aimed at a random uncovered t-set, as above, but with one ticket
    // picked at random among those one number away, the least damaging swap of
    // that ticket, and a swap that uncovers d more t-sets than it covers made
    // only with probability exp(-d / 0.3).
    void AnnealingStep() {
        const Mask target = maskOf_[uncovered_[random_.Below(static_cast<std::uint32_t>(uncovered_.size()))]];
        std::int32_t chosen = -1;
        std::uint32_t near = 0;
        ForEachSubset(target, t_ - 1, [&](Mask set) {
            for (const std::int32_t i : holders_[Rank(set)])
                if (random_.Below(++near) == 0) chosen = i;
        });
        if (chosen < 0) chosen = static_cast<std::int32_t>(random_.Below(static_cast<std::uint32_t>(tickets_.size())));
        const Mask ticket = tickets_[chosen];
        Mask missing = target & ~ticket;
        for (std::uint32_t skip = random_.Below(std::popcount(missing)); skip > 0; --skip) missing &= missing - 1;
        const int y = std::countr_zero(missing);
        int bestDelta = 1 << 30, ties = 0, x = -1;
        for (Mask out = ticket & ~target; out; out &= out - 1) {
            const int candidate = std::countr_zero(out);
            const int delta = SwapDelta(ticket, candidate, y);
            if (delta < bestDelta) {
                bestDelta = delta;
                ties = 1;
                x = candidate;
            } else if (delta == bestDelta && random_.Below(++ties) == 0) {
                x = candidate;
            }
        }
        if (bestDelta <= 0 || random_.Unit() < std::exp(-bestDelta / 0.3)) Swap(static_cast<std::size_t>(chosen), x, y);
    }

    int v_, k_, t_;
    int tenure_;
    Random random_;
    std::vector<Mask> tickets_;
    std::vector<std::uint32_t> covered_;              // tickets covering each t-set, by rank
    std::vector<std::int32_t> uncovered_;             // ranks of the uncovered t-sets
    std::vector<std::int32_t> uncoveredAt_;           // index of a rank in uncovered_
    std::vector<Mask> maskOf_;                        // t-set of each rank
    std::vector<std::vector<std::int32_t>> holders_;  // tickets holding each (t-1)-set, by rank
    std::vector<std::int64_t> tabuUntil_;             // per ticket and number: step until which it may not come back
    std::int64_t step_ = 0;
    std::int64_t moves_ = 0;
    int leastUncovered_ = 0;
};

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string FileName(const Design& d) {
    return "0" + std::to_string(d.k) + "-" + TwoDigits(d.v) + "-" + std::to_string(d.t) + "if" + std::to_string(d.t) +
           ".Wheels";
}

std::vector<int> Elements(Mask ticket) {
    std::vector<int> elements;
    for (; ticket; ticket &= ticket - 1) elements.push_back(std::countr_zero(ticket) + 1);
    return elements;
}

bool WriteDesign(const std::filesystem::path& folder, const Design& d) {
    std::vector<std::vector<int>> lines;
    for (const Mask ticket : d.tickets) lines.push_back(Elements(ticket));
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const auto& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i) text += (i ? " " : "") + std::to_string(line[i]);
        text += "\r\n";
    }
    std::ofstream out(folder / FileName(d), std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// The tickets of a wheel file, or nothing when it is missing or any line does
// not hold k different positions from 1 to v.
std::vector<Mask> ReadDesign(const std::filesystem::path& file, int v, int k) {
    std::ifstream in(file, std::ios::binary);
    std::vector<Mask> tickets;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Mask ticket = 0;
        int count = 0;
        for (std::size_t at = 0; at < line.size();) {
            const std::size_t end = std::min(line.find(' ', at), line.size());
            const std::string token = line.substr(at, end - at);
            const int position = token.empty() || token.size() > 2 ? 0 : std::atoi(token.c_str());
            if (position < 1 || position > v || token.find_first_not_of("0123456789") != std::string::npos) return {};
            ticket |= Mask{1} << (position - 1);
            ++count;
            at = end + 1;
        }
        if (count != k || std::popcount(ticket) != k) return {};
        tickets.push_back(ticket);
    }
    return tickets;
}

std::uint64_t DesignSeed(std::uint64_t seed, const Design& d) {
    return seed * 1000003ULL + static_cast<std::uint64_t>(d.k * 10000 + d.v * 100 + d.t);
}

void PrintTables(const std::vector<Design>& designs) {
    std::string deCaen;
    double logSum = 0, worst = 0;
    int shipped = 0, skipped = 0;
    const Design* worstDesign = nullptr;
    for (int k = 5; k <= 7; ++k) {
        const int highestT = std::min(k - 1, 5);
        std::printf("\nk = %d:\n\n| v |", k);
        for (int t = 2; t <= highestT; ++t) std::printf(" %dif%d |", t, t);
        std::printf("\n|---|");
        for (int t = 2; t <= highestT; ++t) std::printf("---|");
        std::printf("\n");
        for (int v = k + 1; v <= MaxV; ++v) {
            std::printf("| %d |", v);
            for (int t = 2; t <= highestT; ++t) {
                for (const Design& d : designs) {
                    if (d.v != v || d.k != k || d.t != t) continue;
                    if (static_cast<std::int64_t>(d.tickets.size()) >= d.full) {
                        std::printf(" - |");
                        ++skipped;
                        continue;
                    }
                    const double ratio = static_cast<double>(d.tickets.size()) / static_cast<double>(d.bound);
                    logSum += std::log(ratio);
                    ++shipped;
                    if (ratio > worst) {
                        worst = ratio;
                        worstDesign = &d;
                    }
                    std::printf(" %zu / %lld |", d.tickets.size(), static_cast<long long>(d.bound));
                    if (DeCaenBound(v, k, t) > d.bound)
                        deCaen += (deCaen.empty() ? "" : ", ") + FileName(d) + " (" +
                                  std::to_string(DeCaenBound(v, k, t)) + ")";
                }
            }
            std::printf("\n");
        }
    }
    if (skipped) std::printf("\n\"-\": no wheel smaller than the full wheel, no file.\n");
    if (shipped == 0) return;
    std::printf("\n%d wheels; tickets / bound: geometric mean %.3f, worst %.3f (%s, %zu / %lld).\n", shipped,
                std::exp(logSum / shipped), worst, FileName(*worstDesign).c_str(), worstDesign->tickets.size(),
                static_cast<long long>(worstDesign->bound));
    if (!deCaen.empty()) std::printf("De Caen's bound is higher than Schönheim's for %s.\n", deCaen.c_str());
}

int Usage() {
    std::fprintf(stderr, "usage: make_wheels OUTPUT_FOLDER [--moves MILLIONS] [--threads N] [--seed S] "
                         "[--tenure N] [--only K-V-T]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::filesystem::path folder = argv[1];
    double millions = 2;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::uint64_t seed = 1;
    int tenure = 4;
    int onlyK = 0, onlyV = 0, onlyT = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        if (option == "--moves")
            millions = std::atof(value);
        else if (option == "--threads")
            threads = static_cast<unsigned>(std::max(1, std::atoi(value)));
        else if (option == "--seed")
            seed = std::strtoull(value, nullptr, 10);
        else if (option == "--tenure")
            tenure = std::max(0, std::atoi(value));
        else if (option == "--only") {
            if (std::sscanf(value, "%d-%d-%d", &onlyK, &onlyV, &onlyT) != 3) return Usage();
        } else
            return Usage();
    }
    std::filesystem::create_directories(folder);

    std::vector<Design> designs;
    for (int k = 5; k <= 7; ++k)
        for (int v = k + 1; v <= MaxV; ++v)
            for (int t = 2; t <= std::min(k - 1, 5); ++t) {
                if (onlyK && (k != onlyK || v != onlyV || t != onlyT)) continue;
                designs.push_back({v, k, t, SchoenheimBound(v, k, t), binom.c[v][k], {}, 0, 0, {}});
            }

    // The smallest covers known before searching: the files in the folder (of
    // every wheel, for the constructions) and what the table makes of them and
    // of the Steiner systems.
    coverings::CoverTable table;
    for (int k = 5; k <= 7; ++k)
        for (int v = k + 1; v <= MaxV; ++v)
            for (int t = 2; t <= std::min(k - 1, 5); ++t) {
                Design probe{v, k, t, 0, 0, {}, 0, 0, {}};
                const auto file = folder / FileName(probe);
                if (!std::filesystem::exists(file)) continue;
                std::vector<Mask> tickets = ReadDesign(file, v, k);
                if (tickets.empty() || !coverings::Covers(tickets, v, t)) {
                    std::fprintf(stderr, "%s does not keep its guarantee: not used\n", FileName(probe).c_str());
                    continue;
                }
                for (Design& d : designs)
                    if (d.v == v && d.k == k && d.t == t) d.shipped = tickets.size();
                table.Offer(k, v, t, std::move(tickets), "the file in the folder");
            }
    table.Complete();
    for (Design& d : designs)
        if (const coverings::Cover* cover = table.Find(d.k, d.v, d.t)) {
            d.tickets = cover->blocks;
            d.start = cover->how;
        }
    // Largest first, so the long searches start early.
    std::vector<std::size_t> order(designs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return designs[a].bound * binom.c[designs[a].k][designs[a].t] >
               designs[b].bound * binom.c[designs[b].k][designs[b].t];
    });

    const auto budget = static_cast<std::int64_t>(millions * 1e6);
    std::atomic<std::size_t> next{0};
    std::mutex printing;
    bool failed = false;
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < order.size();) {
            Design& d = designs[order[i]];
            const auto start = std::chrono::steady_clock::now();
            // Searches from the smallest cover so far, tabu and annealing in
            // turn, until their swaps make three tabu budgets (an annealing swap
            // counting half) or the bound is reached; the smallest cover wins.
            const std::int64_t bound = std::max(d.bound, DeCaenBound(d.v, d.k, d.t));
            std::int64_t work = 0;
            for (int attempt = 0; work<3 * budget&& static_cast<std::int64_t>(d.tickets.size())> bound; ++attempt) {
                const bool tabu = attempt % 2 == 0;
                CoverSearch search(d.v, d.k, d.t, DesignSeed(seed, d) + attempt, tenure);
                std::vector<Mask> cover = search.Run(d.tickets, bound, tabu ? budget : 2 * budget,
                                                     tabu ? CoverSearch::Swaps::Tabu : CoverSearch::Swaps::Annealing);
                work += std::max<std::int64_t>(1, tabu ? search.Moves() : search.Moves() / 2);
                if (d.tickets.empty() || cover.size() < d.tickets.size()) d.tickets = std::move(cover);
            }
            d.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const bool ships = static_cast<std::int64_t>(d.tickets.size()) < d.full;
            const bool smaller = d.shipped == 0 || d.tickets.size() < d.shipped;
            bool written = true;
            if (!ships)
                std::filesystem::remove(folder / FileName(d));
            else if (smaller)
                written = WriteDesign(folder, d);
            std::lock_guard lock(printing);
            if (!written) failed = true;
            std::fprintf(stderr, "%s %zu tickets (file %zu, start %s), bound %lld, ratio %.3f, %.1f s%s\n",
                         FileName(d).c_str(), d.tickets.size(), d.shipped, d.start.c_str(),
                         static_cast<long long>(d.bound),
                         static_cast<double>(d.tickets.size()) / static_cast<double>(d.bound), d.seconds,
                         !ships     ? " (not smaller than the full wheel: no file)"
                         : !written ? " WRITE FAILED"
                         : smaller  ? ""
                                    : " (file kept)");
        }
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);
    for (auto& thread : pool) thread.join();
    PrintTables(designs);
    return failed ? 1 : 0;
}
