#include "shell/GridExport.h"

#include "platform/AtomicFileWriter.h"

#include <algorithm>
#include <cstdint>

namespace {

struct KindFormat {
    const char* Filter;
    const char* Spellings[3];
    const char* Added;
};

const KindFormat* FormatOf(int kind) {
    static const KindFormat formats[] = {
        {"Txt File(*.txt)|*.txt", {".Txt", ".txt", ".TXT"}, ".txt"},
        {"Excel File(*.xls)|*.xls", {".Xls", ".xls", ".XLS"}, ".xls"},
        {"Html File(*.html)|*.html", {".Html", ".html", ".HTML"}, ".html"},
    };
    return kind >= 1 && kind <= 3 ? &formats[kind - 1] : nullptr;
}

void PutWord(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void PutRecord(std::string& out, uint16_t id, const std::string& data) {
    PutWord(out, id);
    PutWord(out, static_cast<uint16_t>(data.size()));
    out += data;
}

void PutLabel(std::string& out, int row, int column, const std::string& text) {
    const std::string cell = text.substr(0, 255);
    std::string data;
    PutWord(data, static_cast<uint16_t>(row));
    PutWord(data, static_cast<uint16_t>(column));
    PutWord(data, 0);  // default cell format
    PutWord(data, static_cast<uint16_t>(cell.size()));
    data += cell;
    PutRecord(out, 0x0204, data);
}

std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

void PutHtmlRow(std::string& out, const std::vector<std::string>& cells, const char* tag) {
    out += "<tr>";
    for (const std::string& cell : cells) {
        out += std::string("<") + tag + ">";
        // An empty cell keeps its border in every browser.
        out += cell.empty() ? std::string("&nbsp;") : EscapeHtml(cell);
        out += std::string("</") + tag + ">";
    }
    out += "</tr>\r\n";
}

void PutTextLine(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += '\t';
        out += cells[i];
    }
    out += "\r\n";
}

}  // namespace

std::string GridExportFilter(int kind) {
    const KindFormat* format = FormatOf(kind);
    return format ? format->Filter : "";
}

std::string GridExportTarget(const std::string& chosenPath, int kind) {
    const KindFormat* format = FormatOf(kind);
    if (!format) return chosenPath;
    // The file's own name: a dot in a folder name ("my.data/report") says
    // nothing about the file's extension.
    const std::size_t slash = chosenPath.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string extension;
    const std::size_t dot = chosenPath.find('.', nameStart);
    if (dot != std::string::npos) extension = chosenPath.substr(dot, 5);
    for (const char* spelling : format->Spellings)
        if (extension == spelling) return chosenPath;
    return chosenPath + format->Added;
}

std::string GridAsText(const GridTable& table) {
    std::string out;
    PutTextLine(out, table.Titles);
    for (const std::vector<std::string>& row : table.Rows) PutTextLine(out, row);
    return out;
}

std::string GridAsExcel(const GridTable& table) {
    std::string out;
    std::string bof;
    PutWord(bof, 0x0500);  // BIFF5
    PutWord(bof, 0x0010);  // a worksheet
    PutWord(bof, 0);
    PutWord(bof, 0);
    PutRecord(out, 0x0809, bof);
    std::string codePage;
    PutWord(codePage, 1252);
    PutRecord(out, 0x0042, codePage);
    // Row and column numbers are 16-bit: a grid beyond that is cut.
    const std::size_t maxRows = 0xFFFF;
    for (std::size_t column = 0; column < table.Titles.size() && column < 256; ++column)
        PutLabel(out, 0, static_cast<int>(column), table.Titles[column]);
    for (std::size_t row = 0; row < table.Rows.size() && row + 1 <= maxRows; ++row) {
        const std::vector<std::string>& cells = table.Rows[row];
        for (std::size_t column = 0; column < cells.size() && column < 256; ++column)
            PutLabel(out, static_cast<int>(row + 1), static_cast<int>(column), cells[column]);
    }
    PutRecord(out, 0x000A, "");
    return out;
}

std::string GridAsHtml(const GridTable& table) {
    std::string out =
        "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
        "</head>\r\n<body>\r\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n";
    PutHtmlRow(out, table.Titles, "th");
    for (const std::vector<std::string>& row : table.Rows) PutHtmlRow(out, row, "td");
    out += "</table>\r\n</body>\r\n</html>\r\n";
    return out;
}

void WriteGridFile(const std::string& path, int kind, const GridTable& table) {
    std::string bytes;
    switch (kind) {
    case GridExportText: bytes = GridAsText(table); break;
    case GridExportExcel: bytes = GridAsExcel(table); break;
    case GridExportHtml: bytes = GridAsHtml(table); break;
    default: return;
    }
    AtomicFileWriter writer(path);
    writer.Write(bytes.data(), bytes.size());
    writer.Commit();
}
