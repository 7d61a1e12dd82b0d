#pragma once
// The numbers of a ticket at an item's positions, gathered without touching the
// heap for any list of positions a filter really has.
#include "filters/engine/U_filters.h"

#include <cstddef>
#include <span>
#include <vector>

// Calls use(picked) with the ticket's numbers at the 1-based positions (as
// PickPositions gives them) and returns its result.
template <class Use>
decltype(auto) WithPickedNumbers(Numbers ticket, std::span<const int> positions, Use&& use) {
    constexpr std::size_t BufferSize = 256;
    if (positions.size() <= BufferSize) {
        int buffer[BufferSize];
        const std::size_t count = PickPositions(ticket, positions, std::span<int>(buffer, BufferSize));
        return use(Numbers(buffer, count));
    }
    const std::vector<int> picked = PickPositions(ticket, positions);
    return use(Numbers(picked));
}
