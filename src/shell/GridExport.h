#pragma once
// The file formats behind the grids' "Save To Txt", "Save To Excel" and "Save To
// Html" items: a grid's column titles and rows written as a tab-separated text,
// an Excel worksheet or an HTML table. Texts are Windows-1252 bytes.
#include <string>
#include <vector>

// What a grid shows: the titles of its visible columns and its rows, each row
// one text per column.
struct GridTable {
    std::vector<std::string> Titles;
    std::vector<std::vector<std::string>> Rows;
};

enum GridExportKind { GridExportText = 1, GridExportExcel = 2, GridExportHtml = 3 };

// The save dialog's filter of a kind: "Txt File(*.txt)|*.txt", "Excel
// File(*.xls)|*.xls", "Html File(*.html)|*.html"; "" for any other kind.
std::string GridExportFilter(int kind);

// The file written for the path chosen in the save dialog. The extension text is
// the (at most five) characters from the first "." of the file's name (folder
// names play no part); when it is exactly one of the kind's three spellings
// (".txt", ".Txt", ".TXT" and so on) the path is taken as it is, otherwise the
// kind's extension (".txt", ".xls", ".html") is added. Any other kind gives the
// path unchanged.
std::string GridExportTarget(const std::string& chosenPath, int kind);

// Titles and rows as lines of texts joined by tabs, each line ended by CR LF.
std::string GridAsText(const GridTable& table);
// An Excel 97 workbook (BIFF8 in a compound file): titles in row 0, every cell
// a text. A sheet holds the titles and 65,535 rows; the rows of a longer grid
// go on over further sheets ("Sheet2" ...), each with the titles first. A text
// longer than 255 characters is cut to 255, the most a text cell record takes.
std::string GridAsExcel(const GridTable& table);
// An HTML page with one table: a header row of titles, then the rows, every text
// escaped.
std::string GridAsHtml(const GridTable& table);

// Writes the table to path in the kind's format: the new file is written
// beside the old one and takes its place only when it was written whole. Raises
// EFileError naming the file when it cannot be written, the old file left as it
// was; writes nothing for a kind outside 1 to 3.
void WriteGridFile(const std::string& path, int kind, const GridTable& table);
