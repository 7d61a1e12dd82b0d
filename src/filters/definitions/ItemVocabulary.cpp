/*
 * Holds the fixed name tables for kinds 22, 23 and 24 and maps a name to its 1-based place in its
 * kind's table. The array order is the code order, so inserting or reordering a name changes the
 * codes the run sees.
 */
#include "filters/definitions/ItemVocabulary.h"

#include <array>

namespace {

constexpr std::array<const char*, 5> CountHeads = {"Odd", "Even", "High", "Low", "Prime"};
constexpr std::array<const char*, 7> SumHeads = {"Number Sum",         "High Numbers Sum", "Low Numbers Sum",
                                                 "Odd Numbers Sum",    "Even Numbers Sum", "Prime Sum",
                                                 "The Unit Number Sum"};
constexpr std::array<const char*, 8> SuccessiveHeads = {"Successive",      "Successive Groups", "Odd Successive",
                                                        "Even Successive", "Successive 2",      "Successive 3",
                                                        "Successive 4",    "Successive 5"};

}  // namespace

std::span<const char* const> ItemHeads(int kind) {
    switch (kind) {
    case 22: return CountHeads;
    case 23: return SumHeads;
    case 24: return SuccessiveHeads;
    default: return {};
    }
}

// A linear, exact scan: "Prime" gives 5 under kind 22 but 0 under kind 23, whose table holds only
// "Prime Sum".
int ItemCodeOfHead(int kind, std::string_view head) {
    const std::span<const char* const> heads = ItemHeads(kind);
    for (std::size_t i = 0; i < heads.size(); ++i)
        if (head == heads[i]) return static_cast<int>(i) + 1;
    return 0;
}
