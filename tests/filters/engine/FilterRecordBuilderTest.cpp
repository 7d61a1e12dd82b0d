// One checked row of table Filters turned into a filter record, with the
// start command's messages for rows it refuses.
#include "filters/engine/FilterRecordBuilder.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fills the fields in the order type, caption, condition, tag, positions, hold and memo, which
// must match the member order of FilterRowTexts; by default a row has no positions, holds, and has
// no memo.
FilterRowTexts Row(std::string type, std::string caption, std::string condition, std::string tag,
                   std::string includePos = "", std::string holdRemove = "1", std::string memo = "") {
    return {std::move(type),       std::move(caption),    std::move(condition), std::move(tag),
            std::move(includePos), std::move(holdRemove), std::move(memo)};
}

TEST(FilterRecordBuilder, ASimpleRowGivesValuesPositionsAndTheCommonMembers) {
    // The width 6 passed last bounds the positions; the range "1-3" expands in place, so "1-3 5"
    // gives 1, 2, 3, 5, and tag "1" becomes kind 1.
    const TFilters_Structure r = *BuildFilterRecord(Row("1", "Odd", "1-3 5", "1", "1 2 6", "1"), 6);
    EXPECT_EQ(r.Values, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(r.Positions, (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(r.Caption, "Odd");
    EXPECT_EQ(r.FilterType, 1);
    EXPECT_EQ(r.FilterKind, 1);
    EXPECT_TRUE(r.Hold);
    EXPECT_EQ(r.Hits, 0);
    // A simple row leaves every member of the combined and group routes empty, and its hit count
    // starts at zero.
    EXPECT_TRUE(r.ItemGroups.empty() && r.ItemCodes.empty() && r.Connector.empty());
}

TEST(FilterRecordBuilder, OnlyTheExactTextOneHolds) {
    // Padding, a leading zero and any other digit all give a filter that removes rather than an
    // error.
    for (const char* hold : {"0", "", " 1", "1 ", "01", "2"})
        EXPECT_FALSE(BuildFilterRecord(Row("1", "Odd", "1", "1", "1", hold), 6)->Hold) << "'" << hold << "'";
}

TEST(FilterRecordBuilder, PositionsUpToTheTicketWidthAndBelowOnePass) {
    // An empty positions text gives no positions, and position 0 passes as well as 6, the width
    // itself; 7 is refused below.
    EXPECT_EQ(BuildFilterRecord(Row("1", "Odd", "1", "1", "", "1"), 6)->Positions, std::vector<int>{});
    EXPECT_EQ(BuildFilterRecord(Row("1", "Odd", "1", "1", "0 6", "1"), 6)->Positions, (std::vector<int>{0, 6}));
}

TEST(FilterRecordBuilder, AdvancedRowsAreReadByTheReaderOfTheirRoute) {
    // "9 9" would be past the width of 6, yet no error is raised, because combined rows never read
    // IncludePos.
    const TFilters_Structure combined =
        *BuildFilterRecord(Row("2", "Adv Number Count", "......", "22", "9 9", "1", "Odd[1 2 ][1]|$1OR"), 6);
    EXPECT_EQ(combined.FilterType, 2);
    EXPECT_EQ(combined.ItemCodes, std::vector<int>{1});
    EXPECT_EQ(combined.ItemPositions, (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(combined.Connector, std::vector<int>{LogicOr});
    EXPECT_TRUE(combined.Positions.empty()) << "IncludePos is read for simple rows only";

    const TFilters_Structure divided =
        *BuildFilterRecord(Row("3", "Divided by 3", "......", "29", "", "0", "3 6 9[1 2 ][1]|$1AND"), 6);
    EXPECT_EQ(divided.FilterType, 3);
    EXPECT_FALSE(divided.Hold);
    EXPECT_EQ(divided.ItemGroups, (std::vector<std::vector<int>>{{3, 6, 9}}));

    const TFilters_Structure history =
        *BuildFilterRecord(Row("3", "Delete History Drawings", "......", "38", "", "1", "1 2 3 4 5 6|1 2 3&3 4"), 6);
    EXPECT_EQ(history.ItemGroups, (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(history.Positions, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(history.ItemValues, (std::vector<std::vector<int>>{{3, 4}}));
}

TEST(FilterRecordBuilder, RowsOfAnotherTypeAddNothing) {
    // The type must be exactly "1", "2" or "3"; any other type gives no record, and the empty
    // condition and the tag "x" are never looked at.
    for (const char* type : {"", "4", " 1", "1 "})
        EXPECT_FALSE(BuildFilterRecord(Row(type, "Odd", "", "x"), 6).has_value()) << "'" << type << "'";
}

// Rows refused with the start command's own message.
struct RefusedRow {
    // Becomes the generated test name, so each must be unique and usable as an identifier.
    const char* name;
    FilterRowTexts row;
    const char* message;
};

class RefusedRows : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedRows, RaiseTheMessageNamingTheFilter) {
    // Only EFilterRowError is caught, so another exception type fails the case, and a row that is
    // accepted adds a failure.
    try {
        BuildFilterRecord(GetParam().row, 6);
        ADD_FAILURE() << "no error";
    } catch (const EFilterRowError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Blanks alone are a format error, not an empty condition; the connector word is matched by case,
// so "and" is refused, and a blank between the locked number and its bracket is refused too.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedRows,
    ::testing::Values(
        RefusedRow{"EmptySimple", Row("1", "Odd", "", "1", "1"), "Filter Name: [Odd] condition is empty!"},
        RefusedRow{"EmptyCombined", Row("2", "Sums", "", "23"), "Filter Name: [Sums] condition is empty!"},
        RefusedRow{"EmptyGroup", Row("3", "Range Filter", "", "25"), "Filter Name: [Range Filter] condition is empty!"},
        RefusedRow{"BlanksOnly", Row("1", "Odd", "   ", "1", "1"), "Filter Name: [Odd] condition formate error!"},
        RefusedRow{"NoNumberList", Row("1", "Odd", "1,2", "1", "1"), "Filter Name: [Odd] condition formate error!"},
        RefusedRow{"CombinedTagNoInteger", Row("2", "Sums", "......", "x", "", "1", "Odd[1 ][1]|$1AND"),
                   "Filter Name: [Sums] condition formate error!"},
        RefusedRow{"CombinedMemo", Row("2", "Sums", "......", "22", "", "1", "Odd[1 ][1]|$1and"),
                   "Filter Name: [Sums] condition formate error!"},
        RefusedRow{"GroupMemo", Row("3", "Hot-Cold Filter", "......", "39", "", "1", "1 2[1 ][x]|$1AND"),
                   "Filter Name: [Hot-Cold Filter] condition formate error!"},
        RefusedRow{"LockedMemo", Row("3", "Locked Numbers", "......", "28", "", "1", "7 [1][1 ][1]|$1AND"),
                   "Filter Name: [Locked Numbers] condition formate error!"},
        RefusedRow{"PositionPastTheTicket", Row("1", "Odd", "1", "1", "1 2 7"),
                   "Filter Name: [Odd] positon formate error!"},
        // Positions texts are bounded like numbers texts, before any range is expanded.
        RefusedRow{"HugePositionRange", Row("1", "Odd", "1", "1", "1-00200213"),
                   "Filter Name: [Odd] Positions \"1-00200213\": more than 80 positions"},
        RefusedRow{"PositionAboveEighty", Row("1", "Odd", "1", "1", "1 81"),
                   "Filter Name: [Odd] Positions \"1 81\": position 81 is above 80"},
        RefusedRow{"GroupItemPositions",
                   Row("3", "Number Groups Filter", "......", "26", "", "1", "01 02[1-900 ][1]|$1AND"),
                   "Filter Name: [Number Groups Filter] Positions \"1-900\": more than 80 positions"},
        RefusedRow{"HistoryPositions",
                   Row("3", "Delete History Drawings", "......", "38", "", "1", "1 2 3 4 5 6|1 99&3 4"),
                   "Filter Name: [Delete History Drawings] Positions \"1 99\": position 99 is above 80"}),
    [](const ::testing::TestParamInfo<RefusedRow>& info) { return std::string(info.param.name); });

// Tag "x" and the double blank would each raise EConvertError, so the throw of EFilterRowError
// shows that the empty condition is checked first.
TEST(FilterRecordBuilder, AnEmptyConditionIsReportedBeforeAnythingElseIsRead) {
    EXPECT_THROW(BuildFilterRecord(Row("1", "Odd", "", "x", "1  2"), 6), EFilterRowError);
}

// A known kind is refused when its route does not serve it: tag 26 under type 2, and under type 3
// with a caption other than the group filters read here.
TEST(FilterRecordBuilder, AKindNoEvaluatorServesIsItsOwnErrorNotAFormatError) {
    for (const FilterRowTexts& row :
         {Row("1", "Kind 40", "1", "40", "1"), Row("2", "Groups", "......", "26", "", "1", "Odd[1 ][1]|$1AND"),
          Row("3", "Some Other Filter", "......", "26", "", "1", "1[1 ][1]|$1AND")}) {
        try {
            BuildFilterRecord(row, 6);
            ADD_FAILURE() << row.ConditionCaption << ": no error";
        } catch (const EFilterKindError& error) {
            EXPECT_EQ(std::string(error.what()), "Filter Name: [" + row.ConditionCaption + "] unknown filter kind!");
        }
    }
}

// These rows raise the conversion error rather than EFilterRowError, so the message shown is the
// converter's own, not one naming the filter.
TEST(FilterRecordBuilder, UnreadableTagsAndPositionsOfSimpleAndGroupRowsPassToTheErrorDisplay) {
    // Not the command's own messages: the conversion error itself.
    EXPECT_THROW(BuildFilterRecord(Row("1", "Odd", "1", "x", "1"), 6), EConvertError);
    EXPECT_THROW(BuildFilterRecord(Row("1", "Odd", "1", "1", "1  2"), 6), EConvertError);
    EXPECT_THROW(BuildFilterRecord(Row("3", "Range Filter", "......", "", "", "1", "1-9[1 ][1]|$1AND"), 6),
                 EConvertError);
    // The handlers are tried in order, so a double blank reported as the command's own message
    // fails here, while the conversion error is caught and passes.
    try {
        BuildFilterRecord(Row("1", "Odd", "1", "1", "1  2"), 6);
    } catch (const EFilterRowError&) {
        ADD_FAILURE() << "taken for the command's own message";
    } catch (const EConvertError&) {
    }
}

TEST(FilterRecordBuilder, ReadsTheColumnsOfTheCurrentRowOfTableFilters) {
    // The table is read from a temporary copy of the program folder, so the edits below do not
    // change the stored data.
    TempProgramFolder folder;
    TADOConnection connection("daConnect");
    connection.SetConnectionString("Data Source=" + folder.File("Data/Quorvant_data.mdb"));
    connection.Open();
    TADOQuery query("tmpQuery", &connection);
    query.SetSQL("select * from Filters where Condition_Type = '3' and Condition_Caption = 'Locked Numbers'");
    query.Open();
    query.Edit();
    query.FieldByName("Condition").SetAsString("......");
    query.FieldByName("IncludePos").SetAsString("1 2");
    query.FieldByName("HoldRemove").SetAsString("0");
    query.FieldByName("Condition_Memo").SetAsString("07[14][1 2 ][1]|$1AND");
    // Post writes the edits back before the row is read; ReadFilterRow then takes its texts from
    // the query's current row.
    query.Post();

    const FilterRowTexts row = ReadFilterRow(query);
    EXPECT_EQ(row.ConditionType, "3");
    EXPECT_EQ(row.ConditionCaption, "Locked Numbers");
    EXPECT_EQ(row.Condition, "......");
    // The tag was not edited above, so "28" is the value stored in the table for this row.
    EXPECT_EQ(row.ConditionTag, "28");
    EXPECT_EQ(row.IncludePos, "1 2");
    EXPECT_EQ(row.HoldRemove, "0");
    EXPECT_EQ(row.ConditionMemo, "07[14][1 2 ][1]|$1AND");
}

}  // namespace
