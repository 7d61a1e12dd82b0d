#include "shell/DrawingsFile.h"

#include "base/U_generalunit.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/text/Convert.h"
#include "shell/CurrentLottery.h"
#include "base/TextFileLines.h"

#include <filesystem>

std::vector<std::string> LoadDrawingsLines(const std::string& path) {
    if (!FileExists(path)) return {};
    return ReadTextLines(path);
}

void SaveDrawingsLines(const std::string& path, const std::vector<std::string>& lines) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code error;
        std::filesystem::create_directories(parent, error);
    }
    AtomicFileWriter out(path);
    for (const std::string& line : lines) {
        out.Write(line.data(), line.size());
        out.Write("\r\n", 2);
    }
    out.Commit();
}

std::string DrawingDisplayLine(const std::string& line) {
    std::string label = DrawingLabel(line);
    if (label.size() == 8)
        label += "    ";
    else if (label.size() == 9)
        label += "  ";
    return " " + label + " ----  [" + DrawingNumbersText(line) + "]";
}

std::string ComposeDrawingLine(int year, int month, int day, const std::string& numbersText) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year) + " " + Trim(numbersText);
}

std::string CheckDrawingNumbers(const std::string& numbersText) {
    const std::string trimmed = Trim(numbersText);
    if (trimmed.empty()) return "The drawn numbers are empty: type the numbers of the drawing.";
    try {
        if (ParseListedNumbers(trimmed, "The drawing").empty())
            return "The drawn numbers are empty: type the numbers of the drawing.";
    } catch (const EConvertError& error) {
        return "The drawn numbers cannot be read: " + std::string(error.what()) +
               ". Type numbers separated by single blanks, for example 01 05 11 23 45 53.";
    }
    return {};
}

std::string CheckDrawingLine(const std::string& line) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty()) return "The drawing line is empty: a line holds the date, a blank and the numbers.";
    return CheckDrawingNumbers(DrawingNumbersText(trimmed));
}

std::string DrawingsExportTarget(const std::string& chosen) {
    std::string base = chosen;
    if (base.size() >= 4) {
        const std::string end = base.substr(base.size() - 4);
        if (end == ".txt" || end == ".Txt" || end == ".TXT") base.resize(base.size() - 4);
    }
    return base + ".Txt";
}

std::string DrawingsDownloadPath(const std::string& drawingsFile) {
    const std::string name = std::filesystem::path(drawingsFile).filename().string();
    std::string cleaned;
    for (const char c : name)
        if (c != ' ' && c != '-') cleaned += c;
    return "/download2/drawingsdownload/" + cleaned;
}

std::optional<std::vector<std::string>> ReadDownloadedDrawings(const std::string& body) {
    std::vector<std::string> lines = SplitTextLines(body);
    while (!lines.empty() && Trim(lines.back()).empty()) lines.pop_back();
    if (lines.empty()) return std::nullopt;
    for (const std::string& line : lines) {
        if (line.find('\0') != std::string::npos) return std::nullopt;
        if (DrawingLabel(line).empty()) return std::nullopt;
        if (!CheckDrawingNumbers(DrawingNumbersText(line)).empty()) return std::nullopt;
    }
    return lines;
}
