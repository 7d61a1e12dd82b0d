#include "tickets/TicketFiles.h"

#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "tickets/TicketInput.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

void CopyFileReplacing(const std::string& source, const std::string& target) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error)) throw EFileError("Cannot read " + source);
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(source.c_str(), "rb"));
    if (!in) throw EFileError("Cannot read " + source);
    AtomicFileWriter out(target);
    constexpr std::size_t Chunk = 1u << 20;
    std::unique_ptr<char[]> buffer(new char[Chunk]);
    for (;;) {
        const std::size_t got = std::fread(buffer.get(), 1, Chunk, in.get());
        if (got > 0) out.Write(buffer.get(), got);
        if (got < Chunk) break;
    }
    if (std::ferror(in.get())) {
        out.Abandon();
        throw EFileError("Cannot read " + source);
    }
    out.Commit();
}

void WriteWheelLines(const std::string& linesPath, const std::vector<std::string>& arranged, int maxMatches,
                     AtomicFileWriter& out) {
    std::ifstream in(linesPath, std::ios::binary);
    if (!in) throw EFileError("Cannot read " + linesPath);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string wheel = WheelPositionsLine(line, arranged, maxMatches);
        out.Write(wheel.data(), wheel.size());
        out.Write("\r\n", 2);
    }
    if (in.bad()) throw EFileError("Cannot read " + linesPath);
}

bool StoreHasContent(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}
