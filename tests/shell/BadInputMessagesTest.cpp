// Every message that quotes what the user typed or a file held shows it by one
// rule: at most 40 characters, then "...", and each byte that does not print
// written as \xNN. A message never carries a raw control byte (an escape
// sequence would reach the terminal or the log) nor a text of any length.
#include "base/U_generalunit.h"
#include "filters/definitions/ConditionMemo.h"
#include "filters/definitions/ItemListEditing.h"
#include "filters/engine/AdvancedMemoReaders.h"
#include "generators/PastDrawings.h"
#include "platform/db/Value.h"
#include "statistics/MeasureAnalyses.h"
#include "wheels/WheelOptions.h"
#include "wheels/WheelWriters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace {

// Control bytes, DEL and an unassigned Windows-1252 byte.
const std::string Controls = "z\x01\x1b\x7f\x81";
const std::string ControlsShown = "z\\x01\\x1B\\x7F\\x81";
// Sixty characters and an escape sequence after them.
const std::string Long = std::string(60, 'x') + "\x01\x1b";
const std::string LongShown = std::string(40, 'x') + "...";

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

TFilters_Structure record;
const char* const WheelSlots[80] = {"01", "02", "03", "04", "05", "06"};

struct MessageCase {
    const char* name;
    std::function<void(const std::string& input)> action;
    std::string input;
    std::string message;
};

TEST(BadInputMessages, QuoteTheInputByTheOneRule) {
    const auto memo = [](const std::string& text) { ReadItemListMemo(text, 2); };
    const auto number = [](const std::string& text) { TValue(text).AsFloat(); };
    const auto locked = [](const std::string& head) { ParseLockedNumbersMemo(head + "[3][1 ][1]|$1AND", record); };
    const auto combined = [](const std::string& head) { ParseAdvConditionMemo(22, head + "[1 ][1]|$1AND", record); };
    const auto filterFile = [](const std::string& logic) { ReadAdvancedFilterFile({"1", logic}, 6); };
    const auto range = [](const std::string& text) { ParseNumberList(text); };
    const auto divisor = [](const std::string& text) { AnalyzeResidue({}, {}, text); };
    const auto selection = [](const std::string& text) { CheckWheelSelection({text}); };
    const auto wheelLine = [](const std::string& line) { CheckAbbreviatedWheel(3, WheelSlots, {line}, 6); };
    const auto drawing = [](const std::string& line) { LastDrawingsNumbers({line}, 0, 1); };
    const std::string zeros(60, '0');
    const std::string xs(40, 'x');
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
         "Line 1 of the drawings file (\"1/1/2020 " + ControlsShown + "\") cannot be read: '" + ControlsShown +
             "' is not a valid integer value"},
        {"long drawing line", drawing, "1/1/2020 " + Long,
         "Line 1 of the drawings file (\"1/1/2020 " + std::string(31, 'x') + "...\") cannot be read: '" + LongShown +
             "' is not a valid integer value"},
    };
    for (const MessageCase& c : cases) {
        const std::string message = MessageOf([&] { c.action(c.input); });
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_EQ(std::count_if(message.begin(), message.end(),
                                [](char byte) { return static_cast<unsigned char>(byte) < 32 || byte == 127; }),
                  0)
            << c.name << ": raw control bytes";
    }
}

}  // namespace
