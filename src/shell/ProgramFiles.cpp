/*
 * Builds the paths of files kept beside the program from AppPath, holds the fixed lists of editor
 * and calculator program names, and searches the folders of PATH for the first of a list that can
 * be run. FindProgramOnPath tries one name in every folder before it moves to the next name, so
 * the order of a list is its order of preference.
 */
#include "shell/ProgramFiles.h"

#include "base/MainState.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

std::string HelpFilePath() { return AppPath + "Manual.html"; }

std::string UpdaterPath() { return AppPath + "update.exe"; }

std::string TutorialListPath() { return AppPath + "read2.ini"; }

const std::vector<std::string>& TextEditorNames() {
    static const std::vector<std::string> names{
        "gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "xed", "pluma", "featherpad", "leafpad"};
    return names;
}

const std::vector<std::string>& CalculatorNames() {
    static const std::vector<std::string> names{"gnome-calculator", "kcalc",         "galculator",
                                                "mate-calc",        "qalculate-gtk", "xcalc"};
    return names;
}

namespace {
// Needs a regular file the process may execute, so a folder with execute permission is passed
// over; an error from the status check reads as false.
bool IsExecutableFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}
}  // namespace

// Names come before folders: with PATH "/usr/bin:/bin" and names {"gedit", "kate"}, both
// /usr/bin/gedit and /bin/gedit are tried before any kate. An unset PATH searches nothing and
// gives "".
std::string FindProgramOnPath(const std::vector<std::string>& names) {
    const char* variable = std::getenv("PATH");
    const std::string_view folders = variable ? variable : "";
    for (const std::string& name : names) {
        size_t start = 0;
        // The <= lets a final empty entry (PATH ending in ":") be split off and skipped; after the
        // last entry start passes size and the loop ends.
        while (start <= folders.size()) {
            size_t end = folders.find(':', start);
            if (end == std::string_view::npos) end = folders.size();
            const std::string_view folder = folders.substr(start, end - start);
            // An empty entry would mean the current folder: never searched.
            if (!folder.empty()) {
                std::string candidate(folder);
                // A folder written with its own trailing slash does not get a second one.
                if (candidate.back() != '/') candidate += '/';
                candidate += name;
                if (IsExecutableFile(candidate)) return candidate;
            }
            start = end + 1;
        }
    }
    return {};
}
