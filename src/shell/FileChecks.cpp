#include "shell/FileChecks.h"

#include "base/DrawingsInFile.h"
#include "base/MainState.h"
#include "base/TextFileLines.h"
#include "platform/Exceptions.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniStorage.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"

#include <algorithm>
#include <vector>

std::string DescribeUnreadableLine(const std::string& path, std::size_t index, const std::string& text) {
    return PathInMessage(path) + ": line " + IntToStr(static_cast<int64_t>(index) + 1) + " cannot be read: \"" +
           QuoteForMessage(text) + "\"";
}

std::string DescribeUnreadableLines(const std::string& path, const std::vector<UnreadableFileLine>& lines) {
    std::string described;
    // Lines past MaxNamedLines are only counted: three over the limit add "... and 3 more lines",
    // one adds "... and 1 more line". Named lines are joined by line breaks with none before the
    // first.
    const std::size_t named = std::min(lines.size(), MaxNamedLines);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0) described += '\n';
        described += DescribeUnreadableLine(path, lines[i].Index, lines[i].Text);
    }
    const std::size_t more = lines.size() - named;
    if (more > 0)
        described += "\n... and " + IntToStr(static_cast<int64_t>(more)) + (more == 1 ? " more line" : " more lines");
    return described;
}

std::string DescribeUnreadableIniLines(const std::string& path, const IniDocument& document) {
    std::vector<UnreadableFileLine> lines;
    // Each unreadable ini line is moved into the shared form so ini and drawings files are
    // described alike.
    for (IniDocument::UnreadableLine& line : document.UnreadableLines())
        lines.push_back({line.index, std::move(line.text)});
    return DescribeUnreadableLines(path, lines);
}

std::string CheckIniFileLines(const std::string& path) {
    const IniFileBytes file = ReadIniFileBytes(path);
    // A file not read (missing or failing) gives an empty text here, meaning nothing is reported
    // for it.
    if (file.status != IniFileBytes::Status::Read) return "";
    return DescribeUnreadableIniLines(path, IniDocument(file.bytes));
}

LinesCheck CheckDrawingsFileLines(const std::string& path, int ballsPerDrawing) {
    if (!FileExists(path)) return {};
    std::vector<std::string> lines;
    try {
        lines = ReadTextLines(path);
    } catch (const EFileError& error) {
        // A read failure goes into Lines, so it is reported with the other problems; no drawings
        // are counted as passed over.
        return {.Lines = error.Message()};
    }
    const std::vector<std::size_t> passedOver = SelectDrawings(lines, ballsPerDrawing).PassedOver;
    std::vector<UnreadableFileLine> unreadable;
    auto passed = passedOver.begin();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        while (passed != passedOver.end() && *passed < i) ++passed;
        const bool passedOverHere = passed != passedOver.end() && *passed == i;
        if (passedOverHere || HoldsControlBytes(lines[i])) unreadable.push_back({i, lines[i]});
    }
    return {.Lines = DescribeUnreadableLines(path, unreadable), .PassedOverDrawings = passedOver.size()};
}

LinesCheck CheckLotteryFiles() {
    // ReadCurrentLottery sets AppPath, so an empty one means there are no files to check.
    if (AppPath.empty()) return {};  // no lottery has been loaded
    LinesCheck drawings = CheckDrawingsFileLines(DrawingsFile, BallsPerDrawing);
    LinesCheck report;
    report.PassedOverDrawings = drawings.PassedOverDrawings;
    const auto add = [&report](const std::string& problem) {
        if (problem.empty()) return;
        if (!report.Lines.empty()) report.Lines += '\n';
        report.Lines += problem;
    };
    add(CheckIniFileLines(AppPath + "Lottery_Set.ini"));
    add(CheckIniFileLines(LotteryPath + "Current_Set.ini"));
    // Set before the drawings text is added, so it tells only whether a settings file had
    // unreadable lines.
    report.SettingsLines = !report.Lines.empty();
    add(drawings.Lines);
    return report;
}

std::string PassedOverDrawingsSummary(std::size_t count) {
    // Zero gives an empty text, which LinesCheckSummary leaves out.
    if (count == 0) return "";
    if (count == 1)
        return "Every window passes over the 1 line of the drawings file that holds no drawing; \"Edit Drawings\" "
               "lists it, to mend or delete it.";
    return "Every window passes over the " + IntToStr(static_cast<int64_t>(count)) +
           " lines of the drawings file that hold no drawing; \"Edit Drawings\" lists them, to mend or delete them.";
}

