/*
 * Turns a GridTable into the bytes of a tab-separated text, an Excel workbook or an HTML page, and
 * writes them through AtomicFileWriter. The kind number 1 to 3 picks the dialog filter and
 * extension spellings (FormatOf) and, in WriteGridFile, the writer. For Excel, each sheet's BIFF8
 * record stream is built first, then the workbook globals, whose sheet list gives each sheet's
 * byte offset in the joined stream. CompoundFile then lays that one stream out in the sectors of a
 * compound file. The little-endian helpers PutWord, PutLong and PutRecord underlie every binary
 * record and sector.
 */
#include "shell/GridExport.h"

#include "platform/AtomicFileWriter.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The most characters an Excel text cell record takes.
constexpr std::size_t MaxExcelCellText = 255;

// One kind's save-dialog filter, the three extension spellings GridExportTarget accepts as they
// are, and the extension it adds to any other name.
struct KindFormat {
    const char* Filter;
    const char* Spellings[3];
    const char* Added;
};

// Kinds 1 to 3 index the table from 0, so kind 2 gives the Excel entry; 0, 4 or a negative kind
// gives nullptr, which GridExportFilter turns into "" and GridExportTarget into the unchanged
// path.
const KindFormat* FormatOf(int kind) {
    static const KindFormat formats[] = {
        {"Txt File(*.txt)|*.txt", {".Txt", ".txt", ".TXT"}, ".txt"},
        {"Excel File(*.xls)|*.xls", {".Xls", ".xls", ".XLS"}, ".xls"},
        {"Html File(*.html)|*.html", {".Html", ".html", ".HTML"}, ".html"},
    };
    return kind >= 1 && kind <= 3 ? &formats[kind - 1] : nullptr;
}

