#pragma once
// The text of one ini file held as its lines, so that an edit changes only the
// lines it must and every other byte (comments, odd lines, spacing, line ends)
// is written back exactly as it was read.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view bytes);

    std::string Bytes() const;

    // Sections of the same name (any letter case) read as one; the first line
    // of a key wins.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;
    std::vector<std::string> Keys(std::string_view section) const;
    std::vector<std::string> Sections() const;

    // The lines that do not read at all, in file order: those that hold
    // control bytes (HoldsControlBytes), and, when the file has no section
    // line, every line that is neither blank nor a comment. index is 0-based;
    // empty when every line reads (an empty file included).
    struct UnreadableLine {
        size_t index = 0;
        std::string text;
    };
    std::vector<UnreadableLine> UnreadableLines() const;

    // Replaces the value of the key's line, or adds the key after the last key
    // line of the section, or appends the section at the end. Line breaks in
    // the value become blanks.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // Both remove every occurrence; they return whether anything was removed.
    bool RemoveSection(std::string_view section);
    bool RemoveKey(std::string_view section, std::string_view key);

private:
    enum class Kind { Blank, Comment, Section, Key, Malformed };
    struct Line {
        std::string text;    // without its line end
        std::string ending;  // "\r\n", "\n", or "" for a last line without one
        Kind kind = Kind::Blank;
        std::string name;   // section or key name, trimmed
        size_t equals = 0;  // position of "=" in a key line
    };

    static Line MakeLine(std::string text, std::string ending);
    // Calls visit(index) for every key line inside the named section.
    template <typename Visit>
    void ForEachKeyLine(std::string_view section, Visit visit) const;
    void InsertLine(size_t index, std::string text);

    std::vector<Line> lines_;
    std::string newline_ = "\r\n";
};
