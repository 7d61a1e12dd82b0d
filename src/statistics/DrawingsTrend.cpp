/*
 * Builds the prediction window's trend table and keeps its picks file. A drawing range is chosen
 * by label, each drawing's numbers text is parsed and reduced to the ticked positions, and every
 * hit is marked in the column of its number. The picks of the Next Drawing row travel as one line
 * of two characters per number, read by ReadPicksLine and written by PicksLine, so the two must
 * keep the same layout.
 */
#include "statistics/DrawingsTrend.h"

#include "base/U_generalunit.h"
#include "platform/AtomicFileWriter.h"
#include "platform/text/Convert.h"
#include "statistics/AnalysisRows.h"

#include <fstream>

DrawingRange SelectDrawingRange(const std::vector<std::string>& lines, const std::string& from, const std::string& to) {
    // Repeated labels inside the range are taken rather than skipped.
    return DrawingsFromTo(lines, from, to, RepeatedLabels::Take);
}

std::vector<int> PickTickedPositions(const std::vector<int>& numbers, const std::vector<int>& positions) {
    std::vector<int> picked;
    picked.reserve(positions.size());
    for (int p : positions)
        if (p >= 1 && p <= static_cast<int>(numbers.size())) picked.push_back(numbers[static_cast<size_t>(p - 1)]);
    return picked;
}

std::vector<AnalysisRow> TrendRows(const DrawingRange& range, const std::vector<int>& positions,
                                   const TrendMark& mark) {
    std::vector<AnalysisRow> rows;
    rows.reserve(range.size());
    for (const DrawingRow& drawing : range) {
        const std::vector<int> hits = PickTickedPositions(ParseNumberList(Trim(drawing.Numbers)), positions);
        AnalysisRow row(1 + TrendNumberColumns);
        row[0] = drawing.Label;
        for (int n : hits) {
            if (n < 1 || n > TrendNumberColumns) continue;
            // A number drawn at two positions writes the same cell twice, so it is still marked
            // once.
            row[static_cast<size_t>(n)] = mark.Digit ? NumberText(n) : mark.Sign;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

AnalysisRow NextDrawingRow(const std::vector<std::string>& picks) {
    AnalysisRow row(1 + TrendNumberColumns);
    row[0] = NextDrawingLabel;
    for (size_t i = 0; i < picks.size() && i < static_cast<size_t>(TrendNumberColumns); ++i) row[i + 1] = picks[i];
    return row;
}

std::vector<std::string> ReadPicksLine(const std::string& line, int highest) {
    std::vector<std::string> cells;
    for (int n = 1; n <= highest; ++n) {
        // Number n owns characters 2n - 2 and 2n - 1: for 7 the pair at offset 12 is read, and it
        // is a pick only when it is "07".
        const size_t at = static_cast<size_t>(2 * (n - 1));
        const std::string pair = at + 2 <= line.size() ? line.substr(at, 2) : std::string();
        cells.push_back(pair == NumberText(n) ? pair : NotPicked);
    }
    return cells;
}

std::string PicksLine(const std::vector<std::string>& cells, int highest) {
    std::string line;
    for (int n = 1; n <= highest; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        const std::string title = NumberText(n);
        // Only a cell equal to its own number's text is written as that text, so every number
        // takes exactly two characters and ReadPicksLine reads the line back unchanged.
        line += i < cells.size() && cells[i] == title ? title : NotPicked;
    }
    return line;
}

std::string PicksText(const std::vector<std::string>& cells) {
    std::string text;
    for (const std::string& cell : cells)
        if (cell != NotPicked) text += cell + ' ';
    return text;
}

std::vector<std::string> ReadPicksFile(const std::string& path, int highest) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    if (file) std::getline(file, line);
    // Drops the CR of the CR LF that WritePicksFile ends its line with; a missing or empty file
    // leaves the line empty, so every cell reads as NotPicked.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return ReadPicksLine(line, highest);
}

void WritePicksFile(const std::string& path, const std::vector<std::string>& cells, int highest) {
    AtomicFileWriter file(path);
    const std::string line = PicksLine(cells, highest) + "\r\n";
    file.Write(line.data(), line.size());
    // The file is committed only after the whole line has been written.
    file.Commit();
}
