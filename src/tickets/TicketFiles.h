#pragma once
// Copies of the store and wheel files made from it, written so that a failure
// never leaves a half-written file in place of a good one.
#include "platform/FileCopy.h"  // CopyFileReplacing

#include <string>
#include <vector>

class AtomicFileWriter;

// Writes one wheel line (WheelPositionsLine) for every line of the ticket line
// file at linesPath, each followed by CR LF, into out. Streams the file line by
// line. Raises EFileError "Cannot read <linesPath>" when it cannot be read.
void WriteWheelLines(const std::string& linesPath, const std::vector<std::string>& arranged, int maxMatches,
                     AtomicFileWriter& out);

// True when the store at path holds at least one byte.
bool StoreHasContent(const std::string& path);
