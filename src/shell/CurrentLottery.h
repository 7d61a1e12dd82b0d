#pragma once
// The current lottery: section [PlayLottery] of "Lottery_Set.ini" and the
// lottery folder with its "Current_Set.ini". What the lines of its drawings
// file hold is read in base/DrawingsInFile.h.
#include "base/DrawingsInFile.h"

#include <string>

class TIniFile;

// Sets AppPath and TicketsFile, points ini at AppPath + "Lottery_Set.ini" and
// reads [PlayLottery] into CurrentLotteryName, LotteryPath, HighestNumber,
// BallsPerDrawing, BonusBallCount, HighestBonusNumber, BonusBallName,
// LotteryFile and DrawingsFile; missing keys read their defaults (the lottery
// "Powerball-PB553"). The lottery's folder and drawings file carry the names'
// UTF-8 forms: one an earlier build named with the Windows-1252 bytes is
// renamed first, and used as it is when it cannot be (shell/LotteryFileNames.h).
void ReadCurrentLottery(TIniFile& ini);

// Creates the folder LotteryPath when it is missing; true when it was created.
// A folder that cannot be created is not reported (false).
bool CreateLotteryFolder();

// Copies the template AppPath + "Current_Set.ini" into the lottery folder when
// the folder holds none; a copy there that lacks keys of the template gets
// them with the template's values, and keeps every key it has. A copy with
// lines that do not read is left as it is. A failed copy or write is not
// reported.
void CopySettingsTemplate();
