#pragma once
// What the number picker computes apart from its buttons: the texts it shows and
// writes, and the numbers of a random pick.
#include <string>
#include <vector>

// A number as the pickers and editors write it: "0" before numbers below 10
// ("07"), plain decimal from 10 on ("12").
std::string TwoDigitNumber(int number);

// The selection text: each number (ascending, as the buttons give them) in two
// digits and followed by one blank, "03 12 "; "" for none.
std::string PickedNumbersText(const std::vector<int>& ascending);

// The numbers of a typed list that have an available button (available[n - 1]
// for number n; numbers outside 1 .. available.size() have none), in the order
// typed and as often as typed, each in two digits, joined by one blank: "10 02".
std::string EnteredNumbersText(const std::vector<int>& entered, const std::vector<bool>& available);

// How many numbers a random pick can reach: the available ones among 1 to
// highest (1 alone when highest is below 1, as the draw gives only 1 then).
int DrawableCount(int highest, const std::vector<bool>& available);

// Draws count different numbers, in the order drawn: each draw takes a value from
// 1 to highest from the program's generator and draws again while it is not an
// available number or was drawn already. Stops when no such number is left, so
// it never asks for more than DrawableCount numbers; a count of 0 or less draws
// nothing.
std::vector<int> DrawNumbers(int count, int highest, const std::vector<bool>& available);
