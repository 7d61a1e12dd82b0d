#pragma once
// The distribution of one column of an analysis table: the line chart of its
// values over the rows, and the frequency of each value with totals and extremes
// in table tmp:
//
//   value rows   value | count | share (count / n in single precision, "%.2f%%")
//                in ascending byte order of the texts (10 before 9)
//   "Total"      n | "100%"
//   and, when there is a value: "Max Frequency", "Min Frequency" (the largest and
//   smallest count), "Max", "Min" (the distinct values with the largest and the
//   smallest integer reading, written as the column writes them), "Average" (the
//   mean of the integer readings of the distinct values, "%.2f"), field 2 empty.
//
// The integer reading of a text is its value, 0 when it is not a whole number.
#include <array>
#include <string>
#include <vector>

class TADOQuery;

// One row of the column: the row's label (field 0) and the column's text; an
// empty text leaves the row out of the chart and the counts.
struct ColumnCell {
    std::string Label;
    std::string Value;
};

struct ChartPoint {
    int X;              // the row's index in the table, counting the rows left out
    int Y;              // the value's integer reading
    std::string Label;  // the row's label
};

using DistributionRow = std::array<std::string, 3>;

struct ColumnDistribution {
    std::vector<ChartPoint> Points;
    std::vector<DistributionRow> Rows;  // table tmp's rows, in order
};

ColumnDistribution DistributeColumn(const std::vector<ColumnCell>& cells);

// Field 0 and field `field` of every row of the query, in table order; a field
// the table lacks reads empty. The query's cursor does not move.
std::vector<ColumnCell> ReadColumnCells(TADOQuery& table, int field);

// Empties table tmp ("delete from tmp", then "select * from tmp" on the query)
// and writes the rows in order in one transaction; the query is left on its
// first row.
void WriteDistributionRows(TADOQuery& tmp, const std::vector<DistributionRow>& rows);

// The column of the table distributed into table tmp; returns the chart's points
// and the rows written.
ColumnDistribution WriteColumnDistribution(TADOQuery& table, int field, TADOQuery& tmp);
