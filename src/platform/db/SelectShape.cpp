/*
 * Finds where the result columns of a plain SELECT end, from a light scan of the SQL text rather
 * than a full parse. Words splits the text into bare words, each tagged with its parenthesis
 * depth, and skips quoted strings, bracketed names and comments. PlainSelectColumnsEnd then looks
 * only at the top-level words. It checks for the leading SELECT, takes the first FROM, and rejects
 * the clauses that break the one-to-one row shape.
 */
#include "platform/db/SelectShape.h"

#include "platform/text/Convert.h"

#include <vector>

namespace db {
namespace {

// One bare word: its upper-case spelling for keyword compares, its offset in the text, and how
// many parentheses were open at that point.
struct Word {
    std::string upper;
    size_t start;
    int depth;
};

// Bytes 0x80 and above count as word bytes, so a name spelt in multibyte UTF-8 stays one word.
bool IsWordByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c >= 0x80;
}

// The bare words of the text with their parenthesis depth; literals, quoted
// names and comments are skipped.
std::vector<Word> Words(const std::string& sql) {
    std::vector<Word> words;
    int depth = 0;
    size_t i = 0;
    const size_t n = sql.size();
    // Leaves i one past the closing quote. An unclosed quote runs to the end: the loop stops at n
    // and the final ++i makes i equal n+1, which also ends the outer loop.
    auto skipQuoted = [&](char close) {
        for (++i; i < n; ++i) {
            if (sql[i] != close) continue;
            // Two quotes in a row stand for one quote inside the literal, as in 'it''s'. Brackets
            // have no such escape, so the first ']' always closes.
            if (close != ']' && i + 1 < n && sql[i + 1] == close) {
                ++i;  // doubled quote inside
                continue;
            }
            break;
        }
        ++i;
    };
    while (i < n) {
        const char c = sql[i];
        if (c == '\'' || c == '"' || c == '`') {
            skipQuoted(c);
        } else if (c == '[') {
            skipQuoted(']');
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const size_t close = sql.find("*/", i + 2);
            // An unclosed block comment hides the rest of the text.
            i = close == std::string::npos ? n : close + 2;
        } else if (c == '(') {
            ++depth;
            ++i;
        } else if (c == ')') {
            // An unbalanced ')' drives depth below zero, so no later word counts as top level.
            --depth;
            ++i;
        } else if (IsWordByte(static_cast<unsigned char>(c))) {
            const size_t start = i;
            while (i < n && IsWordByte(static_cast<unsigned char>(sql[i]))) ++i;
            words.push_back({UpperCase(sql.substr(start, i - start)), start, depth});
        } else {
            ++i;
        }
    }
    return words;
}

}  // namespace

size_t PlainSelectColumnsEnd(const std::string& sql) {
    const std::vector<Word> words = Words(sql);
    // The text is only a candidate when its first bare word is SELECT in any letter case. Leading
    // comments are skipped, but a leading '(' puts SELECT at depth 1 and rejects it.
    if (words.empty() || words[0].upper != "SELECT" || words[0].depth != 0) return std::string::npos;
    // Only a DISTINCT directly after SELECT is checked.
    if (words.size() > 1 && words[1].upper == "DISTINCT") return std::string::npos;
    size_t from = std::string::npos;
    for (size_t w = 1; w < words.size(); ++w) {
        if (words[w].depth != 0) continue;
        const std::string& word = words[w].upper;
        // Only the first top-level FROM is kept. For "SELECT a, b FROM t ORDER BY 1" the result is
        // 12, the offset of FROM; a FROM inside a subquery is at depth 1 and never counts.
        if (word == "FROM" && from == std::string::npos) from = words[w].start;
        // The loop keeps going past FROM, so a set operator or HAVING anywhere at top level still
        // rejects the text.
        if (word == "UNION" || word == "INTERSECT" || word == "EXCEPT" || word == "HAVING") return std::string::npos;
        if (word == "GROUP" && w + 1 < words.size() && words[w + 1].upper == "BY") return std::string::npos;
    }
    // Still npos when no top-level FROM was found.
    return from;
}

}  // namespace db
