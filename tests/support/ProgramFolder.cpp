/*
 * Makes a uniquely named temporary folder, fills it with a copy of the staged build files, and
 * makes it the program folder until destruction. The destructor unsets the program folder before
 * it removes the folder tree.
 */
#include "support/ProgramFolder.h"

#include "platform/ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempProgramFolder::TempProgramFolder() {
    std::string pattern = (fs::temp_directory_path() / "tavelium-test-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, so afterwards pattern holds the name of the created
    // folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    fs::copy(TAVELIUM_STAGE_DIR, pattern, fs::copy_options::recursive);
    path_ = pattern + "/";
    SetProgramFolder(path_);
}

TempProgramFolder::~TempProgramFolder() {
    SetProgramFolder("");
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

void TempProgramFolder::WriteFile(const std::string& relative, const std::string& bytes) const {
    WriteBytes(File(relative), bytes);
}

std::string TempProgramFolder::ReadFile(const std::string& relative) const { return ReadBytes(File(relative)); }

bool TempProgramFolder::Exists(const std::string& relative) const { return fs::exists(File(relative)); }

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // ASSERT_TRUE in a void helper records the failure and returns from the helper only; the
    // calling test keeps running.
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}
