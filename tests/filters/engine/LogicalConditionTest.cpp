// The logical condition box read once, by one reader for the start command's
// check and for the run.
#include "filters/engine/LogicalCondition.h"
#include "filters/engine/U_filters.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each case pairs a text with the exact list ReadLogicalCondition must return, so both the order
// and the count of entries matter.
struct AcceptedText {
    std::string text;
    std::vector<int> matchCounts;
};

class AcceptedLogicalText : public ::testing::TestWithParam<AcceptedText> {};

TEST_P(AcceptedLogicalText, GivesTheMatchCounts) {
    EXPECT_EQ(ReadLogicalCondition(GetParam().text), GetParam().matchCounts);
}

// Blank or whitespace-only text reads as LogicAnd, and surrounding spaces, tabs and CR LF are
// trimmed. A range expands in place, so "1-3 5" gives 1, 2, 3, 5, while a descending "3-1" gives
// an empty list, as "null" does. In "1000001 3" the first entry comes back as LogicAnd.
INSTANTIATE_TEST_SUITE_P(Texts, AcceptedLogicalText,
                         ::testing::Values(AcceptedText{"AND", {LogicAnd}}, AcceptedText{"OR", {LogicOr}},
                                           AcceptedText{"", {LogicAnd}}, AcceptedText{" AND ", {LogicAnd}},
                                           AcceptedText{"\tOR\r\n", {LogicOr}}, AcceptedText{"   ", {LogicAnd}},
                                           AcceptedText{"2", {2}}, AcceptedText{"1-3 5", {1, 2, 3, 5}},
                                           AcceptedText{" 1-2 ", {1, 2}}, AcceptedText{"3-1", {}},
                                           AcceptedText{"null", {}}, AcceptedText{"1000001 3", {LogicAnd, 3}}),
                         [](const ::testing::TestParamInfo<AcceptedText>& info) { return CaseName(info.param.text); });

class RefusedLogicalText : public ::testing::TestWithParam<std::string> {};

// A return without a throw is reported as a failure. Any exception other than
// ELogicalConditionError escapes the catch and fails the test.
TEST_P(RefusedLogicalText, RaisesTheFormatError) {
    try {
        ReadLogicalCondition(GetParam());
        ADD_FAILURE() << "accepted '" << GetParam() << "'";
    } catch (const ELogicalConditionError& error) {
        EXPECT_STREQ(error.what(), "[Logical Condition] formate error!");
    }
}

// Keywords must be upper case and stand alone. "1  2" is refused, though " 1-2 " is accepted, so
// leading and trailing spaces are trimmed but items take exactly one space between them. Open
// ranges, commas and letters are refused.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedLogicalText,
                         ::testing::Values("and", "Or", "AND OR", "ANDOR", "1  2", "3-", "-2", "1,2", "x"),
                         TextCaseName());

}  // namespace
