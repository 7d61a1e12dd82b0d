/*
 * Reads and writes the memo texts that store a filter condition: items separated by "|", each a
 * head followed by bracketed parts, then a tail "$<digit><text>". ReadItemListMemo parses strictly
 * and throws EConditionMemoError, while SplitItemListMemo splits loosely for an editor and flags a
 * memo it cannot read. The writers build the same layout. A history memo holds drawings joined by
 * "|" and ends with positions and match counts separated by "&". The refusal helpers find
 * characters in user text that would break this layout and turn them into messages or
 * EConvertError.
 */
#include "filters/definitions/ConditionMemo.h"

#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"

#include <stdexcept>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// tail: "$", the logic digit, the logic text.
void ReadTail(std::string_view tail, int& digit, std::string& text) {
    // The tail needs at least "$" and one digit: "$1AND" gives digit 1 and text "AND", while "$"
    // or "$x" throws.
    if (tail.size() < 2 || tail[0] != '$' || !IsDigit(tail[1]))
        throw EConditionMemoError("'" + QuoteForMessage(tail) + "' is not a valid condition tail");
    digit = tail[1] - '0';
    text = std::string(tail.substr(2));
}

// substr with npos takes the rest, so the last piece is pushed before returning: "a||b" gives "a",
// "", "b", and "" gives one empty piece.
std::vector<std::string_view> SplitAtBars(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t bar = text.find('|');
        pieces.push_back(text.substr(0, bar));
        if (bar == std::string_view::npos) return pieces;
        text.remove_prefix(bar + 1);
    }
}

// A refused character as a refusal names it: a printing one quoted, with what
// it does in the saved text; a control one by name and byte.
std::string RefusedCharacterText(char c) {
    std::string byte;
    AppendHexEscape(byte, static_cast<unsigned char>(c));
    switch (c) {
    case '|': return "\"|\", which separates the saved items";
    case '$': return "\"$\", which begins the saved logical condition";
    case '[': return "\"[\", which opens a part of the saved item";
    case ']': return "\"]\", which closes a part of the saved item";
    case '\n':
    case '\r': return "a line break (" + byte + ")";
    case '\t': return "a tab (" + byte + ")";
    default: break;
    }
    // The unsigned cast makes only bytes 0 to 31 count as control characters here.
    if (static_cast<unsigned char>(c) < ' ') return "the control character " + byte;
    return "\"" + QuoteForMessage(std::string_view(&c, 1)) + "\"";
}

}  // namespace

// Gives the number of bracketed parts in each item of a condition kind: 27 takes one, 28 three,
// and 22-26, 29-37 and 39 two; 0 means the kind has no item list.
int MemoItemParts(int kind) {
    if (kind == 27) return 1;
    if (kind == 28) return 3;
    if ((kind >= 22 && kind <= 26) || (kind >= 29 && kind <= 37) || kind == 39) return 2;
    return 0;
}

MemoItem ReadMemoItem(std::string_view itemText, int parts) {
    if (parts < 1) throw std::invalid_argument("ReadMemoItem: an item has at least one part");
    const auto invalid = [&] {
        return EConditionMemoError("'" + QuoteForMessage(itemText) + "' is not a valid condition item");
    };

    const std::size_t open = itemText.find('[');
    if (open == std::string_view::npos) throw invalid();
    MemoItem item;
    item.Head = std::string(itemText.substr(0, open));
    if (item.Head.find_first_of("]|") != std::string::npos) throw invalid();

    std::size_t at = open;
    // Each part must start where the previous one closed and end at "]" before any other bracket
    // or bar. With parts 2, "x[1 2][3]" gives head "x" and parts "1 2" and "3".
    for (int part = 0; part < parts; ++part) {
        if (at >= itemText.size() || itemText[at] != '[') throw invalid();
        const std::size_t close = itemText.find_first_of("[]|", at + 1);
        if (close == std::string_view::npos || itemText[close] != ']') throw invalid();
        item.Parts.emplace_back(itemText.substr(at + 1, close - at - 1));
        at = close + 1;
    }
    // Any text after the last expected part, such as a third part when two are asked for, makes
    // the item invalid.
    if (at != itemText.size()) throw invalid();
    return item;
}

