#pragma once
// What is a drawing among the lines of a drawings file. Every window and
// command that reads the drawings for an analysis, a check, a pick or a range
// takes them from here, so that they all count the same drawings.
//
// A line is a drawing when the text after its first blank, edge blanks
// ignored, reads as a number list (ParseListedNumbers) of at least
// BallsPerDrawing numbers, and at least one, each from 1 to 80, and its label,
// the text before that blank, can be a date. The label is not read as a date;
// only two kinds of label are refused: one or two digits alone (a drawing
// written without its date, whose first number would be taken for it) and one
// that holds a control character (a tab in place of the blank after the date).
// A date written any other way ("2026-08-05", "8.5.2026", "20260805") or a
// drawing's number ("1523") is a label. Any other line is passed over.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A drawings line's label, the text before its first blank ("" without one),
// and its numbers text, the text after that blank (the whole line without one).
std::string DrawingLabel(std::string_view line);
std::string DrawingNumbersText(std::string_view line);

// The numbers of a drawing line in the order written; nullopt for a line that
// is no drawing.
std::optional<std::vector<int>> DrawingNumbers(std::string_view line, int ballsPerDrawing);

struct DrawingsInFile {
    // The drawings, oldest first, each as "<label> <numbers>" with the numbers
    // as two-digit texts joined by single blanks ("8/1/2026 05 12 33 41 55 07").
    std::vector<std::string> Drawings;
    // The 0-based line of the file each drawing stands on.
    std::vector<std::size_t> Lines;
    // The lines that are no drawing, 0-based and ascending; empty lines and
    // lines of blanks hold nothing and are left out.
    std::vector<std::size_t> PassedOver;

    // The last drawing at or before line `line`; -1 when there is none.
    int LastDrawingUpTo(std::size_t line) const;
};

DrawingsInFile SelectDrawings(const std::vector<std::string>& lines, int ballsPerDrawing);
// The lines that are drawings, as written (blanks and all), in file order: for
// the readers that take a drawing's text as the file holds it.
std::vector<std::string> DrawingLines(const std::vector<std::string>& lines, int ballsPerDrawing);

// The drawings of the file at path; a missing file holds none. Raises
// EFileError, as ReadTextLines does, for a file that cannot be read.
DrawingsInFile ReadDrawingsInFile(const std::string& path, int ballsPerDrawing);
// Every line of the drawings file at path as written, drawing or not; a missing
// file holds none. Raises EFileError for a file that cannot be read.
std::vector<std::string> ReadDrawingsFileLines(const std::string& path);
// Its drawings alone.
std::vector<std::string> ReadDrawings(const std::string& path, int ballsPerDrawing);
// The lines of the file at path that are drawings, as written (DrawingLines).
// Raises EFileError, as ReadTextLines does, for a missing file too: callers to
// whom a missing file is no error test for it first.
std::vector<std::string> ReadDrawingLines(const std::string& path, int ballsPerDrawing);
