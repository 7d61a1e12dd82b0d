#pragma once
// The item names of the combined filters (kinds 22 to 24) and the codes they map
// to: the editors offer the names, the memo stores them, the filtering run turns
// them into codes and the codes into measures.
#include <span>
#include <string_view>

// The names of the kind in the editor's order; a name's code is its index plus 1.
// Empty for any kind other than 22, 23 and 24.
std::span<const char* const> ItemHeads(int kind);

// The code of a name of the kind, compared as a whole text (letter case and
// blanks included); 0 when the kind has no such name.
int ItemCodeOfHead(int kind, std::string_view head);
