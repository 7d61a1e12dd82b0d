#pragma once
// How the statistics window draws its grids: the font colours that mark small
// values in the analysis grids, the background of the focused cell, and the
// font sizes of "Zoom In" and "Zoom Out". Colours are Windows colour numbers
// (0x00BBGGRR).
#include <optional>
#include <string>

// Design values every statistics grid starts from.
constexpr int GridDesignFontSize = 9;
constexpr int GridDesignBackground = 14286847;  // pale yellow (255, 255, 217)
constexpr int GridDesignFontColor = 8388608;    // navy
constexpr int GridResetBackground = 16777215;   // white, what "Undo" sets
inline const char* const GridDesignFontName = "MS Sans Serif";

// The font colour of a cell of the analysis grid of a page (0 to 16) in a
// column, from the text the cell shows; nothing when the cell keeps the grid's
// font colour (an uncoloured page or column, or a value beyond the colour
// table). A text that is not a whole number reads as 0.
std::optional<int> CellFontColor(int page, int column, const std::string& text);

// The background of the focused cell of the page's analysis grid; nothing for
// the grids drawn without colouring.
std::optional<int> FocusedCellColor(int page);

// The font colour of a focused cell whose own font colour is fontColor: white
// where that colour is the focused cell's background (a 1, green, on the green
// focus), else the cell's own colour.
int FocusedCellFontColor(int fontColor, int background);
constexpr int FocusedCellContrastColor = 16777215;  // white

// The font size after one "Zoom In" (in) or "Zoom Out" of a size in points:
// the whole part of size plus or minus a fifth of it. Zoom Out never goes
// below 0.
int ZoomedFontSize(int size, bool in);
// A grid whose cell font is above this size is no longer zoomed.
constexpr int ZoomLimitFontSize = 105;
