#pragma once
// The Random page's lines: distinct main numbers drawn at random, optionally
// followed by distinct bonus numbers, kept in "randomlines.txt".
#include <string>
#include <vector>

struct RandomLineOptions {
    int Count = 0;            // lines to draw
    int HighestNumber = 0;    // main numbers run from 1 to this
    int BallsPerDrawing = 0;  // main numbers per line
    bool DrawBonus = false;   // bonus numbers follow the main ones
    int BonusMax = 0;         // bonus numbers run from 1 to this
    int BonusBallCount = 0;   // bonus numbers per line
};

// Draws the lines from the program's generator: it is seeded from the clock
// first, every line's main numbers are drawn, then (with bonus numbers) it is
// seeded again and every line's bonus numbers are drawn. Each number is taken
// from the pool of those left by the next value modulo the pool's size; each
// group is written ascending, every number as two digits and a blank. Raises
// Exception, drawing nothing, when a line cannot hold that many distinct
// numbers (more main numbers than the range, more bonus balls than the bonus
// maximum).
std::vector<std::string> DrawRandomLines(const RandomLineOptions& options);

// Writes the lines to path, each ended by CR LF, in place of the old file
// (none: an empty file). A failure raises EFileError with the old file kept.
void WriteLinesWithCrLf(const std::string& path, const std::vector<std::string>& lines);
