#include "shell/FileChecks.h"

#include "base/MainState.h"
#include "base/TextFileLines.h"
#include "platform/Exceptions.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniStorage.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"

#include <vector>

std::string DescribeUnreadableLine(const std::string& path, std::size_t index, const std::string& text) {
    return PathInMessage(path) + ": line " + IntToStr(static_cast<int64_t>(index) + 1) + " cannot be read: \"" +
           QuoteForMessage(text) + "\"";
}

std::string CheckIniFileLines(const std::string& path) {
    const IniFileBytes file = ReadIniFileBytes(path);
    if (file.status != IniFileBytes::Status::Read) return "";
    const auto bad = IniDocument(file.bytes).FirstUnreadableLine();
    return bad ? DescribeUnreadableLine(path, bad->index, bad->text) : std::string();
}

std::string CheckDrawingsFileLines(const std::string& path) {
    if (!FileExists(path)) return "";
    std::vector<std::string> lines;
    try {
        lines = ReadTextLines(path);
    } catch (const EFileError& error) {
        return error.Message();
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (HoldsControlBytes(lines[i])) return DescribeUnreadableLine(path, i, lines[i]);
    return "";
}

std::string CheckLotteryFiles() {
    if (AppPath.empty()) return "";  // no lottery has been loaded
    std::string report;
    for (const std::string& problem :
         {CheckIniFileLines(AppPath + "Lottery_Set.ini"), CheckIniFileLines(LotteryPath + "Current_Set.ini"),
          CheckDrawingsFileLines(DrawingsFile)}) {
        if (problem.empty()) continue;
        if (!report.empty()) report += '\n';
        report += problem;
    }
    return report;
}

PassedOverDrawings DescribePassedOverDrawings(const std::string& path, const std::vector<std::string>& lines,
                                              const std::vector<std::size_t>& passedOver, bool built) {
    PassedOverDrawings passed;
    if (passedOver.empty()) return passed;
    const std::size_t first = passedOver.front();
    passed.Line = DescribeUnreadableLine(path, first, first < lines.size() ? lines[first] : std::string());
    const std::size_t count = passedOver.size();
    passed.Summary = built ? "The default conditions were measured on the drawings that can be read, passing over " +
                                 IntToStr(static_cast<int64_t>(count)) + (count == 1 ? " line" : " lines") +
                                 " of the drawings file."
                           : "No line of the drawings file can be read as a drawing: the filter conditions stay as "
                             "they were.";
    return passed;
}

std::string UnreadableLinesMessage(const std::string& report, const std::optional<PassedOverDrawings>& passed) {
    std::string lines = report;
    std::string summary;
    if (passed && !passed->Line.empty()) {
        const bool named = ("\n" + report + "\n").find("\n" + passed->Line + "\n") != std::string::npos;
        if (!named) lines += (lines.empty() ? "" : "\n") + passed->Line;
        summary = passed->Summary;
    }
    if (lines.empty()) return "";
    std::string message =
        "Some files of this lottery hold lines that cannot be read; they are read as they are:\n" + lines;
    if (!summary.empty()) message += "\n\n" + summary;
    return message;
}
