/*
 * PathInMessage embeds a path in a message, and SplitMessagePaths finds such paths again. The two
 * agree on the mark ESC "P", a decimal count, a colon and that many bytes.
 */
#include "platform/text/MessagePaths.h"

#include "platform/text/Convert.h"

namespace {

constexpr std::string_view PathMark = "\x1BP";
// More digits than any path has bytes: a longer count is no mark.
constexpr std::size_t MaxCountDigits = 9;

}  // namespace

std::string PathInMessage(std::string_view path) {
    std::string shown;
    shown.reserve(path.size());
    bool ascii = true;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsControlByte(byte)) {
            AppendHexEscape(shown, byte);
        } else {
            shown += c;
            // Escaped bytes are controls and so ASCII; only the bytes kept as they are decide
            // this.
            ascii = ascii && byte < 0x80;
        }
    }
    if (ascii) return shown;
    // The count is of the shown bytes, after escaping. The UTF-8 path "a" C3 B8 becomes ESC "P3:"
    // followed by its three bytes.
    return std::string(PathMark) + std::to_string(shown.size()) + ":" + shown;
}

std::vector<MessagePiece> SplitMessagePaths(std::string_view message) {
    std::vector<MessagePiece> pieces;
    std::size_t textStart = 0;
    std::size_t at = 0;
    while ((at = message.find(PathMark, at)) != std::string_view::npos) {
        std::size_t digitsEnd = at + PathMark.size();
        std::size_t count = 0;
        while (digitsEnd < message.size() && digitsEnd - (at + PathMark.size()) < MaxCountDigits &&
               message[digitsEnd] >= '0' && message[digitsEnd] <= '9') {
            count = count * 10 + static_cast<std::size_t>(message[digitsEnd] - '0');
            ++digitsEnd;
        }
        // A mark needs at least one digit, a colon and count bytes after the colon. Otherwise the
        // search resumes past ESC "P", and those bytes stay in the surrounding text piece.
        const bool marks = digitsEnd > at + PathMark.size() && digitsEnd < message.size() &&
                           message[digitsEnd] == ':' && count <= message.size() - digitsEnd - 1;
        if (!marks) {
            at += PathMark.size();
            continue;
        }
        if (at > textStart) pieces.push_back({message.substr(textStart, at - textStart), false});
        pieces.push_back({message.substr(digitsEnd + 1, count), true});
        // The search resumes after the path's bytes, so an ESC "P" inside a path is never read as
        // a mark.
        at = textStart = digitsEnd + 1 + count;
    }
    if (textStart < message.size()) pieces.push_back({message.substr(textStart), false});
    return pieces;
}
