/*
 * Implements TIniFile on top of IniDocument and the storage calls, keeping no document between
 * calls. Each read loads the file into a fresh document and asks it. Each write loads it again,
 * edits the document, and replaces the file only when the bytes changed, so each call sees what is
 * on disk at that moment. Reads treat a missing or unreadable file as empty, while edits refuse an
 * unreadable one.
 */
#include "platform/ini/IniFile.h"

#include "platform/Exceptions.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniStorage.h"
#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"

#include <string_view>

namespace {

IniDocument Load(const std::string& path) {
    // The status is not checked: ReadIniFileBytes gives empty bytes for a missing file and for an
    // unreadable one, so reads fall back to their defaults.
    const IniFileBytes file = ReadIniFileBytes(path);
    return IniDocument(file.bytes);
}

// The document an edit starts from. A file that exists but cannot be read is
// not treated as empty: replacing it would throw away everything it holds.
IniDocument LoadForEdit(const std::string& path) {
    const IniFileBytes file = ReadIniFileBytes(path);
    // A missing file passes with an empty document, so the first write creates it.
    if (file.status == IniFileBytes::Status::Unreadable) throw EFileError("Unable to write to " + PathInMessage(path));
    return IniDocument(file.bytes);
}

// Names that would read back as another kind of line cannot be written.
void CheckNames(const std::string& path, std::string_view section, std::string_view key) {
    const std::string trimmedKey = Trim(key);
    // A ']' would end the header early and a line break would split the line. In a key, '=' would
    // move the split between name and value, a leading ';' would turn the line into a comment, and
    // a leading '[' into a header: key "a=b" would read back as key "a".
    const bool badSection = section.find_first_of("]\r\n") != std::string_view::npos;
    const bool badKey = trimmedKey.find_first_of("=\r\n") != std::string::npos ||
                        (!trimmedKey.empty() && (trimmedKey[0] == ';' || trimmedKey[0] == '['));
    if (badSection || badKey)
        throw EFileError("Unable to write to " + PathInMessage(path) + ": the name [" + std::string(section) + "] " +
                         std::string(key) + " cannot be stored in an ini file");
}

}  // namespace

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {}

void TIniFile::SetPath(std::string path) { path_ = std::move(path); }

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
    // The whole file is read on every call.
    return Load(path_).Value(section, key).value_or(fallback);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
    const auto text = Load(path_).Value(section, key);
    if (!text) return fallback;
    // A value that does not parse as an integer reads the fallback, just as a missing key does.
    return TryStrToInt(*text).value_or(fallback);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
    const auto text = Load(path_).Value(section, key);
    if (!text) return fallback;
    const auto value = TryStrToInt(*text);
    // "2" and "-1" read true and "0" reads false; text like "yes" reads the fallback.
    return value ? *value != 0 : fallback;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    CheckNames(path_, section, key);
    IniDocument document = LoadForEdit(path_);
    // Kept to compare with the edited bytes.
    const std::string before = document.Bytes();
    document.Set(section, key, value);
    // Writing the value a key already holds leaves the file untouched.
    if (document.Bytes() != before) ReplaceIniFileBytes(path_, document.Bytes());
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    // Stored as the decimal text of the value, which ReadInteger parses back.
    WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

bool TIniFile::SectionExists(const std::string& section) const { return Load(path_).HasSection(section); }

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
    return Load(path_).Value(section, key).has_value();
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const { return Load(path_).Keys(section); }

std::vector<std::string> TIniFile::ReadSections() const { return Load(path_).Sections(); }

void TIniFile::EraseSection(const std::string& section) {
    IniDocument document = LoadForEdit(path_);
    // When nothing was removed the file is not rewritten, and a missing file is not created.
    if (document.RemoveSection(section)) ReplaceIniFileBytes(path_, document.Bytes());
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
    IniDocument document = LoadForEdit(path_);
    // As with EraseSection, the file is replaced only when at least one key line was dropped.
    if (document.RemoveKey(section, key)) ReplaceIniFileBytes(path_, document.Bytes());
}
