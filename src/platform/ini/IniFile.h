#pragma once
// Windows-style ini files: "[Section]" lines and "key=value" lines; section and
// key names compared without regard to letter case. Every call reads the file
// afresh; every write re-reads it, changes the one line it must and replaces the
// file as a whole, so other code may write the same file in between.
// A missing or unreadable file reads every default; a failed write raises
// EFileError "Unable to write to <path>".
#include <string>
#include <vector>

class TIniFile {
public:
    explicit TIniFile(std::string path = {});

    void SetPath(std::string path);
    const std::string& Path() const { return path_; }

    std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback) const;
    // A missing key or a value that is not an integer reads the fallback.
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    // Any integer other than 0 reads true; a value that is not an integer reads the fallback.
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    // Writes "1" or "0".
    void WriteBool(const std::string& section, const std::string& key, bool value);

    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    // Key names in file order, each once, spelt as in the file.
    std::vector<std::string> ReadSection(const std::string& section) const;
    // Section names in file order, each once, spelt as in the file.
    std::vector<std::string> ReadSections() const;
    void EraseSection(const std::string& section);
    void DeleteKey(const std::string& section, const std::string& key);

private:
    std::string path_;
};
