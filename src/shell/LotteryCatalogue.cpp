/*
 * Reads and changes the lottery table through TADOQuery, copies a chosen lottery into an ini
 * section, and checks the names and numbers a user types for a lottery. Every function that runs a
 * query first closes it and sets its own SQL, so one query object can serve them in any order.
 * OpenCatalogueRows leaves its query open on the first row for the caller to step through with
 * ReadCatalogueRow, while the lookups close theirs again. CheckCatalogueNumbers and
 * CheckLotteryName return the first error text found, or "", for the same texts
 * SaveCatalogueNumbers and AppendLottery convert with StrToInt. NewLotteryFileName ties a
 * lottery's name and numbers to its drawings file name.
 */
#include "shell/LotteryCatalogue.h"

#include "platform/db/Query.h"
#include "platform/ini/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/text/Convert.h"
#include "shell/LotteryFileNames.h"

namespace {

const char* const PlayLottery = "PlayLottery";

// A missing column, a null value or a text that is not a whole number all read as 0; " 6 " reads
// as 6.
int NumberColumn(TADOQuery& query, const char* name) {
    TField* field = query.FindField(name);
    if (!field || field->IsNull()) return 0;
    if (const auto value = TryStrToInt(Trim(field->AsString()))) return *value;
    return 0;
}

// A missing column reads as "".
std::string TextColumn(TADOQuery& query, const char* name) {
    TField* field = query.FindField(name);
    return field ? field->AsString() : std::string();
}

std::optional<int> WholeNumber(const std::string& text) { return TryStrToInt(Trim(text)); }

}  // namespace

// A fixed list, built once and returned by reference.
const std::vector<std::string>& CatalogueGroups() {
    static const std::vector<std::string> groups{"United States", "Other"};
    return groups;
}

// The group by gives each state of the group once; the query is closed again before returning.
std::vector<std::string> CatalogueStates(TADOQuery& query, const std::string& group) {
    query.Close();
    query.SetSQL("select Country_State from lottery where Groups = :Groups group by Country_State");
    query.SetParam(":Groups", group);
    query.Open();
    std::vector<std::string> states;
    for (query.First(); !query.Eof(); query.Next()) states.push_back(query.Fields(0).AsString());
    query.Close();
    return states;
}

// The query stays open on the first matching row; the caller reads it with ReadCatalogueRow and
// moves on with the query's own Next.
void OpenCatalogueRows(TADOQuery& query, const std::string& group, const std::string& state) {
    query.Close();
    query.SetSQL("select * from lottery where Groups = :Groups and Country_State = :State");
    query.SetParam(":Groups", group);
    query.SetParam(":State", state);
    query.Open();
    query.First();
}

CatalogueRow ReadCatalogueRow(TADOQuery& query) {
    CatalogueRow row;
    row.Group = TextColumn(query, "Groups");
    row.State = TextColumn(query, "Country_State");
    row.Name = TextColumn(query, "Lottery_Name");
    row.From = NumberColumn(query, "From");
    row.Match = NumberColumn(query, "Match");
    row.Bouns = NumberColumn(query, "Bouns");
    row.File = TextColumn(query, "Lottery_File");
    row.PbMax = NumberColumn(query, "PB_Max");
    row.Des = TextColumn(query, "Des");
    return row;
}

// Keys differ from the column names: PbMax is written as "BounsCount", File as "LotteryFile" and
// Des as "BounsName".
void WritePlayLottery(TIniFile& ini, const CatalogueRow& row) {
    ini.WriteString(PlayLottery, "LotteryName", row.Name);
    ini.WriteInteger(PlayLottery, "From", row.From);
    ini.WriteInteger(PlayLottery, "Match", row.Match);
    ini.WriteInteger(PlayLottery, "Bouns", row.Bouns);
    ini.WriteInteger(PlayLottery, "BounsCount", row.PbMax);
    ini.WriteString(PlayLottery, "LotteryFile", row.File);
    ini.WriteString(PlayLottery, "BounsName", row.Des);
}

