#pragma once
// Files beside the program that several commands open, and the desktop
// programs that stand in for the system's text editor and calculator.
#include <string>
#include <vector>

// The manual: AppPath + "Manual.html". The program's help is an HTML page,
// opened with the desktop's browser.
std::string HelpFilePath();

// The updater, looked for only in the program folder: AppPath + "update.exe".
std::string UpdaterPath();

// The tutorial list "read2.ini" in the program folder; its presence enables
// the video tutorial commands.
std::string TutorialListPath();

// Text editors and calculators tried in this order.
const std::vector<std::string>& TextEditorNames();
const std::vector<std::string>& CalculatorNames();

// The full path of the first of names that is an executable file in one of
// the folders of the PATH environment variable; "" when none is.
std::string FindProgramOnPath(const std::vector<std::string>& names);
