#pragma once
// A fresh program folder in a temporary directory, laid out from the build's
// shipped files (databases, ini templates, drawings ...). While it lives,
// ProgramFileFolder() points at it.
#include <gtest/gtest.h>

#include <string>

class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    // The folder, with a trailing "/".
    const std::string& Path() const { return path_; }
    std::string File(const std::string& relative) const { return path_ + relative; }

    // Byte-exact file helpers; WriteFile creates missing folders.
    void WriteFile(const std::string& relative, const std::string& bytes) const;
    std::string ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const;

private:
    std::string path_;
};

// A test with its own program folder.
class ProgramFolderTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
};

// Reads a whole file as bytes; "" when it cannot be read.
std::string ReadBytes(const std::string& path);
// Writes bytes to a file, creating missing folders; fails the test when it cannot.
void WriteBytes(const std::string& path, const std::string& bytes);
