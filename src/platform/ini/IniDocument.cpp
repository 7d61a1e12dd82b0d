/*
 * Parses ini text into a list of Line records, each keeping its exact text and line end plus a
 * parsed kind and name, and answers lookups and edits against that list. Reads of keys go through
 * ForEachKeyLine, which switches on and off at each section header by case-insensitive name, so
 * repeated sections act as one. Edits change, insert or erase whole Line entries, and Bytes joins
 * text and endings back, so untouched lines come out byte for byte. newline_, taken from the
 * file's first line end, is the ending given to every line the document adds.
 */
#include "platform/ini/IniDocument.h"

#include "platform/text/Convert.h"

#include <algorithm>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

IniDocument::IniDocument(std::string_view bytes) {
    const size_t firstBreak = bytes.find('\n');
    // The CRLF default stays unless the first line ends with a bare LF: "a\nb\r\n" sets "\n". A
    // file with no line break at all keeps "\r\n".
    if (firstBreak != std::string_view::npos && (firstBreak == 0 || bytes[firstBreak - 1] != '\r')) newline_ = "\n";

    size_t start = 0;
    while (start < bytes.size()) {
        const size_t lf = bytes.find('\n', start);
        // A last line without a line end gets an empty ending, so Bytes adds none. Empty input
        // makes no lines, and text ending in "\n" makes no empty line after it, because the loop
        // stops when start reaches the size.
        if (lf == std::string_view::npos) {
            lines_.push_back(MakeLine(std::string(bytes.substr(start)), ""));
            break;
        }
        // Only a '\r' directly before '\n' is taken as part of the line end; a lone '\r' elsewhere
        // stays in the text.
        const bool crlf = lf > start && bytes[lf - 1] == '\r';
        const size_t end = crlf ? lf - 1 : lf;
        lines_.push_back(MakeLine(std::string(bytes.substr(start, end - start)), crlf ? "\r\n" : "\n"));
        start = lf + 1;
    }
}

IniDocument::Line IniDocument::MakeLine(std::string text, std::string ending) {
    Line line;
    line.text = std::move(text);
    line.ending = std::move(ending);
    const std::string trimmed = Trim(line.text);
    const size_t closing = trimmed.find(']');
    const size_t equals = line.text.find('=');
    // The checks run in order. ";a=b" is a comment, and "[a=b" with no ']' falls through to a key
    // named "[a".
    if (trimmed.empty()) {
        line.kind = Kind::Blank;
    } else if (trimmed[0] == ';') {
        line.kind = Kind::Comment;
    } else if (trimmed[0] == '[' && closing != std::string::npos) {
        line.kind = Kind::Section;
        // closing indexes trimmed, not line.text, and whatever follows ']' is ignored: "[Main] ;
        // note" names the section Main.
        line.name = Trim(std::string_view(trimmed).substr(1, closing - 1));
    } else if (equals != std::string::npos) {
        line.kind = Kind::Key;
        // equals is found in the untrimmed text, so Value and Set can index line.text with it. For
        // "  Port = 80" the name is "Port".
        line.name = Trim(std::string_view(line.text).substr(0, equals));
        line.equals = equals;
    } else {
        line.kind = Kind::Malformed;
    }
    return line;
}

std::string IniDocument::Bytes() const {
    std::string out;
    for (const Line& line : lines_) out += line.text + line.ending;
    return out;
}

template <typename Visit>
void IniDocument::ForEachKeyLine(std::string_view section, Visit visit) const {
    const std::string name = Trim(section);
    bool inside = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // Every header resets inside, so keys before the first header never match, and a later
        // section of the same name turns visiting back on.
        if (line.kind == Kind::Section)
            inside = SameText(line.name, name);
        else if (inside && line.kind == Kind::Key)
            visit(i);
    }
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
    std::optional<std::string> value;
    ForEachKeyLine(section, [&](size_t i) {
        const Line& line = lines_[i];
        // Later duplicate lines are still visited but ignored. The value is trimmed: "Port = 80 "
        // reads "80".
        if (!value && SameText(line.name, key)) value = Trim(std::string_view(line.text).substr(line.equals + 1));
    });
    return value;
}

bool IniDocument::HasSection(std::string_view section) const {
    const std::string name = Trim(section);
    for (const Line& line : lines_)
        if (line.kind == Kind::Section && SameText(line.name, name)) return true;
    return false;
}

std::vector<std::string> IniDocument::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    ForEachKeyLine(section, [&](size_t i) {
        const std::string& name = lines_[i].name;
        // Names compare without regard to case, and the first spelling is kept: "Port" followed by
        // "PORT" yields only "Port".
        for (const std::string& known : keys)
            if (SameText(known, name)) return;
        keys.push_back(name);
    });
    return keys;
}

