#pragma once
// Numbers picked from the drawings history: every number of the last N
// drawings, and the hot or cold third of the numbers of the last N drawings.
#include <string>
#include <vector>

// The distinct numbers, ascending, of the n drawings among the lines of a
// drawings file (SelectDrawings, lotteries of ballsPerDrawing numbers) that
// end with the last drawing at or before the chosen line (index from 0),
// bonus numbers included; the lines that hold no drawing are passed over.
// n below 1 gives nothing. Raises Exception, reading nothing further, when no
// line is chosen, when the chosen line is past the last line, or when fewer
// than n drawings lead up to it.
std::vector<int> LastDrawingsNumbers(const std::vector<std::string>& lines, int ballsPerDrawing, int chosen, int n);

enum class HotCold { Hot = 1, Cold = 2 };

// The lottery values the hot and cold numbers depend on.
struct HotColdLottery {
    int HighestNumber = 0;
    int BallsPerDrawing = 0;
    std::string Name;  // "Wild Card 2" counts five numbers per drawing
};

// Ranks 1 to HighestNumber by how often they stand at the counted positions
// (the first BallsPerDrawing numbers of a drawing) in the window of n drawings
// (SelectDrawings, lotteries of BallsPerDrawing numbers) that ends with the
// last drawing at or before the chosen line (the last line for one past it;
// the first n drawings when fewer lead up to it, or when no line is chosen),
// most often first, equal counts in number order; the lines that hold no
// drawing are passed over. Hot: the first third of the ranking; cold: the last
// third, from the end. Nothing when the lines hold no drawing. Raises
// Exception naming the line when a drawing of the window holds fewer numbers
// than are counted; nothing is ranked then.
std::vector<int> HotColdNumbers(const std::vector<std::string>& lines, HotCold kind, int n, int chosen,
                                const HotColdLottery& lottery);
