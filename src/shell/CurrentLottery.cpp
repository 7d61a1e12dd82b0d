#include "shell/CurrentLottery.h"

#include "shell/LotteryFileNames.h"

#include "platform/Exceptions.h"
#include "platform/ProgramFolder.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/IniStorage.h"
#include "platform/text/Convert.h"
#include "base/MainState.h"
#include "base/TextFileLines.h"
#include "base/U_generalunit.h"

#include <filesystem>

namespace {
const char* const Section = "PlayLottery";
}

void ReadCurrentLottery(TIniFile& ini) {
    AppPath = ProgramFileFolder();
    TicketsFile = AppPath + "Data/Tickets.Txt";
    ini.SetPath(AppPath + "Lottery_Set.ini");
    CurrentLotteryName = ini.ReadString(Section, "LotteryName", "Powerball-PB553");
    HighestNumber = ini.ReadInteger(Section, "From", 55);
    BallsPerDrawing = ini.ReadInteger(Section, "Match", 5);
    BonusBallCount = ini.ReadInteger(Section, "Bouns", 1);
    HighestBonusNumber = ini.ReadInteger(Section, "BounsCount", 39);
    BonusBallName = ini.ReadString(Section, "BounsName", "Poweball");
    LotteryFile = ini.ReadString(Section, "LotteryFile", "PowerballPB553.Txt");
    // The folder and the drawings file an earlier build named with the texts'
    // bytes get their names on disk now.
    RenameLotteryEntries(AppPath, CurrentLotteryName, LotteryFile);
    LotteryPath = LotteryFolderPath(AppPath, CurrentLotteryName);
    DrawingsFile = LotteryDrawingsPath(AppPath, LotteryFile);
}

bool CreateLotteryFolder() {
    if (DirectoryExists(LotteryPath)) return false;
    std::error_code error;
    return std::filesystem::create_directories(LotteryPath, error) && !error;
}

void CopySettingsTemplate() {
    const std::string copy = LotteryPath + "Current_Set.ini";
    const std::string templatePath = AppPath + "Current_Set.ini";
    if (!FileExists(copy)) {
        std::error_code error;
        std::filesystem::copy_file(templatePath, copy, error);
        return;
    }
    // A copy that lacks keys of the template (a first start cut short wrote
    // only the window state) gets them; the keys it has stay as they are. A
    // copy with lines that do not read is left alone, as is a failed write.
    const IniFileBytes source = ReadIniFileBytes(templatePath);
    const IniFileBytes own = ReadIniFileBytes(copy);
    if (source.status != IniFileBytes::Status::Read || own.status != IniFileBytes::Status::Read) return;
    IniDocument settings(own.bytes);
    if (!settings.UnreadableLines().empty()) return;
    const IniDocument templateSettings(source.bytes);
    bool added = false;
    for (const std::string& section : templateSettings.Sections())
        for (const std::string& key : templateSettings.Keys(section)) {
            if (settings.Value(section, key)) continue;
            settings.Set(section, key, templateSettings.Value(section, key).value_or(""));
            added = true;
        }
    if (!added) return;
    try {
        ReplaceIniFileBytes(copy, settings.Bytes());
    } catch (const EFileError&) {
    }
}
