#pragma once
// Projects (".prj" with a folder of the same name) and filter-set files
// (".FLT" markers with a folder of the same name holding "Filters_Data.mdb").
#include <string>
#include <vector>

// The project file for a chosen path: the path itself when the four
// characters from the first "." of its file name (the text after the last
// "/") are ".prj" or ".PRJ", else path + ".prj".
std::string ProjectFileName(const std::string& chosen);
// The folder of a project file: its full path without the extension of its
// file name (from the last "." of the file name on).
std::string ProjectFolder(const std::string& projectFile);

// The marker for a chosen path: the path itself when the four characters from
// the first "." of its file name are ".Flt", ".flt" or ".FLT", else
// path + ".FLT".
std::string FilterSetMarkerName(const std::string& chosen);
// The folder of a marker: its path without its last four characters.
std::string FilterSetFolder(const std::string& marker);
// The database a chosen marker stands for: the marker's folder, its name
// without the last four characters, then "/Filters_Data.mdb".
std::string FilterSetDatabaseFor(const std::string& marker);

// Creates folder (and its parents) when it is missing; false when it is not
// there afterwards.
bool MakeFolder(const std::string& folder);

// Saves a filter set: the main table Filters into the template database, the
// empty marker, its folder and the database copied into it. Raises EFileError
// ("Cannot create <folder>/" among others) when a step fails; the message
// names what could not be written.
void SaveFilterSetFiles(const std::string& marker);

// Saves a project whose settings (the lottery's "Current_Set.ini" as lines) are
// given: the project file, its folder with "Tickets.Txt" (the ticket store;
// an empty one when the store does not exist), "randomlines.txt" (when the
// program folder holds one) and "Filters_Data.mdb". Raises Exception
// "Cannot create:<folder> directory." or EFileError naming the file that
// could not be written.
void SaveProjectFiles(const std::string& projectFile, const std::vector<std::string>& settingsLines);

// What a project holds, read and checked whole before anything is changed.
struct ProjectContent {
    std::vector<std::string> SettingsLines;
    std::string Folder;
    std::string TicketsCopy;  // the folder's "Tickets.Txt"
    bool HasTickets = false;  // false: the folder holds no store; the store stays
    std::vector<std::vector<std::string>> Filters;
    bool HasRandomLines = false;
    std::vector<std::string> RandomLines;
};

// Reads a project and checks every part that will replace something: the
// project file must read as an ini file with a section line, the folder's
// "Tickets.Txt" (when it is there) as a ticket store (FindStoreProblem), and
// "Filters_Data.mdb" must hold table Filters with its eleven columns.
// "Tickets.Txt" and "randomlines.txt" may be missing. Raises EFileError
// naming the file and its first problem ("Cannot find file:  <path>" for a
// missing project file or "Filters_Data.mdb"; for a project file with lines
// that do not read, each of them as DescribeUnreadableLines names them);
// nothing is changed in any case.
ProjectContent ReadProject(const std::string& projectFile);

// Writes lines as a whole text file with CR LF line ends, in place of the old
// file only when everything was written.
void WriteLinesFile(const std::string& path, const std::vector<std::string>& lines);
