// The drawings the history filter's editor keeps are the ones the filtering
// run reads: one reading serves both, and the editor's check refuses, naming
// the line, what that reading cannot take and what no saved drawing can hold.
#include "filters/definitions/HistoryDrawings.h"
#include "filters/engine/AdvancedMemoReaders.h"
#include "platform/text/Convert.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

enum class Verdict { Read, RefusedCharacter, Unreadable };

struct DrawingCase {
    std::string line;
    Verdict verdict;
    std::string because;  // what the refusal says after "cannot be an item: "
    std::vector<int> numbers{};
};

const DrawingCase Cases[] = {
    {"03 07 12 18 21 25", Verdict::Read, "", {3, 7, 12, 18, 21, 25}},
    {"", Verdict::Read, ""},
    {"   ", Verdict::Read, ""},
    {" 03 07 ", Verdict::Read, "", {3, 7}},
    {"1-3 9", Verdict::Read, "", {1, 2, 3, 9}},
    {"03\t07 12 18 21 25", Verdict::RefusedCharacter, "an item cannot contain a tab (\\x09)."},
    // The run would read this one, its edges trimmed; the editor keeps no control byte.
    {"03 07 12 18 21 25\x01", Verdict::RefusedCharacter, "an item cannot contain the control character \\x01."},
    {"03 07|12 18", Verdict::RefusedCharacter, "an item cannot contain \"|\", which separates the saved items."},
    {"[03 07 12]", Verdict::Unreadable, "'[03' is not a valid integer value."},
    {"03 07] 12", Verdict::Unreadable, "'07]' is not a valid integer value."},
    {"03 ab 12", Verdict::Unreadable, "'ab' is not a valid integer value."},
    {"03  07", Verdict::Unreadable, "'' is not a valid integer value."},
    {"03 07&12", Verdict::Unreadable, "'07&12' is not a valid integer value."},
    {"1-81", Verdict::Unreadable, "it holds more than 80 numbers: \"1-81\"."},
};

TEST(HistoryDrawings, TheEditorRefusesWhatTheRunCannotReadAndNamesIt) {
    for (const DrawingCase& c : Cases) {
        SCOPED_TRACE(QuoteForMessage(c.line));
        const std::vector<std::string> lines{c.line};
        const std::optional<RefusedLine> refused = FindUnreadableDrawing(lines);
        TFilters_Structure record;
        const std::string memo = "01 02|" + c.line + "|1 2&2";
        if (c.verdict == Verdict::Read) {
            EXPECT_EQ(refused, std::nullopt);
            EXPECT_EQ(ReadHistoryDrawing(c.line, "The drawing"), c.numbers);
            // The run reads the stored memo with that drawing in its place.
            ParseHistoryDrawingsMemo(memo, record);
            EXPECT_EQ(record.ItemGroups, (std::vector<std::vector<int>>{{1, 2}, c.numbers}));
            continue;
        }
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->Index, 0u);
        EXPECT_EQ(refused->Refusal, "Line 1 \"" + QuoteForMessage(c.line) + "\" cannot be an item: " + c.because);
        if (c.verdict == Verdict::Unreadable) {
            EXPECT_THROW(ReadHistoryDrawing(c.line, "it"), EConvertError);
            EXPECT_THROW(ParseHistoryDrawingsMemo(memo, record), EConvertError);
        }
    }
}

TEST(HistoryDrawings, TheFirstRefusedLineIsNamedByItsNumberInTheFile) {
    const std::vector<std::string> lines{"01 02 03", "", "04 x 06", "07\t08"};
    const std::optional<RefusedLine> found = FindUnreadableDrawing(lines, 2);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Index, 2u);
    EXPECT_EQ(found->Refusal, "Line 4 \"04 x 06\" cannot be an item: 'x' is not a valid integer value.");
    EXPECT_EQ(FindUnreadableDrawing(std::vector<std::string>{"01 02", "", " 03 "}), std::nullopt);
    EXPECT_EQ(FindUnreadableDrawing(std::vector<std::string>{}), std::nullopt);
}

}  // namespace
