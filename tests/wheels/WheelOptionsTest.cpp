// The wheel key, the formula list of the "Formula" folder, the summary counts,
// and the checks of typed selections and arranged orders.
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"
#include "wheels/WheelOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

// The key is k and the selected count joined by a hyphen, each padded to two digits. The pattern
// path is the folder as given, then "Formula/", the key, "-", the formula and ".Wheels".
TEST(WheelKey, WritesKAndTheCountWithTwoDigits) {
    EXPECT_EQ(WheelKey(6, 15), "06-15");
    EXPECT_EQ(WheelKey(5, 9), "05-09");
    EXPECT_EQ(WheelKey(10, 15), "010-15");  // six characters: no file ever matches
    EXPECT_EQ(WheelPatternFile("/p/", "06-15", "B2"), "/p/Formula/06-15-B2.Wheels");
}

// A formula of nullopt means the file name does not belong to the key.
struct NameCase {
    const char* fileName;
    std::optional<std::string> formula;
};

// The formula is what follows "key-" up to the first ".". The name must also end in ".Wheels"
// exactly, which is why a name with no extension, or with ".bak" after it, gives nothing.
TEST(FormulaOfFileName, FollowsTheNamingRules) {
    const NameCase cases[] = {
        {"06-15-A.Wheels", "A"},          {"06-15-B2.Wheels", "B2"},
        {"06-15-3if3.Wheels", "3if3"},    {"06-15-A.B.Wheels", "A"},  // up to the first "."
        {"06-15-A.wheels", std::nullopt},                             // the extension is compared byte for byte
        {"06-16-A.Wheels", std::nullopt}, {"06-15-A.Wheels.bak", std::nullopt},
        {"06-15-A", std::nullopt},
    };
    for (const NameCase& c : cases) EXPECT_EQ(FormulaOfFileName(c.fileName, "06-15"), c.formula) << c.fileName;
}

TEST(ListFormulas, ListsTheMatchingFilesSortedAndNothingForAMissingFolder) {
    TempProgramFolder folder;
    // The test removes the shipped folder, so only the files written here can be listed.
    fs::remove_all(folder.File("Formula"));  // without the shipped wheels
    for (const char* name : {"06-15-B2.Wheels", "06-15-A.Wheels", "06-15-A.wheels", "06-16-A.Wheels", ".06-15-H.Wheels",
                             "05-15-A.Wheels", "06-15-C.B.Wheels"})
        folder.WriteFile(std::string("Formula/") + name, "1 2 3 4 5 6\r\n");
    // A folder whose name matches the pattern is still not a pattern file, so "D" must not appear
    // in the list.
    folder.WriteFile("Formula/06-15-D.Wheels/inside.txt", "a folder is no pattern file");
    // The list is sorted, and "A" appears once even though "06-15-A.wheels" also exists. Another
    // key, a leading ".", and a wrong extension are all excluded, and "C.B" gives "C".
    EXPECT_EQ(ListFormulas(folder.File("Formula"), "06-15"), (Texts{"A", "B2", "C"}));
    // A missing folder gives an empty list rather than an exception.
    EXPECT_EQ(ListFormulas(folder.File("NoSuchFolder"), "06-15"), Texts{});
}

struct BonusCase {
    bool allMode;
    const char* memo;
    int bonusBalls;
    int32_t multiplier;
};

// The cases give, in mode all, the count of ways to choose the bonus balls from the memo's
// numbers: C(3,1)=3, C(3,2)=3, C(1,2)=0 and C(5,3)=10. The result is 1 outside mode all, for zero
// bonus balls, and for an empty memo.
TEST(BonusMultiplier, CountsTheBonusNumbersInModeAll) {
    const BonusCase cases[] = {
        {true, "01 02 03", 1, 3},
        {true, "01 02 03", 2, 3},
        {true, "01", 2, 0},
        {true, "", 1, 1},
        {false, "01 02 03", 1, 1},
        {true, "01 02 03", 0, 1},
        {true, "01 02 03 04 05", 3, 10},
    };
    for (const BonusCase& c : cases)
        EXPECT_EQ(BonusMultiplier(c.allMode, c.memo, c.bonusBalls), c.multiplier) << c.memo << " " << c.bonusBalls;
}

// The selected-number text is passed through unchanged, trailing blank included.
TEST(SummaryLines, AreTheThreeLinesOfTheSummary) {
    EXPECT_EQ(SummaryLines(10, 252, "01 02 "),
              (Texts{"Total Selected: 10 Numbers.", "Total: 252 Combinations.", "Selected Numbers: 01 02 "}));
}

