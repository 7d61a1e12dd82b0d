#pragma once
// "read2.ini" in the program folder lists the video tutorials: plain text, not
// an ini file; one tutorial per line written as title "|" link.
#include <string>
#include <vector>

struct TTutorialLine {
    std::string Title;
    std::string Link;
};

// Splits a line at its first "|": the title before it, the link the whole rest
// (further "|" included). A line without "|" is all link, with an empty title.
TTutorialLine SplitTutorialLine(const std::string& line);

// The file's lines as title, link, title, link ... in line order; lines end at
// CR LF, LF or CR. A file that cannot be read gives an empty list.
std::vector<std::string> ReadTutorialEntries(const std::string& path);
