// Every message that quotes what the user typed or a file held shows it by one
// rule: at most 40 characters, then "...", and each byte that does not print
// written as \xNN. A message never carries a raw control byte (an escape
// sequence would reach the terminal or the log) nor a text of any length. A
// filter's caption is shown whole, escaped by the same rule, and a path as the
// file system names it (PathInMessage): no text can pass for a path.
#include "base/DrawingLine.h"
#include "base/U_generalunit.h"
#include "filters/definitions/ConditionMemo.h"
#include "filters/definitions/ItemListEditing.h"
#include "filters/engine/AdvancedFilter.h"
#include "filters/engine/AdvancedMemoReaders.h"
#include "filters/engine/CombinedFilters.h"
#include "filters/engine/FilterRecordBuilder.h"
#include "filters/engine/FilterRoute.h"
#include "filters/engine/GroupFilters.h"
#include "filters/engine/SimpleFilter.h"
#include "platform/db/Value.h"
#include "platform/text/MessagePaths.h"
#include "shell/FileChecks.h"
#include "shell/ProjectFiles.h"
#include "statistics/MeasureAnalyses.h"
#include "support/ProgramFolder.h"
#include "wheels/WheelOptions.h"
#include "wheels/WheelWriters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Control bytes, DEL and an unassigned Windows-1252 byte.
const std::string Controls = "z\x01\x1b\x7f\x81";
// Each byte below 32, DEL and 0x81 becomes \x with two upper-case hex digits while the printable
// 'z' stays, so five bytes are shown as seventeen characters.
const std::string ControlsShown = "z\\x01\\x1B\\x7F\\x81";
// Sixty characters and an escape sequence after them.
const std::string Long = std::string(60, 'x') + "\x01\x1b";
// The cut comes before the escaping: of the sixty-two bytes only the first forty x's are kept, so
// the two control bytes never reach the message, escaped or not.
const std::string LongShown = std::string(40, 'x') + "...";

// Returns what() of the std::exception the action throws, or "(no error)" when it throws nothing,
// so an input that is wrongly accepted fails the comparison with a readable text; a throw of
// another type leaves the test.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

// One record, handed to the parsers by every call of locked and combined.
TFilters_Structure record;
// Eighty slots for CheckAbbreviatedWheel, of which only the first six are given; the rest are null
// pointers by aggregate initialisation.
const char* const WheelSlots[80] = {"01", "02", "03", "04", "05", "06"};

// A caption that would pass for the mark of a path, were it not escaped.
const std::string Forged = "Odd \x1bP3:abc";
// Only the ESC byte changes, to \x1B, so the text after it can no longer form a path mark when
// SplitMessagePaths reads the message; the cases using Forged expect no path.
const std::string ForgedShown = "Odd \\x1BP3:abc";
// A caption longer than forty characters, control bytes after it.
const std::string LongCaption = "Even numbers counted over the last twenty drawings, bonus ball left out\x01\x1b";
// A caption is not cut at forty characters: the whole text is kept and only its two control bytes
// are escaped.
const std::string LongCaptionShown =
    "Even numbers counted over the last twenty drawings, bonus ball left out\\x01\\x1B";

// Sets just the caption and kind on a default record, so a constructor or Prepare call meets a
// filter of that kind with no items unless a case adds them.
TFilters_Structure CaptionRecord(const std::string& caption, int kind) {
    TFilters_Structure filter;
    filter.Caption = caption;
    filter.FilterKind = kind;
    return filter;
}

// One row of the table: name labels failures, action takes input and should throw, message is the
// what() expected, and paths is the count of path pieces SplitMessagePaths must find.
struct MessageCase {
    const char* name;
    std::function<void(const std::string& input)> action;
    std::string input;
    std::string message;
    // Only the UTF-8 project case sets it, to 1.
    int paths = 0;  // paths the message names
};

