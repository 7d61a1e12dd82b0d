#pragma once
// Drawings files damaged as users' files are: lines that are no drawing among
// the drawings, which every reader passes over, and lines written unlike the
// others that are drawings all the same. Each case keeps, beside its lines,
// those of them that are drawings, so that a test compares what a reader gets
// from the damaged file with what it gets from a file of those drawings alone.
#include <cstddef>
#include <string>
#include <vector>

struct DamagedDrawingsFile {
    std::string Name;
    std::vector<std::string> Lines;     // the file, oldest first
    std::vector<std::string> Drawings;  // the lines that are drawings, in file order
};

// The lines of a file's text (lines ended by CR LF), and the text of lines.
inline std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}
inline std::string FileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The damaged files made from a clean history of at least 20 drawings of a
// lottery drawing 5 or 6 numbers (and a bonus number or none), from 1 to 12 at
// least: text lines at the newest end, a line of control bytes in the middle,
// a short line and a line holding a 0 at the newest end, a drawing written
// without its date and one with a tab after its date at the newest end (each
// would be a drawing of six numbers with its first number taken for the date),
// and two drawings the rule keeps at the newest end (a date written another
// way, and more numbers than the lottery draws).
inline std::vector<DamagedDrawingsFile> DamagedDrawingsFiles(const std::vector<std::string>& clean) {
    std::vector<DamagedDrawingsFile> files;
    auto appended = [&](const char* name, const std::vector<std::string>& bad, const std::vector<std::string>& kept) {
        DamagedDrawingsFile file{name, clean, clean};
        for (const std::string& line : bad) file.Lines.push_back(line);
        for (const std::string& line : kept) {
            file.Lines.push_back(line);
            file.Drawings.push_back(line);
        }
        files.push_back(file);
    };
    appended("text lines at the newest end",
             {"line 01 of damaged data end", "line 02 of damaged data end", "line 03 of damaged data end"}, {});
    DamagedDrawingsFile middle{"control bytes in the middle", clean, clean};
    middle.Lines.insert(middle.Lines.begin() + static_cast<std::ptrdiff_t>(clean.size() / 2),
                        std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x0b\x0c\x0e\x0f\x1f"));
    files.push_back(middle);
    appended("a short line and a 0 at the newest end", {"8/8/2026 05 12 33 41", "8/10/2026 00 12 33 41 55 07"}, {});
    appended("a drawing without its date at the newest end", {"14 01 03 05 07 09 11"}, {});
    appended("a tab after the date at the newest end", {"8/12/2026\t14 02 04 06 08 10 12"}, {});
    appended("drawings written otherwise", {}, {"2026-08-11 01 03 05 07 09 11", "8/12/2026 02 04 06 08 10 12 01 03"});
    return files;
}
