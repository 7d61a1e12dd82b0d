/*
 * Checks drawing lines the way the filtering run reads them. Each line is first screened for
 * characters a drawing cannot hold, then read as a number list, and the first line that fails
 * either test is returned with its index and message.
 */
#include "filters/definitions/HistoryDrawings.h"

#include "base/U_generalunit.h"
#include "platform/text/Convert.h"

std::vector<int> ReadHistoryDrawing(std::string_view drawing, const std::string& what) {
    return ParseListedNumbers(Trim(drawing), what);
}

std::optional<RefusedLine> FindUnreadableDrawing(std::span<const std::string> lines, int firstLine) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string subject = "Line " + IntToStr(firstLine + static_cast<int64_t>(i));
        if (std::optional<std::string> refusal =
                RefusalOfText(subject, lines[i], "an item", "an item", HistoryDrawingCharacters))
            return RefusedLine{i, std::move(*refusal)};
        // The numbers read are thrown away; only whether reading throws matters here.
        try {
            ReadHistoryDrawing(lines[i], "it");
        } catch (const EConvertError& e) {
            return RefusedLine{i, subject + " \"" + QuoteForMessage(lines[i]) + "\" cannot be an item: " + e.Message() +
                                      "."};
        }
    }
    return std::nullopt;
}
