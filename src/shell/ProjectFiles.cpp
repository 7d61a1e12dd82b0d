/*
 * Derives project and filter-set paths from a chosen name, saves a project (settings file, then a
 * folder with tickets, random lines and a filter database) or a filter set (marker, folder,
 * database), and reads a project back into a ProjectContent after checking its parts. Both saves
 * first write the filter table into the template path with WriteFilterSetDatabase and only then
 * copy that file, so the order of those two steps matters. Text files go through AtomicFileWriter,
 * so a failed write leaves the old file in place.
 */
#include "shell/ProjectFiles.h"

#include "base/MainState.h"
#include "filters/definitions/FilterSets.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/FileCopy.h"
#include "base/TextFileLines.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniStorage.h"
#include "platform/text/MessagePaths.h"
#include "shell/FileChecks.h"
#include "tickets/StoreCheck.h"

#include <filesystem>

namespace {

// Whether the file name of chosen (the text after its last "/") has one of the
// forms as its extension: the four characters from its first ".". A dot in a
// folder's name plays no part.
bool EndsAt(const std::string& chosen, std::initializer_list<const char*> forms) {
    const size_t slash = chosen.find_last_of('/');
    // The dot is looked for only after the last slash: "/home/a.b/set" has no extension and gives
    // false.
    const size_t dot = chosen.find('.', slash == std::string::npos ? 0 : slash + 1);
    if (dot == std::string::npos) return false;
    // substr takes at most four characters, so "name.pr" gives ".pr" and fails, while
    // "name.prj.bak" gives ".prj" and passes, since the first dot counts.
    const std::string four = chosen.substr(dot, 4);
    for (const char* form : forms)
        if (four == form) return true;
    return false;
}

}  // namespace

std::string ProjectFileName(const std::string& chosen) {
    // Case must match one of the two forms: "Plan.Prj" gets ".prj" added, giving "Plan.Prj.prj".
    return EndsAt(chosen, {".prj", ".PRJ"}) ? chosen : chosen + ".prj";
}

std::string ProjectFolder(const std::string& projectFile) {
    const size_t slash = projectFile.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Unlike EndsAt this takes the last dot, so "a/x.prj.prj" gives the folder "a/x.prj"; a dot
    // that lies only in a folder's name leaves the path whole.
    const size_t dot = projectFile.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart) return projectFile;
    return projectFile.substr(0, dot);
}

std::string FilterSetMarkerName(const std::string& chosen) {
    return EndsAt(chosen, {".Flt", ".flt", ".FLT"}) ? chosen : chosen + ".FLT";
}

std::string FilterSetFolder(const std::string& marker) {
    // Drops a four-character extension such as FilterSetMarkerName adds; a marker of four
    // characters or fewer gives "", which MakeFolder refuses.
    return marker.size() > 4 ? marker.substr(0, marker.size() - 4) : std::string();
}

std::string FilterSetDatabaseFor(const std::string& marker) {
    const size_t slash = marker.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : marker.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? marker : marker.substr(slash + 1);
    // The last four characters of the file name go: "/s/Set1.FLT" gives
    // "/s/Set1/Filters_Data.mdb".
    name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    return folder + name + "/Filters_Data.mdb";
}

