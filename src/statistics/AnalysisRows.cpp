/*
 * Turns the lines of a drawings file into a drawing range and into the first fields of analysis
 * rows, then feeds calculator values into the later fields. DrawingsFromTo picks the range.
 * DrawingRows lays it out as rows, NumbersTexts and PickRange hand its numbers texts on, and
 * PutColumn fills one measure field at a time.
 */
#include "statistics/AnalysisRows.h"

#include "base/DrawingsInFile.h"
#include "platform/text/Convert.h"

#include <algorithm>
#include <stdexcept>

DrawingRange DrawingsFromTo(const std::vector<std::string>& lines, const std::string& from, const std::string& to,
                            RepeatedLabels repeated) {
    DrawingRange range;
    // An empty `from` returns before any line is read.
    if (from.empty()) return range;
    bool open = false;
    std::string previous;
    for (const std::string& line : lines) {
        DrawingRow drawing{DrawingLabel(line), DrawingNumbersText(line)};
        if (repeated == RepeatedLabels::Skip) {
            // Only back-to-back repeats are caught. Labels A, A, B, A keep the first A, then B,
            // then the last A.
            if (drawing.Label == previous) continue;
            previous = drawing.Label;
        }
        // The `from` test comes first. When `to` equals `from`, every matching line takes this
        // branch, so the range never breaks early.
        if (drawing.Label == from) {
            open = true;
            range.push_back(std::move(drawing));
        } else if (open) {
            const bool last = drawing.Label == to;
            range.push_back(std::move(drawing));
            // The `to` line is pushed before the break, so it ends up inside the range.
            if (last) break;
        }
    }
    return range;
}

std::vector<AnalysisRow> DrawingRows(const DrawingRange& range, int width) {
    std::vector<AnalysisRow> rows;
    rows.reserve(range.size());
    for (const DrawingRow& drawing : range) {
        AnalysisRow row(static_cast<size_t>(std::max(width, 0)));
        // A row narrower than two fields holds what fits.
        if (row.size() > 0) row[0] = drawing.Label;
        if (row.size() > 1) row[1] = drawing.Numbers;
        rows.push_back(std::move(row));
    }
    return rows;
}

DrawingTexts NumbersTexts(const DrawingRange& range) {
    DrawingTexts texts;
    texts.reserve(range.size());
    for (const DrawingRow& drawing : range) texts.push_back(drawing.Numbers);
    return texts;
}

std::vector<std::vector<int>> PickRange(const DrawingRange& range, const std::vector<int>& positions) {
    return PickEachDrawing(NumbersTexts(range), positions);
}

std::string JoinedNumbers(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) {
        if (!text.empty()) text += ' ';
        text += NumberText(n);
    }
    return text;
}

void PutColumn(std::vector<AnalysisRow>& rows, int field, const ValueTexts& values, int offset) {
    // Every row from the offset on needs one value. For example, 5 rows with offset 1 expect 4
    // values, and an offset at or past the row count expects none.
    const size_t expected = rows.size() > static_cast<size_t>(offset) ? rows.size() - offset : 0;
    if (values.size() != expected)
        throw std::out_of_range("Field " + IntToStr(field) + " has " + IntToStr(static_cast<int64_t>(values.size())) +
                                " values for " + IntToStr(static_cast<int64_t>(expected)) + " rows");
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].at(field) = i < static_cast<size_t>(offset) ? "0" : values[i - offset];
}
