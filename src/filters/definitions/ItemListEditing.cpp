/*
 * Converts between the item-list editors' control texts and item strings, refuses field texts the
 * stored form cannot hold, computes residue and multiple groups, and writes and reads the ".Ffl"
 * file. BuildItemText writes an item's parts in a fixed order for each ItemHead, and SplitItemText
 * reads them back in that same order through BracketReader, so the two must change together.
 * ReadAdvancedFilterFile only parses lines; LoadAdvancedFilterFile reads the file and adds the
 * character checks.
 */
#include "filters/definitions/ItemListEditing.h"

#include "base/TextFileLines.h"
#include "base/U_generalunit.h"
#include "filters/definitions/ConditionMemo.h"
#include "filters/definitions/NumberPicker.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Reads item parts one after another: each runs to its "]", and the next one
// starts after the following "[".
class BracketReader {
public:
    explicit BracketReader(std::string_view rest) : rest_(rest) {}
    // Takes the text before the next "]" (all of it when there is none) and moves past the
    // following "["; with no "]" or no later "[", the rest empties and further calls give "".
    // Example: "1 2 ][0-1]" gives "1 2 ", then "0-1", then "".
    std::string Next() {
        const std::size_t close = rest_.find(']');
        const std::string part(rest_.substr(0, close));
        const std::size_t open = close == std::string_view::npos ? close : rest_.find('[', close);
        rest_ = open == std::string_view::npos ? std::string_view() : rest_.substr(open + 1);
        return part;
    }

private:
    std::string_view rest_;
};

}  // namespace

// A caption of the other set gives None: "Range Filter" with twin true has no head.
ItemHead ItemHeadOfCaption(std::string_view caption, bool twin) {
    if (twin) {
        if (caption == "Locked Numbers") return ItemHead::Locked;
        if (StartsWith(caption, "Div") || caption == "Multiple Filter") return ItemHead::Residue;
        return ItemHead::None;
    }
    if (caption == "Adv Number Count" || caption == "Adv Number Sum" || caption == "Successive Number Filter")
        return ItemHead::Named;
    if (caption == "Range Filter") return ItemHead::Range;
    if (caption == "Number Groups Filter") return ItemHead::Group;
    if (caption == "Must Contain the Numbers") return ItemHead::MustContain;
    return ItemHead::None;
}

// Every head but None ends with an open "[" that the positions part closes: Range with "05", "20",
// positions 1 and 2 and condition "1-2" builds "05-20[1 2 ][1-2]".
std::string BuildItemText(ItemHead head, const ItemControls& controls) {
    std::string text;
    switch (head) {
    case ItemHead::Named: text = controls.SubCondition + "["; break;
    case ItemHead::Range: text = controls.RangeFirst + "-" + controls.RangeLast + "["; break;
    case ItemHead::Group:
    case ItemHead::MustContain: text = Trim(controls.Numbers) + "["; break;
    // The group sits in its own bracketed part after the locked number, which is why SplitItemText
    // reads one extra part for Locked heads.
    case ItemHead::Locked: text = controls.Locked + "[" + controls.Numbers + "]["; break;
    case ItemHead::Residue: text = controls.Numbers + "["; break;
    case ItemHead::None: break;
    }
    text += PositionsPartText(controls.Positions) + "]";
    if (head != ItemHead::MustContain) text += "[" + controls.Condition + "]";
    return text;
}

std::string ItemFieldName(ItemField field) {
    switch (field) {
    case ItemField::SubCondition: return "Select";
    case ItemField::RangeFirst: return "Range (first number)";
    case ItemField::RangeLast: return "Range (last number)";
    case ItemField::Numbers: return "Numbers";
    case ItemField::Locked: return "Locked Number";
    case ItemField::Condition: return "Condition";
    }
    return {};
}

std::optional<RefusedField> FindRefusedField(ItemHead head, const ItemControls& controls) {
    std::vector<std::pair<ItemField, const std::string*>> fields;
    switch (head) {
    case ItemHead::Named: fields = {{ItemField::SubCondition, &controls.SubCondition}}; break;
    case ItemHead::Range:
        fields = {{ItemField::RangeFirst, &controls.RangeFirst}, {ItemField::RangeLast, &controls.RangeLast}};
        break;
    case ItemHead::Group:
    case ItemHead::MustContain:
    case ItemHead::Residue: fields = {{ItemField::Numbers, &controls.Numbers}}; break;
    case ItemHead::Locked:
        fields = {{ItemField::Locked, &controls.Locked}, {ItemField::Numbers, &controls.Numbers}};
        break;
    case ItemHead::None: break;
    }
    // The condition comes last and is skipped for MustContain, matching the part BuildItemText
    // leaves out; None checks only the condition.
    if (head != ItemHead::MustContain) fields.emplace_back(ItemField::Condition, &controls.Condition);
    for (const auto& [field, text] : fields) {
        std::optional<std::string> refusal =
            RefusalOfText(ItemFieldName(field), *text, "part of an item", "the box", ItemFieldCharacters);
        if (refusal) return RefusedField{field, *FindRefusedCharacter(*text, ItemFieldCharacters), std::move(*refusal)};
    }
    return std::nullopt;
}

std::optional<std::string> RefuseLogicText(std::string_view text) {
    return RefusalOfText("Logical Condition", text, "saved", "the box", LogicTextCharacters);
}

