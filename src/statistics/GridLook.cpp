#include "statistics/GridLook.h"

#include "statistics/AnalysisTables.h"

#include <array>
#include <charconv>

namespace {

// Maroon, green, navy, teal, fuchsia, purple, olive.
constexpr std::array<int, 7> CellColours = {128, 32768, 8388608, 8421376, 16711935, 8388736, 32896};

struct ColouredColumns {
    int First;
    int Last;  // inclusive; -1 for every column from First on
};

// The coloured columns of each page's analysis grid; nothing for the pages
// drawn without colouring (Drawings Distributing, Drawings, Locked Number, hits).
std::optional<ColouredColumns> ColouredRange(int page) {
    switch (page) {
    case BasePage:
    case SuccessivePage:
    case SumPage:
    case DistancePage:
    case RangePage:
    case ACPage:
    case PriorDrawingsPage:
    case UnitsNumberPage: return ColouredColumns{2, -1};
    case HotColdPage: return ColouredColumns{6, -1};
    case OddEvenPage:
    case LowHighPage: return ColouredColumns{4, 7};
    case DividedPage:
    case MultiplePage: return ColouredColumns{3, -1};
    default: return std::nullopt;
    }
}

// The text as a whole number (sign allowed), 0 when it is none.
int WholeNumber(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) return 0;
    return value;
}

}  // namespace

std::optional<int> CellFontColor(int page, int column, const std::string& text) {
    const std::optional<ColouredColumns> range = ColouredRange(page);
    if (!range || column < range->First || (range->Last >= 0 && column > range->Last)) return std::nullopt;
    const int value = WholeNumber(text);
    if (page == UnitsNumberPage) {
        // Units Number: 0 to 6 and 7 to 13 repeat the table, 14 to 18 are its
        // entries 2 to 6.
        if (value < 0 || value > 18) return std::nullopt;
        if (value <= 13) return CellColours[static_cast<size_t>(value % 7)];
        return CellColours[static_cast<size_t>(value - 12)];
    }
    if (value < 0 || value > 6) return std::nullopt;
    return CellColours[static_cast<size_t>(value)];
}

std::optional<int> FocusedCellColor(int page) {
    if (!ColouredRange(page)) return std::nullopt;
    return page == BasePage ? 15780518 : 32768;
}

int FocusedCellFontColor(int fontColor, int background) {
    return fontColor == background ? FocusedCellContrastColor : fontColor;
}

int ZoomedFontSize(int size, bool in) {
    // Worked in extended precision, so that a multiple of 5 zooms out to one
    // less than four fifths of it (10 gives 7).
    const long double s = size;
    const long double step = s * static_cast<long double>(0.2);
    const long double zoomed = in ? s + step : s - step;
    if (zoomed <= 0) return 0;
    return static_cast<int>(zoomed);
}
