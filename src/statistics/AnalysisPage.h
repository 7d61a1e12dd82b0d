#pragma once
// What every analysis of the statistics window works on and gives back: the
// drawings of the chosen range, and the rows of the page's table with their
// fields by index, plus what the page does to its grid's columns.
#include <map>
#include <string>
#include <vector>

// One drawing of the range: the text of its line before the first blank, and
// everything after that blank as the file holds it (not trimmed; the whole
// line when it has no blank).
struct DrawingRow {
    std::string Label;
    std::string Numbers;
};
using DrawingRange = std::vector<DrawingRow>;

// One row of an analysis table, field 0 first; an empty text is left empty.
using AnalysisRow = std::vector<std::string>;

struct AnalysisPage {
    std::vector<AnalysisRow> Rows;
    // Grid column titles the page sets, by field (the Range page's "01-09").
    std::map<int, std::string> Titles;
    // Fields whose grid columns the page hides, ascending.
    std::vector<int> HiddenFields;
};

// The page options of the window as their boxes show them.
struct AnalysisOptions {
    std::vector<int> Positions;    // the ticked 1-based positions, ascending
    std::string RangeCount = "5";  // the Range page's "Range:" box
    std::string Divisor = "3";     // the Divided page's "Divided by:" box
};
