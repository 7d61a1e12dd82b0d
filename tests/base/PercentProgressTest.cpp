// Work counted in units and told in whole per cent, across parts.
#include "base/PercentProgress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Done counts units within the current part only; EndsPart sends the report to EndPart instead of
// Reached.
struct Report {
    uint64_t Done;  // of the current part
    bool EndsPart;
};

struct ProgressCase {
    const char* Name;
    uint64_t Total;
    std::vector<Report> Reports;
    std::vector<int> Told;  // with Finish at the end
};

// Per cents are floored: with a total of 3, Done 1 is 33.3, told as 33. After EndPart(100) of 200,
// Reached(1) stands at 101 units, 50.5 per cent, so nothing is told until 150 gives 75.
TEST(PercentProgress, TellsEachRiseOfTheWholePerCentOnceAcrossParts) {
    const ProgressCase cases[] = {
        {"a count below the next per cent tells nothing", 1000, {{9, false}, {10, false}, {19, false}}, {1, 100}},
        {"a jump tells where it lands", 3, {{1, false}, {2, false}, {3, false}}, {33, 66, 100}},
        {"a second part counts on from the first",
         200,
         {{50, false}, {100, true}, {1, false}, {50, false}},
         {25, 50, 75, 100}},
        {"the end of the work tells 100 once", 50, {{50, true}}, {100}},
        {"Finish tells 100 for work that fell short", 1000, {{999, false}}, {99, 100}},
        {"no work at all", 0, {{0, true}, {0, true}}, {100}},
        {"a count past the total tells 100", 10, {{25, false}}, {100}},
    };
    for (const ProgressCase& c : cases) {
        std::vector<int> told;
        PercentProgress progress(c.Total, [&](int percent) { told.push_back(percent); });
        for (const Report& report : c.Reports) {
            if (report.EndsPart)
                progress.EndPart(report.Done);
            else
                progress.Reached(report.Done);
        }
        // The second Finish checks that 100 is told once, also when EndPart already reached the
        // total.
        progress.Finish();
        progress.Finish();
        EXPECT_EQ(told, c.Told) << c.Name;
        EXPECT_EQ(progress.Percent(), 100) << c.Name;
    }
}

TEST(PercentProgress, EveryPerCentOfUnitByUnitWorkIsToldInOrder) {
    for (const uint64_t total : {100u, 250u, 1001u, 77777u}) {
        std::vector<int> told;
        PercentProgress progress(total, [&](int percent) { told.push_back(percent); });
        // Done restarts at 1 in the second part; with 1001 the parts hold 500 and 501 units, so an
        // odd total is covered.
        for (uint64_t done = 1; done <= total / 2; ++done) progress.Reached(done);
        progress.EndPart(total / 2);
        for (uint64_t done = 1; done <= total - total / 2; ++done) progress.Reached(done);
        std::vector<int> every;
        for (int percent = 1; percent <= 100; ++percent) every.push_back(percent);
        EXPECT_EQ(told, every) << total;
    }
}

TEST(PercentProgress, APartOfDoubleWeightTakesTwiceItsShareOfTheBar) {
    std::vector<int> told;
    // Each pair is a part's units and its weight, the first part filling 1/3 of the bar:
    // Reached(50) is 16.7, told as 16.
    PercentProgress progress({{100, 1}, {100, 2}}, [&](int percent) { told.push_back(percent); });
    progress.Reached(50);
    progress.EndPart(100);
    EXPECT_EQ(told, (std::vector<int>{16, 33}));
    progress.Reached(50);
    EXPECT_EQ(progress.Percent(), 66);
    for (uint64_t done = 51; done <= 100; ++done) progress.Reached(done);
    std::vector<int> expected{16, 33, 66};  // then each per cent, a unit being 2/3 of one
    for (int percent = 67; percent <= 100; ++percent) expected.push_back(percent);
    EXPECT_EQ(told, expected);
}

// Without a total or a callback, reports and Finish leave Percent at 0, where watched work ends at
// 100.
TEST(PercentProgress, WorkThatNobodyWatchesTellsNothing) {
    PercentProgress progress;
    progress.Reached(5);
    progress.EndPart(10);
    progress.Finish();
    EXPECT_EQ(progress.Percent(), 0);
}

}  // namespace
