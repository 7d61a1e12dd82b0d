#pragma once
// The filter kinds (Condition_Tag): the name under which each kind is shown and
// the shape of the arguments its evaluator receives. There is no kind 40.
#include <span>

enum class FilterShape {
    Simple,               // picked numbers, Values
    SimpleWithPositions,  // picked numbers, Values, Positions (compares with the last drawing)
    SimpleWithDigit,      // picked numbers, Values, digit = kind - 58
    Combined,             // ticket, ItemCodes, ItemPositions, ItemValues, Connector
    Group,                // ticket, ItemGroups, ItemPositions, ItemValues, Connector
    MustContain,          // ticket, ItemGroups, ItemPositions, Connector
    Locked,               // ticket, ItemCodes, ItemPositions, ItemGroups, ItemValues, Connector
    History,              // ticket, ItemGroups, Positions, ItemValues
};

struct FilterKindInfo {
    int Kind;
    const char* Name;
    FilterShape Shape;
};

// Every kind in use, ascending.
std::span<const FilterKindInfo> FilterKinds();

// nullptr for a kind that is not in use (40, 0, 70 ...): such a filter is met by no ticket.
const FilterKindInfo* FindFilterKind(int kind);

// Kinds 1 to 21 and 41 to 69: one integer measure of the picked numbers.
bool IsSimpleKind(int kind);

// The kinds that compare a ticket with the last drawing (LastDrawnNumbers):
// "Same Last Drawn" and "Same End Units with Last Drawn".
bool ComparesWithLastDrawing(int kind);
