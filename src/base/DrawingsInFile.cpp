/*
 * Picks drawings out of a text file's lines. A line counts when its label before the first blank
 * could be a date and the rest parses into at least ballsPerDrawing numbers, each from 1 to
 * MaxListedNumbers. SelectDrawings rewrites each kept line as its label plus NumberText numbers
 * and records the line's index in Lines in ascending order; LastDrawingUpTo depends on that order.
 * Non-blank lines that are refused go to PassedOver. The Read functions chain file reading into
 * these filters.
 */
#include "base/DrawingsInFile.h"

#include "base/TextFileLines.h"
#include "base/U_generalunit.h"
#include "platform/text/Convert.h"

#include <algorithm>

// A line without a blank yields an empty label, which CanBeDate accepts, and its whole text is
// then read as numbers.
std::string DrawingLabel(std::string_view line) {
    const std::size_t blank = line.find(' ');
    return blank == std::string_view::npos ? std::string() : std::string(line.substr(0, blank));
}

std::string DrawingNumbersText(std::string_view line) {
    const std::size_t blank = line.find(' ');
    return std::string(blank == std::string_view::npos ? line : line.substr(blank + 1));
}

namespace {

bool CanBeDate(std::string_view label) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // A label of one or two digits is taken as a number rather than a date, so "12 5 7" is not a
    // drawing.
    if (!label.empty() && label.size() <= 2 && std::all_of(label.begin(), label.end(), isDigit)) return false;
    return std::none_of(label.begin(), label.end(),
                        [](char c) { return IsControlByte(static_cast<unsigned char>(c)); });
}

}  // namespace

std::optional<std::vector<int>> DrawingNumbers(std::string_view line, int ballsPerDrawing) {
    if (!CanBeDate(DrawingLabel(line))) return std::nullopt;
    std::vector<int> numbers;
    try {
        numbers = ParseListedNumbers(Trim(DrawingNumbersText(line)), "The drawing");
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    // More numbers than ballsPerDrawing are kept, because bonus numbers follow; the empty test
    // also covers a ballsPerDrawing of zero or less.
    if (numbers.empty() || static_cast<int>(numbers.size()) < ballsPerDrawing) return std::nullopt;
    for (const int number : numbers)
        if (number < 1 || number > MaxListedNumbers) return std::nullopt;
    return numbers;
}

int DrawingsInFile::LastDrawingUpTo(std::size_t line) const {
    const auto after = std::upper_bound(Lines.begin(), Lines.end(), line);
    return static_cast<int>(after - Lines.begin()) - 1;
}

DrawingsInFile SelectDrawings(const std::vector<std::string>& lines, int ballsPerDrawing) {
    DrawingsInFile drawings;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::optional<std::vector<int>> numbers = DrawingNumbers(line, ballsPerDrawing);
        if (!numbers) {
            // A line of control bytes holds something; only blanks hold nothing.
            if (line.find_first_not_of(' ') != std::string::npos) drawings.PassedOver.push_back(i);
            continue;
        }
        std::string drawing = DrawingLabel(line);
        for (const int number : *numbers) drawing += " " + NumberText(number);
        drawings.Drawings.push_back(std::move(drawing));
        drawings.Lines.push_back(i);
    }
    return drawings;
}

std::vector<std::string> DrawingLines(const std::vector<std::string>& lines, int ballsPerDrawing) {
    std::vector<std::string> drawings;
    for (const std::string& line : lines)
        if (DrawingNumbers(line, ballsPerDrawing)) drawings.push_back(line);
    return drawings;
}

DrawingsInFile ReadDrawingsInFile(const std::string& path, int ballsPerDrawing) {
    return SelectDrawings(ReadDrawingsFileLines(path), ballsPerDrawing);
}

std::vector<std::string> ReadDrawingsFileLines(const std::string& path) {
    return FileExists(path) ? ReadTextLines(path) : std::vector<std::string>();
}

std::vector<std::string> ReadDrawings(const std::string& path, int ballsPerDrawing) {
    return ReadDrawingsInFile(path, ballsPerDrawing).Drawings;
}

std::vector<std::string> ReadDrawingLines(const std::string& path, int ballsPerDrawing) {
    return DrawingLines(ReadTextLines(path), ballsPerDrawing);
}
