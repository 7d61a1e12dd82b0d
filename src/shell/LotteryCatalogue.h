#pragma once
// Table lottery, the lottery catalogue: the state list of a group, the rows of
// a group and state, a row made the current lottery, the four number columns
// corrected, and new rows. Every group, state and name reaches the database as
// a bound parameter, so any text (a quote included) is taken as it is.
#include <optional>
#include <string>
#include <vector>

class TADOQuery;
class TIniFile;

// The two groups of the catalogue, in list order.
const std::vector<std::string>& CatalogueGroups();

// The states (or countries) of a group, in the order the grouped query returns
// them. Leaves query closed.
std::vector<std::string> CatalogueStates(TADOQuery& query, const std::string& group);

// Opens query on the rows of a group and state, on row 1.
void OpenCatalogueRows(TADOQuery& query, const std::string& group, const std::string& state);

// A catalogue row as the program uses it.
struct CatalogueRow {
    std::string Group;
    std::string State;
    std::string Name;
    int From = 0;
    int Match = 0;
    int Bouns = 0;
    std::string File;
    int PbMax = 0;  // empty reads as 0
    std::string Des;
};

// The current row of a catalogue query (its columns addressed by name).
CatalogueRow ReadCatalogueRow(TADOQuery& query);

// Writes section [PlayLottery] of ini from a row, in the catalogue's key order.
void WritePlayLottery(TIniFile& ini, const CatalogueRow& row);

// The number texts of a row's edit: From, Match, Bouns and Bouns-From, as typed.
struct CatalogueNumbers {
    std::string From;
    std::string Match;
    std::string Bouns;
    std::string PbMax;
};

// "" when the trimmed texts are whole numbers that fit a lottery (From 1 to 80,
// Match 1 to From, Bouns 0 to 80, Bouns-From 0 to 80 and from 1 when Bouns is
// above 0, an empty Bouns-From taken as none when allowEmptyPbMax and Bouns is
// 0); otherwise the message that tells the user what is wrong.
std::string CheckCatalogueNumbers(const CatalogueNumbers& numbers, bool allowEmptyPbMax = false);

// Writes the four number columns of the row named name (trimmed texts).
// Raises EConvertError for a text that is not a whole number; nothing is
// written then.
void SaveCatalogueNumbers(TADOQuery& edit, const std::string& name, const CatalogueNumbers& numbers);

// "" when name (trimmed) can be a lottery name: not empty, at most 200
// characters, and usable as the name of the lottery's folder and of its
// drawings file (NewLotteryFileName of the name, match and from): the folder's
// name on disk fits the file system, and so does the drawings file's with the
// ".tmp" of the temporary file every write of it goes through
// (LongestDrawingsFileNameOnDisk); otherwise the message.
std::string CheckLotteryName(const std::string& name, const std::string& match, const std::string& from);

// True when a row of that name (compared as the database compares) exists.
bool LotteryNameExists(TADOQuery& edit, const std::string& name);

// The drawings file of a new lottery: name, Match, From, ".Txt"
// ("Daily Pick", "5", "39" give "Daily Pick539.Txt").
std::string NewLotteryFileName(const std::string& name, const std::string& match, const std::string& from);
// The same of a name and the number texts as a new row stores them (trimmed).
std::string NewLotteryFileName(const std::string& name, const CatalogueNumbers& numbers);

// The name of a lottery of the catalogue whose drawings file is file (compared
// as the database compares); nullopt when none has it.
std::optional<std::string> LotteryOfDrawingsFile(TADOQuery& edit, const std::string& file);

// The files and folders the program ships or writes in its own folder; a
// lottery of one of these names would take it for its own folder.
const std::vector<std::string>& ProgramFolderNames();

// True when the folder of a lottery of that name (its name on disk) is one of
// ProgramFolderNames(), the executable's file or a temporary file the program
// writes beside its ini files, ASCII letter case ignored.
bool IsProgramFolderName(const std::string& name);

// Appends a row to table lottery (Des left empty). Numbers are given as texts
// and stored as whole numbers (raising EConvertError otherwise); an empty
// Bouns-From is stored as no value.
void AppendLottery(TADOQuery& edit, const std::string& group, const std::string& state, const std::string& name,
                   const CatalogueNumbers& numbers);
