#pragma once
// State of the main unit that every subsystem reads: the current lottery, the
// numbers of the chosen drawing, the selection and the ticket counters.
// Written only by the routines that own each value.
#include <string>
#include <vector>

// Current lottery, written only by LoadCurrentLottery.
extern std::string AppPath;      // program folder, trailing "/"
extern std::string TicketsFile;  // AppPath + "Data/Tickets.Txt"
extern std::string CurrentLotteryName;
// The lottery's folder and drawings file carry the names' UTF-8 forms
// (shell/LotteryFileNames.h).
extern std::string LotteryPath;   // LotteryFolderPath(AppPath, CurrentLotteryName), trailing "/"
extern std::string LotteryFile;   // the drawings file's name as stored (Windows-1252)
extern std::string DrawingsFile;  // LotteryDrawingsPath(AppPath, LotteryFile)
extern int HighestNumber;
extern int BallsPerDrawing;
extern int BonusBallCount;
extern int HighestBonusNumber;
extern std::string BonusBallName;

// Numbers of the drawing chosen in the drawings list (main and bonus, line order).
extern std::vector<int> LastDrawnNumbers;

// The selected main numbers as two-digit texts, in the order the wheel writers use.
extern std::vector<std::string> SelectedNumberList;

// Smallest and largest value of the last measured distribution ("3-7" or "5").
extern std::string DefaultConditionValue;

// Ticket store counters, restored at start and saved at shut-down with the
// lottery's window state.
extern int TotalTicketPages;
extern int TotalTickets;
extern int CurrentTicketPage;

// True while the one statistics window exists.
extern bool StatisticsFormOpen;
