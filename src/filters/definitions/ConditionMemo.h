#pragma once
// The condition text of an advanced filter (column Condition_Memo), read into its
// pieces and written back. Every reader and writer of that text goes through here.
//
// Item-list form (kinds 22 to 37 and 39): items, each followed by "|", then the
// tail "$", the logic digit and the logic text:
//     Odd[1 2 3 ][1-2]|High[1 2 3 4 5 ][3]|$1OR
// An item is a head and a fixed number of bracketed parts: two (positions,
// values) for most kinds, one (positions) for kind 27, three (group, positions,
// counts) for kind 28, whose head is the locked number.
//
// History form (kind 38): past drawings, each followed by "|", then the positions
// text, "&" and the match-counts text:
//     05 12 23 34 45 07|06 11 19 28 40 02|1 2 3 4 5&3 4 5
//
// This unit keeps the texts as written; turning them into numbers, and checking
// heads against a kind's vocabulary, is left to the readers that use them.
#include "platform/Exceptions.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A condition text that cannot be read.
class EConditionMemoError : public EConvertError {
public:
    using EConvertError::EConvertError;
};

struct MemoItem {
    std::string Head;                // the text before the first "["
    std::vector<std::string> Parts;  // the bracketed texts, untrimmed; none for an empty item
    bool operator==(const MemoItem&) const = default;
};

struct ItemListMemo {
    std::vector<MemoItem> Items;
    bool HasTail = false;  // false only for the empty memo
    int LogicDigit = 0;    // 1: the logic text decides; anything else: every item
    std::string LogicText;
};

// Bracketed parts of one item of the kind: 1 for kind 27, 3 for kind 28, 2 for
// the other item-list kinds (22 to 26, 29 to 37, 39); 0 for any other kind.
int MemoItemParts(int kind);

// The filtering run's reading. An empty memo gives no item and no tail. Otherwise
// the memo must be items separated by "|" and the tail "|$" digit text; one "|"
// in front of the first item is passed over, and "|" doubled right before the
// tail gives empty items (head and parts all absent). Raises EConditionMemoError
// for any other text: no tail ("$1AND" alone included), a missing digit, an item
// without its brackets or with text between or after them (a blank before the
// "|" included), an empty item followed by a non-empty one.
ItemListMemo ReadItemListMemo(std::string_view memo, int parts);

// One item text as above (head and exactly `parts` bracketed parts, nothing after).
MemoItem ReadMemoItem(std::string_view itemText, int parts);

// The advanced editors' reading. The tail is the first text that begins with
// "$" at the start of the memo or right after a "|", and runs to the end; the
// texts before it, each followed by "|", are the items, kept whole (empty ones
// too). The memo reads whole when its tail is "$", a digit and a logic text
// without "|". Nothing here fails: an empty memo gives no item and no tail; a
// memo that does not read whole (no tail, a tail without its digit, a "|" in
// the logic text) gives the items before its tail (before its last "|" when
// it has none), no tail, and Readable false.
struct EditorItemListMemo {
    std::vector<std::string> ItemTexts;
    bool HasTail = false;
    int LogicDigit = 0;
    std::string LogicText;
    bool Readable = true;
};
EditorItemListMemo SplitItemListMemo(std::string_view memo);

// Head, then each part in brackets: Odd[1 2 3 ][1-2].
std::string MemoItemText(const MemoItem& item);
// Each position followed by one blank, as the editors write a positions part.
std::string PositionsPartText(std::span<const int> positions);
// Each item text followed by "|", then "$", "1" or "0" and the logic text as given.
std::string WriteItemListMemo(std::span<const std::string> itemTexts, bool logicTicked, std::string_view logicText);
std::string WriteItemListMemo(const ItemListMemo& memo);

// Kind 39: hot[positions][hot counts]|cold[positions][cold counts]|$1AND, with the
// numbers and the positions trimmed, and the whole text trimmed.
std::string WriteHotColdMemo(std::string_view hotNumbers, std::string_view coldNumbers, std::string_view positions,
                             std::string_view hotCounts, std::string_view coldCounts);

// Kind 38.
struct HistoryMemo {
    std::vector<std::string> Drawings;  // as written (untrimmed)
    std::string PositionsText;          // the text before the first "&"; empty without "&"
    std::string MatchCountsText;        // the text after the first "&"; all of it without "&"
};
// Any text reads; nothing here can fail.
HistoryMemo ReadHistoryMemo(std::string_view memo);
// Each drawing followed by "|", the trimmed positions, "&", the trimmed match
// counts; the whole text trimmed.
std::string WriteHistoryMemo(std::span<const std::string> drawings, std::string_view positions,
                             std::string_view matchCounts);

// ===== Characters a stored text cannot hold =================================

// The characters a text an editor stores cannot hold: each of Printing, and
// with Controls every byte below a blank (line break and tab included). An
// item holding "|" would come back as two, a field holding "[" or "]" would
// shift the item's parts, and a line break would split the line of the filter
// file the item is saved on.
struct RefusedCharacters {
    std::string_view Printing;
    bool Controls = false;
};
// A whole item of the item-list form (the line editor, the item lines of a
// filter file): "|", "$" and control characters.
extern const RefusedCharacters ItemCharacters;
// A box whose text becomes one field of an item (numbers, condition, range):
// "|", "$", "[", "]" and control characters.
extern const RefusedCharacters ItemFieldCharacters;
// The logic text of the tail: "|", "$" and control characters.
extern const RefusedCharacters LogicTextCharacters;
// A drawing of the history form: "|" and control characters.
extern const RefusedCharacters HistoryDrawingCharacters;

// Where the first refused character of text stands; nothing when it holds none.
std::optional<std::size_t> FindRefusedCharacter(std::string_view text, const RefusedCharacters& refused);

// The refusal of a text holding a refused character, naming the text by
// subject and its first refused character:
//   <subject> "<text>" cannot be <role>: <holder> cannot contain <character>.
// A printing character is quoted, with what it does in the saved text
// ("|", which separates the saved items); a control one is named with its
// byte (a line break (\x0A), a tab (\x09), the control character \x01).
// Nothing when the text holds none.
std::optional<std::string> RefusalOfText(std::string_view subject, std::string_view text, std::string_view role,
                                         std::string_view holder, const RefusedCharacters& refused);

// The first of the lines that holds a refused character: its index, and the
// refusal that names it by its number, the first line being number firstLine:
//   Line 3 "x|y$1OR" cannot be an item: an item cannot contain "|", which
//   separates the saved items.
// Nothing when no line holds one.
struct RefusedLine {
    std::size_t Index = 0;
    std::string Refusal;
};
std::optional<RefusedLine> FindRefusedLine(std::span<const std::string> lines, const RefusedCharacters& refused,
                                           int firstLine = 1);

// The same for the items of a file an editor loads, which stand in the file
// from line firstLine on: raises EConvertError "<path>: <refusal>", the path as
// PathInMessage gives it, naming the item by its line in the file.
void RefuseItemLines(std::string_view path, std::span<const std::string> items, const RefusedCharacters& refused,
                     int firstLine);
// Raises that EConvertError for a line found in the file at path; nothing when
// none was found.
void RefuseFileLine(std::string_view path, const std::optional<RefusedLine>& found);
