#pragma once
// The pages of the statistics window that lay out the drawings themselves:
// Drawings Distributing, Drawings, Hot-Cold, Prior Drawings and Locked Number.
// Each looks only at a drawing's picked numbers (the numbers at the ticked
// positions, in their order), reads HighestNumber and raises the conversion error
// of a numbers text that is no number list.
#include "statistics/AnalysisPage.h"

#include <map>
#include <vector>

// Drawings Distributing (table DrawingsDistributing): field n + 1 holds n for
// every picked number n from 1 to 80 (others are ignored); the columns past
// HighestNumber + 1 are hidden.
AnalysisPage AnalyzeDrawingsDistributing(const DrawingRange& range, const std::vector<int>& positions);

// Drawings (table DrawingsNumber): field k + 1 the k-th picked number as two-digit
// text, for as many positions as the table holds; the position columns beyond the
// count of ticked positions are hidden.
AnalysisPage AnalyzeDrawingsNumber(const DrawingRange& range, const std::vector<int>& positions);

// Hot-Cold (table hotcold): for each drawing the numbers ranked by how often they
// came up in the up to 20 drawings before it in the range, split into a hot group
// (the first HighestNumber / 3), a cold group (the last as many, least frequent
// first) and the middle; fields 2-4 the groups as texts, 5-7 how many of the
// drawing's numbers fell into each. The first two rows hold "0" in fields 2 to 7;
// from two drawings on a closing "Next Drawing" row gives the groups of the last
// 20 drawings.
AnalysisPage AnalyzeHotCold(const DrawingRange& range, const std::vector<int>& positions);

// Prior Drawings (table BeforeDrawings): fields 2-5 how many picked numbers repeat
// from the drawing 1 to 4 before, fields 6-9 from the 2 to 5 drawings before taken
// together; "0" where the range holds too few drawings before (fields 6 to 9 start
// one row later than the drawings they join would allow).
AnalysisPage AnalyzeBeforeDrawings(const DrawingRange& range, const std::vector<int>& positions);

// For the number, in how many of the drawings each other number from 1 to
// HighestNumber came up together with it (an entry counted as often as it stands
// in a drawing that holds the number); every number from 1 to HighestNumber
// except the chosen one is a key.
std::map<int, int> CountCompanions(int number, const std::vector<std::vector<int>>& drawings);

// Locked Number (table AppearCount): one row per number n from 1 to
// HighestNumber: field 0 n as two-digit text, fields 1-5 the other numbers drawn
// together with n never, once, twice, three times, four times or more, as
// two-digit texts joined by blanks (an empty list leaves its field empty); fields
// 6 to 8 are hidden.
AnalysisPage AnalyzeAppearCount(const DrawingRange& range, const std::vector<int>& positions);
