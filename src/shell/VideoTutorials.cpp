/*
 * Reads the tutorial list as raw bytes, splits it into lines and each line at its first bar into a
 * title and a link, and returns them interleaved.
 */
#include "shell/VideoTutorials.h"

#include <fstream>
#include <sstream>

TTutorialLine SplitTutorialLine(const std::string& line) {
    const size_t bar = line.find('|');
    if (bar == std::string::npos) return {"", line};
    return {line.substr(0, bar), line.substr(bar + 1)};
}

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // A CR directly followed by LF is one line end, a lone CR or LF is one too: "a\r\n\r\nb"
        // gives "a", "", "b"; a final line end adds no empty line.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

}  // namespace

std::vector<std::string> ReadTutorialEntries(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened leaves text empty and so gives an empty list.
    if (in) text << in.rdbuf();
    std::vector<std::string> entries;
    for (const std::string& line : SplitLines(text.str())) {
        TTutorialLine tutorial = SplitTutorialLine(line);
        entries.push_back(std::move(tutorial.Title));
        // Each line, an empty one included, adds two entries, so the list's size is even.
        entries.push_back(std::move(tutorial.Link));
    }
    return entries;
}
