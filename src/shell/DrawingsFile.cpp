#include "shell/DrawingsFile.h"

#include "platform/AtomicFileWriter.h"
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

std::string RefusedDrawingMessage(const std::string& problem) {
    return "The drawing cannot be stored: " + problem + ".";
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

DrawingsText CheckDrawingsText(std::vector<std::string> lines, const LotteryShape& lottery) {
    DrawingsText result;
    result.Lines = std::move(lines);
    while (!result.Lines.empty() && Trim(result.Lines.back()).empty()) result.Lines.pop_back();
    if (result.Lines.empty()) {
        result.Problem = "it holds no drawings";
        return result;
    }
    for (std::size_t i = 0; i < result.Lines.size(); ++i) {
        const std::string& line = result.Lines[i];
        const CheckedDrawing drawing = CheckDrawingLine(line, lottery, DrawingRules::History);
        if (drawing.Problem.empty()) continue;
        result.Problem =
            "line " + IntToStr(static_cast<int64_t>(i + 1)) + " \"" + QuoteForMessage(line) + "\": " + drawing.Problem;
        result.Lines.clear();
        return result;
    }
    return result;
}
