/*
 * Helpers behind the wheel options: pattern keys and file names, the formula list of a folder, the
 * bonus multiplier, summary lines, and checks of typed selections. The functions keep no shared
 * state. They share the rule that a selection number lies from 1 to 80 and is written "01" to
 * "80". Bad input becomes lists and messages in CleanSelection and CheckArrangedOrder, and an
 * Exception in CheckWheelSelection.
 */
#include "wheels/WheelOptions.h"

#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "wheels/U_buildtickets.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

// k gets one leading zero, then a dash and n padded to two digits: k = 6 with n = 9 gives 06-09,
// and with n = 12 gives 06-12.
std::string WheelKey(int k, int n) {
    std::string count = IntToStr(n);
    if (count.size() == 1) count = "0" + count;
    return "0" + IntToStr(k) + "-" + count;
}

// appPath is joined with no separator added: "/w/", key 06-09 and formula A give
// /w/Formula/06-09-A.Wheels.
std::string WheelPatternFile(const std::string& appPath, const std::string& key, const std::string& formula) {
    return appPath + "Formula/" + key + "-" + formula + ".Wheels";
}

// Trace for 06-09-A.Wheels with key 06-09: the last extension is .Wheels, the first five
// characters match, and the first dot, at 7, gives the formula A, taken from index 6. For
// 06-09.Wheels the first dot is at 5, so the formula is empty. Only five characters of the key are
// compared.
std::optional<std::string> FormulaOfFileName(const std::string& fileName, const std::string& key) {
    const std::size_t lastDot = fileName.rfind('.');
    if (lastDot == std::string::npos || fileName.compare(lastDot, std::string::npos, ".Wheels") != 0)
        return std::nullopt;
    if (fileName.size() < 5 || fileName.compare(0, 5, key) != 0) return std::nullopt;
    if (fileName.size() <= 6) return std::string();
    const std::size_t firstDot = fileName.find('.');
    if (firstDot < 6) return std::string();
    return fileName.substr(6, firstDot - 6);
}

std::vector<std::string> ListFormulas(const std::string& folder, const std::string& key) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<std::string> names;
    // An unreadable folder gives an empty list, and an entry whose type cannot be read is skipped.
    fs::directory_iterator it(fs::path(folder), error);
    if (error) return {};
    for (const fs::directory_entry& entry : it) {
        std::error_code statError;
        if (!entry.is_regular_file(statError)) continue;
        std::string name = entry.path().filename().string();
        if (!name.empty() && name[0] == '.') continue;  // hidden
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> formulas;
    for (const std::string& name : names)
        if (std::optional<std::string> formula = FormulaOfFileName(name, key)) formulas.push_back(*formula);
    return formulas;
}

int32_t BonusMultiplier(bool allModeInForce, const std::string& memoText, int bonusBallCount) {
    // Without all mode, memo text or a positive ball count, the multiplier is 1.
    if (!allModeInForce || memoText.empty() || bonusBallCount <= 0) return 1;
    // Cells are counted from the trimmed memo length: "01 02 03" has 8 characters, and (8 + 1) / 3
    // = 3. One bonus ball multiplies by the cell count; more balls multiply by C(cells, balls)
    // kept to its low 32 bits, so 5 cells and 2 balls give 10.
    const int cells = static_cast<int>((Trim(memoText).size() + 1) / 3);
    if (bonusBallCount == 1) return cells;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(CountCombinations(cells, bonusBallCount))));
}

std::vector<std::string> SummaryLines(int selectedCount, int64_t combinations, const std::string& selectionText) {
    return {"Total Selected: " + IntToStr(selectedCount) + " Numbers.",
            "Total: " + IntToStr(combinations) + " Combinations.", "Selected Numbers: " + selectionText};
}

// Kept numbers stay in first-seen order. Each out-of-range entry is listed, repeats included,
// while a repeated valid number is listed once: {5, 5, 5, 90} with highest 49 gives Numbers {5},
// Repeated {5} and OutOfRange {90}.
CleanedSelection CleanSelection(const std::vector<int>& numbers, int highest) {
    CleanedSelection cleaned;
    std::array<char, 81> seen{};
    std::array<char, 81> reported{};
    for (const int number : numbers) {
        // The bound of 80 also keeps indexes inside the 81-entry arrays when highest is larger.
        if (number < 1 || number > highest || number > 80) {
            cleaned.OutOfRange.push_back(number);
            continue;
        }
        if (seen[number]) {
            if (!reported[number]) cleaned.Repeated.push_back(number);
            reported[number] = 1;
            continue;
        }
        seen[number] = 1;
        cleaned.Numbers.push_back(number);
    }
    return cleaned;
}

namespace {

std::string JoinNumbers(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) text += ' ';
        text += IntToStr(number);
    }
    return text;
}

}  // namespace

