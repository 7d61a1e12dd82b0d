/*
 * Reads a whole file in binary mode and splits it by hand, so CR, LF and CR LF each end a line the
 * same way. The existence tests pass an error code, so they report false instead of throwing.
 */
#include "base/TextFileLines.h"

#include "platform/Exceptions.h"
#include "platform/text/MessagePaths.h"

#include <filesystem>
#include <fstream>
#include <iterator>

std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    const size_t size = text.size();
    while (start < size) {
        size_t end = start;
        while (end < size && text[end] != '\r' && text[end] != '\n') ++end;
        lines.push_back(text.substr(start, end - start));
        // A CR directly followed by LF is skipped as one line end: "a\r\n\rb" gives "a", "", "b".
        if (end < size) end += (text[end] == '\r' && end + 1 < size && text[end + 1] == '\n') ? 2 : 1;
        start = end;
    }
    return lines;
}

std::vector<std::string> ReadTextLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A directory is refused in the same way as a missing file, with the same message.
    if (!in || DirectoryExists(path)) throw EFileError("Cannot open file \"" + PathInMessage(path) + "\"");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw EFileError("Cannot read file \"" + PathInMessage(path) + "\"");
    return SplitTextLines(text);
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool DirectoryExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}
