/*
 * Reads, checks, shows and writes the lines of a drawings file. Loading is a whole-file read of
 * lines; saving goes through an AtomicFileWriter that commits only after every line and its CR LF
 * are written. CheckDrawingsText runs CheckDrawingLine with history rules over an imported or
 * downloaded text and keeps either all its lines or none. LostDrawingsCount compares files through
 * DrawingKey, which reduces a line to a form where "05" and "5" agree, and counts matches so each
 * downloaded line accounts for one local line at most.
 */
#include "shell/DrawingsFile.h"

#include "platform/AtomicFileWriter.h"
#include "platform/text/Convert.h"
#include "shell/CurrentLottery.h"
#include "base/TextFileLines.h"

#include <filesystem>
#include <map>

std::vector<std::string> LoadDrawingsLines(const std::string& path) {
    // A missing file is no lines, not an error, so a new lottery starts empty.
    if (!FileExists(path)) return {};
    return ReadTextLines(path);
}

void SaveDrawingsLines(const std::string& path, const std::vector<std::string>& lines) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // The error_code form of create_directories does not throw here; a folder that cannot be made
    // shows up when the writer opens the file.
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
    // A label of 8 characters gets 4 blanks and one of 9 gets 2: "3/3/2014 01 05" shows as "
    // 3/3/2014     ----  [01 05]".
    if (label.size() == 8)
        label += "    ";
    else if (label.size() == 9)
        label += "  ";
    return " " + label + " ----  [" + DrawingNumbersText(line) + "]";
}

std::string ComposeDrawingLine(int year, int month, int day, const std::string& numbersText) {
    // Month first, and std::to_string writes no leading zeros.
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year) + " " + Trim(numbersText);
}

std::string RefusedDrawingMessage(const std::string& problem) {
    return "The drawing cannot be stored: " + problem + ".";
}

std::string DrawingsExportTarget(const std::string& chosen) {
    std::string base = chosen;
    // Only these three spellings are stripped: "Draws.TXT" and "Draws" both give "Draws.Txt".
    if (base.size() >= 4) {
        const std::string end = base.substr(base.size() - 4);
        if (end == ".txt" || end == ".Txt" || end == ".TXT") base.resize(base.size() - 4);
    }
    return base + ".Txt";
}

const char* const TooLargeDrawingsProblem = "it is larger than 64 MiB, far more than a drawings file holds";

std::string DrawingsDownloadPath(const std::string& drawingsFile) {
    // Only the file name part is used: "Data/Power Ball-1.Txt" gives
    // "/download2/drawingsdownload/PowerBall1.Txt".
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
        // Lines is cleared on the first refusal, so a caller gets either every line or none; i + 1
        // makes the line number 1-based.
        result.Lines.clear();
        return result;
    }
    return result;
}

namespace {

// A drawing line in the form two lines that hold the same drawing share: the
// pieces between blanks, tabs and "/", each piece of digits only without its
// leading zeros, joined by single blanks (the "/" kept).
std::string DrawingKey(const std::string& line) {
    std::string key;
    std::string piece;
    const auto endPiece = [&] {
        if (piece.empty()) return;
        const bool digits = piece.find_first_not_of("0123456789") == std::string::npos;
        if (digits) {
            const std::size_t first = piece.find_first_not_of('0');
            piece = first == std::string::npos ? "0" : piece.substr(first);
        }
        key += piece;
        piece.clear();
    };
    // "08/01/2026  05" becomes "8/1/2026 5": "/" ends a piece and is kept, a run of blanks adds
    // one blank, and a piece of zeros only becomes "0".
    for (const char c : line) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            endPiece();
            if (!key.empty() && key.back() != ' ') key += ' ';
        } else if (c == '/') {
            endPiece();
            key += '/';
        } else {
            piece += c;
        }
    }
    endPiece();
    while (!key.empty() && key.back() == ' ') key.pop_back();
    return key;
}

}  // namespace

// available counts each downloaded key; each local line uses up one count of its key, and a key
// with none left is lost. Two identical local lines against one such downloaded line give 1. Lines
// with an empty key, such as blank ones, are passed over.
int LostDrawingsCount(const std::vector<std::string>& local, const std::vector<std::string>& downloaded) {
    std::map<std::string, int> available;
    for (const std::string& line : downloaded) ++available[DrawingKey(line)];
    int lost = 0;
    for (const std::string& line : local) {
        const std::string key = DrawingKey(line);
        if (key.empty()) continue;
        const auto found = available.find(key);
        if (found != available.end() && found->second > 0)
            --found->second;
        else
            ++lost;
    }
    return lost;
}