TEST(BadInputMessages, QuoteTheInputByTheOneRule) {
    const auto memo = [](const std::string& text) { ReadItemListMemo(text, 2); };
    const auto number = [](const std::string& text) { TValue(text).AsFloat(); };
    // The input goes in front of a fixed item and tail, so the parser meets it where it reads an
    // integer, as the expected messages show.
    const auto locked = [](const std::string& head) { ParseLockedNumbersMemo(head + "[3][1 ][1]|$1AND", record); };
    const auto combined = [](const std::string& head) { ParseAdvConditionMemo(22, head + "[1 ][1]|$1AND", record); };
    // The second line is the logic line; for "\x1b" followed by Long the message quotes only the
    // escaped first byte, not the sixty x's.
    const auto filterFile = [](const std::string& logic) { ReadAdvancedFilterFile({"1", logic}, 6); };
    const auto range = [](const std::string& text) { ParseNumberList(text); };
    const auto divisor = [](const std::string& text) { AnalyzeResidue({}, {}, text); };
    const auto selection = [](const std::string& text) { CheckWheelSelection({text}); };
    const auto wheelLine = [](const std::string& line) { CheckAbbreviatedWheel(3, WheelSlots, {line}, 6); };
    // A drawings line as the start-up warning and Start Filtering name it.
    const std::string drawings = "/p/Drawings/Test.Txt";
    const auto drawing = [&](const std::string& line) {
        throw std::runtime_error(DescribeUnreadableLine(drawings, 0, line));
    };
    // A drawing line checked by the editor's rules (5 of 69 and a bonus number of 1 to 26) or a file's.
    const auto drawingLine = [](const std::string& line, DrawingRules rules) {
        // An empty Problem means the line passed; any other is thrown so MessageOf catches it like
        // the other actions' errors. The History rules report a range of 1 to 80 for this same
        // shape, as the file case expects.
        const std::string problem = CheckDrawingLine(line, LotteryShape{69, 5, 1, 26}, rules).Problem;
        if (!problem.empty()) throw std::runtime_error(problem);
    };
    const auto typedDrawing = [&](const std::string& line) { drawingLine(line, DrawingRules::Editor); };
    const auto fileDrawing = [&](const std::string& line) { drawingLine(line, DrawingRules::History); };
    // A row with a condition type and a caption but no condition, so BuildFilterRecord refuses it
    // as empty and names the caption.
    const auto emptyRow = [](const std::string& caption) {
        FilterRowTexts row;
        row.ConditionType = "1";
        row.ConditionCaption = caption;
        BuildFilterRecord(row, 6);
    };
    const auto route = [](const std::string& caption) { ChooseFilterRoute("3", caption, 25); };
    // Kinds 99 and 40 are refused by the constructors as unknown, as the expected messages show.
    const auto simpleKind = [](const std::string& caption) { SimpleFilter filter(CaptionRecord(caption, 99)); };
    const auto advancedKind = [](const std::string& caption) { AdvancedFilter filter(CaptionRecord(caption, 40)); };
    // One group of two numbers with no positions or values, so the lists do not line up.
    const auto groupItems = [](const std::string& caption) {
        TFilters_Structure filter = CaptionRecord(caption, 25);
        filter.ItemGroups = {{1, 2}};
        PrepareNumberGroupsFilter(filter);
    };
    const auto combinedItems = [](const std::string& caption) {
        TFilters_Structure filter = CaptionRecord(caption, 22);
        filter.ItemCodes = {1};
        PrepareCombinedFilter(filter);
    };
    // One code, one position list and one value list line up, so the check gets past alignment and
    // stops at code 99.
    const auto combinedCode = [](const std::string& caption) {
        TFilters_Structure filter = CaptionRecord(caption, 22);
        filter.ItemCodes = {99};
        filter.ItemPositions = {{1}};
        filter.ItemValues = {{1}};
        PrepareCombinedFilter(filter);
    };
    // A project whose folder holds a "Tickets.Txt" that is no ticket store.
    const TempProgramFolder folder;
    // Each call writes a project file holding only a section header and, in a folder of the same
    // name, a Tickets.Txt of plain numbers, which ReadProject refuses.
    const auto project = [&folder](const std::string& name) {
        folder.WriteFile(name + ".prj", "[LotteryParam]\r\n");
        folder.WriteFile(name + "/Tickets.Txt", "01 02 03\r\n");
        ReadProject(folder.File(name + ".prj"));
    };
    // Follows the path in the message; the UTF-8 case keeps only the part from the colon on, since
    // its path is written by PathInMessage and counted as one path piece.
    const std::string noTicket = "/Tickets.Txt: the file holds no ticket; it is not a ticket store.";
    // With sixty zeros in front, a number's text is far over forty characters, so the range,
    // divisor and drawing number cases show forty characters and "...".
    const std::string zeros(60, '0');
    const std::string xs(40, 'x');
    // Where text precedes the input, the forty characters count from the start of the quote: "$"
    // plus 39 x's, the 15 bytes of "||Odd[1 ][1]|$1" plus 25, "1 2 " plus 36, "1/1/2020 " plus 31,
    // "1-" plus 38 zeros.
    const MessageCase cases[] = {
        {"memo without a tail", memo, Controls, "'" + ControlsShown + "' has no condition tail"},
        {"long memo without a tail", memo, Long, "'" + LongShown + "' has no condition tail"},
        {"memo tail", memo, "Odd[1 ][1]|$" + Controls, "'$" + ControlsShown + "' is not a valid condition tail"},
        {"long memo tail", memo, "Odd[1 ][1]|$" + Long,
         "'$" + std::string(39, 'x') + "...' is not a valid condition tail"},
        {"memo item", memo, "Odd[1 ][1]|" + Controls + "|$1AND",
         "'" + ControlsShown + "' is not a valid condition item"},
        {"long memo item", memo, "Odd[1 ][1]|" + Long + "|$1AND", "'" + LongShown + "' is not a valid condition item"},
        {"memo with an empty item", memo, "||Odd[1 ][1]|$1" + Controls,
         "'||Odd[1 ][1]|$1" + ControlsShown + "' holds an empty condition item"},
        {"long memo with an empty item", memo, "||Odd[1 ][1]|$1" + Long,
         "'||Odd[1 ][1]|$1" + std::string(25, 'x') + "...' holds an empty condition item"},
        {"database number", number, Controls, "'" + ControlsShown + "' is not a valid floating point value"},
        {"long database number", number, Long, "'" + LongShown + "' is not a valid floating point value"},
        {"locked number", locked, Controls, "'" + ControlsShown + "' is not a valid integer value"},
        {"long locked number", locked, Long, "'" + LongShown + "' is not a valid integer value"},
        {"combined item head", combined, Controls, "'" + ControlsShown + "' is not a condition item of this filter"},
        {"long combined item head", combined, Long, "'" + LongShown + "' is not a condition item of this filter"},
        {"filter file logic line", filterFile, "\x1b" + Long, "'\\x1B' is not a valid integer value"},
        {"long range", range, "1-" + zeros + "2000000", "'1-" + std::string(38, '0') + "...' is too large a range"},
        {"long divisor", divisor, zeros + "99", "'" + std::string(40, '0') + "...' is not a divisor from 1 to 10"},
        {"selected number", selection, Controls,
         "The selection holds \"" + ControlsShown + "\", which is no number from 01 to 80."},
        {"long selected number", selection, Long,
         "The selection holds \"" + LongShown + "\", which is no number from 01 to 80."},
        {"wheel line", wheelLine, "1 2 " + Controls,
         "Wheel line 1 \"1 2 " + ControlsShown + "\": '" + ControlsShown + "' is not a valid integer value"},
        {"long wheel line", wheelLine, "1 2 " + Long,
         "Wheel line 1 \"1 2 " + std::string(36, 'x') + "...\": '" + LongShown + "' is not a valid integer value"},
        {"drawing line", drawing, "1/1/2020 " + Controls,
         drawings + ": line 1 cannot be read: \"1/1/2020 " + ControlsShown + "\""},
        {"long drawing line", drawing, "1/1/2020 " + Long,
         drawings + ": line 1 cannot be read: \"1/1/2020 " + std::string(31, 'x') + "...\""},
        {"typed main number", typedDrawing, "1/2/2014 01 02 03 04 " + zeros + "99 05",
         "the number " + std::string(40, '0') + "... is not from 1 to 69"},
        {"typed bonus number", typedDrawing, "1/2/2014 01 02 03 04 05 " + zeros + "99",
         "the bonus number " + std::string(40, '0') + "... is not from 1 to 26"},
        {"typed bonus number of three digits", typedDrawing, "1/2/2014 01 02 03 04 05 099",
         "the bonus number 099 is not from 1 to 26"},
        {"drawing number of a file", fileDrawing, "1/2/2014 01 02 03 04 05 " + zeros + "99",
         "the number " + std::string(40, '0') + "... is not from 1 to 80"},
        {"caption of an empty condition", emptyRow, Controls,
         "Filter Name: [" + ControlsShown + "] condition is empty!"},
        {"long caption of an empty condition", emptyRow, LongCaption,
         "Filter Name: [" + LongCaptionShown + "] condition is empty!"},
        {"caption of an unknown route", route, Forged, "Filter Name: [" + ForgedShown + "] unknown filter kind!"},
        {"long caption of an unknown route", route, LongCaption,
         "Filter Name: [" + LongCaptionShown + "] unknown filter kind!"},
        {"caption of an unknown simple kind", simpleKind, Forged,
         "Filter Name: [" + ForgedShown + "] unknown filter kind!"},
        {"caption of an unknown advanced kind", advancedKind, Forged,
         "Filter Name: [" + ForgedShown + "] unknown filter kind!"},
        {"caption of unaligned groups", groupItems, Forged,
         "Filter Name: [" + ForgedShown + "] items do not match their positions and values"},
        {"caption of unaligned items", combinedItems, Controls,
         "Filter Name: [" + ControlsShown + "] items do not match their positions and values"},
        {"caption of an unknown item code", combinedCode, LongCaption,
         "Filter Name: [" + LongCaptionShown + "] item code 99 is unknown"},
        {"project folder of ASCII", project, "Plan", folder.File("Plan") + noTicket},
        {"project folder of UTF-8", project, "Pr\xC3\xB8ject",
         PathInMessage(folder.File("Pr\xC3\xB8ject/Tickets.Txt")) + noTicket.substr(noTicket.find(':')), 1},
    };
    for (const MessageCase& c : cases) {
        // Wrapped in a lambda so MessageOf can run the action on this case's input.
        const std::string message = MessageOf([&] { c.action(c.input); });
        EXPECT_EQ(message, c.message) << c.name;
        // Read as the message box reads it: texts, and the paths behind their marks.
        int paths = 0;
        // Every piece, text or path, is checked for bytes below 32 and for 127; the cast to
        // unsigned char keeps bytes from 128 up, such as those of UTF-8 letters, from counting as
        // control bytes where char is signed.
        for (const MessagePiece& piece : SplitMessagePaths(message)) {
            paths += piece.IsPath ? 1 : 0;
            EXPECT_EQ(std::count_if(piece.Bytes.begin(), piece.Bytes.end(),
                                    [](char byte) { return static_cast<unsigned char>(byte) < 32 || byte == 127; }),
                      0)
                << c.name << ": raw control bytes";
        }
        // Only the pieces PathInMessage writes are paths, so a forged caption or quoted input must
        // add none.
        EXPECT_EQ(paths, c.paths) << c.name;
    }
}

}  // namespace