std::string LinesCheckSummary(const LinesCheck& check) {
    std::string summary = check.SettingsLines ? "The settings files keep their lines named here as they are." : "";
    const std::string drawings = PassedOverDrawingsSummary(check.PassedOverDrawings);
    // A line break is added only when both parts are present.
    if (!drawings.empty()) summary += (summary.empty() ? "" : "\n") + drawings;
    return summary;
}

PassedOverDrawings DescribePassedOverDrawings(const std::string& path, const std::vector<std::string>& lines,
                                              const std::vector<std::size_t>& passedOver, bool built) {
    PassedOverDrawings passed;
    // No passed-over lines leave every field at its default, so nothing is reported. An index past
    // the end of lines is described with empty text.
    if (passedOver.empty()) return passed;
    passed.Built = built;
    std::vector<UnreadableFileLine> described;
    for (const std::size_t index : passedOver)
        described.push_back({index, index < lines.size() ? lines[index] : std::string()});
    passed.Lines = DescribeUnreadableLines(path, described);
    const std::size_t count = passedOver.size();
    passed.Summary = built ? "The default conditions were measured on the drawings that can be read, passing over " +
                                 IntToStr(static_cast<int64_t>(count)) + (count == 1 ? " line" : " lines") +
                                 " of the drawings file."
                           : "No line of the drawings file can be read as a drawing: the filter conditions stay as "
                             "they were.";
    return passed;
}

std::string UnreadableLinesMessage(const std::string& lines, const std::string& summary) {
    // No lines means no message, even when summary has text.
    if (lines.empty()) return "";
    std::string message = "Some files of this lottery hold lines that cannot be read:\n" + lines;
    if (!summary.empty()) message += "\n\n" + summary;
    return message;
}

namespace {

std::string QuotedLine(const std::string& text) { return "\"" + QuoteForMessage(text) + "\""; }

const char* const AddDrawings =
    "Add drawings with \"Edit Drawings\" (the \"Edit\" button beside \"Last Drawing:\") or with \"Drawings "
    "Update\" in the \"File\" menu.";

}  // namespace

LastDrawingCheck CheckLastDrawing(const std::string& caption, const std::string& path,
                                  const std::vector<std::string>& lines, int ballsPerDrawing,
                                  const std::optional<ChosenDrawingsLine>& chosen) {
    const std::string filter = "Filter Name: [" + EscapeForMessage(caption) + "] compares with the last drawing, but ";
    // The choice is in place only when it carries its text and that line still reads the same;
    // ListOutdated is then false, and also when nothing is chosen and the file is empty.
    const bool inPlace =
        chosen && chosen->Text && chosen->Index < lines.size() && lines[chosen->Index] == *chosen->Text;
    LastDrawingCheck check;
    check.ListOutdated = !inPlace && (chosen || !lines.empty());

    // The checks run in order and the first that fails sets Stop: no drawing in the file at all,
    // then a choice that is missing or no longer matches the file, then a chosen line that holds
    // no drawing. An empty Stop lets filtering start.
    if (SelectDrawings(lines, ballsPerDrawing).Lines.empty()) {
        check.Stop = filter +
                     (inPlace ? "the drawings file holds no drawing, the line chosen in \"Last Drawing:\" included:\n" +
                                    DescribeUnreadableLine(path, chosen->Index, *chosen->Text)
                              : "the drawings file holds no drawing:\n" + PathInMessage(path)) +
                     "\n" + AddDrawings;
        return check;
    }
    if (!inPlace) {
        const std::string again =
            "\n\"Last Drawing:\" now shows the drawings file as it is: choose the drawing again, then start "
            "filtering.";
        if (!chosen) {
            check.Stop = filter + "no drawing is chosen in \"Last Drawing:\":\n" + PathInMessage(path) + again;
            return check;
        }
        std::string line = "line " + IntToStr(static_cast<int64_t>(chosen->Index) + 1);
        if (chosen->Text) line += ", read as " + QuotedLine(*chosen->Text) + ",";
        if (chosen->Index < lines.size())
            line += " now holds " + QuotedLine(lines[chosen->Index]);
        else
            line += " is past its end: the file holds " + IntToStr(static_cast<int64_t>(lines.size())) +
                    (lines.size() == 1 ? " line" : " lines");
        check.Stop = filter + "the drawings file has changed since the drawing was chosen in \"Last Drawing:\":\n" +
                     PathInMessage(path) + ": " + line + "." + again;
        return check;
    }
    // inPlace holds here, so chosen and its Text are both present.
    if (!DrawingNumbers(*chosen->Text, ballsPerDrawing)) {
        check.Stop = filter + "the line chosen in \"Last Drawing:\" holds no drawing:\n" +
                     DescribeUnreadableLine(path, chosen->Index, *chosen->Text) +
                     "\nChoose a drawing in \"Last Drawing:\".";
    }
    return check;
}
