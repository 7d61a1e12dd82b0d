#pragma once
// The selection and wheel options as text and numbers: the wheel key and the
// pattern file names, the formula list of the "Formula" folder, the summary
// counts, the checks of a typed or stored selection and of an arranged order,
// and the selected-numbers file. No windows here; the main window's handlers
// call these.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// ----- Wheel pattern files ------------------------------------------------

// "0" + k + "-" + n with two digits ("06-15" for k 6 and 15 numbers).
std::string WheelKey(int k, int n);

// appPath + "Formula/" + key + "-" + formula + ".Wheels".
std::string WheelPatternFile(const std::string& appPath, const std::string& key, const std::string& formula);

// The formula a file name stands for under the key: the characters from the
// seventh up to the first "." when the name's extension (from its last ".") is
// exactly ".Wheels" and its first five characters are the key; nothing else.
std::optional<std::string> FormulaOfFileName(const std::string& fileName, const std::string& key);

// The formulas of the ordinary, not hidden files of the folder under the key,
// sorted by file name. A missing folder gives none.
std::vector<std::string> ListFormulas(const std::string& folder, const std::string& key);

// ----- Summary ------------------------------------------------------------

// The factor the bonus numbers put on the ticket count: 1 unless the mode
// "All" is visible and checked and the memo holds text; then, with c the
// memo's count of numbers ((length of the trimmed text + 1) div 3), c for one
// bonus ball and C(c, bonus balls) cut to its low 32 bits for more.
int32_t BonusMultiplier(bool allModeInForce, const std::string& memoText, int bonusBallCount);

// The three lines of the selection summary.
std::vector<std::string> SummaryLines(int selectedCount, int64_t combinations, const std::string& selectionText);

// ----- Selections ---------------------------------------------------------

// A typed or loaded list of numbers with the numbers that cannot be selected
// taken out: each number once, in the order first written, only 1 to highest.
struct CleanedSelection {
    std::vector<int> Numbers;     // what is selected, in the order written
    std::vector<int> Repeated;    // numbers written more than once (each once)
    std::vector<int> OutOfRange;  // numbers outside 1 to highest, in the order written
};
CleanedSelection CleanSelection(const std::vector<int>& numbers, int highest);

// The message that names what CleanSelection took out; "" when nothing was.
std::string CleanedSelectionMessage(const CleanedSelection& cleaned, int highest);

// The numbers as two-digit texts.
std::vector<std::string> NumberTexts(const std::vector<int>& numbers);

// Texts joined by single blanks.
std::string JoinTexts(const std::vector<std::string>& texts);

// Raises Exception naming the problem when the list cannot make a wheel: more
// than 80 texts, a text that is not one of "01" to "80", or a number listed
// twice.
void CheckWheelSelection(const std::vector<std::string>& selection);

// The arranged order typed for a selection: the entries as the user typed them,
// each one must be a number of one or two digits, and together they must be
// the selected numbers, each once. Returns the entries as two-digit texts, or
// the problem as a message: "Error Numbers Count" when the count differs.
struct ArrangedOrder {
    std::vector<std::string> Numbers;
    std::string Problem;  // empty when the order is accepted
};
ArrangedOrder CheckArrangedOrder(const std::vector<std::string>& entries, const std::vector<std::string>& selection);

// The memo text split at blanks as the arranged-order dialog reads it: trimmed,
// a run of blanks as one separator, a line break no separator.
std::vector<std::string> SplitArrangedText(const std::string& text);

// ----- Selected-numbers files ---------------------------------------------

// The name with ".Num" appended unless it already ends in exactly ".Num".
std::string SelectedNumbersFileName(const std::string& chosen);