// Checks run in order and the first failure's text is returned. Example: From "6" and Match "7"
// give "Match cannot be greater than From."
std::string CheckCatalogueNumbers(const CatalogueNumbers& numbers, bool allowEmptyPbMax) {
    const auto from = WholeNumber(numbers.From);
    if (!from || *from < 1 || *from > 80) return "From must be a whole number from 1 to 80.";
    const auto match = WholeNumber(numbers.Match);
    if (!match || *match < 1) return "Match must be a whole number of at least 1.";
    if (*match > *from) return "Match cannot be greater than From.";
    const auto bouns = WholeNumber(numbers.Bouns);
    if (!bouns || *bouns < 0 || *bouns > 80) return "Bouns must be a whole number from 0 to 80.";
    // With bonus balls, PbMax must be 1 to 80 whatever allowEmptyPbMax says.
    if (*bouns > 0) {
        // The bonus balls need a highest bonus number to be drawn from.
        const auto highestBonus = WholeNumber(numbers.PbMax);
        if (!highestBonus || *highestBonus < 1 || *highestBonus > 80)
            return "Bouns-From must be from 1 to 80 when Bouns is above 0.";
        return {};
    }
    // Without bonus balls, an empty PbMax passes only when allowed; otherwise it must be 0 to 80.
    if (allowEmptyPbMax && Trim(numbers.PbMax).empty()) return {};
    const auto pbMax = WholeNumber(numbers.PbMax);
    if (!pbMax || *pbMax < 0 || *pbMax > 80) return "Bouns-From must be a whole number from 0 to 80.";
    return {};
}

// The texts are converted before the query is touched, so a conversion that raises leaves the
// query as it was.
void SaveCatalogueNumbers(TADOQuery& edit, const std::string& name, const CatalogueNumbers& numbers) {
    const int from = StrToInt(Trim(numbers.From));
    const int match = StrToInt(Trim(numbers.Match));
    const int bouns = StrToInt(Trim(numbers.Bouns));
    const int pbMax = StrToInt(Trim(numbers.PbMax));
    edit.Close();
    edit.SetSQL("select * from lottery where Lottery_Name = :Name");
    edit.SetParam(":Name", name);
    edit.Open();
    // No row of that name: nothing changes and the query stays open.
    if (edit.IsEmpty()) return;
    edit.Edit();
    edit.FieldByName("From").SetAsInteger(from);
    edit.FieldByName("Match").SetAsInteger(match);
    edit.FieldByName("Bouns").SetAsInteger(bouns);
    edit.FieldByName("PB_Max").SetAsInteger(pbMax);
    edit.Post();
}

