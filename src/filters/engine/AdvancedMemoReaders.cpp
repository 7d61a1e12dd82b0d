/*
 * Turns the condition memo texts of the advanced filters into the integer lists that a filter
 * record carries. Each reader splits the memo into items with ReadItemListMemo or ReadHistoryMemo
 * and parses every part into local lists. Only then does it move them into the record, so a throw
 * anywhere leaves the record unchanged. The per-item lists a reader fills stay index-aligned:
 * entry i of each describes the memo's i-th item, and the tail becomes Connector.
 */
#include "filters/engine/AdvancedMemoReaders.h"

#include "filters/definitions/ConditionMemo.h"
#include "filters/definitions/HistoryDrawings.h"
#include "filters/definitions/ItemVocabulary.h"
#include "platform/text/Convert.h"
#include "base/U_generalunit.h"

namespace {

using IntLists = std::vector<std::vector<int>>;

std::vector<int> TrimmedList(const std::string& text) { return ParseNumberList(Trim(text)); }
std::vector<int> TrimmedPositions(const std::string& text) { return ParsePositionsText(Trim(text)); }

// A group of the lottery's numbers (the index-th item's, from 0): at most 80.
std::vector<int> GroupList(const std::string& text, std::size_t index) {
    // The error label numbers groups from 1, so a failure in the first item names Number group 1.
    return ParseListedNumbers(text, "Number group " + IntToStr(static_cast<int>(index + 1)));
}

// How the items combine: no tail, no connector; digit 1 with "AND" or nothing,
// every item; "OR", at least one; any other text, the allowed counts it lists;
// any other digit, every item.
std::vector<int> ConnectorOfTail(const ItemListMemo& memo) {
    if (!memo.HasTail) return {};
    if (memo.LogicDigit != 1) return {LogicAnd};
    if (memo.LogicText == "AND" || memo.LogicText.empty()) return {LogicAnd};
    if (memo.LogicText == "OR") return {LogicOr};
    return ParseNumberList(memo.LogicText);
}

// Leading blanks, an optional sign and decimal digits, nothing else.
int LockedNumber(const std::string& head) {
    // An empty or all-blank head gives npos, which fails the check below.
    const std::size_t start = head.find_first_not_of(' ');
    // This only screens the characters after the leading blanks, leaving sign placement and range
    // to TryStrToInt; for example, "12a" fails here while "-5" passes on.
    const bool decimal =
        start != std::string::npos && head.find_first_not_of("+-0123456789", start) == std::string::npos;
    const std::optional<int32_t> value = decimal ? TryStrToInt(head) : std::nullopt;
    if (!value) throw EConvertError("'" + QuoteForMessage(head) + "' is not a valid integer value");
    return *value;
}

}  // namespace

void ParseAdvConditionMemo(int kind, const std::string& memo, TFilters_Structure& record) {
    // Kinds without condition items are refused before the memo is read.
    if (ItemHeads(kind).empty()) throw EConditionMemoError("kind " + IntToStr(kind) + " has no condition items");
    const ItemListMemo read = ReadItemListMemo(memo, MemoItemParts(kind));
    std::vector<int> codes;
    IntLists positions, values;
    for (const MemoItem& item : read.Items) {
        // Code 0 marks a head that is not among the kind's items.
        const int code = ItemCodeOfHead(kind, item.Head);
        if (code == 0)
            throw EConditionMemoError("'" + QuoteForMessage(item.Head) + "' is not a condition item of this filter");
        codes.push_back(code);
        // Parts[0] holds the positions and Parts[1] the values; MemoItemParts(kind) sets how many
        // parts an item has.
        positions.push_back(TrimmedPositions(item.Parts[0]));
        values.push_back(TrimmedList(item.Parts[1]));
    }
    std::vector<int> connector = ConnectorOfTail(read);
    record.ItemCodes = std::move(codes);
    record.ItemPositions = std::move(positions);
    record.ItemValues = std::move(values);
    record.Connector = std::move(connector);
}

void ParseGroupConditionMemo(const std::string& memo, TFilters_Structure& record) {
    const ItemListMemo read = ReadItemListMemo(memo, 2);
    IntLists groups, positions, counts;
    for (const MemoItem& item : read.Items) {
        // An item without parts keeps the lists aligned by adding empty positions and counts.
        const bool empty = item.Parts.empty();
        // groups.size() before the push is the item's index from 0.
        groups.push_back(GroupList(item.Head, groups.size()));
        positions.push_back(empty ? std::vector<int>{} : TrimmedPositions(item.Parts[0]));
        counts.push_back(empty ? std::vector<int>{} : TrimmedList(item.Parts[1]));
    }
    std::vector<int> connector = ConnectorOfTail(read);
    record.ItemGroups = std::move(groups);
    record.ItemPositions = std::move(positions);
    record.ItemValues = std::move(counts);
    record.Connector = std::move(connector);
}

void ParseMustContainMemo(const std::string& memo, TFilters_Structure& record) {
    const ItemListMemo read = ReadItemListMemo(memo, 1);
    IntLists groups, positions;
    for (const MemoItem& item : read.Items) {
        groups.push_back(GroupList(item.Head, groups.size()));
        // Must-contain items have only a positions part after the group.
        positions.push_back(item.Parts.empty() ? std::vector<int>{} : TrimmedPositions(item.Parts[0]));
    }
    std::vector<int> connector = ConnectorOfTail(read);
    record.ItemGroups = std::move(groups);
    record.ItemPositions = std::move(positions);
    record.Connector = std::move(connector);
}

void ParseLockedNumbersMemo(const std::string& memo, TFilters_Structure& record) {
    const ItemListMemo read = ReadItemListMemo(memo, 3);
    std::vector<int> locked;
    IntLists groups, positions, counts;
    for (const MemoItem& item : read.Items) {
        locked.push_back(LockedNumber(item.Head));  // an empty item has none: it fails here
        // The group part is trimmed before parsing, and the locked number goes into ItemCodes in
        // place of an item code.
        groups.push_back(GroupList(Trim(item.Parts[0]), groups.size()));
        positions.push_back(TrimmedPositions(item.Parts[1]));
        counts.push_back(TrimmedList(item.Parts[2]));
    }
    std::vector<int> connector = ConnectorOfTail(read);
    record.ItemCodes = std::move(locked);
    record.ItemGroups = std::move(groups);
    record.ItemPositions = std::move(positions);
    record.ItemValues = std::move(counts);
    record.Connector = std::move(connector);
}

void ParseHistoryDrawingsMemo(const std::string& memo, TFilters_Structure& record) {
    const HistoryMemo read = ReadHistoryMemo(memo);
    IntLists drawings;
    // Each drawing line is read with a label numbered from 1 for its error message.
    for (const std::string& drawing : read.Drawings)
        drawings.push_back(
            ReadHistoryDrawing(drawing, "Drawing line " + IntToStr(static_cast<int>(drawings.size() + 1))));
    // The history memo has one positions list for the whole filter, written to Positions rather
    // than ItemPositions, and it sets no Connector.
    std::vector<int> positions = ParsePositionsText(read.PositionsText);
    // The match counts form a single-entry ItemValues.
    IntLists counts{ParseNumberList(read.MatchCountsText)};
    record.ItemGroups = std::move(drawings);
    record.Positions = std::move(positions);
    record.ItemValues = std::move(counts);
}
