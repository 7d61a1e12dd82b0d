#pragma once
// Reading back what the grid export writes to an ".xls" file, independently of
// the writer: the "Workbook" stream of the compound file (its sectors followed
// through the FAT, which the header and DIFAT sectors list), the BIFF records
// of the stream, and the text cells of each sheet.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace xls {

inline uint32_t Word(const std::string& b, std::size_t at) {
    return static_cast<uint8_t>(b.at(at)) | static_cast<uint8_t>(b.at(at + 1)) << 8;
}
inline uint32_t Long(const std::string& b, std::size_t at) { return Word(b, at) | Word(b, at + 2) << 16; }

// The bytes of the stream "Workbook"; "" when the file is no compound file or
// has no such stream.
inline std::string WorkbookStream(const std::string& file) {
    if (file.size() < 512 || file.compare(0, 8, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) != 0) return "";
    const std::size_t sector = std::size_t{1} << Word(file, 30);
    const auto at = [&](uint32_t s) { return 512 + static_cast<std::size_t>(s) * sector; };
    std::vector<uint32_t> fatSectors;
    for (int i = 0; i < 109 && fatSectors.size() < Long(file, 44); ++i) fatSectors.push_back(Long(file, 76 + 4 * i));
    for (uint32_t difat = Long(file, 68); difat < 0xFFFFFFFA; difat = Long(file, at(difat) + sector - 4))
        for (std::size_t i = 0; i + 1 < sector / 4 && fatSectors.size() < Long(file, 44); ++i)
            fatSectors.push_back(Long(file, at(difat) + 4 * i));
    std::vector<uint32_t> fat;
    for (const uint32_t s : fatSectors)
        for (std::size_t i = 0; i < sector / 4; ++i) fat.push_back(Long(file, at(s) + 4 * i));
    const auto chain = [&](uint32_t start) {
        std::string bytes;
        for (uint32_t s = start; s < 0xFFFFFFFA && bytes.size() < file.size(); s = fat.at(s))
            bytes += file.substr(at(s), sector);
        return bytes;
    };
    const std::string directory = chain(Long(file, 48));
    for (std::size_t e = 0; e + 128 <= directory.size(); e += 128) {
        std::string name;
        for (std::size_t i = 0; i + 2 < Word(directory, e + 64); i += 2) name += static_cast<char>(directory[e + i]);
        if (name == "Workbook" && directory[e + 66] == 2)
            return chain(Long(directory, e + 116)).substr(0, Long(directory, e + 120));
    }
    return "";
}

// The records of a BIFF stream, (id, data), up to the end or to zero padding.
inline std::vector<std::pair<int, std::string>> Records(const std::string& stream) {
    std::vector<std::pair<int, std::string>> records;
    for (std::size_t at = 0; at + 4 <= stream.size();) {
        const int id = static_cast<int>(Word(stream, at));
        if (id == 0) break;
        const std::size_t size = Word(stream, at + 2);
        records.emplace_back(id, stream.substr(at + 4, size));
        at += 4 + size;
    }
    return records;
}

// A BIFF8 unicode string at data[at] with a 16-bit length, as Windows-1252
// bytes ('?' for a character the code page lacks).
inline std::string Text(const std::string& data, std::size_t at) {
    const std::size_t count = Word(data, at);
    const bool wide = data.at(at + 2) & 1;
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t unit = wide ? Word(data, at + 3 + 2 * i) : static_cast<uint8_t>(data.at(at + 3 + i));
        text += unit == 0x20AC ? '\x80' : unit <= 0xFF ? static_cast<char>(unit) : '?';
    }
    return text;
}

// The text cells of every sheet, each sheet as rows of cells ("" where a row
// has no cell at a column before its last one).
using Sheet = std::vector<std::vector<std::string>>;
inline std::vector<Sheet> Sheets(const std::string& file) {
    std::vector<Sheet> sheets;
    const std::string stream = WorkbookStream(file);
    for (const auto& [id, data] : Records(stream)) {
        if (id == 0x0085) {  // a sheet: read its records from where it starts
            Sheet sheet;
            for (const auto& [cellId, cell] : Records(stream.substr(Long(data, 0)))) {
                if (cellId == 0x000A) break;
                if (cellId != 0x0204) continue;
                const std::size_t row = Word(cell, 0), column = Word(cell, 2);
                if (sheet.size() <= row) sheet.resize(row + 1);
                if (sheet[row].size() <= column) sheet[row].resize(column + 1);
                sheet[row][column] = Text(cell, 6);
            }
            sheets.push_back(std::move(sheet));
        }
    }
    return sheets;
}

}  // namespace xls