TEST(CleanSelection, KeepsEachNumberOnceWithinTheLotteryAndNamesTheRest) {
    // Numbers keep the order of their first appearance. Each repeated number is named once, even 3
    // which appears three times. 0 and 50 fall outside 1 to 49, while 49 itself stays.
    const CleanedSelection cleaned = CleanSelection({40, 3, 12, 3, 0, 50, 12, 3, 49}, 49);
    EXPECT_EQ(cleaned.Numbers, (std::vector<int>{40, 3, 12, 49}));
    EXPECT_EQ(cleaned.Repeated, (std::vector<int>{3, 12}));
    EXPECT_EQ(cleaned.OutOfRange, (std::vector<int>{0, 50}));
    // There is one message line for each nonempty list, and an empty message when nothing was
    // removed.
    EXPECT_EQ(CleanedSelectionMessage(cleaned, 49), "Numbers listed more than once are selected once: 3 12.\n"
                                                    "Numbers outside 1 to 49 are left out: 0 50.");
    EXPECT_EQ(CleanedSelectionMessage(CleanSelection({5, 9}, 49), 49), "");
    EXPECT_EQ(NumberTexts({40, 3}), (Texts{"40", "03"}));
    EXPECT_EQ(JoinTexts({"40", "03", "12"}), "40 03 12");
}

// Each refusal throws an Exception whose message contains the quoted text or phrase paired with
// it. The refusals cover a one-digit text, a repeat, "81", "00", and 81 entries.
TEST(CheckWheelSelection, RefusesWhatNoWheelCanHold) {
    EXPECT_NO_THROW(CheckWheelSelection({"40", "03", "12"}));
    const std::pair<Texts, const char*> refused[] = {
        {{"40", "3"}, "\"3\""}, {{"40", "03", "40"}, "40 more than once"}, {{"81"}, "\"81\""},
        {{"00"}, "\"00\""},     {Texts(81, "01"), "at most 80"},
    };
    for (const auto& [selection, named] : refused) {
        try {
            CheckWheelSelection(selection);
            ADD_FAILURE() << named;
        } catch (const Exception& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

struct ArrangedCase {
    const char* typed;
    Texts stored;         // empty: refused
    const char* problem;  // part of the message
};

// The stored order is padded to two digits, so a typed "5" is stored as "05", while "005" is
// refused as a malformed number.
TEST(CheckArrangedOrder, AcceptsExactlyTheSelectedNumbersEachOnce) {
    const Texts selection{"05", "17", "33"};
    const ArrangedCase cases[] = {
        {"33 05 17", {"33", "05", "17"}, ""},
        {"  33   5  17 ", {"33", "05", "17"}, ""},  // runs of blanks, one digit
        {"33 05", {}, "Error Numbers Count"},
        {"33 05 17 40", {}, "Error Numbers Count"},
        {"33 05 40", {}, "Not among the selected numbers: 40."},
        {"33 05 05", {}, "Typed more than once: 05."},
        {"33 005 17", {}, "Not numbers of one or two digits: 005."},
        {"33 x 17", {}, "Not numbers of one or two digits: x."},
        {"33\r\n05 17", {}, "Error Numbers Count"},  // a line break is no separator
    };
    for (const ArrangedCase& c : cases) {
        // SplitArrangedText splits on runs of blanks only; CheckArrangedOrder then compares the
        // pieces with the selection.
        const ArrangedOrder order = CheckArrangedOrder(SplitArrangedText(c.typed), selection);
        EXPECT_EQ(order.Numbers, c.stored) << c.typed;
        // An empty problem is found at position 0 of any message, so for accepted orders only the
        // next check decides.
        EXPECT_NE(order.Problem.find(c.problem), std::string::npos) << c.typed << ": " << order.Problem;
        EXPECT_EQ(order.Problem.empty(), !c.stored.empty()) << c.typed;
    }
}

TEST(SplitArrangedText, AnEmptyTextIsOneEmptyEntry) {
    // The empty text gives one empty entry, while blanks around numbers give no empty entries.
    EXPECT_EQ(SplitArrangedText(""), Texts{""});
    EXPECT_EQ(SplitArrangedText(" 33  05 "), (Texts{"33", "05"}));
}

// The ".Num" extension is compared case by case, so "set1.num" still gets ".Num" appended.
TEST(SelectedNumbersFileName, AppendsTheExtensionUnlessItIsThereExactly) {
    EXPECT_EQ(SelectedNumbersFileName("/d/set1"), "/d/set1.Num");
    EXPECT_EQ(SelectedNumbersFileName("/d/set1.Num"), "/d/set1.Num");
    EXPECT_EQ(SelectedNumbersFileName("/d/set1.num"), "/d/set1.num.Num");
}

}  // namespace
