/*
 * Checks that PathInMessage puts a path into a message string and that SplitMessagePaths splits
 * such a message back into text pieces and path pieces. A path of plain ASCII goes in unchanged
 * and is read back as ordinary text. Any other path comes back whole as a path piece between the
 * texts around it, and its control bytes are written out as \xNN. A text that holds the mark
 * without the form the splitter reads stays text.
 */
#include "platform/text/MessagePaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lets a piece be compared with == and printed by EXPECT_EQ. Bytes is its own std::string, so it
// can be compared after the split.
struct Piece {
    std::string Bytes;
    bool IsPath;
    bool operator==(const Piece&) const = default;
};

// Copies each piece's bytes into a std::string and keeps its path flag, in the order
// SplitMessagePaths returns the pieces.
std::vector<Piece> Pieces(const std::string& message) {
    std::vector<Piece> pieces;
    for (const MessagePiece& piece : SplitMessagePaths(message))
        pieces.push_back({std::string(piece.Bytes), piece.IsPath});
    return pieces;
}

TEST(MessagePaths, AnAsciiPathGoesInAsItIs) {
    EXPECT_EQ(PathInMessage("/home/ann/Plans/June.prj"), "/home/ann/Plans/June.prj");
    EXPECT_EQ(PathInMessage(""), "");
    const std::string message = "Project has been saved to: " + PathInMessage("/tmp/Plans");
    // The ASCII path is not marked, so the whole message is one text piece.
    EXPECT_EQ(Pieces(message), (std::vector<Piece>{{message, false}}));
}

TEST(MessagePaths, EveryOtherPathComesBackWholeAsAPathBetweenItsTexts) {
    const std::string paths[] = {
        "/tmp/my sets \xC3\xBC/Pr\xC3\xB8ject 1",  // my sets ü/Prøject 1
        "/tmp/\xE5\xBD\xA9/x.Txt",                 // a character Windows-1252 lacks
        "/tmp/Pr\xF8ject",                         // bytes that are no UTF-8
    };
    for (const std::string& path : paths) {
        // The text before the path has a byte above 0x7F of its own, and it must still stay text.
        const std::string message = "Caf\xE9: " + PathInMessage(path) + " (No such file)";
        EXPECT_EQ(Pieces(message), (std::vector<Piece>{{"Caf\xE9: ", false}, {path, true}, {" (No such file)", false}}))
            << path;
    }
    // Two paths with nothing between them give two path pieces and no empty text piece.
    const std::string two = PathInMessage("/a/\xC3\xBC") + PathInMessage("/b/\xC3\xB8");
    EXPECT_EQ(Pieces(two), (std::vector<Piece>{{"/a/\xC3\xBC", true}, {"/b/\xC3\xB8", true}}));
}

TEST(MessagePaths, ControlBytesOfAPathAreWrittenOut) {
    // The newline becomes \x0A and the 0x7F byte becomes \x7F, while printable ASCII stays as it
    // is.
    EXPECT_EQ(PathInMessage("/tmp/a\nb\x7F.Txt"), "/tmp/a\\x0Ab\\x7F.Txt");
    // So a name that looks like a mark carries none.
    EXPECT_EQ(PathInMessage(std::string("/tmp/\x1B") + "P3:abc"), "/tmp/\\x1BP3:abc");
    // The path piece holds the escaped form, \x09, not the tab the path had.
    EXPECT_EQ(Pieces("x " + PathInMessage("/tmp/\xC3\xBC\t")),
              (std::vector<Piece>{{"x ", false}, {"/tmp/\xC3\xBC\\x09", true}}));
}

TEST(MessagePaths, ATextThatOnlyLooksLikeAMarkStaysText) {
    const std::string mark = "\x1BP";
    // Each text has the mark in an unaccepted form: alone, with no number before the colon, with a
    // letter, with a count longer than the bytes after the colon, with no colon, with a number of
    // ten digits, or with digits and nothing after them.
    const std::string texts[] = {
        mark,
        "a " + mark + ":b",
        "a " + mark + "x:b",
        "a " + mark + "12:short",
        "a " + mark + "3b",
        mark + "9999999999:x",
        mark + "00",
    };
    for (const std::string& text : texts) EXPECT_EQ(Pieces(text), (std::vector<Piece>{{text, false}})) << text;
    // A mark after such a text is still read.
    const std::string message = "a " + mark + "x " + PathInMessage("/\xC3\xBC");
    EXPECT_EQ(Pieces(message), (std::vector<Piece>{{"a " + mark + "x ", false}, {"/\xC3\xBC", true}}));
}

}  // namespace
