#pragma once
// Numbers picked from the drawings history: every number of the last N
// drawings, and the hot or cold third of the numbers of the last N drawings.
#include <cstdint>
#include <string>
#include <vector>

// The distinct numbers, ascending, of the n drawings that end with the line
// chosen (index from 0), bonus numbers included: everything after the line's
// first blank (the whole line without one) is read with ParseNumberList.
// n below 1 gives nothing. Raises Exception, reading nothing further, when no
// line is chosen, when the chosen line is past the last line, when fewer than
// n lines lead up to it, or when a line of the window cannot be read (the
// message names the line).
std::vector<int> LastDrawingsNumbers(const std::vector<std::string>& lines, int chosen, int n);

enum class HotCold { Hot = 1, Cold = 2 };

// The lottery values the hot and cold numbers depend on.
struct HotColdLottery {
    int HighestNumber = 0;
    int BallsPerDrawing = 0;
    std::string Name;  // "Wild Card 2" counts five numbers per drawing
};

// The lines the hot and cold numbers count: n lines ending with the chosen
// one, or the first n lines when fewer lead up to it; lines past the end of
// the file are left out. First and End are line indexes, End excluded.
struct LineWindow {
    int64_t First = 0;
    int64_t End = 0;
};
LineWindow HotColdWindow(int64_t lineCount, int chosen, int n);

// Ranks 1 to HighestNumber by how often they stand at the counted positions
// (the first BallsPerDrawing numbers of a line) in the window of n lines that
// ends with the chosen one (the first n lines when fewer lead up to it; lines
// past the end are skipped), most often first, equal counts in number order.
// Hot: the first third of the ranking; cold: the last third, from the end.
// Raises Exception naming the line when a line of the window cannot be read
// or holds fewer numbers than are counted; nothing is ranked then.
std::vector<int> HotColdNumbers(const std::vector<std::string>& lines, HotCold kind, int n, int chosen,
                                const HotColdLottery& lottery);