// Low byte first: 0x0204 is written as the bytes 04 02, the order every number in the records and
// the compound file takes.
void PutWord(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

// A record is its id, the length of its data, then the data; the length is cut to 16 bits, so one
// record's data must stay under 65,536 bytes.
void PutRecord(std::string& out, uint16_t id, const std::string& data) {
    PutWord(out, id);
    PutWord(out, static_cast<uint16_t>(data.size()));
    out += data;
}

// The UTF-16 code unit of a Windows-1252 byte.
uint16_t CodeUnit(unsigned char byte) {
    // Only bytes 0x80 to 0x9F differ from their own value; the table gives those 32 in order, and
    // every other byte is its own code unit.
    static const uint16_t specials[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return byte >= 0x80 && byte < 0xA0 ? specials[byte - 0x80] : byte;
}

// A BIFF8 unicode string: its length (in 8 or 16 bits), the option byte, then
// the characters, one byte each when every one fits, else two.
void PutUnicode(std::string& out, const std::string& text, bool longLength) {
    // A single character whose code unit is above 0xFF makes the whole string two bytes a
    // character; a text whose bytes are all below 0x80 is written one byte each.
    bool wide = false;
    for (const char c : text) wide = wide || CodeUnit(static_cast<unsigned char>(c)) > 0xFF;
    // The length counts characters, which are bytes here: label texts take the 16-bit length, the
    // font and sheet names the 8-bit one.
    if (longLength)
        PutWord(out, static_cast<uint16_t>(text.size()));
    else
        out += static_cast<char>(text.size());
    // The option byte tells the reader which width follows: 1 for two bytes a character, 0 for
    // one.
    out += static_cast<char>(wide ? 1 : 0);
    for (const char c : text) {
        const uint16_t unit = CodeUnit(static_cast<unsigned char>(c));
        if (wide)
            PutWord(out, unit);
        else
            out += static_cast<char>(unit);
    }
}

// The low word first, so the four bytes are in little-endian order like every word.
void PutLong(std::string& out, uint32_t value) {
    PutWord(out, static_cast<uint16_t>(value & 0xFFFF));
    PutWord(out, static_cast<uint16_t>(value >> 16));
}

// Row and column are 0-based. The text is cut to 255 characters before PutUnicode sees it, so the
// length and width it writes match the characters kept. Format 15 is the one cell format
// PutGlobals writes after its 15 style formats.
void PutLabel(std::string& out, int row, int column, const std::string& text) {
    std::string data;
    PutWord(data, static_cast<uint16_t>(row));
    PutWord(data, static_cast<uint16_t>(column));
    PutWord(data, 15);  // the cell format
    PutUnicode(data, text.substr(0, MaxExcelCellText), true);
    PutRecord(out, 0x0204, data);
}

// GridAsExcel passes 0x0005 for the workbook globals and 0x0010 for each sheet; the rest of the
// record is the same for both.
void PutBof(std::string& out, uint16_t kind) {
    std::string data;
    PutWord(data, 0x0600);  // BIFF8
    PutWord(data, kind);
    PutWord(data, 0x0DBB);
    PutWord(data, 0x07CC);
    PutLong(data, 0);
    PutLong(data, 0x00000006);
    PutRecord(out, 0x0809, data);
}

// The workbook globals before the sheet list: code page, window, fonts,
// cell formats and the normal style, as every reader expects them.
void PutGlobals(std::string& out) {
    std::string codePage;
    PutWord(codePage, 1200);  // texts are UTF-16
    PutRecord(out, 0x0042, codePage);
    std::string window;
    for (uint16_t value : {0, 0, 0x3000, 0x1E00, 0x0038, 0, 0, 1, 0x0258}) PutWord(window, value);
    PutRecord(out, 0x003D, window);
    std::string font;
    for (uint16_t value : {200, 0, 0x7FFF, 400, 0}) PutWord(font, value);
    font += std::string(4, '\0');
    PutUnicode(font, "Arial", false);
    for (int i = 0; i < 5; ++i) PutRecord(out, 0x0031, font);  // font 4 is never used
    // Every format uses font 0 and the General number format; only the kind word and the byte of
    // used attributes set a style format apart from the cell format.
    const auto xf = [&](uint16_t kind, uint8_t used) {
        std::string data;
        PutWord(data, 0);     // font
        PutWord(data, 0);     // number format: General
        PutWord(data, kind);  // style or cell, protection, parent
        data += '\x20';       // bottom aligned
        data += '\0';
        data += '\0';
        data += static_cast<char>(used);
        data += std::string(8, '\0');
        PutWord(data, 0x20C0);  // pattern colours: automatic
        PutRecord(out, 0x00E0, data);
    };
    // The order fixes the indices: formats 0 to 14 are styles, so the cell format written next is
    // index 15, the one PutLabel names.
    for (int i = 0; i < 15; ++i) xf(0xFFF5, 0xF4);               // style formats
    xf(0x0001, 0x00);                                            // the cell format (15)
    PutRecord(out, 0x0293, std::string("\x00\x80\x00\xFF", 4));  // style "Normal"
}

// The sectors of a compound file that holds one stream, "Workbook".
std::string CompoundFile(std::string stream) {
    constexpr std::size_t Sector = 512;
    constexpr uint32_t Free = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSector = 0xFFFFFFFD, DifatSector = 0xFFFFFFFC;
    // A stream below 4096 bytes would live in the mini stream: padded instead.
    if (stream.size() < 4096) stream.resize(4096, '\0');
    const uint64_t streamSize = stream.size();
    // The stream is padded to whole 512-byte sectors while streamSize keeps the length before this
    // padding for the directory entry. Example: 5,000 bytes fill 10 sectors (5,120 bytes) and the
    // entry says 5,000; a 1,000-byte stream is first padded to 4,096, which is then the size
    // given.
    stream.resize((stream.size() + Sector - 1) / Sector * Sector, '\0');
    const uint32_t streamSectors = static_cast<uint32_t>(stream.size() / Sector);
    // Each FAT sector maps 128 sectors; the header lists 109 FAT sectors and
    // each DIFAT sector 127 more.
    uint32_t fatSectors = 1, difatSectors = 0;
    // The FAT must also map its own sectors and the DIFAT's, so its count is raised until it
    // covers the total. Example: 200 stream sectors with 1 FAT sector make 202, needing 2; with 2
    // the total is 203, still 2, and the loop stops.
    for (;;) {
        difatSectors = fatSectors > 109 ? (fatSectors - 109 + 126) / 127 : 0;
        const uint32_t total = streamSectors + 1 + fatSectors + difatSectors;
        const uint32_t needed = (total + 127) / 128;
        if (needed <= fatSectors) break;
        fatSectors = needed;
    }
    // Sectors are numbered after the 512-byte header: the stream from 0, then one directory
    // sector, then the FAT sectors, then the DIFAT sectors, the order in which the file is joined
    // at the end.
    const uint32_t directory = streamSectors;
    const uint32_t firstFat = directory + 1;
    const uint32_t firstDifat = firstFat + fatSectors;

    // The header is 76 bytes of fields and then 109 FAT sector numbers, together one 512-byte
    // sector; places past fatSectors hold Free.
    std::string header;
    header += std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header += std::string(16, '\0');
    for (uint16_t value : {0x003E, 0x0003, 0xFFFE, 0x0009, 0x0006, 0, 0, 0}) PutWord(header, value);
    PutLong(header, 0);  // directory sectors (always 0 in version 3)
    PutLong(header, fatSectors);
    PutLong(header, directory);
    PutLong(header, 0);
    PutLong(header, 0x1000);  // mini stream cut-off
    PutLong(header, EndOfChain);
    PutLong(header, 0);
    // The DIFAT chain starts only when the FAT has more than 109 sectors; otherwise the header
    // says EndOfChain and a count of 0.
    PutLong(header, difatSectors ? firstDifat : EndOfChain);
    PutLong(header, difatSectors);
    for (uint32_t i = 0; i < 109; ++i) PutLong(header, i < fatSectors ? firstFat + i : Free);

    // Each entry is 128 bytes: the name widened byte by byte to UTF-16, and a name size that
    // counts the closing zero, so "Workbook" gives 18.
    const auto entry = [](std::string& out, const std::string& name, uint8_t type, uint32_t child, uint32_t start,
                          uint64_t size) {
        std::string data;
        for (const char c : name) PutWord(data, static_cast<unsigned char>(c));
        data.resize(64, '\0');
        PutWord(data, name.empty() ? 0 : static_cast<uint16_t>((name.size() + 1) * 2));
        data += static_cast<char>(type);
        data += '\x01';  // black
        PutLong(data, Free);
        PutLong(data, Free);
        PutLong(data, child);
        data += std::string(16 + 4 + 16, '\0');  // class, state, times
        PutLong(data, start);
        PutLong(data, static_cast<uint32_t>(size));
        PutLong(data, static_cast<uint32_t>(size >> 32));
        out += data;
    };
    std::string directorySector;
    // The root's child is entry 1, the Workbook stream that starts in sector 0; the two empty
    // entries only fill the directory's one sector.
    entry(directorySector, "Root Entry", 5, 1, EndOfChain, 0);
    entry(directorySector, "Workbook", 2, Free, 0, streamSize);
    entry(directorySector, "", 0, Free, 0, 0);
    entry(directorySector, "", 0, Free, 0, 0);

    std::string fat;
    // Each stream sector points to the next and the last ends the chain. With 10 stream sectors,
    // entries 0 to 8 hold 1 to 9, entry 9 and entry 10 (the directory) hold EndOfChain, entry 11
    // marks the FAT sector.
    for (uint32_t i = 0; i < streamSectors; ++i) PutLong(fat, i + 1 < streamSectors ? i + 1 : EndOfChain);
    PutLong(fat, EndOfChain);  // the directory
    for (uint32_t i = 0; i < fatSectors; ++i) PutLong(fat, FatSector);
    for (uint32_t i = 0; i < difatSectors; ++i) PutLong(fat, DifatSector);
    // The rest of the last FAT sector is 0xFF bytes, which read as Free entries.
    fat.resize(static_cast<std::size_t>(fatSectors) * Sector, '\xFF');

    std::string difat;
    // Each DIFAT sector holds the next 127 FAT sector numbers, Free past the last one, and in its
    // final place the next DIFAT sector or EndOfChain.
    for (uint32_t d = 0; d < difatSectors; ++d) {
        for (uint32_t i = 0; i < 127; ++i) {
            const uint32_t fatIndex = 109 + d * 127 + i;
            PutLong(difat, fatIndex < fatSectors ? firstFat + fatIndex : Free);
        }
        PutLong(difat, d + 1 < difatSectors ? firstDifat + d + 1 : EndOfChain);
    }

    std::string file;
    file.reserve(header.size() + stream.size() + Sector + fat.size() + difat.size());
    file += header;
    file += stream;
    file += directorySector;
    file += fat;
    file += difat;
    return file;
}

// Only these four characters change; every other byte passes as it is, which the page reads as
// windows-1252.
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

// tag is "th" for the title row and "td" for data rows.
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

// Cells are joined as they are, with no quoting, and every line ends with CR LF.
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

// Examples for kind 1: "out/report.TXT" is kept as it is; "my.data/report" has no dot in its name
// and becomes "my.data/report.txt".
std::string GridExportTarget(const std::string& chosenPath, int kind) {
    const KindFormat* format = FormatOf(kind);
    if (!format) return chosenPath;
    // The file's own name: a dot in a folder name ("my.data/report") says
    // nothing about the file's extension.
    const std::size_t slash = chosenPath.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string extension;
    // The first dot of the name, with up to five characters, so "report.txt.bak" gives ".txt.",
    // matches no spelling, and becomes "report.txt.bak.txt".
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
    // A sheet holds 65,536 rows: the titles and 65,535 data rows. A longer
    // grid goes on over further sheets, each again with the titles first.
    constexpr std::size_t RowsPerSheet = 65535;
    // At most 256 titles are written; the cells of each row are capped at 256 on their own,
    // whatever the number of titles.
    const std::size_t columns = std::min<std::size_t>(256, table.Titles.size());
    // At least one sheet, so an empty grid still gets its titles. Example: 70,000 rows make 2
    // sheets, the second holding rows 65,535 to 69,999, that is 4,465 rows.
    const std::size_t sheets = std::max<std::size_t>(1, (table.Rows.size() + RowsPerSheet - 1) / RowsPerSheet);

    std::vector<std::string> sheetStreams;
    for (std::size_t sheet = 0; sheet < sheets; ++sheet) {
        const std::size_t first = sheet * RowsPerSheet;
        const std::size_t last = std::min(table.Rows.size(), first + RowsPerSheet);
        std::string out;
        PutBof(out, 0x0010);
        std::string dimensions;
        PutLong(dimensions, 0);
        // The row count includes the titles row, so a sheet of 4,465 data rows declares 4,466.
        PutLong(dimensions, static_cast<uint32_t>(last - first + 1));
        PutWord(dimensions, 0);
        PutWord(dimensions, static_cast<uint16_t>(columns));
        PutWord(dimensions, 0);
        PutRecord(out, 0x0200, dimensions);
        std::string window;
        // The first sheet's window options differ from those of every further sheet; the other
        // words are the same for all.
        for (int value : {sheet == 0 ? 0x06B6 : 0x00B6, 0, 0, 64, 0, 0, 0, 0, 0})
            PutWord(window, static_cast<uint16_t>(value));
        PutRecord(out, 0x023E, window);
        for (std::size_t column = 0; column < columns; ++column)
            PutLabel(out, 0, static_cast<int>(column), table.Titles[column]);
        for (std::size_t row = first; row < last; ++row) {
            const std::vector<std::string>& cells = table.Rows[row];
            for (std::size_t column = 0; column < cells.size() && column < 256; ++column)
                PutLabel(out, static_cast<int>(row - first + 1), static_cast<int>(column), cells[column]);
        }
        PutRecord(out, 0x000A, "");
        sheetStreams.push_back(std::move(out));
    }

    // The globals name every sheet with the place of its first record, so
    // their size is known before the places are.
    const auto sheetName = [](std::size_t sheet) { return "Sheet" + std::to_string(sheet + 1); };
    std::string globals;
    PutBof(globals, 0x0005);
    PutGlobals(globals);
    // Each sheet-list record is 4 bytes of header, 4 of place, 2 of flags, the length and option
    // bytes, then the name at one byte a character: "Sheet1" takes 18 bytes.
    std::size_t globalsSize = globals.size() + 4;  // and the closing EOF
    for (std::size_t sheet = 0; sheet < sheets; ++sheet) globalsSize += 4 + 6 + 2 + sheetName(sheet).size();
    // Places count from the start of the joined stream, which begins with the globals, so the
    // first sheet starts at globalsSize and each further one after the one before.
    std::size_t place = globalsSize;
    for (std::size_t sheet = 0; sheet < sheets; ++sheet) {
        std::string entry;
        PutLong(entry, static_cast<uint32_t>(place));
        PutWord(entry, 0);  // a visible worksheet
        PutUnicode(entry, sheetName(sheet), false);
        PutRecord(globals, 0x0085, entry);
        place += sheetStreams[sheet].size();
    }
    PutRecord(globals, 0x000A, "");

    std::string stream = std::move(globals);
    for (const std::string& sheetStream : sheetStreams) stream += sheetStream;
    return CompoundFile(std::move(stream));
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

// An unknown kind returns before the writer exists, so no file is made or touched; Commit comes
// only after the whole text has been written.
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