ItemListMemo ReadItemListMemo(std::string_view memo, int parts) {
    ItemListMemo result;
    if (memo.empty()) return result;

    // The tail starts at the first "|$" and everything before it is the item list, so "a[1]|$0"
    // gives the one item "a[1]".
    const std::size_t tail = memo.find("|$");
    if (tail == std::string_view::npos)
        throw EConditionMemoError("'" + QuoteForMessage(memo) + "' has no condition tail");
    ReadTail(memo.substr(tail + 1), result.LogicDigit, result.LogicText);
    result.HasTail = true;

    const std::string_view items = memo.substr(0, tail);
    // A memo that is only a tail, such as "|$1", has no items.
    if (items.empty()) return result;
    const std::vector<std::string_view> texts = SplitAtBars(items);
    // A "|" in front of the first item stands for nothing.
    const std::size_t first = texts.front().empty() ? 1 : 0;
    // Empty items are kept as empty MemoItems, but only after all the real ones. "a[1]||$1" reads
    // one item followed by an empty one, while an empty item followed by a real one throws.
    bool emptySeen = false;
    for (std::size_t i = first; i < texts.size(); ++i) {
        if (texts[i].empty()) {
            emptySeen = true;
            result.Items.emplace_back();
            continue;
        }
        if (emptySeen) throw EConditionMemoError("'" + QuoteForMessage(memo) + "' holds an empty condition item");
        result.Items.push_back(ReadMemoItem(texts[i], parts));
    }
    return result;
}

EditorItemListMemo SplitItemListMemo(std::string_view memo) {
    EditorItemListMemo result;
    if (memo.empty()) return result;
    const std::vector<std::string_view> pieces = SplitAtBars(memo);
    // The tail is the first piece that starts with "$". Without one, the last piece is left out of
    // the items, since no "|" follows it.
    std::size_t tail = 0;
    while (tail < pieces.size() && !pieces[tail].starts_with('$')) ++tail;
    // Without a tail, the texts followed by "|" are still items.
    const std::size_t items = tail < pieces.size() ? tail : pieces.size() - 1;
    for (std::size_t i = 0; i < items; ++i) result.ItemTexts.emplace_back(pieces[i]);
    // The tail runs to the end of the memo, over any "|" in it.
    const std::string_view tailText =
        tail < pieces.size() ? memo.substr(static_cast<std::size_t>(pieces[tail].data() - memo.data())) : "";
    // The memo is marked unreadable when the tail is shorter than "$" plus a digit or holds a "|";
    // a memo with no "$" piece lands here too, since its tail is empty. ItemTexts stay filled
    // either way.
    if (tailText.size() < 2 || !IsDigit(tailText[1]) || tailText.find('|') != std::string_view::npos) {
        result.Readable = false;
        return result;
    }
    result.HasTail = true;
    result.LogicDigit = tailText[1] - '0';
    result.LogicText = std::string(tailText.substr(2));
    return result;
}

std::string MemoItemText(const MemoItem& item) {
    std::string text = item.Head;
    for (const std::string& part : item.Parts) text += "[" + part + "]";
    return text;
}

// Each position is followed by a blank, so {1,3} gives "1 3 " with a trailing blank.
std::string PositionsPartText(std::span<const int> positions) {
    std::string text;
    for (int position : positions) text += IntToStr(position) + " ";
    return text;
}

std::string WriteItemListMemo(std::span<const std::string> itemTexts, bool logicTicked, std::string_view logicText) {
    std::string memo;
    for (const std::string& item : itemTexts) memo += item + "|";
    // Every item, the last included, is followed by "|", and the tail digit is 1 when ticked, else
    // 0.
    memo += logicTicked ? "$1" : "$0";
    memo += logicText;
    return memo;
}

std::string WriteItemListMemo(const ItemListMemo& memo) {
    // A memo with neither tail nor items writes as empty text, matching what ReadItemListMemo
    // returns for "".
    if (!memo.HasTail && memo.Items.empty()) return {};
    std::string text;
    for (const MemoItem& item : memo.Items) text += MemoItemText(item) + "|";
    text += "$" + IntToStr(memo.LogicDigit) + memo.LogicText;
    return text;
}

