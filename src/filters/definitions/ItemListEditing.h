#pragma once
// What the editors of the item-list filters (kinds 22 to 37) compute from their
// controls: the item text built from the controls, the fields a double click
// loads back, the number group of ticked residues or multiples, the advanced
// filter file (".Ffl"), and the lists the editors offer per kind.
//
// The editors decide by their caption, which for these kinds is the kind's name:
//   "Adv Number Count", "Adv Number Sum",
//   "Successive Number Filter"          a named sub-condition  Odd[1 2 ][2-3]
//   "Range Filter"                      a range of two numbers 05-20[1 2 ][1-2]
//   "Number Groups Filter"              a typed group          3 7[1 2 ][0-1]
//   "Must Contain the Numbers"          a group, no values     05 09[1 2 ]
//   "Locked Numbers"                    locked number, group   07[3 12][1 2 ][1-2]
//   "Divided by 3" .. "Divided by 10",
//   "Multiple Filter"                   a computed group       03 06 09[1 2 ][0-1]
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ItemHead {
    Named,        // kinds 22 to 24
    Range,        // kind 25
    Group,        // kind 26
    MustContain,  // kind 27
    Locked,       // kind 28
    Residue,      // kinds 29 to 37: any caption beginning "Div", and "Multiple Filter"
    None,         // any other caption
};

// The head an editor with this caption builds. twin: the divisor, multiple and
// locked editor (its captions) rather than the combined and group editor.
ItemHead ItemHeadOfCaption(std::string_view caption, bool twin);

// The controls' texts an item is built from; each starts empty, so the members
// an initializer leaves out are empty.
struct ItemControls {
    std::string SubCondition{};  // kinds 22 to 24
    std::string RangeFirst{};    // kind 25: two-digit texts of the range boxes
    std::string RangeLast{};
    std::string Numbers{};         // kinds 26 to 37: the numbers edit, as typed
    std::string Locked{};          // kind 28: the locked-number box
    std::string Condition{};       // the condition edit, as typed
    std::vector<int> Positions{};  // the ticked positions
};

// The item text: the head, "[" each position followed by one blank "]", and "["
// condition "]" (no condition part for kind 27). The group of kinds 26 and 27 is
// trimmed, that of kinds 28 to 37 taken as typed. A caption of no kind gives no
// head and no opening bracket.
std::string BuildItemText(ItemHead head, const ItemControls& controls);

// The fields an item is built from, each typed or chosen in one box.
enum class ItemField { SubCondition, RangeFirst, RangeLast, Numbers, Locked, Condition };
// The box a refusal names: "Select", "Range (first number)", "Range (last
// number)", "Numbers", "Locked Number", "Condition".
std::string ItemFieldName(ItemField field);

// The first field the head's item is built from (in the order the item holds
// them) whose text holds a character no field may hold (ItemFieldCharacters:
// it would come back as another item, or shift the item's parts): the field,
// where the character stands in its text, and the refusal naming the box and
// the character:
//   Numbers "03 07|09" cannot be part of an item: the box cannot contain "|",
//   which separates the saved items.
// Nothing when every field can be stored.
struct RefusedField {
    ItemField Field = ItemField::Condition;
    std::size_t Index = 0;
    std::string Refusal;
};
std::optional<RefusedField> FindRefusedField(ItemHead head, const ItemControls& controls);

// The logic text of the "Logical Condition:" box, refused when it holds a
// character the tail cannot hold (LogicTextCharacters):
//   Logical Condition "1|2" cannot be saved: the box cannot contain "|",
//   which separates the saved items.
// Nothing when it can be stored.
std::optional<std::string> RefuseLogicText(std::string_view text);

// What a double click loads back from an item text, as texts: head is the text
// before the first "[" (the whole item when it has none); for a locked item the
// group is the trimmed text of its first part; positions is the trimmed text
// of the positions part, condition the untrimmed text of the part after it.
// A part runs to its "]" (to the end when there is none); a part without its
// "[" reads as "".
struct ItemFields {
    std::string Head;
    std::string Group;  // locked items only
    std::string PositionsText;
    std::string Condition;
};
ItemFields SplitItemText(ItemHead head, std::string_view item);

// The range boxes' texts of a range head NN-NN: characters 1-2 and 4-5.
std::string RangeHeadFirst(std::string_view head);
std::string RangeHeadLast(std::string_view head);

// ===== Residues and multiples ===============================================

// The divisor of a caption "Divided by 3" .. "Divided by 10"; 0 for any other.
int DivisorOfCaption(std::string_view caption);
// The class of a number among the multiples: 7, 5, 3 or 2 for the first of them
// that divides it (in that order), 1 for the rest.
int MultipleClass(int number);
// The group of the ticked residues (caption "Divided by N") or multiple classes
// (caption "Multiple Filter") among 1 .. highest, ascending, two digits, joined
// by one blank; "" when nothing is ticked or the caption names no divisor.
std::string ResidueGroupText(std::string_view caption, const std::vector<int>& ticked, int highest);

// The residue group's items for a kind: "0" .. "N-1" for kinds 29 to 36
// (N = kind - 26), "7", "5", "3", "2", "1" for kind 37; none otherwise.
std::vector<std::string> ResidueItems(int kind);
// Its caption: "Divided by N: " or "Select multiple: "; "" otherwise.
std::string ResidueGroupCaption(int kind);

// "01", "02", ... up to highest: the range boxes and the locked-number box.
std::vector<std::string> NumberItems(int highest);

// ===== Advanced filter file (".Ffl") ========================================

// The layout both editors write and read: line 1 the ticked positions
// ("1 2 3"), line 2 the logic digit and text ("1AND"), then one line per item;
// every line ends with CR LF.
struct AdvancedFilterFile {
    std::string PositionsText;
    bool LogicTicked = false;
    std::string LogicText;
    std::vector<std::string> Items;
};
std::string AdvancedFilterFileText(const AdvancedFilterFile& file);

// Reads the lines of a file for a positions list of positionCount items.
// Raises EConvertError for no line ("The file is empty"), a missing second
// line, a first line that is not a number list, a position without an item, or
// a second line that does not begin with a digit; nothing is taken from a file
// that fails.
struct LoadedFilterFile {
    std::vector<int> Positions;
    bool LogicTicked = false;
    std::string LogicText;
    std::vector<std::string> Items;
};
LoadedFilterFile ReadAdvancedFilterFile(const std::vector<std::string>& lines, int positionCount);
// The file at path (ReadTextLines) read as above; besides, a logical condition
// line that holds a character the tail cannot hold (LogicTextCharacters), or an
// item that holds one a whole item cannot hold (ItemCharacters: it would come
// back as several items, or split the line it is saved on), raises
// EConvertError naming the file, the line and the character (RefuseItemLines).
LoadedFilterFile LoadAdvancedFilterFile(const std::string& path, int positionCount);

// The file dialogs' filter and the name saved under: the chosen name, with
// ".Ffl" added unless it ends in exactly ".Ffl" (letter case counts).
extern const char* const AdvancedFilterFileFilter;  // "Filter file(*.Ffl)|*.Ffl"
std::string AdvancedFilterFileName(const std::string& chosen);
