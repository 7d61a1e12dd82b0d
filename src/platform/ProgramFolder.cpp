/*
 * Finds the program folder, from the override set by SetProgramFolder or else from the
 * /proc/self/exe link, and always ends it with a slash.
 */
#include "platform/ProgramFolder.h"

#include <filesystem>

namespace {
// A function-local static exists before its first use whatever the order of static initialization.
std::string& Override() {
    static std::string folder;
    return folder;
}

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}
}  // namespace

std::string ProgramFileFolder() {
    if (!Override().empty()) return Override();
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the current working folder is used instead.
    if (error) return WithSlash(std::filesystem::current_path().string());
    return WithSlash(exe.parent_path().string());
}

void SetProgramFolder(const std::string& folder) { Override() = folder.empty() ? std::string() : WithSlash(folder); }

std::string ProgramFileName() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.filename().string();
}