// Empty when there is nothing to report. The repeated line comes first, with a newline before the
// out-of-range line.
std::string CleanedSelectionMessage(const CleanedSelection& cleaned, int highest) {
    std::string message;
    if (!cleaned.Repeated.empty())
        message += "Numbers listed more than once are selected once: " + JoinNumbers(cleaned.Repeated) + ".";
    if (!cleaned.OutOfRange.empty()) {
        if (!message.empty()) message += "\n";
        message +=
            "Numbers outside 1 to " + IntToStr(highest) + " are left out: " + JoinNumbers(cleaned.OutOfRange) + ".";
    }
    return message;
}

std::vector<std::string> NumberTexts(const std::vector<int>& numbers) {
    std::vector<std::string> texts;
    texts.reserve(numbers.size());
    for (const int number : numbers) texts.push_back(NumberText(number));
    return texts;
}

std::string JoinTexts(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty()) joined += ' ';
        joined += text;
    }
    return joined;
}

namespace {

// The number of a text "01" to "80"; 0 for any other text.
int SelectionNumber(const std::string& text) {
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return 0;
    const int number = (text[0] - '0') * 10 + (text[1] - '0');
    return number >= 1 && number <= 80 ? number : 0;
}

}  // namespace

// Stops at the first bad text: "5", "00" and "81" are refused, as is a second 07.
void CheckWheelSelection(const std::vector<std::string>& selection) {
    if (selection.size() > 80)
        throw Exception("A wheel takes at most 80 selected numbers, not " +
                        IntToStr(static_cast<int64_t>(selection.size())) + ".");
    std::array<char, 81> seen{};
    for (const std::string& text : selection) {
        const int number = SelectionNumber(text);
        if (number == 0)
            throw Exception("The selection holds \"" + QuoteForMessage(text) + "\", which is no number from 01 to 80.");
        if (seen[number]) throw Exception("The selection holds the number " + text + " more than once.");
        seen[number] = 1;
    }
}

ArrangedOrder CheckArrangedOrder(const std::vector<std::string>& entries, const std::vector<std::string>& selection) {
    ArrangedOrder order;
    if (entries.size() != selection.size()) {
        order.Problem = "Error Numbers Count";
        return order;
    }
    std::array<int, 81> wanted{};
    for (const std::string& text : selection) {
        const int number = SelectionNumber(text);
        if (number == 0) {
            order.Problem = "The selection holds \"" + QuoteForMessage(text) + "\", which is no number from 01 to 80.";
            return order;
        }
        ++wanted[number];
    }
    // wanted is used up as entries match while selected stays fixed, so a selected number typed a
    // second time counts as repeated, not as unselected. Because the counts are equal, a number
    // left out always shows up as some other problem: selection 03 07 typed as 7 7 reports 7 as
    // typed more than once.
    const std::array<int, 81> selected = wanted;
    std::vector<std::string> notNumbers;
    std::vector<std::string> notSelected;
    std::vector<std::string> repeated;
    for (const std::string& entry : entries) {
        // Only one or two digit characters count: "007", "-3" and the empty entry are not numbers,
        // and the empty entry is shown as (nothing).
        const bool digits = (entry.size() == 1 || entry.size() == 2) &&
                            std::all_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits) {
            notNumbers.push_back(entry.empty() ? "(nothing)" : entry);
            continue;
        }
        const int number = StrToInt(entry);
        if (number < 1 || number > 80 || selected[number] == 0) {
            notSelected.push_back(entry);
            continue;
        }
        if (wanted[number] == 0) {
            repeated.push_back(entry);
            continue;
        }
        --wanted[number];
        order.Numbers.push_back(NumberText(number));
    }
    std::string problem;
    const auto add = [&problem](const std::string& what, const std::vector<std::string>& texts) {
        if (texts.empty()) return;
        if (!problem.empty()) problem += "\n";
        problem += what + JoinTexts(texts) + ".";
    };
    add("Not numbers of one or two digits: ", notNumbers);
    add("Not among the selected numbers: ", notSelected);
    add("Typed more than once: ", repeated);
    if (!problem.empty()) {
        // Any problem empties Numbers, so callers get either a full order or none.
        order.Numbers.clear();
        order.Problem = "Type each selected number once, with one or two digits.\n" + problem;
    }
    return order;
}

std::vector<std::string> SplitArrangedText(const std::string& text) {
    // The appended blank ends the last entry, and TrimLeft swallows runs of blanks: " 3  7 " gives
    // 3 and 7, while empty text gives one empty entry.
    std::string rest = Trim(text) + " ";
    std::vector<std::string> entries;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        entries.push_back(rest.substr(0, blank));
        rest = TrimLeft(rest.substr(blank + 1));
    }
    return entries;
}

std::string SelectedNumbersFileName(const std::string& chosen) {
    // The check is case-sensitive, so a.num becomes a.num.Num.
    if (chosen.size() >= 4 && chosen.compare(chosen.size() - 4, 4, ".Num") == 0) return chosen;
    return chosen + ".Num";
}