bool MakeFolder(const std::string& folder) {
    if (folder.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error from create_directories is not looked at; success is judged by whether the folder
    // is there afterwards, so a folder that already existed counts.
    return DirectoryExists(folder);
}

void WriteLinesFile(const std::string& path, const std::vector<std::string>& lines) {
    AtomicFileWriter out(path);
    for (const std::string& line : lines) {
        out.Write(line.data(), line.size());
        // CR LF follows every line, the last one included; an empty list gives an empty file.
        out.Write("\r\n", 2);
    }
    // Nothing takes the place of path before Commit; an exception thrown earlier leaves the old
    // file as it was.
    out.Commit();
}

void SaveFilterSetFiles(const std::string& marker) {
    const std::string templatePath = FilterSetTemplatePath();
    WriteFilterSetDatabase(templatePath);
    WriteLinesFile(marker, {});
    const std::string folder = FilterSetFolder(marker);
    if (!MakeFolder(folder)) throw EFileError("Cannot create " + PathInMessage(folder + "/"));
    CopyFileReplacing(templatePath, folder + "/Filters_Data.mdb");
}

void SaveProjectFiles(const std::string& projectFile, const std::vector<std::string>& settingsLines) {
    const std::string folder = ProjectFolder(projectFile);
    // The folder is made first; when it cannot be, nothing else of the project is written.
    if (!MakeFolder(folder)) throw Exception("Cannot create:" + PathInMessage(folder) + " directory.");
    WriteLinesFile(projectFile, settingsLines);
    // The project's tickets are a copy of the current store, or an empty file when there is none,
    // so the saved folder holds Tickets.Txt either way.
    if (FileExists(TicketsFile))
        CopyFileReplacing(TicketsFile, folder + "/Tickets.Txt");
    else
        WriteLinesFile(folder + "/Tickets.Txt", {});
    const std::string randomLines = AppPath + "randomlines.txt";
    // randomlines.txt is copied only when the program folder has one; no empty file takes its
    // place.
    if (FileExists(randomLines)) CopyFileReplacing(randomLines, folder + "/randomlines.txt");
    const std::string templatePath = FilterSetTemplatePath();
    WriteFilterSetDatabase(templatePath);
    CopyFileReplacing(templatePath, folder + "/Filters_Data.mdb");
}

ProjectContent ReadProject(const std::string& projectFile) {
    ProjectContent content;
    const IniFileBytes settings = ReadIniFileBytes(projectFile);
    if (settings.status == IniFileBytes::Status::Missing)
        throw EFileError("Cannot find file:  " + PathInMessage(projectFile));
    if (settings.status != IniFileBytes::Status::Read)
        throw EFileError(PathInMessage(projectFile) + ": the file cannot be read");
    const IniDocument settingsDocument(settings.bytes);
    if (const std::string bad = DescribeUnreadableIniLines(projectFile, settingsDocument); !bad.empty())
        throw EFileError(bad);
    // A file with no section line at all is refused, so a text file that is not a project does not
    // become the settings.
    if (settingsDocument.Sections().empty())
        throw EFileError(PathInMessage(projectFile) +
                         ": the file holds no section line; it is not a project's settings file");
    // The settings are kept as the file's bytes split into lines, not as the parsed document.
    content.SettingsLines = SplitTextLines(settings.bytes);

    content.Folder = ProjectFolder(projectFile);
    content.TicketsCopy = content.Folder + "/Tickets.Txt";
    // A project without its store leaves the store as it is.
    content.HasTickets = FileExists(content.TicketsCopy);
    if (content.HasTickets) {
        // A store that fails the check stops the read before anything is returned.
        const std::string problem = FindStoreProblem(content.TicketsCopy);
        if (!problem.empty()) throw EFileError(StoreProblemMessage(content.TicketsCopy, problem));
    }

    const std::string filters = content.Folder + "/Filters_Data.mdb";
    try {
        content.Filters = ReadFilterSetRows(filters);
    } catch (const EDatabaseError& error) {
        // One message names the file once.
        std::string problem = error.Message();
        const std::string named = " of " + PathInMessage(filters);
        // A message "bad table of /p/Filters_Data.mdb" loses its " of /p/Filters_Data.mdb" and
        // gets the path once in front.
        const size_t at = problem.find(named);
        if (at != std::string::npos) problem.erase(at, named.size());
        throw EFileError(PathInMessage(filters) + ": " + problem);
    }

    const std::string randomLines = content.Folder + "/randomlines.txt";
    // RandomLines is filled only when HasRandomLines is set; otherwise both keep their defaults.
    if (FileExists(randomLines)) {
        content.HasRandomLines = true;
        content.RandomLines = ReadTextLines(randomLines);
    }
    return content;
}
