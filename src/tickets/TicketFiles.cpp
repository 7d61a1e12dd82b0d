/*
 * Writes the wheel lines for a ticket line file into an AtomicFileWriter, and tells whether a
 * store file holds any bytes.
 */
#include "tickets/TicketFiles.h"

#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/text/MessagePaths.h"
#include "tickets/TicketInput.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

void WriteWheelLines(const std::string& linesPath, const std::vector<std::string>& arranged, int maxMatches,
                     AtomicFileWriter& out) {
    std::ifstream in(linesPath, std::ios::binary);
    if (!in) throw EFileError("Cannot read " + PathInMessage(linesPath));
    std::string line;
    while (std::getline(in, line)) {
        // Dropping a trailing CR gives CR LF files the same lines as LF files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string wheel = WheelPositionsLine(line, arranged, maxMatches);
        out.Write(wheel.data(), wheel.size());
        out.Write("\r\n", 2);
    }
    // At end of file getline sets only failbit, so only badbit marks a real read error.
    if (in.bad()) throw EFileError("Cannot read " + PathInMessage(linesPath));
}

bool StoreHasContent(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A missing or unreadable file sets error and counts as empty instead of raising.
    return !error && size > 0;
}
