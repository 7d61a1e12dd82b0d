/*
 * Reads one column of an analysis table, counts its values, and writes the counts with totals and
 * extremes into table tmp, returning the chart points as well. WriteColumnDistribution runs
 * ReadColumnCells, DistributeColumn and WriteDistributionRows in that order, and only the last of
 * these writes anything.
 */
#include "statistics/ColumnDistribution.h"

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/text/Convert.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

namespace {

int Reading(const std::string& text) {
    const std::optional<int32_t> value = TryStrToInt(text);
    // Empty text and any text that is not a whole number read as 0.
    return value ? *value : 0;
}

std::string Formatted(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

ColumnDistribution DistributeColumn(const std::vector<ColumnCell>& cells) {
    ColumnDistribution result;
    std::map<std::string, int> counts;  // std::string orders by bytes
    int n = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const ColumnCell& cell = cells[i];
        // Empty cells are skipped but i still counts them, so X keeps the row's table index. For
        // example, cells "3", "", "5" give points at X 0 and X 2.
        if (cell.Value.empty()) continue;
        result.Points.push_back({static_cast<int>(i), Reading(cell.Value), cell.Label});
        ++counts[cell.Value];
        ++n;
    }

    for (const auto& [value, count] : counts) {
        // The share goes through single precision: one in three prints as 33.33.
        const float share = static_cast<float>(count) / static_cast<float>(n) * 100.0f;
        result.Rows.push_back({value, IntToStr(count), Formatted(static_cast<double>(share)) + "%"});
    }
    result.Rows.push_back({"Total", IntToStr(n), "100%"});
    // With no values, only the Total row (count 0) is written. The extremes below need at least
    // one counted value.
    if (counts.empty()) return result;

    int maxCount = 0;
    // minCount starts at n, which no single count can exceed.
    int minCount = n;
    const std::string* largest = nullptr;
    const std::string* smallest = nullptr;
    double sum = 0;
    for (const auto& [value, count] : counts) {
        maxCount = std::max(maxCount, count);
        minCount = std::min(minCount, count);
        const int reading = Reading(value);
        // Equal readings keep the byte order: the last for Max, the first for Min.
        if (!largest || reading >= Reading(*largest)) largest = &value;
        if (!smallest || reading < Reading(*smallest)) smallest = &value;
        sum += reading;
    }
    result.Rows.push_back({"Max Frequency", IntToStr(maxCount), ""});
    result.Rows.push_back({"Min Frequency", IntToStr(minCount), ""});
    result.Rows.push_back({"Max", *largest, ""});
    result.Rows.push_back({"Min", *smallest, ""});
    // Averages the distinct values, not the cells. For example, "2", "2", "4" give (2 + 4) / 2 =
    // 3.00.
    result.Rows.push_back({"Average", Formatted(sum / static_cast<double>(counts.size())), ""});
    return result;
}

std::vector<ColumnCell> ReadColumnCells(TADOQuery& table, int field) {
    std::vector<ColumnCell> cells;
    if (!table.Active()) return cells;
    const bool present = field >= 0 && field < table.FieldCount();
    cells.reserve(static_cast<size_t>(table.RecordCount()));
    for (int row = 0; row < table.RecordCount(); ++row)
        cells.push_back({table.CellValue(row, 0).AsString(), present ? table.CellValue(row, field).AsString() : ""});
    return cells;
}

void WriteDistributionRows(TADOQuery& tmp, const std::vector<DistributionRow>& rows) {
    OpenEmptiedTable(tmp, "tmp");
    tmp.DisableControls();
    try {
        std::optional<TCommitScope> commit;
        if (tmp.Connection()) commit.emplace(*tmp.Connection());
        for (const DistributionRow& row : rows) {
            tmp.Append();
            for (size_t i = 0; i < row.size(); ++i) tmp.Fields(static_cast<int>(i)).SetAsString(row[i]);
            tmp.Post();
        }
    } catch (...) {
        tmp.EnableControls();
        throw;
    }
    // First runs while controls are still disabled, so bound controls show the first row once
    // enabled.
    tmp.First();
    tmp.EnableControls();
}

ColumnDistribution WriteColumnDistribution(TADOQuery& table, int field, TADOQuery& tmp) {
    ColumnDistribution distribution = DistributeColumn(ReadColumnCells(table, field));
    WriteDistributionRows(tmp, distribution.Rows);
    return distribution;
}