std::string WriteHotColdMemo(std::string_view hotNumbers, std::string_view coldNumbers, std::string_view positions,
                             std::string_view hotCounts, std::string_view coldCounts) {
    // Hot and cold items share the trimmed positions part. The counts are kept as given, and the
    // whole memo is trimmed only at its ends.
    const std::string positionsPart = "[" + Trim(positions) + "]";
    const std::string memo = Trim(hotNumbers) + positionsPart + "[" + std::string(hotCounts) + "]|" +
                             Trim(coldNumbers) + positionsPart + "[" + std::string(coldCounts) + "]|$1AND";
    return Trim(memo);
}

HistoryMemo ReadHistoryMemo(std::string_view memo) {
    HistoryMemo result;
    std::vector<std::string_view> pieces = SplitAtBars(memo);
    // SplitAtBars gives at least one piece, so the last piece is the positions-and-counts part and
    // all the earlier ones are drawings.
    const std::string_view rest = pieces.back();
    pieces.pop_back();
    for (std::string_view drawing : pieces) result.Drawings.emplace_back(drawing);
    const std::size_t amp = rest.find('&');
    // Without "&", the whole rest is match counts and PositionsText stays empty.
    if (amp == std::string_view::npos) {
        result.MatchCountsText = std::string(rest);
    } else {
        result.PositionsText = std::string(rest.substr(0, amp));
        result.MatchCountsText = std::string(rest.substr(amp + 1));
    }
    return result;
}

std::string WriteHistoryMemo(std::span<const std::string> drawings, std::string_view positions,
                             std::string_view matchCounts) {
    std::string memo;
    for (const std::string& drawing : drawings) memo += drawing + "|";
    memo += Trim(positions) + "&" + Trim(matchCounts);
    return Trim(memo);
}

// Items and logic text refuse "|" and "$", item fields also refuse brackets, and history drawings
// refuse only "|". All four refuse control bytes.
const RefusedCharacters ItemCharacters{"|$", true};
const RefusedCharacters ItemFieldCharacters{"|$[]", true};
const RefusedCharacters LogicTextCharacters{"|$", true};
const RefusedCharacters HistoryDrawingCharacters{"|", true};

std::optional<std::size_t> FindRefusedCharacter(std::string_view text, const RefusedCharacters& refused) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Returns the index of the first offending byte; bytes 0 to 31 count only when Controls is
        // set.
        if ((refused.Controls && byte < ' ') || refused.Printing.find(text[i]) != std::string_view::npos) return i;
    }
    return std::nullopt;
}

std::optional<std::string> RefusalOfText(std::string_view subject, std::string_view text, std::string_view role,
                                         std::string_view holder, const RefusedCharacters& refused) {
    const std::optional<std::size_t> at = FindRefusedCharacter(text, refused);
    if (!at) return std::nullopt;
    return std::string(subject) + " \"" + QuoteForMessage(text) + "\" cannot be " + std::string(role) + ": " +
           std::string(holder) + " cannot contain " + RefusedCharacterText(text[*at]) + ".";
}

std::optional<RefusedLine> FindRefusedLine(std::span<const std::string> lines, const RefusedCharacters& refused,
                                           int firstLine) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string subject = "Line " + IntToStr(firstLine + static_cast<int64_t>(i));
        if (std::optional<std::string> refusal = RefusalOfText(subject, lines[i], "an item", "an item", refused))
            return RefusedLine{i, std::move(*refusal)};
    }
    return std::nullopt;
}

void RefuseItemLines(std::string_view path, std::span<const std::string> items, const RefusedCharacters& refused,
                     int firstLine) {
    RefuseFileLine(path, FindRefusedLine(items, refused, firstLine));
}

void RefuseFileLine(std::string_view path, const std::optional<RefusedLine>& found) {
    // Nothing is raised when no line was refused.
    if (found) throw EConvertError(PathInMessage(path) + ": " + found->Refusal);
}