// Example, Locked "07[3 12][1 2 ][1-2]": head "07", group "3 12", positions "1 2" after trimming,
// condition "1-2". An item with no "[" is all head, and every part is "".
ItemFields SplitItemText(ItemHead head, std::string_view item) {
    ItemFields fields;
    const std::size_t open = item.find('[');
    fields.Head = std::string(item.substr(0, open));
    BracketReader parts(open == std::string_view::npos ? std::string_view() : item.substr(open + 1));
    if (head == ItemHead::Locked) fields.Group = Trim(parts.Next());
    fields.PositionsText = Trim(parts.Next());
    fields.Condition = parts.Next();
    return fields;
}

// Fixed columns, with no search for the "-": "05-20" gives "05" and "20", while "05-2" gives "05"
// and "2".
std::string RangeHeadFirst(std::string_view head) { return std::string(head.substr(0, 2)); }

std::string RangeHeadLast(std::string_view head) {
    return head.size() > 3 ? std::string(head.substr(3, 2)) : std::string();
}

// The caption must match exactly: "Divided by 11" or a trailing blank gives 0.
int DivisorOfCaption(std::string_view caption) {
    for (int divisor = 3; divisor <= 10; ++divisor)
        if (caption == "Divided by " + std::to_string(divisor)) return divisor;
    return 0;
}

// The order decides shared multiples: 35 gives 7, 10 gives 5, 6 gives 3, 11 gives 1.
int MultipleClass(int number) {
    for (int divisor : {7, 5, 3, 2})
        if (number % divisor == 0) return divisor;
    return 1;
}

// Tests every number against every ticked value; the set sorts the numbers and drops repeats.
// "Divided by 3" with 0 ticked and highest 10 gives "03 06 09"; "Multiple Filter" with 5 ticked
// and highest 12 gives "05 10".
std::string ResidueGroupText(std::string_view caption, const std::vector<int>& ticked, int highest) {
    std::set<int> group;
    const int divisor = DivisorOfCaption(caption);
    const bool multiples = caption == "Multiple Filter";
    for (int value : ticked)
        for (int number = 1; number <= highest; ++number)
            if ((divisor > 0 && number % divisor == value) || (multiples && MultipleClass(number) == value))
                group.insert(number);
    std::string text;
    for (int number : group) {
        if (!text.empty()) text += ' ';
        text += TwoDigitNumber(number);
    }
    return text;
}

// Kind 31 gives divisor 5 and the items "0" to "4".
std::vector<std::string> ResidueItems(int kind) {
    if (kind == 37) return {"7", "5", "3", "2", "1"};
    std::vector<std::string> items;
    if (kind >= 29 && kind <= 36)
        for (int residue = 0; residue < kind - 26; ++residue) items.push_back(std::to_string(residue));
    return items;
}

std::string ResidueGroupCaption(int kind) {
    if (kind == 37) return "Select multiple: ";
    if (kind >= 29 && kind <= 36) return "Divided by " + std::to_string(kind - 26) + ": ";
    return {};
}

std::vector<std::string> NumberItems(int highest) {
    std::vector<std::string> items;
    for (int number = 1; number <= highest; ++number) items.push_back(TwoDigitNumber(number));
    return items;
}

// An empty item list still gives two lines.
std::string AdvancedFilterFileText(const AdvancedFilterFile& file) {
    std::string text = file.PositionsText + "\r\n";
    text += (file.LogicTicked ? "1" : "0") + file.LogicText + "\r\n";
    for (const std::string& item : file.Items) text += item + "\r\n";
    return text;
}

LoadedFilterFile ReadAdvancedFilterFile(const std::vector<std::string>& lines, int positionCount) {
    if (lines.empty()) throw EConvertError("The file is empty");
    LoadedFilterFile file;
    file.Positions = ParsePositionsText(Trim(lines[0]));
    for (int position : file.Positions)
        if (position < 1 || position > positionCount)
            throw EConvertError("Position " + std::to_string(position) + " is not one of the positions 1 to " +
                                std::to_string(positionCount));
    if (lines.size() < 2) throw EConvertError("The file has no logical condition line");
    const std::string& logic = lines[1];
    // Only the first character is tested. Any digit but '0' counts as ticked, so "5OR" reads as
    // ticked with text "OR".
    if (logic.empty() || logic[0] < '0' || logic[0] > '9')
        throw EConvertError("'" + QuoteForMessage(logic.substr(0, 1)) + "' is not a valid integer value");
    file.LogicTicked = logic[0] != '0';
    file.LogicText = logic.substr(1);
    file.Items.assign(lines.begin() + 2, lines.end());
    return file;
}

// ReadAdvancedFilterFile runs first, so lines[1] exists when the logic line is checked. Every
// check throws before the result is returned, so a caller gets either the whole file or nothing.
LoadedFilterFile LoadAdvancedFilterFile(const std::string& path, int positionCount) {
    const std::vector<std::string> lines = ReadTextLines(path);
    LoadedFilterFile file = ReadAdvancedFilterFile(lines, positionCount);
    if (const std::optional<std::string> refusal =
            RefusalOfText("Line 2", lines[1], "the logical condition", "the logical condition", LogicTextCharacters))
        throw EConvertError(PathInMessage(path) + ": " + *refusal);
    // The items stand from the file's third line on.
    RefuseItemLines(path, file.Items, ItemCharacters, 3);
    return file;
}

const char* const AdvancedFilterFileFilter = "Filter file(*.Ffl)|*.Ffl";

std::string AdvancedFilterFileName(const std::string& chosen) {
    if (chosen.size() >= 4 && chosen.compare(chosen.size() - 4, 4, ".Ffl") == 0) return chosen;
    return chosen + ".Ffl";
}