std::vector<std::string> IniDocument::Sections() const {
    std::vector<std::string> sections;
    for (const Line& line : lines_) {
        if (line.kind != Kind::Section) continue;
        bool known = false;
        // Same rule as Keys: the first spelling of each section name is kept, in file order.
        for (const std::string& name : sections) known = known || SameText(name, line.name);
        if (!known) sections.push_back(line.name);
    }
    return sections;
}

void IniDocument::InsertLine(size_t index, std::string text) {
    // The line before the new one may be the file's last line without a line end.
    if (index > 0 && lines_[index - 1].ending.empty()) lines_[index - 1].ending = newline_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), MakeLine(std::move(text), newline_));
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string trimmedSection = Trim(section);
    const std::string trimmedKey = Trim(key);
    // A value is one line: a line break in it would start a line of its own.
    std::string singleLine(value);
    for (char& c : singleLine)
        if (c == '\r' || c == '\n') c = ' ';
    // value now views singleLine, which lives until the function returns.
    value = singleLine;

    std::optional<size_t> existing;
    ForEachKeyLine(section, [&](size_t i) {
        // Only the first matching key line is rewritten; duplicates keep their old values, which
        // Value never reads anyway.
        if (!existing && SameText(lines_[i].name, trimmedKey)) existing = i;
    });
    if (existing) {
        Line& line = lines_[*existing];
        // Example: "Port = 80" has equals at 5, and valueStart moves from 6 to 7. Writing "90"
        // gives "Port = 90". Writing " 90" skips no blanks and gives "Port =" + " 90", the same
        // line as before.
        size_t valueStart = line.equals + 1;
        // The blanks before the old value stay, unless the new value brings its
        // own: a value written again with a leading blank keeps its line as it was.
        if (value.empty() || !IsBlank(value.front()))
            while (valueStart < line.text.size() && IsBlank(line.text[valueStart])) ++valueStart;
        // Everything after the old value's start is replaced, including any trailing comment on
        // that line.
        line.text = line.text.substr(0, valueStart) + std::string(value);
        return;
    }

    const std::string keyLine = trimmedKey + "=" + std::string(value);
    // Only the first header of that name receives a new key.
    for (size_t header = 0; header < lines_.size(); ++header) {
        if (lines_[header].kind != Kind::Section || !SameText(lines_[header].name, trimmedSection)) continue;
        // A section with no keys gets the key right under its header. Blank and comment lines
        // after the last key stay below the new one.
        size_t after = header + 1;
        for (size_t i = header + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i)
            if (lines_[i].kind == Kind::Key) after = i + 1;
        InsertLine(after, keyLine);
        return;
    }

    // With no section of that name, the header and key are appended at the end, and InsertLine
    // gives the previous last line a line end if it had none.
    InsertLine(lines_.size(), "[" + trimmedSection + "]");
    InsertLine(lines_.size(), keyLine);
}

bool IniDocument::RemoveSection(std::string_view section) {
    const std::string name = Trim(section);
    std::vector<Line> kept;
    bool inside = false;
    for (Line& line : lines_) {
        // Header lines decide inside before the line is judged, so each matching header goes along
        // with every line up to the next header. Lines before the first header are always kept.
        if (line.kind == Kind::Section) inside = SameText(line.name, name);
        if (!inside) kept.push_back(std::move(line));
    }
    // Only dropped lines change the count, so a size difference means something was removed.
    const bool removed = kept.size() != lines_.size();
    lines_ = std::move(kept);
    return removed;
}

bool IniDocument::RemoveKey(std::string_view section, std::string_view key) {
    const std::string trimmedKey = Trim(key);
    std::vector<size_t> doomed;
    ForEachKeyLine(section, [&](size_t i) {
        if (SameText(lines_[i].name, trimmedKey)) doomed.push_back(i);
    });
    // Erasing from the back keeps the indices still waiting to be erased valid.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*it));
    return !doomed.empty();
}

std::vector<IniDocument::UnreadableLine> IniDocument::UnreadableLines() const {
    // Without any section header no key can be looked up, so every line that is not blank or a
    // comment counts as unreadable.
    const bool sectioned =
        std::any_of(lines_.begin(), lines_.end(), [](const Line& line) { return line.kind == Kind::Section; });
    std::vector<UnreadableLine> unreadable;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (HoldsControlBytes(line.text) || (!sectioned && line.kind != Kind::Blank && line.kind != Kind::Comment))
            unreadable.push_back(UnreadableLine{i, line.text});
    }
    return unreadable;
}
