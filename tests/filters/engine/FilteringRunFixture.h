#pragma once
// A filtering run over a ticket store in a fresh program folder: the store in
// Data/, the lottery folder beside it, and helpers to make filters and to read
// the marks the run wrote.
#include "filters/engine/FilteringRun.h"
#include "filters/engine/SimpleKindChecks.h"
#include "filters/engine/U_filters.h"
#include "support/ProgramFolder.h"
#include "tickets/StoreBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// A simple filter over the given positions.
inline TFilters_Structure SimpleRecord(const std::string& caption, int kind, std::vector<int> values,
                                       std::vector<int> positions, bool hold = true) {
    TFilters_Structure record = NewFilterRecord(caption, 1, kind, hold ? "1" : "0");
    record.Values = std::move(values);
    record.Positions = std::move(positions);
    return record;
}

// The status letters of the tickets of store bytes, in order ("tty..."), read
// straight from the bytes: the letter before each "w".
inline std::string Marks(const std::string& bytes) {
    std::string marks;
    for (std::size_t i = 1; i < bytes.size(); ++i)
        if (bytes[i] == 'w') marks += bytes[i - 1];
    return marks;
}

// The store bytes without page marks.
inline std::string WithoutPageMarks(const std::string& bytes) {
    std::string out;
    for (const char c : bytes)
        if (c != 'p') out += c;
    return out;
}

class FilteringRunTest : public ProgramFolderTest {
protected:
    void SetUp() override { std::filesystem::create_directories(Lottery()); }

    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
    std::string Lottery() const { return folder.File("Lottery 6-49/"); }
    std::string Copy() const { return Lottery() + "tmp.Txt"; }
    std::string StoreBytes() const { return ReadBytes(Store()); }

    FilteringResult Run(
        std::vector<TFilters_Structure> filters, const std::string& logicalText = "AND",
        const FilteringStopRequest& stop = [](int64_t) { return false; }) {
        return RunFiltering(FilteringInputs{std::move(filters), logicalText, Store(), Lottery()}, stop);
    }

    LotteryStateScope lottery{49, {3, 11, 19, 26, 38, 45}};
};
