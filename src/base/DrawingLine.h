#pragma once
// One line of a drawings file checked against a lottery: the date, then the
// main numbers and the bonus numbers of one drawing. The drawings editor, its
// import and the download all store only lines that pass; the ticket loaders
// check their numbers against the same ranges.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a lottery draws.
struct LotteryShape {
    int HighestNumber = 0;
    int BallsPerDrawing = 0;
    int BonusBallCount = 0;
    int HighestBonusNumber = 0;
};

// The current lottery's shape (HighestNumber, BallsPerDrawing, BonusBallCount,
// HighestBonusNumber).
LotteryShape CurrentLotteryShape();

enum class DrawingRules {
    // A line of a whole drawings file (import, download): the numbers are
    // separated by single blanks and each is from 1 to 80; a number above the
    // lottery's range today is allowed, as a history may reach back past a
    // change of the game's rules.
    History,
    // A line typed into the drawings editor: runs of blanks separate once, and
    // the main numbers are from 1 to HighestNumber, the bonus numbers from 1 to
    // HighestBonusNumber; a number out of its place's range is named with that
    // range (0 and numbers above 80 included), as typed.
    Editor,
};

struct CheckedDrawing {
    std::string Problem;       // "" when the line is a drawing; else what is wrong
    std::string Date;          // the date as written
    std::vector<int> Numbers;  // the main numbers, then the bonus numbers
};

// Checks a drawing line (edge blanks ignored): a date written month/day/year
// (a day of the calendar; one or two digits for month and day, four for the
// year), a blank, then exactly BallsPerDrawing + BonusBallCount numbers in
// decimal digits, each from 1 to 80 (with the editor's rules each within its
// place's range first, as NumberRangeProblem takes the ranges), the first
// BallsPerDrawing of them different (a bonus number may repeat a main
// number). Problem names the first fault found, in lower case without a full
// stop, quoting the bad text with QuoteForMessage.
CheckedDrawing CheckDrawingLine(std::string_view line, const LotteryShape& lottery, DrawingRules rules);

// A checked drawing as the file stores it: the date, a blank and the numbers
// as two-digit texts joined by single blanks ("3/3/2014 01 05 11 23 45 53").
std::string DrawingLineText(const CheckedDrawing& drawing);

// "" when the numbers at positions 1..BallsPerDrawing are from 1 to
// HighestNumber and every later one from 1 to HighestBonusNumber (to
// HighestNumber for a lottery without a bonus ball); how many numbers there
// are is not checked. Otherwise what is wrong with the first number out of its
// range, in lower case without a full stop.
std::string NumberRangeProblem(const int* numbers, std::size_t count, const LotteryShape& lottery);

// The same check for one number at position index (from 0) of a ticket or
// drawing: "" when it lies in the range of that position.
std::string NumberRangeProblemAt(int number, std::size_t index, const LotteryShape& lottery);

// "from 1 to <highest>", as the problems name a range.
std::string RangeText(int highest);
