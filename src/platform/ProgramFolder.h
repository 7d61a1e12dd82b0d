#pragma once
#include <string>

// The folder of the program's own file, with a trailing "/". Tests lay out a
// program folder elsewhere and point this at it with SetProgramFolder.
std::string ProgramFileFolder();
void SetProgramFolder(const std::string& folder);  // empty: back to the executable's folder

// The name the build gives the program's own file.
inline constexpr const char* ProgramExecutableName = "tavelium";

// The name of the running program's own file; "" when it cannot be told.
std::string ProgramFileName();