// Checks run in order: empty, ending in a dot, over 200 bytes, a forbidden character, then the
// on-disk length of both the folder name and the drawings file name.
std::string CheckLotteryName(const std::string& name, const std::string& match, const std::string& from) {
    const std::string trimmed = Trim(name);
    if (trimmed.empty()) return "Lottery Name is empty!";
    if (trimmed == "." || trimmed == ".." || trimmed.back() == '.')
        return "A lottery name cannot end with a dot: it names the lottery's folder.";
    if (trimmed.size() > 200) return "A lottery name can have at most 200 characters.";
    // Each byte is tested, so a control byte anywhere in the name is refused.
    for (const unsigned char c : trimmed) {
        if (IsControlByte(c) || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return "A lottery name cannot contain any of \\ / : * ? \" < > | or control characters: "
                   "it names the lottery's folder and drawings file.";
    }
    // An accented letter takes two bytes on disk, the euro sign three.
    if (NameOnDisk(trimmed).size() > LongestNameOnDisk ||
        NameOnDisk(NewLotteryFileName(trimmed, match, from)).size() > LongestDrawingsFileNameOnDisk)
        return "A lottery name is too long to name its folder and drawings file.";
    return {};
}

// True when at least one row has that exact name; the query is closed either way.
bool LotteryNameExists(TADOQuery& edit, const std::string& name) {
    edit.Close();
    edit.SetSQL("select * from lottery where Lottery_Name = :Name");
    edit.SetParam(":Name", name);
    edit.Open();
    const bool exists = !edit.IsEmpty();
    edit.Close();
    return exists;
}

// Plain joining with no separator: "Pick", "3" and "10" give "Pick310.Txt".
std::string NewLotteryFileName(const std::string& name, const std::string& match, const std::string& from) {
    return name + match + from + ".Txt";
}

// Match and From are trimmed here, the name is taken as it is.
std::string NewLotteryFileName(const std::string& name, const CatalogueNumbers& numbers) {
    return NewLotteryFileName(name, Trim(numbers.Match), Trim(numbers.From));
}

// The first matching row's name, or nullopt when no lottery has that file.
std::optional<std::string> LotteryOfDrawingsFile(TADOQuery& edit, const std::string& file) {
    edit.Close();
    edit.SetSQL("select Lottery_Name from lottery where Lottery_File = :File");
    edit.SetParam(":File", file);
    edit.Open();
    std::optional<std::string> owner;
    if (!edit.IsEmpty()) owner = edit.Fields(0).AsString();
    edit.Close();
    return owner;
}

const std::vector<std::string>& ProgramFolderNames() {
    // The list is built once on first call: the fixed entries, then each of them again with the
    // temporary suffix.
    static const std::vector<std::string> names = [] {
        const std::vector<std::string> entries{
            "Data",
            "Drawings",
            "Formula",
            ProgramExecutableName,
            "Manual.html",
            "Brimvale.jpg",
            "read2.ini",
            "Current_Set.ini",
            "Lottery_Set.ini",
            "Print_Set.ini",
            "randomlines.txt",
            "poslinesfile.txt",
            "tmp.tmp",
            "tmp.Txt",
            "update.exe",
        };
        // Each is also written through a temporary file of its name and ".tmp".
        std::vector<std::string> all = entries;
        for (const std::string& entry : entries) all.push_back(entry + std::string(AtomicFileWriter::TemporarySuffix));
        return all;
    }();
    return names;
}

// The name is trimmed and turned into its on-disk form before a case-insensitive compare with each
// entry.
bool IsProgramFolderName(const std::string& name) {
    const std::string folder = NameOnDisk(Trim(name));
    for (const std::string& entry : ProgramFolderNames())
        if (SameText(folder, entry)) return true;
    // The running program's own file, whatever it was renamed to.
    if (const std::string executable = ProgramFileName(); !executable.empty() && SameText(folder, executable))
        return true;
    // An ini file is replaced through a temporary file of its name, ".~",
    // the writer's process number and counter, and ".tmp".
    for (const char* ini : {"Lottery_Set.ini", "Current_Set.ini", "Print_Set.ini"}) {
        const std::string prefix = LowerCase(std::string(ini) + ".~");
        const std::string lowered = LowerCase(folder);
        // The name must be longer than the prefix and ".tmp" together: "lottery_set.ini.~12.3.tmp"
        // matches, "Lottery_Set.ini.~.tmp" does not.
        if (lowered.size() > prefix.size() + 4 && lowered.compare(0, prefix.size(), prefix) == 0 &&
            lowered.compare(lowered.size() - 4, 4, ".tmp") == 0)
            return true;
    }
    return false;
}

// Fields 0 to 6 are set by position, so the table's first seven columns must be group, state,
// name, From, Match, Bouns and the drawings file.
void AppendLottery(TADOQuery& edit, const std::string& group, const std::string& state, const std::string& name,
                   const CatalogueNumbers& numbers) {
    const int from = StrToInt(Trim(numbers.From));
    const int match = StrToInt(Trim(numbers.Match));
    const int bouns = StrToInt(Trim(numbers.Bouns));
    const std::string pbMaxText = Trim(numbers.PbMax);
    // An empty PbMax is not converted, and PB_Max is then left unset on the new row.
    const bool hasPbMax = !pbMaxText.empty();
    const int pbMax = hasPbMax ? StrToInt(pbMaxText) : 0;
    edit.Close();
    edit.SetSQL("select * from lottery");
    edit.Open();
    edit.Append();
    try {
        edit.Fields(0).SetAsString(group);
        edit.Fields(1).SetAsString(state);
        edit.Fields(2).SetAsString(name);
        edit.Fields(3).SetAsInteger(from);
        edit.Fields(4).SetAsInteger(match);
        edit.Fields(5).SetAsInteger(bouns);
        edit.Fields(6).SetAsString(NewLotteryFileName(name, numbers));
        if (hasPbMax) edit.FieldByName("PB_Max").SetAsInteger(pbMax);
        edit.Post();
    } catch (...) {
        edit.Cancel();
        throw;
    }
}
