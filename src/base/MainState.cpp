/*
 * Defines the shared main-unit state declared in MainState.h; everything starts empty or zero,
 * except that the current ticket page starts at 1.
 */
#include "base/MainState.h"

std::string AppPath;
std::string TicketsFile;
std::string CurrentLotteryName;
std::string LotteryPath;
std::string LotteryFile;
std::string DrawingsFile;
int HighestNumber = 0;
int BallsPerDrawing = 0;
int BonusBallCount = 0;
int HighestBonusNumber = 0;
std::string BonusBallName;

std::vector<int> LastDrawnNumbers;
std::vector<std::string> SelectedNumberList;
std::string DefaultConditionValue;

int TotalTicketPages = 0;
int TotalTickets = 0;
int CurrentTicketPage = 1;

bool StatisticsFormOpen = false;
