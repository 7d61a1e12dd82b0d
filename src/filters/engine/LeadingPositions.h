#pragma once
// Positions 1, 2, ..., k in this order pick the first k numbers of a ticket
// that holds at least k, which need no copying: most filters' positions are
// such a list. The count is found once, when a filter is prepared.
#include "filters/engine/PickedNumbers.h"

#include <cstddef>
#include <cstdint>
#include <span>

// k for the positions 1, 2, ..., k; for any other list a count no ticket reaches.
inline std::size_t LeadingPositionCount(std::span<const int> positions) {
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i] != static_cast<int>(i) + 1) return SIZE_MAX;
    return positions.size();
}

// use(picked) with the ticket's numbers at the positions, whose
// LeadingPositionCount is leading, as WithPickedNumbers gives them.
template <class Use>
decltype(auto) WithNumbersAt(Numbers ticket, std::span<const int> positions, std::size_t leading, Use&& use) {
    if (leading <= ticket.size()) return use(ticket.first(leading));
    return WithPickedNumbers(ticket, positions, use);
}
