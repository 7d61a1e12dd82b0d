#pragma once
// Reading a text file whole as a list of lines, as the program's string lists do.
#include <string>
#include <vector>

// The lines of the file, without their ends. A line ends at CR LF, LF or a lone
// CR; a last line end adds no empty line. A missing file raises EFileError, as
// does one that cannot be read; callers test for the file first when a missing
// file is not an error.
std::vector<std::string> ReadTextLines(const std::string& path);

// Splits a text into lines by the same rules.
std::vector<std::string> SplitTextLines(const std::string& text);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
